#pragma once

#include "AnalysisRun.h"

#include <Zs/Application.h>
#include <Zu/ValueInputs.h>

namespace Za {

class DesignAdviceCmd;

/// Work for the panel, put off until the UI thread is idle. Until it runs it can be withdrawn.
class PanelTask : public Zs::Task {
public:
    /// From any thread.
    static void post(std::unique_ptr<PanelTask> task);
    /// Takes the command's tasks off the host's queue. Its worker must have ended.
    static void withdrawAll(const DesignAdviceCmd& command);

    explicit PanelTask(DesignAdviceCmd& command) : command(command) {}
    ~PanelTask() override { leavePendingList(); }

    bool onExecute() final;

protected:
    virtual void run() = 0;

    DesignAdviceCmd& command;

private:
    void leavePendingList() const;
};

/// Brings the outcome of a run to the UI thread.
class DelayedDisplayResultsTask : public PanelTask {
    ZS_INTERFACE(Za::DelayedDisplayResultsTask, Zs::Task)

    DelayedDisplayResultsTask(DesignAdviceCmd& command, AnalysisRun::Number number, DesignAdviceErrorType error)
        : PanelTask(command), number(number), error(error)
    {}

private:
    void run() override;

    AnalysisRun::Number number;
    DesignAdviceErrorType error;
};

class DelayedUpdateSelectionFiltersTask : public PanelTask {
    ZS_INTERFACE(Za::DelayedUpdateSelectionFiltersTask, Zs::Task)
    using PanelTask::PanelTask;

private:
    void run() override;
};

/// Restores a panel that has just been shown.
class DelayedUpdateSelectionInputsTask : public PanelTask {
    ZS_INTERFACE(Za::DelayedUpdateSelectionInputsTask, Zs::Task)
    using PanelTask::PanelTask;

private:
    void run() override;
};

/// Applies a status once its list has closed.
class DelayedUpdateStatusDropdownTask : public PanelTask {
    ZS_INTERFACE(Za::DelayedUpdateStatusDropdownTask, Zs::Task)

    DelayedUpdateStatusDropdownTask(DesignAdviceCmd& command, Zu::DropDownValueCommandInput* statusInput)
        : PanelTask(command), statusInput(statusInput)
    {}

private:
    void run() override;

    Zs::PassiveRef<Zu::DropDownValueCommandInput> statusInput;
};

} // namespace Za

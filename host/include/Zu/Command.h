#pragma once

#include <Zs/Analytics.h>
#include <Zs/Request.h>
#include <Zs/Screen.h>
#include <Zu/CommandDefinition.h>
#include <Zu/CommandInput.h>
#include <Zu/Preview.h>
#include <Zu/Session.h>

namespace Zu {

class DesignAdvicePanel;

/// Whether executing a request shows the wait cursor.
enum class ExecutionOptions { Quiet = 0, ShowProgress = 1 };

struct CommandUIData {
    /// Dialogs of one category share their place on the screen.
    void setCmdDialogCategory(Zs::UniqueString id, Zs::Size2 initial, Zs::Size2 minimum);
    /// Without it, the dialog has one button that closes it.
    void setCmdDlgOkCancelStyle(bool okAndCancel) { hasOkAndCancel = okAndCancel; }

    Zs::UniqueString category;
    Zs::Size2 size;
    Zs::Size2 minimumSize;
    bool hasOkAndCancel = true;
    std::wstring title;
    /// The dialog shrinks where it would reach below the screen.
    Zs::Property<bool> adjustHeightOnScreenBottom;
};

/// One run of a command. docs/host.md gives the order in which the host calls it.
class CommandBase : public Zs::Object, public ScNotifier {
    ZS_INTERFACE(Zu::CommandBase, Zs::Object)

    enum class ETerminationReason { Completed = 0, Cancelled = 1 };

    CommandDefinition* definition() const { return origin; }
    /// Null when the command was started without one.
    const CommandContext* context() const { return startContext ? &*startContext : nullptr; }
    AssetSession* assetSession() const { return session; }
    Zs::Asset* asset() const { return session->asset(); }
    SelectionMgr* selectionManager() const { return session->selectionManager(); }
    CommandUIData* uiData() { return &presentation; }

    /// From `onBegin` until the command is ended.
    bool isActive() const { return stage == Stage::Active; }
    bool commandDestroyInProgress() const { return stage == Stage::Ended; }
    /// Nothing more is executed. The command is taken apart once no call into it is under way.
    void endCommand(ETerminationReason reason);
    void cancelAndEndCommand() { endCommand(ETerminationReason::Cancelled); }

    void executeRequest(Zs::Request* request, bool isPreview, ExecutionOptions options, Zs::Status& status);
    /// What has been executed stays, whatever happens to the command.
    void beginStep() { asset()->transaction().keep(); }
    /// Undoes what has been executed since `beginStep`.
    void abortStep() { asset()->transaction().rollBack(); }
    /// The request of the last execution, whose outcome a widget may show; null when it has gone.
    const Zs::Request* lastExecuted() const { return lastRequest.get(); }

    Zs::Property<bool> repeatable{true};

    /// For the host: keeps the command whole while the result lives.
    Zs::ScopedValue<int> holdWhileCalling() { return {callDepth, callDepth + 1}; }

protected:
    CommandBase(CommandDefinition* definition, const CommandContext* context);

    /// The command's whole life up to its first wait for the user.
    virtual void run() = 0;
    /// From the end of the command to just before its destructor.
    virtual void finish(ETerminationReason reason);

    virtual void onPreExecuteRequest(const std::vector<Zs::Request*>&, bool /*isCommit*/) {}
    virtual void onPostExecute(bool /*isPreview*/, Zs::Status&) {}
    virtual void onPrepareAnalyticsReportV2(Zs::Analytics::ReportV2& report, ETerminationReason reason);
    virtual bool onCommitTransactionOnDestroy(ETerminationReason reason);
    virtual bool onAbortTransactionOnFailure() { return true; }

    void sendUsageReport(ETerminationReason reason);
    void closeTransaction(ETerminationReason reason);

    /// The request of the last execution.
    Zs::PassiveRef<Zs::Request> lastRequest;
    bool executing = false;

private:
    friend class CommandMgr;
    enum class Stage { Created, Active, Ended };

    CommandDefinition* origin;
    std::optional<CommandContext> startContext;
    AssetSession* session;
    CommandUIData presentation;
    Stage stage = Stage::Created;
    ETerminationReason endReason = ETerminationReason::Cancelled;
    int callDepth = 0;
};

/// A command without a dialog: it runs once, while the user's selection stands.
class Command : public CommandBase {
    ZS_INTERFACE(Zu::Command, CommandBase)

protected:
    using CommandBase::CommandBase;

    virtual void onExecute(Zs::Status& status) = 0;

private:
    void run() final;
};

/// A command that has inputs.
class InteractiveCommandBase : public CommandBase, public CommandInputEventSite {
    ZS_INTERFACE(Zu::InteractiveCommandBase, CommandBase)

    CommandInputSet* commandInputSet() const { return inputSet.get(); }
    /// The id of the command's HUD.
    std::string hudName() const { return getInterfaceId().name(); }

    void onCommandInputEventSink(CommandInputEvent*) override {}
    virtual bool isPanel() const { return false; }

protected:
    using CommandBase::CommandBase;

    virtual void onDeactivate() {}
    /// An event of one of the command's own inputs, before the `CommandInputEventSource` tells of it.
    virtual void deliver(CommandInputEvent& event) = 0;
    /// Gives the dialog that size, or its minimum, and tells the widgets of their room.
    void resizeWidgets(Zs::Size2 size);

private:
    friend class CommandInputSet;
    std::unique_ptr<CommandInputSet> inputSet;
};

/// A command with a dialog, a preview, OK and Cancel.
class InteractiveCommand : public InteractiveCommandBase {
    ZS_INTERFACE(Zu::InteractiveCommand, InteractiveCommandBase)

    /// Whether the user may change the selections of inputs that have lost the focus.
    enum class SelectionChangeAllowMode { Always = 0, WithCtrl = 2 };

    void createCommandInputs();

    /// Asks for a preview when the host next settles. One asked for during a preview is dropped.
    void requestPreview() { previewDue = previewDue || !previewing; }
    /// Previews at once, or takes the preview down when the inputs allow none.
    void preview();
    /// Redoes the graphics alone.
    void updateCommandPreview();
    bool validPreviewStarted() const { return previewShown; }
    bool previewInProgress() const { return previewing; }
    void executeCommandRequest(bool isPreview, Zs::Status& status);
    /// Shows the errors and warnings in the dialog, until the next preview or OK.
    void reportStatus(const Zs::Status& status);
    const Zs::Status& reportedStatus() const { return reported; }

    Zs::Property<SelectionChangeAllowMode> selectionChangeAllowMode;
    /// While it is set, changes of inputs ask for no preview: whoever set it previews once, at the end.
    Zs::Property<bool> inBatchInputChange;
    /// Brings the inputs' numbers up to date after such a batch.
    void onPostBatchInputChange();

    // The user's side.
    bool canCommit() { return whyNoCommit().empty(); }
    /// Why OK is not available, as the dialog shows it: each input in use that is invalid, by its name and key with its
    /// error text, then the dialog's own errors and warnings. Empty when it is available.
    std::vector<std::wstring> whyNoCommit();
    void commit();
    void resizeDialog(Zs::Size2 size) { resizeWidgets(size); }
    /// One round of the host's settling; false when nothing was due.
    bool runDueWork();
    void draw();

protected:
    using InteractiveCommandBase::InteractiveCommandBase;

    virtual CommandInputSet* onCreateCommandInputs() = 0;
    virtual void onBegin() {}
    /// Between `onBegin` and the opening of the dialog, when something stored is edited.
    virtual void initializeEdit() {}
    virtual void onPostActivate() {}
    virtual bool onAreCommandInputsValid(bool forPreview) = 0;
    /// False skips the preview.
    virtual bool onPrePreview() { return true; }
    virtual void onExecuteCommandRequest(bool isPreview, Zs::Status& status) = 0;
    virtual void onPostPreview(const Zs::Status&) {}
    virtual void onStopPreview() {}
    virtual void onPreCommandEnd() {}
    virtual void onEnd(ETerminationReason) {}
    virtual void releaseCommandRequest(bool cancel) = 0;

private:
    void run() final;
    void finish(ETerminationReason reason) final;
    void deliver(CommandInputEvent& event) final;
    void takeOverSelection();
    void stopPreview();
    void removePreviewGraphics();

    CommandPreviews graphics;
    Zs::Status reported;
    bool previewDue = true;
    bool previewing = false;
    bool previewShown = false;
    bool handlingEvent = false;
};

/// Runs one command at a time, and Select between them.
class CommandMgr {
public:
    /// The active design's; null without one.
    static CommandMgr* getActiveCommandManager();

    CommandBase* activeCommand() const { return active ? active.get() : select.get(); }
    void start(CommandDefinition& definition, CommandContext* context);
    /// Cancels the running command and takes it apart.
    void endActiveCommand();
    /// Takes apart the ended commands that are not being called; false when there was none.
    bool finishEnded();
    /// Select starts afresh.
    void returnToSelect();

    DesignAdvicePanel* shownPanel = nullptr;

private:
    friend class CommandBase;

    std::unique_ptr<CommandBase> select;
    std::unique_ptr<CommandBase> active;
    std::vector<std::unique_ptr<CommandBase>> ended;
};

} // namespace Zu

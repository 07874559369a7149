#pragma once

#include <Zs/Application.h>
#include <Zu/Translator.h>

namespace Za {

class BossCommand;

/// After a flip, writes the Boss command's expressions again in terms of the parameter names that then apply.
class BossCommandAdjustSidesExpressionsTask : public Zs::Task {
    ZS_INTERFACE(Za::BossCommandAdjustSidesExpressionsTask, Zs::Task)

    /// The translator knows the names from before the flip; it may be null.
    BossCommandAdjustSidesExpressionsTask(BossCommand* command, Zu::TranslatorPtr translator);

    bool onExecute() override;

private:
    /// The command may end before the task runs.
    Zs::PassiveRef<BossCommand> command;
    Zu::TranslatorPtr translator;
};

} // namespace Za

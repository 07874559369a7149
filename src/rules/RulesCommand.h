#pragma once

#include "RulesWidgetSizer.h"

#include <Za/QuorvinCmd.h>
#include <Za/RulesCmdInput.h>
#include <Zu/Events.h>

namespace Za {

/// Manage Plastic Rules. Each edit in the widget is executed at once as a step of its own, so closing the dialog has
/// nothing left to do, and nothing to undo.
class RulesCommand : public QuorvinCmd, public Zu::CommandEventSite {
public:
    RulesCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

private:
    static Zu::Info* rulesWidgetInfo();

    Zu::CommandInputSet* onCreateCommandInputs() override;
    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;
    bool onAreCommandInputsValid(bool) override { return true; }
    void onExecuteCommandRequest(bool, Zs::Status&) override {}
    void releaseCommandRequest(bool cancel) override;
    bool onCommitTransactionOnDestroy(ETerminationReason reason) override;
    bool onAbortTransactionOnFailure() override { return false; }

    /// False for an edit that changes no rule.
    bool fillSettingsRequest(const FeatRuleSettingsEditData& edit);
    void executeSettingsRequest();

    RulesCmdInput* rulesInput = nullptr;
    Zs::RequestPtr<FeatRuleSettingsRequest> request;
    RulesWidgetSizer sizer;
};

class RulesCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();

    RulesCommandDef() : PlasticFeatureCommandDef(commandInfo()) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override;
};

} // namespace Za

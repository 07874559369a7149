#pragma once

#include "RulesWidgetSizer.h"

#include <Za/QuorvinCmd.h>
#include <Za/RulesCmdInput.h>

namespace Za {

/// What Assign and Switch share: a rules widget to choose from, and the request that gives a component the choice.
class RuleChoiceCommand : public QuorvinCmd {
protected:
    RuleChoiceCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context, const char* dialogCategory);

    void createRulesInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info, RulesCmdInput::EType type);
    /// Null when no rule is chosen, or there is no component to give it to.
    SpecifyPlasticRuleRequest* filledRequest(const Zs::StrongRef<QuorvinComponent>& component);

    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;

    RulesCmdInput* rulesInput = nullptr;

private:
    void releaseCommandRequest(bool /*cancel*/) override { request.reset(); }
    bool onAbortTransactionOnFailure() override { return false; }

    Zs::RequestPtr<SpecifyPlasticRuleRequest> request;
    RulesWidgetSizer sizer;
};

} // namespace Za

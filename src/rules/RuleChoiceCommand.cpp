/*
 * Builds the rules widget and fills the assignment request for the commands that derive from this
 * class. They call createRulesInput while making their inputs and filledRequest when executing.
 */
#include "RuleChoiceCommand.h"

namespace Za {

RuleChoiceCommand::RuleChoiceCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                                     const char* dialogCategory)
    : QuorvinCmd(definition, context)
{
    uiData()->setCmdDialogCategory(Zs::UniqueString::find(dialogCategory), {480, 200}, {480, 200});
}

void RuleChoiceCommand::createRulesInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                                         RulesCmdInput::EType type)
{
    rulesInput = RulesCmdInput::make(inputs, id, info, type);
    rulesInput->selectionDependant(false);
    Zu::WidgetCommandInputUIData::make(rulesInput)->resizable(true);
    rulesInput->rememberLastSetting(false);
}

SpecifyPlasticRuleRequest* RuleChoiceCommand::filledRequest(const Zs::StrongRef<QuorvinComponent>& component)
{
    // Made on first use and then reused until releaseCommandRequest drops it. The command keeps
    // ownership, so the returned pointer must not be used after that.
    if (!request)
        request = SpecifyPlasticRuleRequest::make(asset());
    if (!rulesInput->selectedRule() || !component)
        return nullptr;
    request->setRuleToBeUsed(*rulesInput->selectedRule());
    request->setComponent(component);
    return request.get();
}

void RuleChoiceCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    // An event that the sizer swallows must not reach the base class.
    if (sizer.follow(event, *rulesInput))
        QuorvinCmd::onCommandInputEventSink(event);
}

} // namespace Za

/*
 * Gives a component that already has a plastic rule a different one. loadSelectedRule finds the
 * rule node, shows its rule in the widget and its component's name in a read-only field, and keeps
 * the component for later. Validation compares the choice with that component's present rule, and
 * execution sends the request for the same component.
 */
#include "SwitchPlasticRuleCommand.h"

#include "InfoBuilder.h"
#include "Resources.h"
#include "Selections.h"

namespace Za {

namespace {

enum InputId : Zu::InputId { ComponentNameId = 1, RulesId };

} // namespace

Zu::Info* SwitchPlasticRuleCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinSwitchPlasticRuleCommand",
                                 .name = {"QuorvinPlasticFeatureSwitchRule", "Assign Plastic Rule"},
                                 .icon = Brevanta::Resources::switchRuleImage(),
                                 .helpId = "PLASTICFEATURES-SWITCHRULE-CMD"});
    return &info;
}

std::unique_ptr<Zu::CommandBase> SwitchPlasticRuleCommandDef::onCreateCommand(Zu::CommandContext* context)
{
    return std::make_unique<SwitchPlasticRuleCommand>(this, context);
}

Zu::Info* SwitchPlasticRuleCommand::componentNameInfo()
{
    static auto info = makeInfo({.key = L"infoCompName", .name = {"SelectedCompName", "Component"}});
    return &info;
}

Zu::Info* SwitchPlasticRuleCommand::rulesInputInfo()
{
    static auto info = makeInfo({.key = L"infoSwitchRule", .name = {"SwitchRule", "Plastic Rule"}});
    return &info;
}

SwitchPlasticRuleCommand::SwitchPlasticRuleCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
    : RuleChoiceCommand(definition, context, "SwitchPlasticRuleCmdDialogCategory")
{
    repeatable(false);
    createCommandInputs();
    dialogEvents = Zu::CommandUIEventSource::get()->subscription(this);
}

Zu::CommandInputSet* SwitchPlasticRuleCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    nameInput = Zu::StringCommandInput::make(inputs, ComponentNameId, componentNameInfo());
    // The name field is display only: it takes no typing, and its setting is not remembered from
    // one use to the next.
    nameInput->wantsMRU(false);
    nameInput->readOnly(true);
    nameInput->requiresExecution(false);
    nameInput->rememberLastSetting(false);

    createRulesInput(inputs, RulesId, rulesInputInfo(), RulesCmdInput::EType::Switch);
    return inputs;
}

Zs::ObjectPath SwitchPlasticRuleCommand::ruleNodePath() const
{
    // The context's alternate selection comes first, and of several paths the first is used.
    // Failing that, a rule node selected on its own counts; with neither, the path is empty and
    // loadSelectedRule leaves the inputs alone.
    if (context() && !context()->alternateSelectionSetObjectPaths().empty())
        return context()->alternateSelectionSetObjectPaths().front();
    const FeatRuleDataSelection* node = soleRuleNode(selectionManager()->selectionSet());
    return node ? node->logicalPath() : Zs::ObjectPath();
}

void SwitchPlasticRuleCommand::loadSelectedRule()
{
    const Zs::ObjectPath path = ruleNodePath();
    if (path.empty())
        return;
    // The widget starts on the present rule, which does not validate until another one is chosen.
    if (const auto* current = leafAs<FeatRuleData>(path))
        rulesInput->selectRule(*current->featRule());
    // Kept in a member, so validation and execution do not have to look at the selection again.
    component = componentAbove(path);
    if (component)
        nameInput->value(component->name());
}

bool SwitchPlasticRuleCommand::onAreCommandInputsValid(bool /*forPreview*/)
{
    // Choosing rule B for a component that has A is valid, and choosing A again is not. The null
    // tests must come before the comparison, which dereferences the component's rule data; a
    // component without such data is therefore never valid here.
    const FeatRuleSettingsEditData* edit = rulesInput->getRuleInputData();
    return edit && edit->action == FeatRuleSettingsEditData::Action::Select && component && component->featRuleData() &&
           *component->featRuleData()->featRule() != edit->first;
}

void SwitchPlasticRuleCommand::onExecuteCommandRequest(bool isPreview, Zs::Status& status)
{
    // For a preview filledRequest is not even called, so no request is made or filled.
    if (auto* assignment = isPreview ? nullptr : filledRequest(component))
        executeRequestWithUpdate(assignment, isPreview, Zu::ExecutionOptions::ShowProgress, status);
}

} // namespace Za

/*
 * Lets the user pick one component and one plastic rule, and assigns the rule on execution. The
 * constructor first puts the context's instances into the session's selection and then creates the
 * inputs. Each change of the component input is checked at once, and an unsuitable pick is cleared
 * again. On execution the base class fills the request from the chosen rule and the picked
 * component.
 */
#include "SpecifyPlasticRuleCommand.h"

#include "InfoBuilder.h"
#include "Resources.h"
#include "Selections.h"

namespace Za {

namespace {

enum InputId : Zu::InputId { ComponentId = 1, RulesId };

} // namespace

Zu::Info* SpecifyPlasticRuleCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinAssignPlasticRuleCommand",
                                 .name = {"QuorvinPlasticFeatureSpecifyRule", "Assign Plastic Rule"},
                                 .icon = Brevanta::Resources::specifyRuleImage(),
                                 .helpId = "PLASTICFEATURES-SPECIFYRULE-CMD"});
    return &info;
}

std::unique_ptr<Zu::CommandBase> SpecifyPlasticRuleCommandDef::onCreateCommand(Zu::CommandContext* context)
{
    return std::make_unique<SpecifyPlasticRuleCommand>(this, context);
}

Zu::Info* SpecifyPlasticRuleCommand::componentInputInfo()
{
    static auto info =
        makeInfo({.key = L"selComponentSelection",
                  .name = {"componentSelection", "Component"},
                  .tooltip = {"SpecifyRuleSelectComponentTooltip", "Select a component to assign a plastic rule."}});
    return &info;
}

Zu::Info* SpecifyPlasticRuleCommand::rulesInputInfo()
{
    static auto info = makeInfo({.key = L"infoRules", .name = {"SpecifyRule", "Plastic Rule"}});
    return &info;
}

SpecifyPlasticRuleCommand::SpecifyPlasticRuleCommand(Zu::CommandDefinition* definition,
                                                     const Zu::CommandContext* context)
    : RuleChoiceCommand(definition, context, "SpecifyPlasticRuleCmdDialogCategory")
{
    if (context)
        preselect(context->argumentAsObjectPaths(Zu::CommandContext::objectPathArgumentName()));
    createCommandInputs();
    commandEvents = Zu::CommandEventSource::get()->subscription(this);
}

void SpecifyPlasticRuleCommand::preselect(const std::vector<Zs::ObjectPath>& instances)
{
    // Without instances from the context the user's selection stays as it is; otherwise it is
    // replaced, not extended.
    if (instances.empty())
        return;
    Zs::SelectionSet* selected = Zu::SelectionMgr::activeSessionSelectionSet();
    selected->clear();
    for (const Zs::ObjectPath& path : instances) {
        // A path that yields no instance selection is skipped, and the rest are still added.
        if (const auto instance = Zs::Comp::ComponentInstanceSelection::make(path))
            selected->add(instance);
    }
}

Zu::CommandInputSet* SpecifyPlasticRuleCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    componentInput = Zu::SelectionCommandInput::make(inputs, ComponentId, componentInputInfo());
    componentInput->rememberLastSetting(false);
    componentInput->requiredFilter()->add(Zs::Comp::ComponentInstanceSelectionFilter::leafInstance());
    componentInput->requiredMinimumQuantity(1);
    // Together with the minimum this asks for exactly one component.
    componentInput->requiredMaximumQuantity(1);
    componentInput->needCommandLevelFiltering(true);
    componentInput->cursorPrompt(
        localized({"SpeficyRuleSelectComponentCursor1", "Select a component in the browser or canvas"}));

    createRulesInput(inputs, RulesId, rulesInputInfo(), RulesCmdInput::EType::Assign);
    return inputs;
}

void SpecifyPlasticRuleCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    // checkSelectedComponent also moves the cursor prompt on, so it is called just for changes of
    // the component input; the order of the tests sees to that.
    if (Zs::query<Zu::CommandInputValueChangeEvent>(event) && event->input() == componentInput &&
        !checkSelectedComponent())
        componentInput->clearSelections();
    RuleChoiceCommand::onCommandInputEventSink(event);
}

Zs::StrongRef<QuorvinComponent> SpecifyPlasticRuleCommand::selectedComponent() const
{
    // The rule goes to the component and not to the picked instance, hence the step to the
    // instance's target.
    const auto selection = findFirstComponentInstanceSelection(componentInput);
    const auto* instance = selection ? selection->componentInstance() : nullptr;
    return entityAsComponent(instance ? instance->targetComponent() : nullptr);
}

bool SpecifyPlasticRuleCommand::checkSelectedComponent()
{
    const auto selection = findFirstComponentInstanceSelection(componentInput);
    if (!selection || !quorvinAssetAdapter())
        return false;
    if (const auto component = selectedComponent()) {
        Zs::ObjectPath path = selection->logicalPath();
        // The read-only test is made on the component itself, so its path is the instance's path
        // with the component added.
        path.push(component.get());
        // A component in a read-only place cannot be changed, and one that has sheet metal data is
        // refused a plastic rule.
        if (CommonUtil::isObjectPathReadonly(asset(), path) || component->sheetmetalData())
            return false;
    }
    // Reached for an accepted pick alone, so the prompt asks for the rule once the component is
    // settled.
    componentInput->cursorPrompt(localized({"SpeficyRuleSelectComponentCursor2", "Select a plastic rule"}));
    return true;
}

void SpecifyPlasticRuleCommand::onExecuteCommandRequest(bool isPreview, Zs::Status& status)
{
    // A preview, a missing rule or a missing component gives null, and then nothing runs and the
    // status is untouched.
    if (auto* assignment = isPreview ? nullptr : filledRequest(selectedComponent())) {
        // The selection may be cleared only now, as filledRequest had to read the component from
        // it first.
        componentInput->clearSelections();
        executeRequest(assignment, isPreview, Zu::ExecutionOptions::ShowProgress, status);
    }
}

} // namespace Za

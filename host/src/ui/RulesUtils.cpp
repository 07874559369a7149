/*
 * Finds the plastic rule of a component and hands its values, parameters and name to commands, and
 * queues the command that assigns a rule. The way leads from the component to its rule data and on
 * to the rule. Where either is missing the lookup gives null, and the value texts come out empty.
 * Other helpers put the rule on the command and into its title, and reset defaults when the target
 * component changes.
 */
#include <Za/RulesUtils.h>

#include "model/RuleFields.h"

#include <Zs/Application.h>

namespace Za {

using PlasticFeatRuleUtil::componentFeatRuleData;
using Zs::Comp::Component;
using Zs::Units::Dimension;

namespace {

// The caller names the field through a pointer to member, so the check for a missing rule is
// written once for all the values below.
std::wstring valueText(const FeatRule* rule, Zs::Property<FeatRule::Value> FeatRule::*value, Dimension dimension)
{
    return rule ? StandIn::ruleValueText(*rule, (rule->*value)().value(), dimension) : std::wstring();
}

const FeatRule* ruleOf(Component* component)
{
    const FeatRuleData* data = componentFeatRuleData(component);
    // Null stands both for a component without rule data and for data that has no rule.
    return data ? data->featRule() : nullptr;
}

class AssignRuleTask : public Zs::Task {
public:
    explicit AssignRuleTask(std::vector<Zs::ObjectPath> instances)
    {
        // The task owns the paths, because it runs after the caller's list may be gone.
        context.arguments[Zu::CommandContext::objectPathArgumentName()] = std::move(instances);
    }

    bool onExecute() override
    {
        // The one id of the plastic-features module that the application knows.
        auto* definition =
            Zu::CommandDefinitionMgr::get()->findCommandDefinitionById(L"QuorvinAssignPlasticRuleCommand");
        // The paths may have become invalid while the task waited, and a single invalid one
        // cancels the whole assignment. The first argument is the list that the constructor
        // stored.
        if (!definition || !std::ranges::all_of(context.arguments.begin()->second, &Zs::ObjectPath::isValid))
            return false;
        definition->executeCommand(&context);
        return true;
    }

private:
    Zu::CommandContext context;
};

} // namespace

FeatRuleData* PlasticFeatRuleUtil::componentFeatRuleData(Component* component)
{
    const auto* owner = Zs::query<QuorvinComponent>(component);
    // A component that is not a QuorvinComponent has no rule data, and gives null like one whose
    // data is unset.
    return owner ? owner->featRuleData() : nullptr;
}

namespace RulesUtils {

std::wstring componentRuleThicknessValue(Component* component, bool orActiveRule)
{
    const FeatRule* rule = ruleOf(component);
    // The active rule stands in if the caller asks for it; the other value functions have no such
    // fallback and return an empty text.
    if (!rule && orActiveRule)
        rule = FeatPrefRulesMgr::get()->getActiveRule();
    return valueText(rule, &FeatRule::thickness, Dimension::Length);
}

std::wstring componentRuleDraftValue(Component* component)
{
    return valueText(ruleOf(component), &FeatRule::draftAngle, Dimension::Angle);
}

std::wstring componentRuleRevealWidthValue(Component* component)
{
    return valueText(ruleOf(component), &FeatRule::revealWidth, Dimension::Length);
}

std::wstring componentRuleClearanceValue(Component* component)
{
    return valueText(ruleOf(component), &FeatRule::clearance, Dimension::Length);
}

void addFeatRulePresetsExpression(Component* component, Zu::CommandExpressionTranslator::Pairs& pairs)
{
    if (const FeatRuleData* data = componentFeatRuleData(component)) {
        // The pairs are appended to what the list already holds, user name first and system name
        // second. Without rule data the list stays as it is.
        for (const auto& parameter : data->parameters())
            pairs.push_back({parameter->userName(), parameter->systemName()});
    }
}

void handleRule(QuorvinCmd* command, Component* component)
{
    // A component without rule data sets this to null, so the rule of a former component does not
    // linger.
    command->ruleInUse = componentFeatRuleData(component);
}

void updateTitleWithRuleName(QuorvinCmd* command, Component* component)
{
    const FeatRule* rule = ruleOf(component);
    // Built afresh from the definition's name, so rule names do not pile up when the component
    // changes. A command "Lip" with a rule "Thin" reads "Lip: Thin", and without a rule just
    // "Lip".
    command->uiData()->title = command->definition()->info()->name() + (rule ? L": " + rule->ruleName() : L"");
}

void targetComponentChanged(QuorvinCmd* command, Component* former, Component* current,
                            const std::function<void()>& resetDefaults)
{
    // Clearing the component or picking the same one again keeps the present values, and so does
    // an edit, where they belong to the feature.
    if (current && current != former && !command->editingFeature())
        resetDefaults();
}

void scheduleAssignRuleCmd(std::vector<Zs::ObjectPath> instances)
{
    // Queued instead of run at once, so the assign command does not start in the middle of the
    // caller's work.
    Zs::Application::get()->tasks().add(std::make_unique<AssignRuleTask>(std::move(instances)));
}

void CommandRuleHelper::captureRuleParameters(Component* component)
{
    captured = componentFeatRuleData(component);
}

} // namespace RulesUtils

} // namespace Za

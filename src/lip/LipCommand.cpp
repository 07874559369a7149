/*
 * Runs the life cycle of the lip command, from creation through activation to the steps around
 * each execution and preview. Each override calls its base class version first and then adds the
 * lip's own work on the inputs and on the plastic rules of the two sides.
 */
#include "LipCommand.h"

#include "PlasticRulesUtility.h"
#include "Selections.h"

namespace Za {

namespace {

const Zs::InterfaceRegister registration("Za::LipCommand", LipCommand::queryInterfaceOrGetInterfaces);
const Zs::Uuid lipPresetsId = registerPresets("598ECA8C-BE78-42DF-9C5E-6744C649FF1D");

} // namespace

std::unique_ptr<LipCommand> LipCommand::create(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
{
    auto command = std::make_unique<LipCommand>(definition, context);
    command->uiData()->setCmdDialogCategory(Zs::UniqueString::find("ConvertToSheetMetalCmdCategory"), {350, 217},
                                            {150, 150});
    command->selectionChangeAllowMode(SelectionChangeAllowMode::Always);
    command->ensureRequest();
    command->createCommandInputs();
    return command;
}

// Leaves the input pointers null. They are filled by the setup in create, so an object made by
// this constructor alone can't yet answer calls such as hasPathAndGuide.
LipCommand::LipCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
    : PlasticFeatureCommand(definition, context, lipPresetsId)
{}

void LipCommand::onPostActivate()
{
    PlasticFeatureCommand::onPostActivate();
    updateInputs();
    captureFeatureValuesPreset();
}

void LipCommand::onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit)
{
    PlasticFeatureCommand::onPreExecuteRequest(requests, isCommit);
    // Previews pass through here as well, and must not prompt the user.
    if (isCommit)
        checkMissingPlasticRule();
}

void LipCommand::onPostExecute(bool isPreview, Zs::Status& status)
{
    PlasticFeatureCommand::onPostExecute(isPreview, status);
    advancedTab->show();
    updateResultChoice();
}

void LipCommand::onPostPreview(const Zs::Status& status)
{
    PlasticFeatureCommand::onPostPreview(status);
    if (!request || isDirectModeling())
        return;
    // Either side may have no component; the other is still captured, and the inputs are refreshed
    // once after both.
    if (Zs::Comp::Component* component = targetComponent())
        side1RuleHelper.captureRuleParameters(component);
    if (Zs::Comp::Component* component = otherSideOccurrencePath.targetComponent())
        side2RuleHelper.captureRuleParameters(component);
    updateRealValueCommandInputs(this);
}

void LipCommand::checkMissingPlasticRule()
{
    // Side 2 is not asked about: the defaults follow side 1 alone.
    if (request && mayAskAboutMissingRule())
        askAboutMissingRule(targetsWithoutRule({targetOccurrencePath}), promptForMissingRule);
}

// Only a lip and groove pair with a component on both sides can mismatch. Rules are compared by
// id, and a missing rule counts as a value of its own: ids 4 and 4 match, two missing rules match,
// but 4 against a missing rule is a mismatch.
bool LipCommand::hasPlasticRuleMismatch() const
{
    const auto side1 = entityAsComponent(targetComponent());
    const auto side2 = entityAsComponent(otherSideOccurrencePath.targetComponent());
    if (lipType != LipKind::LipAndGroove || !side1 || !side2)
        return false;
    const auto ruleId = [](const FeatRuleData* rule) { return rule ? std::optional(rule->id()) : std::nullopt; };
    return ruleId(side1->featRuleData()) != ruleId(side2->featRuleData());
}

} // namespace Za

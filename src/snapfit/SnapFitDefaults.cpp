/*
 * Fills the dialog with default values and supplies the parameter names that expressions and
 * inputs use. onApplyDefaultValuesPreset() works in two passes: plain numbers for the dimensions,
 * then the expressions based on the wall on top. Both passes skip a dimension whose manipulator is
 * active, so a drag is not overwritten. The expressions need a parametric request with parameters,
 * a translator, a unit system and known targets.
 */
#include "SnapFitCommand.h"

#include "ParameterNames.h"
#include "SnapFitDefaultExpressions.h"
#include "Texts.h"

namespace Za {

using namespace SnapFit;

namespace {

/// Takes the wall from the first of the components that tells its thickness.
void findWall(const std::vector<ParametricSnapFitRequest::TargetInfo>& targets, Circumstances& given)
{
    for (const auto& target : targets) {
        given.hasRule = PlasticFeatRuleUtil::componentFeatRuleData(target.component.get()) != nullptr;
        // A component with a plastic rule ends the search at once, since this text is never empty.
        // If no component tells a thickness, the wall stays empty and hasRule ends up false.
        given.wall = given.hasRule
                         ? L"{Thickness(T1)}"
                         : RulesUtils::componentRuleThicknessValue(target.component.get(), /*orActiveRule=*/true);
        if (!given.wall.empty())
            return;
    }
}

} // namespace

bool SnapFitCommand::onApplyDefaultValuesPreset()
{
    const auto* parametric = Zs::query<ParametricSnapFitRequest>(request.get());
    // With no parameters there is nothing for an expression to name, so the plain numbers are all
    // that is set, and false tells the caller so.
    if (!parametric || parametric->snapFitData.parameters.empty()) {
        resetDefaultValues();
        return false;
    }
    const Zu::TranslatorPtr translator = createCommandExpressionsTranslator();
    const auto targets = parametric->targetInfos();
    // Leaves before any input is touched, so the dialog keeps its present values.
    if (!translator || !Zu::ActiveAssetUtils::activeUnitSystem() || !targets)
        return false;

    Circumstances given{.type = snapFitType, .hasSide2 = isSide2GroupSelected(), .imperial = isImperial()};
    // Side 1 alone supplies the wall, even when side 2 is built as well.
    findWall(targets->side1, given);

    // Has to come first: the expressions do not cover every dimension, and those left out, such as
    // the hook depth without a rule, keep what is set here.
    resetDefaultValues();
    for (const auto& [id, text] : defaultExpressions(given)) {
        if (!valueInput(id)->hasActiveManipulator())
            applyDefaultExpression(valueInput(id), translator, text);
    }
    // This radius has neither a plain default nor an expression, so neither pass above reaches it.
    if (snapFitType == SnapFitType::PerpendicularHook)
        resetDefaultValue(valueInput(PerpendicularRadiusId), 0);
    // Cleared only once the expressions have been applied. While it is set, onPostActivate()
    // selects a sketch for a new snap fit, and onPostExecute() shows detected bodies only after
    // activation.
    presetDrivenUpdate = false;
    return true;
}

void SnapFitCommand::resetDefaultValues()
{
    for (const Dimension& row : allDimensions()) {
        if (const auto value = plainDefault(row, snapFitType); value && !valueInput(row.id)->hasActiveManipulator())
            resetDefaultValue(valueInput(row.id), *value);
    }
    // The angles of single points have no row among the dimensions, so they are reset separately.
    for (const PointRotation& record : pointRotations)
        resetDefaultValue(record.input, 0);
}

/// What was tried out in another type's groups is not to be kept with the last used values.
void SnapFitCommand::resetUnusedGroupDefaults()
{
    for (const GroupDescription& description : groupDescriptions) {
        if (joint().uses(description.group))
            continue;
        // Takes the initial value directly, so the perpendicular radius, for which plainDefault()
        // returns nothing, is reset too.
        for (const Dimension& row : description.dimensions)
            resetDefaultValue(valueInput(row.id), row.initial);
    }
}

Zu::TranslatorPtr SnapFitCommand::createCommandExpressionsTranslator()
{
    if (restricted() || !request)
        return nullptr;
    TranslatorPairs pairs;
    addTranslatorPairs(editableParameters(request->snapFitData.parameters), pairs);
    return makeTranslator(std::move(pairs));
}

std::wstring SnapFitCommand::parameterNameForInput(Zu::CommandInputBase* input)
{
    return request ? userNameOfInput(request->snapFitData, input) : std::wstring();
}

/// A stored snap fit cannot change its type, so a preset of another type does not fit it.
Zu::CommandPresetDisplayInfo SnapFitCommand::onQueryPresetDisplayInfo(const Zs::Uuid& presetId)
{
    const auto* preset = editingFeature() && commandPresets() ? commandPresets()->find(presetId) : nullptr;
    // A preset that holds no type, or holds it as something other than text, yields null here and
    // gets the base class's answer.
    const auto* type = preset && preset->contains(typeInput->key())
                           ? std::get_if<std::wstring>(&preset->at(typeInput->key()))
                           : nullptr;
    if (!type || !typeInput->selectedItem() || *type == typeInput->value())
        return PlasticFeatureCommand::onQueryPresetDisplayInfo(presetId);
    return {.enabled = false,
            .showsWarning = true,
            .text = localized({"PresetNotCompatibleWithEditedFeatureSettings",
                               "The preset isn't compatible with edited feature settings."})};
}

} // namespace Za

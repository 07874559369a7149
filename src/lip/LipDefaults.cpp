#include "LipCommand.h"

#include "ParameterNames.h"

#include <boost/format.hpp>

namespace Za {

void LipCommand::onCommandPresetsDataEntryLoaded(Zu::CommandPresetsLoadPresetEvent* event)
{
    if (event->timing() == Zs::Event::Timing::After && !std::exchange(pathEnabledOnce, true))
        pathInput->enable();
}

/// After a pick that may have brought another component, and with it another rule.
void LipCommand::refreshDefaults()
{
    if (std::exchange(presetResetPending, false))
        scheduleResetCurrentPreset();
    else
        scheduleApplyDefaultValuesPreset();
}

bool LipCommand::onApplyDefaultValuesPreset()
{
    if (!Zs::query<ParametricLipRequest>(request.get()) || request->lipData.parameters.empty()) {
        resetDefaultValues();
        return false;
    }
    const Zu::TranslatorPtr translator = createCommandExpressionsTranslator();
    if (!translator || !Zu::ActiveAssetUtils::activeUnitSystem())
        return false;

    resetDefaultValues(); // what stays where there is no rule to give a term
    const DefaultTerms terms = defaultTerms();
    for (const Dimension* row : inFeatureOrder) {
        const std::wstring expression = (boost::wformat(row->defaultTemplate) % (terms.*row->defaultTerm)).str();
        // A length in so many units names no parameter.
        const bool literal = row->defaultTerm == &DefaultTerms::zeroLength;
        applyDefaultExpression(this->*row->input, literal ? nullptr : translator, expression);
    }
    presetDrivenUpdate = false;
    return true;
}

LipCommand::DefaultTerms LipCommand::defaultTerms() const
{
    const std::wstring zeroLength = isImperial() ? L"0in" : L"0mm";
    Zs::Comp::Component* component = targetComponent();
    if (PlasticFeatRuleUtil::componentFeatRuleData(component))
        return {L"{Thickness(T)}", L"{DraftAngle(DA)}", L"{RevealHeight(RH)}", L"{Clearance(CL)}", zeroLength};
    return {RulesUtils::componentRuleThicknessValue(component, /*orActiveRule=*/true),
            RulesUtils::componentRuleDraftValue(component), RulesUtils::componentRuleRevealWidthValue(component),
            RulesUtils::componentRuleClearanceValue(component), zeroLength};
}

void LipCommand::resetDefaultValues()
{
    for (const Dimension* row : inFeatureOrder)
        resetDefaultValue(this->*row->input, row->settings.initial);
}

void LipCommand::updateShoulderWidthMinimum()
{
    // A lip may have no shoulder at all, but not one so narrow that the mould would have a knife edge.
    const FeatRuleData* rule = PlasticFeatRuleUtil::componentFeatRuleData(targetComponent());
    const bool limited = rule && shoulderWidthInput->value() != 0 && lipType != LipKind::Groove;
    const Limit minimum = atLeast(limited ? rule->featRule()->thinSteelCondition().value() : 0);
    if (shoulderWidthInput->minimumValue() == minimum)
        return;
    shoulderWidthInput->minimumValue(minimum);
    shoulderWidthInput->disable(); // enabling it again has the host check its value
    shoulderWidthInput->enable();
}

Zu::TranslatorPtr LipCommand::createCommandExpressionsTranslator()
{
    if (restricted())
        return nullptr;
    TranslatorPairs pairs;
    if (request)
        addTranslatorPairs(editableParameters(request->lipData.parameters), pairs);
    RulesUtils::addFeatRulePresetsExpression(targetComponent(), pairs);
    return makeTranslator(std::move(pairs));
}

std::wstring LipCommand::parameterNameForInput(Zu::CommandInputBase* input)
{
    return request ? userNameOfInput(request->lipData, input) : std::wstring();
}

} // namespace Za

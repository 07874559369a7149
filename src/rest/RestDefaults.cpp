#include "RestCommand.h"

#include "Inputs.h"
#include "ParameterNames.h"
#include "RestInfos.h"

#include <Za/RulesUtils.h>

namespace Za {

bool RestCommand::onApplyDefaultValuesPreset()
{
    applyDefaultValues();
    presetDrivenUpdate = false;
    return true;
}

void RestCommand::applyDefaultValues()
{
    const auto applyDefault = [this](Zu::RealValueCommandInput* input, double plain, const std::wstring& fromRule) {
        resetDefaultValue(input, plain);
        if (!fromRule.empty())
            applyDefaultExpression(input, /*translator=*/nullptr, fromRule);
    };
    constexpr double oneMillimetre = 0.1, tenthOfInch = 0.254;
    Zs::Comp::Component* component = targetBodyComponent();
    const std::wstring draft = RulesUtils::componentRuleDraftValue(component);

    flipInput->value(false);
    resetDefaultValue(offsetInput, 0);
    applyDefault(thicknessInput, isImperial() ? tenthOfInch : oneMillimetre,
                 RulesUtils::componentRuleThicknessValue(component, /*orActiveRule=*/false));
    for (const Direction& direction : directions)
        (this->*direction.input)->selectedItem(itemOf(restDirections, DesignCapture::RestDirection::Symmetric));

    side1Group->isGroupSelected(true);
    side1ExtentTypeInput->selectedItem(itemOf(restSide1Extents, RestExtent::ThroughAll));
    applyDefault(side1DraftAngleInput, 0, draft);

    side2Group->isGroupSelected(true);
    side2ExtentTypeInput->selectedItem(itemOf(restSide2Extents, RestExtent::ThroughAll));
    applyDefault(side2DraftAngleInput, 0, draft);

    trimInput->value(true);
}

Zu::TranslatorPtr RestCommand::createCommandExpressionsTranslator()
{
    if (restricted())
        return nullptr;
    TranslatorPairs pairs;
    RulesUtils::addFeatRulePresetsExpression(targetBodyComponent(), pairs);
    if (request)
        addTranslatorPairs(request->restData.parameters, pairs);
    return makeTranslator(std::move(pairs));
}

std::wstring RestCommand::parameterNameForInput(Zu::CommandInputBase* input)
{
    return request ? userNameOfInput(request->restData, input) : std::wstring();
}

} // namespace Za

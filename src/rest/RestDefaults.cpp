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
    // As the dimensions do, a choice that the user has made outlives a pass of defaults, such as the one that another
    // body's rule brings about.
    const auto mayReset = [this](const Zu::CommandInputBase* input) {
        return !(checkEditedByUIForResetDefaultValue() && input->editedByUI());
    };
    const auto resetChoice = [&](Zu::DropDownValueCommandInput* input, Zu::Info* item) {
        if (mayReset(input))
            input->selectedItem(item);
    };
    const auto resetTick = [&](Zu::CommandInputGroup* group) {
        if (mayReset(group))
            group->isGroupSelected(true);
    };
    constexpr double oneMillimetre = 0.1, tenthOfInch = 0.254;
    Zs::Comp::Component* component = targetBodyComponent();
    const std::wstring draft = RulesUtils::componentRuleDraftValue(component);

    if (mayReset(flipInput))
        flipInput->value(false);
    resetDefaultValue(offsetInput, 0);
    applyDefault(thicknessInput, isImperial() ? tenthOfInch : oneMillimetre,
                 RulesUtils::componentRuleThicknessValue(component, /*orActiveRule=*/false));
    for (const Direction& direction : directions)
        resetChoice(this->*direction.input, itemOf(restDirections, DesignCapture::RestDirection::Symmetric));

    resetTick(side1Group);
    resetChoice(side1ExtentTypeInput, itemOf(restSide1Extents, RestExtent::ThroughAll));
    applyDefault(side1DraftAngleInput, 0, draft);

    resetTick(side2Group);
    resetChoice(side2ExtentTypeInput, itemOf(restSide2Extents, RestExtent::ThroughAll));
    applyDefault(side2DraftAngleInput, 0, draft);

    if (mayReset(trimInput))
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

/*
 * Resets the command's inputs to constants and then lays expressions over them, so that dimensions
 * follow the plastic rule, the screw and one another. onApplyDefaultValuesPreset drives this:
 * resetDefaultValues writes the constants and runs a preview, which may create the parameters, and
 * applyDefaultExpressions then writes the expressions through a translator built from those
 * parameters. resetDefaultsMask limits both passes to chosen groups and goes back to AllDefaults
 * after a successful run.
 */
#include "BossCommand.h"

#include "ParameterNames.h"

namespace Za {

namespace {

// The first component with rule data yields parameter names, unless an earlier one already gave a
// non-empty thickness; then its plain values are taken. Without targets the thickness stays empty,
// but defaultsBasis marks such a side inactive, so its expressions are not built.
RuleTexts ruleTextsOf(BossSide side, const std::vector<BossRequest::TargetInfo>& targets)
{
    RuleTexts texts;
    for (const BossRequest::TargetInfo& target : targets) {
        if (PlasticFeatRuleUtil::componentFeatRuleData(target.component))
            return ruleParameterTexts(side);
        texts = {RulesUtils::componentRuleThicknessValue(target.component, /*orActiveRule=*/true),
                 RulesUtils::componentRuleDraftValue(target.component)};
        if (!texts.thickness.empty())
            break;
    }
    // The draft is used as expression text, so an empty one is replaced by a zero.
    if (texts.draft.empty())
        texts.draft = L"0.0";
    return texts;
}

bool hasEnabledSide(const BossRequest& request)
{
    return request.sides.side1.enabled || request.sides.side2.enabled;
}

bool hasParameters(const BossRequest& request)
{
    return !request.sides.side1.data.parameters.empty() || !request.sides.side2.data.parameters.empty();
}

} // namespace

bool BossCommand::onApplyDefaultValuesPreset()
{
    if (!isTicked(BossSide::One) && !isTicked(BossSide::Two))
        return false;

    // Expressions need the feature's parameters, which the preview that closes a reset may yet make.
    const auto isParametric = [this] { return Zs::query<ParametricBossRequest>(request.get()) != nullptr; };
    const bool resetsFirst = !isParametric() || (hasEnabledSide(*request) && !hasParameters(*request));
    if (resetsFirst)
        resetDefaultValues();
    const Zu::TranslatorPtr translator = isParametric() ? createCommandExpressionsTranslator() : nullptr;
    if (!translator || !request->targetInfos())
        return false;
    // Here the parameters already existed, so the reset could wait until the translator and the
    // targets were known. A failure above therefore leaves the inputs as they were.
    if (!resetsFirst)
        resetDefaultValues();

    applyDefaultExpressions(translator);
    suppressPreviewError = false;
    resetDefaultsMask = AllDefaults;
    return true;
}

void BossCommand::resetDefaultValues()
{
    // A row's own reset value wins over its initial setting.
    const auto reset = [this](const BossDimension& row) {
        resetDefaultValue(inputOf(row), row.resetValue.value_or(row.settings.initial));
    };
    if (resetDefaultsMask & OffsetAndFastenerDefaults) {
        resetDefaultValue(offsetInput, 0);
        if (fastenerPanel)
            fastenerPanel->resetToDefaults();
    }
    for (const BossSide side : bossSides) {
        const SideLayout& layout = layoutOf(side);
        if (resetDefaultsMask & layout.defaults)
            std::ranges::for_each(layout.dimensions(), reset);
        if (resetDefaultsMask & layout.ribs.defaults) {
            // A rib count that the user has edited survives, unless the default values preset
            // itself is being applied.
            if (auto* quantity = inputOf(layout.ribs.quantity);
                applyingDefaultValuesPreset() || !quantity->editedByUI())
                quantity->value(RibsLayout::defaultQuantity);
            std::ranges::for_each(layout.ribs.rows, reset);
        }
    }
    // The status can be dropped because the caller judges the outcome by the request: whether it
    // is parametric, yields a translator and has targets.
    Zs::Status ignored;
    executeCommandRequest(/*isPreview=*/true, ignored);
}

DefaultsBasis BossCommand::defaultsBasis() const
{
    const auto targets = request->targetInfos().value_or(BossRequest::TargetInfos());
    DefaultsBasis basis{.imperial = isImperial()};
    for (const BossSide side : bossSides) {
        basis.types[side] = typesOf(side);
        basis.rules[side] = ruleTextsOf(side, targets[side]);
        // A tick alone is not enough, since a side without a target has no rule to take its
        // thickness from.
        basis.active[side] = isTicked(side) && !targets[side].empty();
    }
    // Without a panel the screw stays unset, and sideDefaults then leaves out the dimensions that
    // follow the thread.
    if (fastenerPanel)
        basis.screw = {fastenerPanel->getThreadDiameter(), fastenerPanel->getHeadDiameter(), createsFastener()};
    return basis;
}

void BossCommand::applyDefaultExpressions(const Zu::TranslatorPtr& translator)
{
    const auto apply = [&](const BossDefault& entry) {
        if (const auto* expression = std::get_if<std::wstring>(&entry.value))
            applyDefaultExpression(inputOf(entry), translator, *expression);
        else
            resetDefaultValue(inputOf(entry), std::get<double>(entry.value));
    };
    // Taken once, after the reset, so that both loops work from the same types and rule texts.
    const DefaultsBasis basis = defaultsBasis();
    for (const BossSide side : bossSides) {
        if (basis.active[side] && (resetDefaultsMask & layoutOf(side).defaults))
            std::ranges::for_each(sideDefaults(side, basis), apply);
    }
    // Ribs wait until the sides are done, because a rib expression names the boss diameter of its
    // side.
    for (const BossSide side : bossSides) {
        if (basis.active[side] && hasRibs(side) && (resetDefaultsMask & layoutOf(side).ribs.defaults))
            std::ranges::for_each(ribDefaults(side, basis.rules[side]), apply);
    }
}

void BossCommand::scheduleAllDefaults()
{
    // Widens a mask that requestSideDefaultsReset may have narrowed.
    resetDefaultsMask = AllDefaults;
    scheduleApplyDefaultValuesPreset();
}

// Returns true if a reset of just these defaults has been scheduled; on false nothing has changed
// and the caller may schedule a wider one. With checkEdited, a group that the user has not edited
// is refused too.
bool BossCommand::requestSideDefaultsReset(DefaultsGroup defaults, Group group, bool checkEdited)
{
    // Only for a group that is switched off in an edit, where the other groups must keep their stored values.
    if (restricted() || !commandActivated() || group->isGroupSelected() || (checkEdited && !group->editedByUI()) ||
        !editingFeature() || !commandPresets())
        return false;
    const Zs::Uuid& loaded = commandPresets()->loadedPresetId();
    if (loaded != Zu::CommandPresets::featureValuesPresetId() && loaded != Zu::CommandPresets::defaultValuesPresetId())
        return false;

    resetDefaultsMask = defaults;
    scheduleApplyDefaultValuesPresetTask(/*force=*/true);
    return true;
}

void BossCommand::applyHeadAngleExpression()
{
    if (const Zu::TranslatorPtr translator = createCommandExpressionsTranslator())
        applyExpression(boss1CounterSinkAngleInput, *translator, headAngleExpression());
}

Zu::TranslatorPtr BossCommand::createCommandExpressionsTranslator()
{
    if (restricted() || !request || !hasEnabledSide(*request))
        return nullptr;
    TranslatorPairs pairs;
    // Both sides go in, even if only one is enabled, so an expression can name a parameter of
    // either.
    for (const BossSide side : bossSides)
        addTranslatorPairs(request->sides[side].data.parameters, pairs);
    return makeTranslator(std::move(pairs));
}

std::wstring BossCommand::parameterNameForInput(Zu::CommandInputBase* input)
{
    if (!request)
        return {};
    // Side 1 is asked first; an empty name passes the question on to side 2.
    const std::wstring name = userNameOfInput(request->sides.side1.data, input);
    return name.empty() ? userNameOfInput(request->sides.side2.data, input) : name;
}

} // namespace Za

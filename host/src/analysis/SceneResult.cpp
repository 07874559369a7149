/*
 * Keeps the result plots of an analysis scene, with at most one active, and tells listeners when
 * their look changes. A SceneResult holds references to its types and a plain pointer to the
 * active one, while a type looks its result up through its owner and copes with having none. A
 * type's setters store the new value, compare it with the old one and call announce() only on a
 * change. The threshold request ends in the same path, through thresholdValues().
 */
#include <Za/SceneResult.h>

#include <Za/ResultsLegendSettings.h>

#include <cmath>

namespace Za {

SceneResultType::SceneResultType(SceneResult& result, std::string id, std::wstring title) : plotId(std::move(id))
{
    attachTo(result);
    name(std::move(title));
}

SceneResult* SceneResultType::result() const
{
    return Zs::query<SceneResult>(owner());
}

Zs::Asset* SceneResultType::asset() const
{
    return result() ? result()->asset() : nullptr;
}

void SceneResultType::activate()
{
    // Activations are counted: after two calls of activate(), the first deactivate() leaves the
    // type active and the second clears it. Every call also takes the active place from whichever
    // type held it.
    ++activations;
    if (result())
        result()->activeResultType(this);
}

void SceneResultType::deactivate()
{
    // The count stops at zero, so a surplus call can't cancel out a later activation. A type that
    // has lost its place to another leaves that one active.
    activations = std::max(activations - 1, 0);
    if (activations == 0 && result() && result()->activeResultType() == this)
        result()->activeResultType(nullptr);
}

void SceneResultType::extremesProvider(const std::function<Range()>& provider)
{
    // The provider is called once, here, and not kept. New extremes also reset the thresholds to
    // the full range, and only the single color is carried over.
    const auto [lower, upper] = provider();
    update({.lowerReferentialValue = lower,
            .upperReferentialValue = upper,
            .lowerThresholdValue = lower,
            .upperThresholdValue = upper,
            .singleColor = attribute.singleColor});
}

void SceneResultType::thresholdValues(float lower, float upper)
{
    auto changed = attribute;
    changed.lowerThresholdValue = lower;
    changed.upperThresholdValue = upper;
    update(changed);
}

void SceneResultType::singleColorOverride(bool enabled, const Zs::Color& color)
{
    auto changed = attribute;
    changed.singleColor = enabled ? std::optional(color) : std::nullopt;
    update(changed);
}

void SceneResultType::significantValues(float lower, float upper)
{
    if (const Range range(lower, upper); std::exchange(significant, range) != range)
        announce();
}

void SceneResultType::displayUnit(const Zs::Units::ComplexUnit& newUnit)
{
    // The new unit is stored in either case, but only a different symbol is announced.
    if (std::exchange(unit, newUnit).symbol != newUnit.symbol)
        announce();
}

void SceneResultType::update(const Zs::Scene::ResultAttributeData& newAttribute)
{
    if (std::exchange(attribute, newAttribute) != newAttribute)
        announce();
}

void SceneResultType::announce()
{
    // A listener may drop the last other reference to this type, which is still needed after the
    // first notification.
    const Zs::StrongRef self(this);
    notifyChange(Zs::DataChange::eAppearance);
    if (result() && result()->activeResultType() == this)
        result()->notifyChange(Zs::DataChange::eAppearance);
}

SceneResult::SceneResult(Zs::Segment* segment) : segment(segment)
{
    resultsLegendSettings(Zs::makeRef<ResultsLegendSettings>(this));
}

SceneResultType* SceneResult::addResultType(std::string id, std::wstring title)
{
    return types.emplace_back(Zs::makeRef<SceneResultType>(*this, std::move(id), std::move(title))).get();
}

Zs::StrongRef<SceneResultType> SceneResult::resultType(const std::function<bool(const SceneResultType&)>& matches) const
{
    const auto type = std::ranges::find_if(types, [&](const auto& each) { return matches(*each); });
    return type == types.end() ? nullptr : *type;
}

void SceneResult::activeResultType(SceneResultType* type)
{
    if (std::exchange(active, type) != type)
        notifyChange(Zs::DataChange::eAppearance);
}

Zs::RequestPtr<ScalarPlotThresholdValuesReq> ScalarPlotThresholdValuesReq::make(Zs::Asset* asset, SceneResultType* type,
                                                                                float lower, float upper)
{
    if (!asset || !type)
        return nullptr;
    return Zs::RequestPtr<ScalarPlotThresholdValuesReq>(new ScalarPlotThresholdValuesReq(asset, type, lower, upper));
}

void ScalarPlotThresholdValuesReq::onExecute(Zs::Status& status)
{
    // Checked before the preview test, so that a preview reports the same error as a real
    // execution while leaving the type untouched.
    if (!std::isfinite(lower) || !std::isfinite(upper))
        status.addError("INVALID_THRESHOLDS", L"The thresholds must be finite.");
    else if (!isPreview())
        type->thresholdValues(lower, upper);
}

} // namespace Za

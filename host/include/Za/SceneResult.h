#pragma once

#include <Zs/Request.h>
#include <Zs/ResultAttributeData.h>
#include <Zs/UnitDisplay.h>

namespace Za {

class ResultsLegendSettings;
class SceneResult;

/// One way to plot a result: its colour scale and the part of it that is shown. The values are metres. Every real
/// change is told to the observers, as `eAppearance`.
class SceneResultType : public Zs::Entity {
    ZS_INTERFACE(Za::SceneResultType, Zs::Entity)

    /// Lower, then upper.
    using Range = std::pair<float, float>;

    SceneResultType(SceneResult& result, std::string id, std::wstring title);

    const std::string& id() const { return plotId; }
    /// Null once the scene result or its design has gone.
    Zs::Asset* asset() const;

    /// Makes this the scene result's active type.
    void activate();
    /// Ends one activation. The type stays active while another stands, so a plot may outlive its predecessor.
    void deactivate();

    /// Takes the referential values from `provider`, and starts the thresholds at them.
    void extremesProvider(const std::function<Range()>& provider);
    float lowerReferentialValue() const { return attribute.lowerReferentialValue; }
    float upperReferentialValue() const { return attribute.upperReferentialValue; }
    float lowerThresholdValue() const { return attribute.lowerThresholdValue; }
    float upperThresholdValue() const { return attribute.upperThresholdValue; }

    /// The limits that the legend marks on its scale.
    const std::optional<Range>& significantValues() const { return significant; }
    void significantValues(float lower, float upper);
    void singleColorOverride(bool enabled, const Zs::Color& color);
    const Zs::Units::ComplexUnit& displayUnit() const { return unit; }
    void displayUnit(const Zs::Units::ComplexUnit& newUnit);

    const Zs::Scene::ResultAttributeData& getResultAttributeData() const { return attribute; }

private:
    friend class ScalarPlotThresholdValuesReq;

    SceneResult* result() const;
    void thresholdValues(float lower, float upper);
    void update(const Zs::Scene::ResultAttributeData& newAttribute);
    void announce();

    std::string plotId;
    Zs::Scene::ResultAttributeData attribute;
    std::optional<Range> significant;
    Zs::Units::ComplexUnit unit{*Zs::Units::UnitMeter::get()};
    int activations = 0;
};

/// The plots of one analysis, of which at most one is active. Its observers are told, as `eAppearance`, when another
/// type becomes the active one and when the active one changes.
class SceneResult : public Zs::Entity {
    ZS_INTERFACE(Za::SceneResult, Zs::Entity)

    explicit SceneResult(Zs::Segment* segment);

    /// Null once the design has gone.
    Zs::Asset* asset() const { return segment ? segment->asset() : nullptr; }

    /// `title` is the type's `name`.
    SceneResultType* addResultType(std::string id, std::wstring title);
    const std::vector<Zs::StrongRef<SceneResultType>>& resultTypes() const { return types; }
    /// The first that matches, or none.
    Zs::StrongRef<SceneResultType> resultType(const std::function<bool(const SceneResultType&)>& matches) const;
    SceneResultType* activeResultType() const { return active; }

    Zs::Property<Zs::StrongRef<ResultsLegendSettings>> resultsLegendSettings;

private:
    friend class SceneResultType;

    void activeResultType(SceneResultType* type);

    Zs::PassiveRef<Zs::Segment> segment;
    std::vector<Zs::StrongRef<SceneResultType>> types;
    SceneResultType* active = nullptr;
};

/// Sets the thresholds of a result type, neither ordered nor clamped. It fails for values that are not finite.
class ScalarPlotThresholdValuesReq : public Zs::Request {
    ZS_INTERFACE(Za::ScalarPlotThresholdValuesReq, Zs::Request)

    /// Null without an asset or a type.
    static Zs::RequestPtr<ScalarPlotThresholdValuesReq> make(Zs::Asset* asset, SceneResultType* type, float lower,
                                                             float upper);

private:
    ScalarPlotThresholdValuesReq(Zs::Asset* asset, SceneResultType* type, float lower, float upper)
        : Request(asset), type(type), lower(lower), upper(upper)
    {}

    void onExecute(Zs::Status& status) override;

    Zs::StrongRef<SceneResultType> type;
    float lower;
    float upper;
};

} // namespace Za

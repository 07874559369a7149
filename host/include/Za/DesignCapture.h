#pragma once

#include <Zs/Component.h>
#include <Zs/Parameters.h>
#include <Zs/Selection.h>

namespace Za::ET {

/// A stored feature's reference to something of the model.
class ModelDataRef {
public:
    ModelDataRef() = default;
    explicit ModelDataRef(Zs::ObjectPath path) : path(std::move(path)) {}

    /// Was ever set.
    explicit operator bool() const { return !path.empty(); }
    /// Empty once the target has gone.
    std::vector<Zs::ObjectPath> getTargetObjectsForEditing() const;

private:
    Zs::ObjectPath path;
};

} // namespace Za::ET

namespace Za::DesignCapture {

using DcParameter = Zs::Parameters::Parameter;
using DcDoubleParameter = DcParameter;
using DcParameters = std::vector<Zs::StrongRef<DcParameter>>;

namespace PfParameterHelper {

/// Expressions can still name it.
inline bool parameterAvailable(const DcParameter& parameter)
{
    return parameter.isAlive();
}

} // namespace PfParameterHelper

/// What the data of every feature request holds beside its values: the parameters that the last parametric execution
/// made of them.
struct FeatureData {
    void clearParameters() { parameters.clear(); }
    DcParameter* paramByName(std::wstring_view systemName) const;

    DcParameters parameters;
};

/// A feature in the design's timeline.
class DcFeature : public Zs::Entity {
    ZS_INTERFACE(Za::DesignCapture::DcFeature, Zs::Entity)

    using Features = std::vector<Zs::PassiveRef<DcFeature>>;
    using Description = std::vector<std::pair<std::string, std::wstring>>;

    /// "Boss", "Rest", ...
    virtual std::wstring typeName() const = 0;
    /// Everything stored beside the parameters, in words.
    virtual Description describe() const = 0;

    bool isZombieFeature() const { return !isAlive(); }
    /// The other features that the same commit made.
    const Features& getAssociationFeatures() const { return record.associations; }
    Features getAssociationFeaturesWithSameType() const;
    const Zs::Comp::OccurrencePath& getOwnerPathForEditing() const { return record.owner; }
    /// Those still alive.
    std::vector<Zs::StrongRef<Zs::BREP::Body>> getTargetBodies() const;
    const DcParameters& parameters() const { return record.data.parameters; }
    DcParameter* parameter(std::wstring_view systemName) const { return record.data.paramByName(systemName); }

    /// Written by requests alone.
    struct Record {
        Zs::Comp::OccurrencePath owner;
        std::vector<Zs::PassiveRef<Zs::BREP::Body>> targetBodies;
        FeatureData data = {};
        Features associations = {};
    } record;
};

} // namespace Za::DesignCapture

namespace Za {

class FeatureSelection : public Zs::LogicalSelection {
    ZS_INTERFACE(Za::FeatureSelection, Zs::LogicalSelection)
    using LogicalSelection::LogicalSelection;

    DesignCapture::DcFeature* dcFeature() const { return leafAs<DesignCapture::DcFeature>(); }
};

using FeatureSelectionFilter = Zs::KindFilter<FeatureSelection>;

} // namespace Za

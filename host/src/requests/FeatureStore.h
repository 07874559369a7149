#pragma once

#include <Za/Design.h>
#include <Zs/Request.h>

#include <span>

/// What every feature request does with its parameters and its stored features.
namespace StandIn {

Za::QuorvinAssetAdapter& designOf(Zs::Asset& asset);

/// One value of a request's data, as a parameter.
struct ParameterField {
    const wchar_t* systemName;
    Zs::Units::Dimension dimension;
    Zs::Parameters::ParameterValue<double>* value;
    bool driven = false;
};

using ParameterFields = std::vector<ParameterField>;

/// Makes the fields the running command's draft parameters and lists those in `data`. Direct modelling has none.
void defineParameters(Zs::Asset& asset, const ParameterFields& fields, Za::DesignCapture::FeatureData& data);
/// Brings the fields' numbers up to date. Call it once every field that they may name is defined.
void evaluateParameters(Zs::Asset& asset, const ParameterFields& fields);

/// A value that follows a parameter of the component's rule; nothing without a rule.
std::optional<Zs::Parameters::ParameterValue<double>> ruleReference(Zs::Comp::Component* component,
                                                                    const wchar_t* systemName);

/// The bodies that a user could see and a feature could change, in the order of their occurrences.
struct PlacedBody {
    Zs::Comp::OccurrencePath occurrence;
    Zs::StrongRef<Zs::BREP::Body> body;

    Zs::ObjectPath path() const;
};

std::vector<PlacedBody> visibleSolids(Zs::Asset& asset);

/// Adds an error unless the path ends in a live solid that may be changed.
bool checkTargetBody(Zs::Asset& asset, const Zs::ObjectPath& path, Zs::Status& status);

/// The feature and then its associates, but for those that have gone. Null has none.
std::vector<Za::DesignCapture::DcFeature*> liveGroupOf(Za::DesignCapture::DcFeature* feature);

// The rest goes through the design's transaction.

void addFeature(Zs::Asset& asset, const Zs::StrongRef<Za::DesignCapture::DcFeature>& feature);
void eraseFeature(Zs::Asset& asset, Za::DesignCapture::DcFeature& feature);
/// Replaces all that the feature has in common with others, but for its associations.
void recordFeature(Zs::Asset& asset, Za::DesignCapture::DcFeature& feature, const std::vector<PlacedBody>& targets,
                   const ParameterFields& fields);
/// Each comes to list all the others. Null entries are skipped.
void associateFeatures(Zs::Asset& asset, std::vector<Za::DesignCapture::DcFeature*> features);

/// Stores a new feature, or replaces the contents of `edited`. The first target's occurrence owns it.
template <class Feature>
Feature* storeFeature(Zs::Asset& asset, Feature* edited, const std::vector<PlacedBody>& targets,
                      const ParameterFields& fields, typename Feature::Settings settings)
{
    const bool isNew = !edited || edited->isZombieFeature();
    const auto feature = isNew ? Zs::makeRef<Feature>() : Zs::StrongRef(edited);
    if (isNew)
        addFeature(asset, feature);
    recordFeature(asset, *feature, targets, fields);
    asset.transaction().assign(*feature, feature->settings, std::move(settings));
    return feature.get();
}

} // namespace StandIn

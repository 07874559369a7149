/*
 * Keeps features and their parameters in the design, with undo steps in the asset's transaction.
 * Before anything is stored, defineParameters drafts the parameters of a request and
 * evaluateParameters brings their values up to date. addFeature then names and lists a feature,
 * recordFeature gives it targets and parameters, and associateFeatures links a group. The feature
 * list and the records are replaced whole rather than edited in place. visibleSolids and
 * checkTargetBody serve the search for a target.
 */
#include "requests/FeatureStore.h"

#include <unordered_set>

namespace StandIn {

using Za::DesignCapture::DcFeature;
using Value = Zs::Parameters::ParameterValue<double>;

namespace {

void deleteUndoably(Zs::Asset& asset, Zs::Entity& entity)
{
    entity.markDeleted(true);
    // The strong reference keeps the entity alive after the lists have let go of it, so that undo
    // can bring it back.
    asset.transaction().onUndo([deleted = Zs::StrongRef(&entity)] { deleted->markDeleted(false); });
}

void replaceFeatures(Zs::Asset& asset, std::vector<Zs::StrongRef<DcFeature>> features)
{
    Za::QuorvinAssetAdapter& design = designOf(asset);
    asset.transaction().assign(*design.rootComponent(), design.features, std::move(features));
}

} // namespace

Za::QuorvinAssetAdapter& designOf(Zs::Asset& asset)
{
    return *Zs::query<Za::QuorvinAssetAdapter>(asset.adapter());
}

void defineParameters(Zs::Asset& asset, const ParameterFields& fields, Za::DesignCapture::FeatureData& data)
{
    // The former parameters go in either environment, so in direct modeling the data ends up with
    // none.
    data.clearParameters();
    if (designOf(asset).isInDirectModelingEnvironment())
        return;
    for (const ParameterField& field : fields) {
        const auto& parameter =
            data.parameters.emplace_back(asset.parameters().draft(field.systemName, field.dimension));
        parameter->value(*field.value);
        parameter->isDriven(field.driven);
    }
}

void evaluateParameters(Zs::Asset& asset, const ParameterFields& fields)
{
    for (const ParameterField& field : fields)
        *field.value = asset.parameters().refreshed(*field.value, field.dimension);
}

std::optional<Value> ruleReference(Zs::Comp::Component* component, const wchar_t* systemName)
{
    const auto* owner = Zs::query<Za::QuorvinComponent>(component);
    if (!owner || !owner->featRuleData())
        return std::nullopt;
    const auto* parameter = owner->featRuleData()->parameter(systemName);
    // The value carries the parameter's user name along with the number, so it refers to the rule
    // and is not a mere copy. systemName must be one that the rule has.
    return Value(parameter->value().value(), parameter->userName());
}

Zs::ObjectPath PlacedBody::path() const
{
    Zs::ObjectPath path = occurrence.objectPath();
    path.push(body.get());
    return path;
}

std::vector<PlacedBody> visibleSolids(Zs::Asset& asset)
{
    std::vector<PlacedBody> solids;
    for (const auto& occurrence : designOf(asset).occurrences()) {
        const bool hidden = Zs::Comp::ComponentTraversalContext(occurrence).overrideVisibilitySuppression();
        for (const auto& body : occurrence.targetComponent()->bodies()->allBodies()) {
            // Previews are left out, so that a body shown for a request is not taken for its
            // target.
            if (body->isVisible(hidden) && body->isBodyType(Zs::BREP::Body::Type::Ordinary) && !body->isPreview() &&
                Zs::HxlInterface::isSolidBody(body->kernelBody()))
                solids.push_back({occurrence, body});
        }
    }
    return solids;
}

bool checkTargetBody(Zs::Asset& asset, const Zs::ObjectPath& path, Zs::Status& status)
{
    const auto* body = Zs::query<Zs::BREP::Body>(path.leaf());
    // The read-only state is asked only for a valid path that ends in a solid body, and a failure
    // adds just one error.
    if (!path.isValid() || !body || !Zs::HxlInterface::isSolidBody(body->kernelBody()))
        status.addError("NO_TARGET_BODY", L"There is no solid body to build on.");
    else if (Za::CommonUtil::isObjectPathReadonly(&asset, path))
        status.addError("TARGET_READ_ONLY", L"The target body is read-only.");
    else
        return true;
    return false;
}

std::vector<DcFeature*> liveGroupOf(DcFeature* feature)
{
    if (!feature)
        return {};
    // The feature itself comes first, and callers build on that. It drops out like the others if
    // it is a zombie, so the result can be empty even for a feature that is not null.
    std::vector<DcFeature*> group{feature};
    std::ranges::transform(feature->getAssociationFeatures(), std::back_inserter(group),
                           &Zs::PassiveRef<DcFeature>::get);
    std::erase_if(group, [](const DcFeature* member) { return !member || member->isZombieFeature(); });
    return group;
}

void addFeature(Zs::Asset& asset, const Zs::StrongRef<DcFeature>& feature)
{
    auto features = designOf(asset).features;
    // A path looks among the features before the root component's children, so a feature takes none of their names.
    const Zs::Comp::Component& root = *designOf(asset).rootComponent();
    std::unordered_set<std::wstring> taken;
    const auto take = [&](const auto& entities) {
        for (const auto& entity : entities)
            taken.insert(entity->name());
    };
    take(features);
    take(root.instances());
    take(root.bodies()->allBodies());
    take(root.construction());
    // The search starts at 1 and takes the lowest free number: with 1 and 3 in use, the new
    // feature gets 2.
    int number = 0;
    do
        feature->name(feature->typeName() + std::to_wstring(++number));
    while (taken.contains(feature->name()));

    feature->attachTo(*designOf(asset).rootComponent());
    asset.transaction().onUndo([feature] { feature->markDeleted(true); });
    features.push_back(feature);
    replaceFeatures(asset, std::move(features));
}

void eraseFeature(Zs::Asset& asset, DcFeature& feature)
{
    // This takes a strong reference for undo before the list gives up its own.
    deleteUndoably(asset, feature);
    auto features = designOf(asset).features;
    std::erase(features, &feature);
    replaceFeatures(asset, std::move(features));
}

void recordFeature(Zs::Asset& asset, DcFeature& feature, const std::vector<PlacedBody>& targets,
                   const ParameterFields& fields)
{
    DcFeature::Record record{targets.empty() ? designOf(asset).rootOccurrence() : targets.front().occurrence, {}};
    // The new record replaces the former one whole, so the links to other features have to be
    // carried over.
    record.associations = feature.record.associations;
    for (const PlacedBody& target : targets) {
        // A body that is hit in two occurrences is recorded once.
        if (std::ranges::count(record.targetBodies, target.body.get(), &Zs::PassiveRef<Zs::BREP::Body>::get) == 0)
            record.targetBodies.emplace_back(target.body);
    }

    // The former parameters go before the new ones are stored, as the two can have the same system
    // names.
    for (const auto& former : feature.parameters())
        deleteUndoably(asset, *former);
    auto& table = asset.parameters();
    const bool direct = designOf(asset).isInDirectModelingEnvironment();
    for (const auto& [systemName, dimension, value, driven] : fields) {
        // In direct modeling no parameters were drafted, so the user name stays empty and the
        // value is cut down to its number, without an expression.
        const auto parameter =
            table.store(feature, systemName, direct ? L"" : table.draft(systemName, dimension)->userName(), dimension,
                        direct ? Value(value->value()) : *value);
        parameter->isDriven(driven);
        asset.transaction().onUndo([parameter] { parameter->markDeleted(true); });
        record.data.parameters.push_back(parameter);
    }
    asset.transaction().assign(feature, feature.record, std::move(record));
}

void associateFeatures(Zs::Asset& asset, std::vector<DcFeature*> features)
{
    std::erase(features, nullptr);
    for (DcFeature* feature : features) {
        DcFeature::Features others;
        // Of A, B and C, A gets B and C. A feature that is alone gets an empty list, which also
        // clears its former links.
        std::ranges::remove_copy(features, std::back_inserter(others), feature);
        asset.transaction().assign(*feature, feature->record.associations, std::move(others));
    }
}

} // namespace StandIn

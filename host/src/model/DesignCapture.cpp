/*
 * Read-only lookups over captured design data, which hand back new lists or a borrowed pointer and
 * leave null or dead entries out of those lists.
 */
#include <Za/DesignCapture.h>

namespace Za {

std::vector<Zs::ObjectPath> ET::ModelDataRef::getTargetObjectsForEditing() const
{
    const auto selection = Zs::LogicalSelection::make(path);
    if (!selection || !selection->isValid())
        return {};
    return {selection->logicalPath()};
}

namespace DesignCapture {

DcParameter* FeatureData::paramByName(std::wstring_view systemName) const
{
    const auto entry = std::ranges::find_if(parameters, [&](const auto& p) { return p->systemName() == systemName; });
    return entry == parameters.end() ? nullptr : entry->get();
}

DcFeature::Features DcFeature::getAssociationFeaturesWithSameType() const
{
    Features features = record.associations;
    // The erasing works on a copy, so the record keeps its list. The null test runs first because
    // typeName() is called through the pointer.
    std::erase_if(features, [this](const auto& other) { return !other || other->typeName() != typeName(); });
    return features;
}

std::vector<Zs::StrongRef<Zs::BREP::Body>> DcFeature::getTargetBodies() const
{
    std::vector<Zs::StrongRef<Zs::BREP::Body>> bodies;
    for (const auto& body : record.targetBodies) {
        // A deleted body can still stand in the record, so being non-null is not enough.
        if (body && body->isAlive())
            bodies.emplace_back(body.get());
    }
    return bodies;
}

} // namespace DesignCapture

} // namespace Za

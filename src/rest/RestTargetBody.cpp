#include "RestCommand.h"

#include "Selections.h"

namespace Za {

namespace {

using Zs::Comp::OccurrencePath;

/// No straight line through the scene is longer.
double sceneLength()
{
    const Zs::Scene::GroupNode* dome = Zs::Scene::IEnvironment::dome();
    const WbGeVector3d size = (dome ? dome->getWorldBox() : Zs::Scene::IEnvironment::defaultBox()).size();
    return std::numbers::sqrt3 * std::max({size.x, size.y, size.z});
}

Zs::ObjectPath fullPath(const BodyOccurrence& placed)
{
    const Zs::ObjectPath own = placed.body->objectPath();
    Zs::ObjectPath path = placed.occurrence.objectPath();
    while (path.contains(own.front()))
        path.pop();
    path.append(own);
    return path;
}

/// Of the bodies that the slab meets: one that touches the profile, in the last occurrence that has one; else the
/// nearest, and of equally near ones the first. Nothing when a body cannot be placed.
std::optional<BodyOccurrence> chooseBody(const std::vector<OccurrencePath>& occurrences, const Hxl::Body& profile,
                                         const Hxl::Body& slab)
{
    std::optional<BodyOccurrence> touching, nearest;
    double leastDistance = 0;
    for (const OccurrencePath& occurrence : occurrences) {
        for (const BodyOccurrence& candidate : visibleBodiesOf(occurrence)) {
            const auto copy = Zs::HxlInterface::copyBody(*candidate.body->kernelBody());
            if (!Zs::HxlInterface::transformBody(*copy, occurrence.transform()).isOK())
                return std::nullopt;
            if (!ToolBodyBasedComputeUtil::doesIntersect(slab, *copy))
                continue;
            double distance = 0;
            if (RestComputeUtil::getEntityToEntityDistance(profile, *copy, distance)) {
                touching = candidate;
                break;
            }
            if (!nearest || distance < leastDistance) {
                nearest = candidate;
                leastDistance = distance;
            }
        }
    }
    return touching ? touching : nearest;
}

} // namespace

bool RestCommand::detectTargetBody()
{
    const auto profiles = collectProfileSelections(profileInput);
    if (profiles.empty() || !profiles.back()->sketch() || !profiles.back()->isValid() || !profiles.back()->face())
        return false;
    const SKs::Geometry::ProfileSelection& profile = *profiles.back();

    // Bodies of different occurrences can only be compared in the world's coordinates.
    const WbGeMatrix3d toWorld = OccurrencePath(profile.logicalPath()).transform();
    const auto face = Zs::HxlInterface::copyEntity(*profile.face());
    Zs::Status status = Zs::HxlInterface::transformBody(*face, toWorld * profile.sketch()->transform());
    const auto slab =
        RestComputeUtil::extrudeThroughScene(*face, sceneLength(), toWorld * profilePointAndNormal().normal, status);
    if (!status.isOK())
        return false;

    std::vector<OccurrencePath> occurrences = QuorvinRequestUtil::findAllOccurences(asset());
    if (targetOccurrencePath.valid())
        occurrences.push_back(targetOccurrencePath);
    const auto chosen = chooseBody(occurrences, *face, *slab);
    if (!chosen)
        return false;
    addSelectionToInput(targetBodyInput, Zs::BREP::BodySelection::make(fullPath(*chosen)));
    onTargetBodyChanged();
    return true;
}

} // namespace Za

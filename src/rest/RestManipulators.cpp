/*
 * Places the drag handles of the offset and of the two draft angles on the profile.
 * placeManipulator takes a placement and passes it on by its type; both branches read the same
 * profile for point, normal and scene node. The draft handles also depend on the offset and the
 * flip, and requeryDraftManipulators has them asked for again.
 */
#include "RestCommand.h"

#include "Selections.h"

namespace Za {

namespace {

WbGeMatrix3d frameAt(const WbGePoint3d& origin, const WbGeVector3d& x, const WbGeVector3d& y, const WbGeVector3d& z)
{
    return WbGeMatrix3d().setCoordSystem(origin, x.normal(), y.normal(), z.normal());
}

} // namespace

// With several profiles the last one collected counts, as in profileNodePath, so a handle's point
// and its scene node belong to the same profile. Without profiles the frame is value-initialised.
RestCommand::ProfileFrame RestCommand::profilePointAndNormal() const
{
    const auto profiles = collectProfileSelections(profileInput);
    if (profiles.empty())
        return {};
    return {SelectionDIUtils::getProfilePoint(*profiles.back()),
            RestRequest::GetProfileNormal(profiles.back()->logicalPath())};
}

Zs::Scene::NodePath RestCommand::profileNodePath() const
{
    const auto profiles = collectProfileSelections(profileInput);
    return profiles.empty() ? Zs::Scene::NodePath()
                            : SelectionDIUtils::getSceneNodePathForCompInstance(*profiles.back());
}

void RestCommand::requeryDraftManipulators()
{
    side2DraftAngleInput->requeryManipulatorPlacementData();
    side1DraftAngleInput->requeryManipulatorPlacementData();
}

void RestCommand::placeManipulator(Zu::ManipulatorPlacementData* placement) const
{
    // Without a valid profile the placement is left untouched, so its valid flag stays as the
    // caller set it.
    if (!profileInput->valid())
        return;
    if (auto* linear = Zs::query<Zu::LinearManipulatorPlacementData>(placement))
        placeLinearManipulator(*linear);
    else if (auto* angular = Zs::query<Zu::AngleManipulatorPlacementData>(placement))
        placeDraftAngleManipulator(*angular);
}

void RestCommand::placeLinearManipulator(Zu::LinearManipulatorPlacementData& placement) const
{
    const auto [point, normal] = profilePointAndNormal();
    placement.nodePath = profileNodePath();
    placement.direction = normal;
    if (placement.input == offsetInput) {
        placement.origin = point;
        placement.endPoint = point + normal * offsetInput->value();
    }
    placement.followsValue = placement.valid = true;
}

void RestCommand::placeDraftAngleManipulator(Zu::AngleManipulatorPlacementData& placement) const
{
    const auto* angleInput = Zs::query<Zu::RealValueCommandInput>(placement.input);
    const auto [point, normal] = profilePointAndNormal();
    // The normal is brought to unit length first, so an offset of 5 moves the hinge point by 5.
    const WbGePoint3d origin = point + normal.normal() * offsetInput->value();

    // Side 1 opens against the profile's normal and side 2 along it; the flip swaps them.
    WbGeVector3d opening = (angleInput == side1DraftAngleInput) != flipInput->value() ? -normal : normal;
    WbGeVector3d across = opening.perpVector();
    // In this order across, opening and hinge form a right-handed frame, and a positive angle
    // turns across towards opening: at 90 degrees across lies where opening was.
    const WbGeVector3d hinge = across.crossProduct(opening);

    placement.nodePath = profileNodePath();
    // Must be taken before the two vectors are rotated, since rotateBy changes them in place.
    placement.initialPivot = frameAt(origin, across, opening, hinge);
    across.rotateBy(angleInput->value(), hinge);
    opening.rotateBy(angleInput->value(), hinge);
    placement.currentPivot = frameAt(origin, across, opening, hinge);
    placement.angle = angleInput->parameterValue();
    placement.followsValue = placement.valid = true;
}

} // namespace Za

/*
 * Positions the dialog's handles in the scene and notes which input a finished drag has changed.
 * placeManipulator() offers a placement to the ribs of both sides, then to the offset and flip
 * arrows; it is filled in only where both its type and its input match, and otherwise stays as it
 * came. The rib handles and markers are worked out from the current request, while the two arrows
 * need only the first origin. onManipulatorEvent() answers the query for the rib markers and
 * watches for the end of a drag.
 */
#include "BossCommand.h"

namespace Za {

namespace {

/// From the sketch plane to the tops of a side's ribs, along that side's axis.
double ribStart(const BossRequest& request, BossSide side)
{
    const DesignCapture::BossData& data = request.sides[side].data;
    // The offset counts along the sketch normal, the other two lengths along the side's axis, so
    // the offset alone changes sign. With offset 5, clearance 0 and rib offset 2, an unflipped
    // Side 1 gives 7 and Side 2 gives -3.
    const bool alongNormal = (side == BossSide::One) != request.flip;
    return (alongNormal ? 1 : -1) * data.offset.value() + data.offsetClearance.value() + data.ribOffset.value();
}

// Needs at least one origin, which placeRibManipulator() has checked.
void placeTotalAngle(const BossRequest& request, BossSide side, Zu::CircularAngleManipulatorPlacementData& placement)
{
    const DesignCapture::BossData& data = request.sides[side].data;
    const BossRequest::OriginInfo& origin = request.origins().front();
    const WbGeVector3d axis = request.axis(side);
    const WbGeVector3d firstRib = WbGeVector3d(request.xDirection).rotateBy(data.ribRotation.value(), axis);

    placement.axisDirection = axis;
    // The circle lies at the rib tops or at the depth of the hit, whichever is further along the
    // axis.
    placement.axisPoint = origin.point + axis * std::max(ribStart(request, side), origin.hits[side].depth);
    // Starts in the direction of the first rib, further out than the rib length by the blend
    // radius.
    placement.startPoint = placement.axisPoint + firstRib * (data.ribBlendRadius.value() + data.ribLength.value());
    placement.wantVisualCircle = placement.wantUsedAngleArc = placement.valid = true;
}

void placeRotation(const BossRequest& request, BossSide side, Zu::AngleManipulatorPlacementData& placement)
{
    const BossRequest::OriginInfo& origin = request.origins().front();
    const WbGeVector3d axis = request.axis(side);
    const double start = ribStart(request, side), depth = origin.hits[side].depth;
    // Side 2 goes by magnitude.
    const bool atStart = side == BossSide::One ? start > depth : std::abs(start) > std::abs(depth);
    // With start -3 and depth 2, Side 2 takes -3, where Side 1 would take 2.
    const WbGePoint3d pivot = origin.point + axis * (atStart ? start : depth);

    const auto frameTurnedBy = [&](double angle) {
        const WbGeVector3d firstRib = WbGeVector3d(request.xDirection).rotateBy(angle, axis);
        // The rib direction is the frame's y and the axis its z, so x has to be their cross
        // product in this order to keep the frame right-handed.
        return WbGeMatrix3d().setCoordSystem(pivot, firstRib.crossProduct(axis), firstRib, axis);
    };
    // Both frames share one pivot and differ by the rib rotation alone.
    placement.initialPivot = frameTurnedBy(0);
    placement.currentPivot = frameTurnedBy(request.sides[side].data.ribRotation.value());
    placement.valid = true;
}

} // namespace

BossCommand::OriginInfo::OriginInfo(const Zs::Geometry::SketchPointSelection& selection)
    : point(SelectionDIUtils::getSketchPointPoint(selection)),
      normal(SelectionDIUtils::getSketchPointNormal(selection)), path(selection.logicalPath()),
      nodePath(SelectionDIUtils::getSceneNodePathForCompInstance(selection))
{}

void BossCommand::placeManipulator(Zu::ManipulatorPlacementData* placement) const
{
    // Comes before the check of the first origin, because the rib handles take their origins from
    // the request.
    for (const BossSide side : bossSides)
        placeRibManipulator(side, placement);
    if (!firstOrigin)
        return;

    // The names bind in the order in which the members are declared, so a change of that order
    // must be repeated here.
    const auto& [point, normal, path, nodePath] = *firstOrigin;
    if (auto* arrow = Zs::query<Zu::LinearManipulatorPlacementData>(placement); arrow && arrow->input == offsetInput) {
        arrow->nodePath = nodePath;
        arrow->origin = point;
        arrow->endPoint = point + normal * offsetInput->value();
        arrow->direction = normal;
        arrow->valid = true;
    } else if (auto* flip = Zs::query<Zu::DirectionManipulatorPlacementData>(placement);
               flip && flip->input == flipDirectionInput) {
        flip->nodePath = nodePath;
        // Set off sideways by the value of this input, so that the flip arrow does not start where
        // the offset arrow does.
        flip->origin = point - normal.perpVector() * boss1BInput->value();
        flip->unflippedDirection = normal;
        flip->direction = flipDirectionInput->value() ? -normal : normal;
        flip->valid = true;
    }
}

void BossCommand::placeRibManipulator(BossSide side, Zu::ManipulatorPlacementData* placement) const
{
    if (!request || !request->sides[side].enabled || request->origins().empty())
        return;
    // Without ribs there is nothing to turn or spread, and the placement is left unfilled.
    if (const auto& data = request->sides[side].data;
        data.ribType == DesignCapture::BossRibType::None || data.ribCount.value() == 0)
        return;
    const Real spacing = inputOf(layoutOf(side).ribs.angularSpacing()),
               rotation = inputOf(layoutOf(side).ribs.rotation());

    if (auto* arc = Zs::query<Zu::CircularAngleManipulatorPlacementData>(placement); arc && arc->input == spacing) {
        placeTotalAngle(*request, side, *arc);
        arc->angle = spacing->parameterValue();
    } else if (auto* turn = Zs::query<Zu::AngleManipulatorPlacementData>(placement); turn && turn->input == rotation) {
        placeRotation(*request, side, *turn);
        turn->angle = rotation->parameterValue();
    }
}

void BossCommand::onManipulatorEvent(Zu::ManipulatorEvent* event)
{
    if (const auto* query = Zs::query<Zu::ManipulatorPlacementQueryEvent>(event)) {
        // The request has to be checked here, since placeRibExtentMarkers() uses it unchecked.
        auto* markers = Zs::query<ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData>(query->placementData());
        if (markers && request && extentStateInput->usesManipulator(event->manipulator()))
            placeRibExtentMarkers(*markers);
    } else if (const auto* change = Zs::query<Zu::ManipulatorChangeEvent>(event)) {
        if (change->kind() == Zu::ManipulatorChangeEvent::Kind::DragEnd)
            markDraggedInput(event->manipulator());
    }
}

void BossCommand::placeRibExtentMarkers(ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData& placement) const
{
    // The points are added by side and then by origin, as updateRibExtentStates() gathers the
    // states. Keep the two in step.
    placement.points.reserve(extentStateInput->numberOfManipulators());
    for (const BossSide side : bossSides) {
        const auto& [enabled, data] = request->sides[side];
        if (!enabled || !managesEachRib(side))
            continue;
        // Half way along each rib, and half way down it.
        const double radius = (data.diameter.value() / 2 + data.ribLength.value()) / 2,
                     start = ribStart(*request, side);
        for (const BossRequest::OriginInfo& origin : request->origins()) {
            // With start 2 and depth 10 the height is 6. If the depth is less than the start, the
            // mean would lie before the rib tops, so the start is taken: 4 and 0 give 4, not 2.
            const double height = std::max((start + origin.hits[side].depth) / 2, start);
            for (const WbGeVector3d& outwards : origin.hits[side].ribDirections)
                placement.points.push_back(origin.point + request->axis(side) * height + outwards * radius);
        }
    }
    placement.valid = true;
}

void BossCommand::markDraggedInput(const Zu::Manipulator* manipulator)
{
    markDragged({offsetInput, boss1BInput, extentStateInput, ribs1AngularSpacingInput, ribs1RotationInput,
                 ribs2AngularSpacingInput, ribs2RotationInput},
                manipulator);
}

void BossCommand::refreshFastenerManipulators()
{
    // The length is asked for only while a fastener is being created, the diameter whenever there
    // is a panel.
    if (createsFastener())
        fastenerPanel->getLengthInput()->requeryManipulatorPlacementData();
    if (fastenerPanel)
        fastenerPanel->getDiameterInput()->requeryManipulatorPlacementData();
}

} // namespace Za

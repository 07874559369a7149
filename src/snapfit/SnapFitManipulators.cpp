/*
 * Places the canvas manipulators of the snap fit inputs and notes which value a finished drag has
 * changed. Placement handles one input per call, and the kind of placement data passed in decides
 * what is filled in. Lengths and the flip arrow use the path, position and normal stored for the
 * first picked point, so those must be set before a requery. A rotation ring looks up its own
 * sketch point instead.
 */
#include "SnapFitCommand.h"

#include "Selections.h"
#include "SnapFitGeometry.h"

namespace Za {

using namespace SnapFit;

/// A dragged value counts as typed, so that the defaults spare it.
void SnapFitCommand::onManipulatorEvent(Zu::ManipulatorEvent* event)
{
    const auto* change = Zs::query<Zu::ManipulatorChangeEvent>(event);
    if (!change || change->kind() != Zu::ManipulatorChangeEvent::Kind::DragEnd)
        return;
    // The independent angles come and go with the picked points, so the list is gathered anew for
    // each finished drag.
    std::vector<Zu::CommandInputBase*> draggable{rotationInput, valueInput(HookBeamLengthId),
                                                 valueInput(LoopBeamLengthId)};
    for (const PointRotation& record : pointRotations)
        draggable.push_back(record.input);
    markDragged(draggable, change->manipulator());
}

void SnapFitCommand::requeryBeamLengthManipulators()
{
    valueInput(HookBeamLengthId)->requeryManipulatorPlacementData();
    valueInput(LoopBeamLengthId)->requeryManipulatorPlacementData();
}

void SnapFitCommand::placeManipulator(Zu::ManipulatorPlacementData* placement) const
{
    const WbGeVector3d beamDirection = flipInput->value() ? -firstPointNormal : firstPointNormal;
    if (auto* length = Zs::query<Zu::LinearManipulatorPlacementData>(placement)) {
        length->nodePath = firstPointNodePath;
        length->origin = firstPointPosition;
        length->direction = beamDirection;
        // With a normal of (0, 0, 1) and a length of 0.5 the handle ends 0.5 above the point, or
        // 0.5 below it when flipped.
        length->endPoint =
            firstPointPosition + Zs::query<Zu::RealValueCommandInput>(length->input)->value() * beamDirection;
        length->followsValue = length->valid = true;
    } else if (auto* flip = Zs::query<Zu::DirectionManipulatorPlacementData>(placement)) {
        flip->nodePath = firstPointNodePath;
        flip->origin = firstPointPosition;
        flip->direction = beamDirection;
        flip->unflippedDirection = firstPointNormal;
        flip->followsValue = false;
        flip->valid = true;
    } else if (auto* ring = Zs::query<Zu::AngleManipulatorPlacementData>(placement)) {
        placeRotationRing(*ring);
    }
}

void SnapFitCommand::placeRotationRing(Zu::AngleManipulatorPlacementData& placement) const
{
    const bool isCommon = placement.input == rotationInput;
    const PointSelection point =
        isCommon ? firstSketchPointSelection(sketchPointInput) : pointRotationSketchPoint(placement.input);
    // Without a point the ring has no pivot, so the placement is left untouched and is not marked
    // valid.
    if (!point)
        return;

    WbGePoint3d sketchOrigin;
    WbGeVector3d x, y, z;
    sketchTransform(*point).getCoordSystem(sketchOrigin, x, y, z);
    // Turning x and z together keeps the frame right-handed; turning z alone would mirror it. The
    // ring then measures its angle about the flipped axis.
    if (flipInput->value()) {
        x = -x;
        z = -z;
    }
    placement.nodePath = SelectionDIUtils::getSceneNodePathForCompInstance(*point);
    placement.rotationAxis = z;
    placement.currentPivot =
        placement.initialPivot.setCoordSystem(SelectionDIUtils::getSketchPointPoint(*point), x, y, z);
    placement.angle = Zs::query<Zu::RealValueCommandInput>(placement.input)->parameterValue();
    placement.valid = true;
    if (!isCommon)
        placement.followsValue = true;
}

} // namespace Za

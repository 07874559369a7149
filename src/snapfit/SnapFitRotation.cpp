/*
 * Keeps one angle input per picked point while the rotation is independent, and derives the common
 * angle from an alignment object when it follows a direction. The records in pointRotations tie a
 * sketch point to its input and its last known angle. A sync drops the records of points that are
 * gone, adds those of new points and then writes the remembered angles back. The lookups lead from
 * input to point or from position to record, and the manipulators and the section preview use them
 * too.
 */
#include "SnapFitCommand.h"

#include "InfoBuilder.h"
#include "Selections.h"
#include "SnapFitGeometry.h"

#include <Zu/HUD.h>

namespace Za {

using namespace SnapFit;

namespace {

constexpr const char* rotationControlsId = "DynSnapFitIndepRotationId";

// Both count on from command to command. The ids wrap, which does no harm: inputs are found by their keys.
int nextRotationIndex = 0;
// It is raised before use, so the first dynamic input gets the id right after the last fixed one.
Zu::InputId lastInputId = LastFixedId;

} // namespace

Zu::Info* SnapFitCommand::independentRotationInputInfo(int index)
{
    // The key carries the running index, which tells the inputs apart although all of them share
    // one name.
    return Zu::Info::makeOwned(
        makeInfo({.key = L"#SnapFitIndependentRotationInputInfo_" + std::to_wstring(index),
                  .name = {"SnapFitIndependentRotationInput", "Rotation Angle"},
                  .tooltip = {"SnapFitIndependentRotationToolTipL0", "Independent Rotation Angle"},
                  .description = {"SnapFitIndependentRotationInputTooltipL1",
                                  "Specify the rotation angle value to orient the snap fit around an axis "
                                  "perpendicular to the sketch point."},
                  .parameter = L"Rotation"}));
}

// Has to run after each change of the points or of the rotation type. With any type but
// Independent it removes all records.
void SnapFitCommand::syncIndependentRotationInputs()
{
    if (rotationType != RotationType::Independent)
        return clearIndependentRotationInputs();

    for (auto record = pointRotations.begin(); record != pointRotations.end();) {
        if (pointRotationSketchPoint(record->input)) {
            ++record;
            continue;
        }
        // The input is switched off and gives up its HUD and manipulator before the record goes,
        // since pointRotations no longer leads to it afterwards. The iterator that erase returns
        // already stands on the next record.
        setAvailable(record->input, false);
        record->input->managesHUDAndManipulator(false);
        record = pointRotations.erase(record);
    }
    for (const auto& selection : collectSketchPointSelections(sketchPointInput)) {
        // Points that have a record keep it, and with it the angle that was entered for them.
        if (!pointRotationIndex(selection->point()))
            addIndependentRotationInput(selection->point());
    }
    refreshIndependentRotationInputs();
}

Zu::AngleValueCommandInput* SnapFitCommand::addIndependentRotationInput(Point* point)
{
    const auto stored = originRotationMapping.find(point);
    // A point may be listed with an empty value, which counts as not stored. Such a point starts
    // at the common angle, as a newly picked one does.
    const bool isStored = stored != originRotationMapping.end() && stored->second;
    const Value angle = isStored ? stored->second->value() : Value(rotationValue.value());

    auto* input = Zu::AngleValueCommandInput::make(commandInputSet(), ++lastInputId,
                                                   independentRotationInputInfo(nextRotationIndex++));
    // The limits are those of the common rotation, so both kinds of angle accept the same values.
    const Range& range = dimension(RotationId).range;
    setUpDimension(input, {.minimum = range.minimum, .maximum = range.maximum, .manipulator = true});
    input->storeWithPresets(false);
    input->selectionDependant(false);
    input->managesHUDAndManipulator(true);
    input->dynControlsId(rotationControlsId);
    input->parameterValue(angle);
    // A stored angle belongs to the flip that the edited feature was saved with. Saved unflipped
    // at 30 degrees and flipped since, the new input has to start at -30.
    if (isStored && editInitialized() && flipInput->value() != Zs::query<Feature>(editingFeature())->choices().flipped)
        input->negate();                   // as the flip did to the angles that had an input then
    input->editedByUI(angle.value() != 0); // or the next pass of defaults would zero it

    // The value is read back from the input, so that the record holds the angle after a negation
    // and a refresh does not undo it.
    pointRotations.push_back({point, input, input->parameterValue()});
    return input;
}

void SnapFitCommand::refreshIndependentRotationInputs()
{
    for (const PointRotation& record : pointRotations) {
        record.input->enable();
        record.input->parameterValue(record.value);
        record.input->requeryManipulatorPlacementData();
    }
}

void SnapFitCommand::clearIndependentRotationInputs()
{
    // The exchange empties the member before the first input is destroyed, so a lookup made in the
    // meantime finds no record of a dying input.
    for (const PointRotation& record : std::exchange(pointRotations, {}))
        record.input->destroy();
    if (Zu::HUD* hud = Zu::HUDManager::get()->hudById(hudName()))
        hud->clearDynamicControls(rotationControlsId);
}

std::optional<std::size_t> SnapFitCommand::pointRotationIndex(const Point* point) const
{
    // Points are compared by address, so the record belongs to the point object and not to its
    // position.
    const auto record = std::ranges::find_if(pointRotations, [&](const auto& each) { return each.point == point; });
    return record == pointRotations.end() ? std::nullopt : std::optional<std::size_t>(record - pointRotations.begin());
}

/// `position` is in world coordinates.
std::optional<std::size_t> SnapFitCommand::pointRotationIndexAt(const WbGePoint3d& position) const
{
    for (const auto& selection : collectSketchPointSelections(sketchPointInput)) {
        // The selection is compared in world space, because the same sketch point lies elsewhere
        // in each occurrence of its component.
        if (worldPosition(*selection).isEqualTo(position))
            return pointRotationIndex(selection->point());
    }
    return std::nullopt;
}

// The result is empty if the input has no record or if its point is no longer picked. The sync
// relies on the second case to find outdated records.
SnapFitCommand::PointSelection SnapFitCommand::pointRotationSketchPoint(const Zu::CommandInputBase* input) const
{
    const auto record = std::ranges::find(pointRotations, input, &PointRotation::input);
    for (const auto& selection : collectSketchPointSelections(sketchPointInput)) {
        if (record != pointRotations.end() && record->point == selection->point())
            return selection;
    }
    return {};
}

// The direction is taken as seen from the first picked point, so there is none before a point is
// picked. The selection must not be null.
std::optional<WbGeVector3d> SnapFitCommand::alignmentDirection(Zs::LogicalSelection* selection) const
{
    const PointSelection first = firstSketchPointSelection(sketchPointInput);
    return first ? directionOf(*selection, worldPosition(*first)) : std::nullopt;
}

bool SnapFitCommand::permitsAlignmentObject(Zs::Selection* candidate) const
{
    auto* object = Zs::query<Zs::LogicalSelection>(candidate);
    if (!object)
        return true;
    // The stored normal is local to the component, while the direction is in world space, so the
    // normal is transformed before the two are compared.
    const WbGeVector3d worldNormal = Zs::Comp::OccurrencePath(firstPointPath).transform() * firstPointNormal;
    const auto direction = alignmentDirection(object);
    // A direction along the normal has no part in the sketch plane and so defines no angle. The
    // last test keeps a picked sketch point from being its own alignment object, as
    // permitsSketchPoint does the other way round.
    return direction && !direction->isParallelTo(worldNormal) && !sketchPointInput->holds(*object);
}

/// Turns the common angle towards the alignment object. Without one, the angle stays.
void SnapFitCommand::alignRotation()
{
    const auto object = findFirstLogicalSelection(alignmentInput);
    if (!object)
        return;
    const WbGeVector3d direction = alignmentDirection(object.get()).value_or(WbGeVector3d::kIdentity);
    const double angle = angleTowards(alignmentFlipInput->value() ? -direction : direction, request->placement());
    // A flip reverses the axis of rotation, so an angle of 40 degrees is stored as -40. The member
    // is set as well as the input, because onSketchPointsChanged writes it back to the input.
    rotationValue.setValue(flipInput->value() ? -angle : angle);
    rotationInput->parameterValue(rotationValue);
}

} // namespace Za

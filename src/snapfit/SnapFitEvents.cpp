/*
 * Routes the dialog's input events to handlers that keep the command's kept choices, angles, depth
 * and bodies in step with its inputs. One sink takes value changes, selection queries and
 * manipulator placement queries, and passes the event to the base class last, once the state here
 * is up to date. A value change goes to onValueChanged at once and, if it is a committed one, also
 * to onChangeCommitted, which picks the handler by comparing input pointers. Handlers store the
 * new choice first and refresh the inputs after that.
 */
#include "SnapFitCommand.h"

#include "Selections.h"

namespace Za {

using namespace SnapFit;

void SnapFitCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    onInputValidityChangedTooltip(this, event);

    if (Zs::query<Zu::CommandInputValueChangeEvent>(event)) {
        onValueChanged(event->input());
        if (isCommittedChange(event))
            onChangeCommitted(event);
    } else if (auto* query = Zs::query<Zu::SelectionInputQuerySelectPermittedEvent>(event)) {
        onSelectPermittedQuery(*query);
    } else if (const auto* placement = Zs::query<Zu::CommandInputManipulatorPlacementQueryEvent>(event)) {
        placeManipulator(placement->placementData());
    }

    PlasticFeatureCommand::onCommandInputEventSink(event);
}

// Compares pointers with both the frame and the body input, so a hit does not tell which of the
// two it was. Null means the input is neither, as with a value input that sits inside a group.
const SnapFitCommand::GroupInputs* SnapFitCommand::groupOf(const Zu::CommandInputBase* frameOrBody) const
{
    for (const auto& [name, group] : groups) {
        if (frameOrBody == group.frame || frameOrBody == group.body)
            return &group;
    }
    return nullptr;
}

// For points and alignment objects the verdict that comes with the query can be narrowed but not
// widened, because it is ANDed with the local test. For a group's body input permitsBody replaces
// that verdict, and the group must have a side.
void SnapFitCommand::onSelectPermittedQuery(Zu::SelectionInputQuerySelectPermittedEvent& query)
{
    Zs::Selection* candidate = query.selection();
    if (query.input() == sketchPointInput)
        query.permitted(query.permitted() && permitsSketchPoint(candidate));
    else if (query.input() == alignmentInput)
        query.permitted(query.permitted() && permitsAlignmentObject(candidate));
    else if (const GroupInputs* group = groupOf(query.input()))
        query.permitted(permitsBody(*group->description->side, group->body, candidate));
}

// A body is refused once the input holds one, so a side takes a single body. Comparing with the
// opposite side's body keeps one body from serving as both halves of the joint.
bool SnapFitCommand::permitsBody(Side side, const Zu::SelectionCommandInput* input, Zs::Selection* candidate) const
{
    const auto* body = Zs::query<Zs::BREP::BodySelection>(candidate);
    return body && collectBodySelections(input).empty() && !isObjectPathReadonly(body->logicalPath()) &&
           body->body() != sideBody(opposite(side));
}

void SnapFitCommand::onValueChanged(const Zu::CommandInputBase* input)
{
    if (input == extentTypeInput)
        onExtentTypeChanged();
    else if (input == depthInput)
        bottomExtentDistanceValue = depthInput->parameterValue();
}

void SnapFitCommand::onChangeCommitted(Zu::CommandInputEvent* event)
{
    const Zu::CommandInputBase* input = event->input();
    // groupOf matches frames and bodies alike, so the chain below tests for the body first and
    // leaves the frame to its last branch.
    const GroupInputs* group = groupOf(input);
    const auto record = std::ranges::find(pointRotations, input, &PointRotation::input);

    if (input == previewOptionsInput)
        onPreviewOptionsChanged(event);
    else if (input == typeInput)
        onTypeChanged();
    else if (input == selectionModeInput)
        updateSketchPointFilter();
    else if (input == sketchPointInput)
        onSketchPointsChanged();
    else if (input == flipInput)
        onFlipChanged();
    else if (input == rotationTypeInput)
        onRotationTypeChanged();
    else if (input == rotationInput)
        rotationValue = rotationInput->parameterValue();
    else if (record != pointRotations.end())
        record->value = record->input->parameterValue();
    else if (input == ribsInput)
        updateCommandInputs();
    else if (group && input == group->body)
        onBodyChanged();
    else if (group)
        onGroupChanged(*group, event);
}

void SnapFitCommand::onPreviewOptionsChanged(Zu::CommandInputEvent* event)
{
    // Only a section that is switched on needs a new execution; for the rest, the graphics will do.
    const std::uint32_t options = previewOptionFlags();
    // With only Side1Transparent set before and Section added now, the mask leaves Section and the
    // event goes on to a normal preview. Switching Section off leaves 0, so the code below
    // restyles the existing preview instead. Without a request there is no preview to restyle.
    if (!request || (options & ~request->previewOptions() & SnapFitRequest::Section) != 0)
        return;
    event->needsPreview(false);
    request->previewOptions(options);
    updateCommandPreview();
}

void SnapFitCommand::onTypeChanged()
{
    // Taken while the old type is still in force; the new type's inputs get the bodies back after
    // the refresh, unless target detection is to find them.
    const SideBodies bodies = takeSideBodies();
    snapFitType = codeOf(typeChoices, typeInput->value()).value_or(snapFitType);
    updateCommandInputs(); // side 2 counts as off while its group is hidden
    if (!isTargetDetectionActive())
        putSideBodies(bodies);
    requeryBeamLengthManipulators();
    scheduleApplyDefaultValuesPreset();
}

void SnapFitCommand::onFlipChanged()
{
    // The flip turns the axis round, so the angles change sign for the snap fits to face the same way.
    const auto negate = [](Zu::RealValueCommandInput* input, Value& kept) {
        // The kept value is read back from the input, so that an angle of 30° becomes -30° in both
        // places and later requests see the same sign as the dialog.
        input->negate();
        kept = input->parameterValue();
        input->requeryManipulatorPlacementData();
    };
    negate(rotationInput, rotationValue);
    flipInput->requeryManipulatorPlacementData();
    requeryBeamLengthManipulators();

    // What a stored feature brings is flipped already.
    if (editInitialized()) {
        for (PointRotation& record : pointRotations)
            negate(record.input, record.value);
        if (!isTargetDetectionActive() && isSide2GroupSelected()) {
            const SideBodies bodies = takeSideBodies();
            // Passing side 2 first makes the two bodies change places.
            putSideBodies({bodies.side2, bodies.side1});
        }
    }
    scheduleApplyDefaultValuesPreset();
}

void SnapFitCommand::onRotationTypeChanged()
{
    // rotationType still holds the previous choice here, so this test is about leaving Direction
    // and has to come before the assignment.
    if (rotationType == RotationType::Direction && rotationValue.value() != 0)
        rotationInput->editedByUI(true); // or the next pass of defaults would zero the aligned angle
    rotationType = codeOf(rotationChoices, rotationTypeInput->value()).value_or(rotationType);
    if (rotationType != RotationType::Direction)
        alignmentInput->clearSelections();
    syncIndependentRotationInputs();
    updateCommandInputs();
}

void SnapFitCommand::onExtentTypeChanged()
{
    // An unknown choice falls back to Distance, whereas the type and rotation handlers keep their
    // current value.
    bottomExtentType = codeOf(extentChoices, extentTypeInput->value()).value_or(BottomExtentType::Distance);
    if (!sketchPointInput->valid())
        return;
    updateCommandInputs();
    // The typed depth survives in bottomExtentDistanceValue while another extent is chosen, and
    // comes back with Distance.
    depthInput->parameterValue(bottomExtentType == BottomExtentType::Distance ? bottomExtentDistanceValue : Value());
}

void SnapFitCommand::onBodyChanged()
{
    bodiesChosenByUser = true;
    updateCommandInputs();
    scheduleApplyDefaultValuesPreset();
}

void SnapFitCommand::onGroupChanged(const GroupInputs& group, Zu::CommandInputEvent* event)
{
    using Change = Zu::CommandInputGroup::EGroupValueChange;
    // Folding a group does not alter the model, so it cancels the preview. Unfolding still
    // refreshes the inputs that come into view.
    if (!group.frame->isChangeContext(Change::CheckBoxClicked)) {
        event->needsPreview(false);
        if (group.frame->isChangeContext(Change::ExpandedOrCollapsed) && !group.frame->isGroupCollapsed())
            updateCommandInputs();
        return;
    }

    if (const std::optional<Side> side = group.description->side) {
        updateSideGroupLabel(*side);
        clearSideBody(*side);
    }
    if (group.description->side == Side::Two) {
        // After a click exactly one of the two flags is set. Switched off by hand differs from
        // never touched, and fillTargets tells target detection about it.
        side2GroupSwitchedOn = isSide2GroupSelected();
        side2GroupSwitchedOff = !side2GroupSwitchedOn;
        if (side2GroupSwitchedOn && !group.body->enabled())
            group.body->enable();
    }
    scheduleApplyDefaultValuesPreset();
    updateCommandInputs();
}

} // namespace Za

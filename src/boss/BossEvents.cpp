/*
 * Reacts to what happens in the command's inputs and keeps the dependent inputs, manipulators,
 * tabs and defaults in step. The event sink sends committed changes to onValueChanged, which deals
 * with the shared inputs itself and offers the rest to onSideValueChanged for each side. Handlers
 * may schedule a reset of defaults, or call needsPreview(false) when a change affects only the
 * display. After that the fastener panel and the base class get the same event.
 */
#include "BossCommand.h"

#include "BossAdjustSidesExpressionsTask.h"
#include "BossInfos.h"
#include "Selections.h"
#include "Texts.h"

namespace Za {

void BossCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    onInputValidityChangedTooltip(this, event);

    if (isCommittedChange(event))
        onValueChanged(*event);
    else if (Zs::query<Zu::CommandInputValidityChangedEvent>(event))
        updateRibsTabIcon();
    else if (auto* placement = Zs::query<Zu::CommandInputManipulatorPlacementQueryEvent>(event))
        placeManipulator(placement->placementData());
    else if (auto* pick = Zs::query<Zu::SelectionInputQuerySelectPermittedEvent>(event);
             pick && event->input() == sketchPointsInput)
        onSelectPermittedQuery(*pick);

    // The panel and the base class come last, so they see the event after the handlers have
    // updated the inputs and possibly waived the preview.
    if (fastenerPanel)
        fastenerPanel->onInputChanged(event);
    PlasticFeatureCommand::onCommandInputEventSink(event);
}

void BossCommand::onValueChanged(Zu::CommandInputEvent& event)
{
    const Zu::CommandInputBase* input = event.input();
    if (input == tabBar) {
        onTabChanged();
    } else if (input == sketchPointsInput) {
        onSketchPointsChanged();
    } else if (input == flipDirectionInput) {
        onFlipChanged();
    } else if (input == previewOptionsInput) {
        onPreviewOptionsChanged(event);
    } else if (input == offsetInput || input == boss1EInput || input == boss1OInput) {
        // These three inputs move the fastener, so its manipulators have to be placed again.
        refreshFastenerManipulators();
    } else if (input == boss1BInput) {
        // The hole's diameter concerns the fastener's manipulators only with a countersink, but
        // the flip manipulator is placed again for any hole type.
        if (side1HoleType() == BossHole::Countersink)
            refreshFastenerManipulators();
        flipDirectionInput->requeryManipulatorPlacementData();
    } else {
        // The input is not one of the shared ones, so each side compares it with its own layout; a
        // side that does not own it does nothing.
        for (const BossSide side : bossSides)
            onSideValueChanged(side, event);
    }
}

void BossCommand::onSideValueChanged(BossSide side, Zu::CommandInputEvent& event)
{
    const Zu::CommandInputBase* input = event.input();
    const SideLayout& layout = layoutOf(side);
    const RibsLayout& ribs = layout.ribs;

    if (input == inputOf(layout.group)) {
        onSideGroupChanged(side, event);
    } else if (input == inputOf(layout.holeType)) {
        // A preset may put back a hole that the head rules out, and no preview may come to mend it.
        if (side == BossSide::One)
            updateSide1HoleTypes();
        // A ticked group makes the request return false, so the usual hole change resets all
        // defaults. In an edit with the group switched off, only this side's defaults are reset.
        // checkEdited is false because the user has touched the drop-down and not the group.
        if (!requestSideDefaultsReset(layout.defaults, inputOf(layout.group), /*checkEdited=*/false))
            scheduleAllDefaults();
    } else if (input == inputOf(layout.stepType)) {
        onStepChanged(side);
    } else if (input == inputOf(layout.advancedGroup)) {
        // The group affects only what the dialog shows, so the preview need not run again.
        event.needsPreview(false);
        updateAdvancedGroup(side);
    } else if (input == inputOf(ribs.group)) {
        onRibsGroupChanged(side, event);
    } else if (input == inputOf(ribs.quantity)) {
        updateRibsTabIcon();
    } else if (input == inputOf(ribs.shape)) {
        inputOf(ribs.diagram)->image(Brevanta::Resources::bossRibImage(ribs.view, typesOf(side).ribShape));
    }
}

void BossCommand::onSelectPermittedQuery(Zu::SelectionInputQuerySelectPermittedEvent& query) const
{
    const auto* candidate = Zs::query<Zs::Geometry::SketchPointSelection>(query.selection());
    if (!candidate)
        return;
    const auto held = firstCollectedSketchPointSelection(sketchPointsInput);
    // Points must share one sketch, because fillOrigins takes the normal and the x direction from
    // the first point alone. With nothing held yet, a point of any sketch that is not read-only
    // will do.
    if (isObjectPathReadonly(candidate->logicalPath()) || (held && held->sketch() != candidate->sketch()))
        query.permitted(false);
}

void BossCommand::onSketchPointsChanged()
{
    const auto first = firstCollectedSketchPointSelection(sketchPointsInput);
    if (!first)
        return onSketchPointsCleared();

    sketchPointsInput->cursorPrompt(
        localized({"SelectMoreSketchPointsForBoss", "Select additional sketch points or adjust boss settings"}));
    // Made anew on each change, since removing a point can make another one the first.
    firstOrigin = std::make_shared<OriginInfo>(*first);
    setAvailable(previewOptionsInput, true);
    if (flipDirectionInput->enabled())
        flipDirectionInput->requeryManipulatorPlacementData();
    else
        flipDirectionInput->enable();
    setAvailable(offsetInput, true);

    if (fastenerPanel) {
        fastenerPanel->showGroup(onBossTab());
        fastenerPanel->updateVisibility(onBossTab());
    }
    // The exchange clears the flag as it reads it, so a preset reset that waited for the first
    // point is scheduled once.
    if (std::exchange(presetResetPending, false))
        scheduleResetCurrentPreset();

    offsetInput->manipulator()->activateManipulator();
    offsetInput->requeryManipulatorPlacementData();
}

void BossCommand::onSketchPointsCleared()
{
    sketchPointsInput->cursorPrompt(sketchPointsPrompt());
    firstOrigin.reset();
    previewOptionsInput->hide();
    if (fastenerPanel) {
        // Without a point there is no place for a fastener, so its diameter and length cannot be
        // set.
        setAvailable(fastenerPanel->getDiameterInput(), false);
        setAvailable(fastenerPanel->getLengthInput(), false);
    }
    // Custom targets go with the last point, so that points picked next do not inherit them. The
    // request may not exist yet.
    if (hasCustomTargets()) {
        useCustomTargets = false;
        if (request)
            request->clearCustomTargets();
    }
}

void BossCommand::onTabChanged()
{
    if (areRibsInputsValid())
        return;
    // Invalid rib inputs bring the user back to the ribs tab, with a warning, so that they cannot
    // be left out of sight.
    tabBar->currentTab(ribsTab);
    Zs::Status status;
    QuorvinErrorInterface::addWarning(status, "SNAPFIT_INVALID_PARAMETER_VALUE");
    reportStatus(status);
}

void BossCommand::onFlipChanged()
{
    refreshFastenerManipulators();
    scheduleAllDefaults();
    // While a preset is being applied, the flip is part of that preset and its expressions need no
    // adjusting here.
    if (restricted() || applyingDefaultValuesPreset())
        return;
    // Stays set until a filled request has been executed or the defaults have been applied.
    suppressPreviewError = true;
    // The translator is built now, from the parameters the request holds at this moment, and
    // handed to the task that runs later.
    Zs::Application::get()->tasks().add(
        std::make_unique<BossCommandAdjustSidesExpressionsTask>(this, createCommandExpressionsTranslator()));
}

void BossCommand::onPreviewOptionsChanged(Zu::CommandInputEvent& event)
{
    if (!request)
        return;
    // A section of nothing takes a whole preview, which stores the flags itself.
    const bool sectionTurnedOn =
        !(request->displayFlags & BossRequest::Section) && previewOptionsInput->isSelected(infoPreviewShowSection());
    // The section has just been turned on and neither side has bodies to cut, so the event keeps
    // its need for a full preview. In the other cases storing the flags and updating the shown
    // preview is enough.
    if (sectionTurnedOn && request->previewBodies(BossSide::One).empty() &&
        request->previewBodies(BossSide::Two).empty())
        return;

    event.needsPreview(false);
    request->displayFlags = previewDisplayFlags();
    updateCommandPreview();
}

bool BossCommand::takeCheckState(Group group)
{
    // Stores the current tick and tells whether it differs from the one stored before. Going from
    // ticked to unticked gives true; expanding a ticked group compares true with true and gives
    // false.
    return std::exchange(groupCheckStates[group], group->isGroupSelected()) != group->isGroupSelected();
}

void BossCommand::onSideGroupChanged(BossSide side, Zu::CommandInputEvent& event)
{
    const SideLayout& layout = layoutOf(side);
    if (takeCheckState(inputOf(layout.group))) {
        // Side 1's tick helps to decide which steps side 2 may offer.
        if (side == BossSide::One)
            updateSide2StepTypes();
        updateAdvancedGroup(side);
        // Ticking a group makes the request return false, so all defaults are scheduled. Unticking
        // it by hand in an edit can confine the reset to this side.
        if (!requestSideDefaultsReset(layout.defaults, inputOf(layout.group), /*checkEdited=*/true))
            scheduleAllDefaults();
    } else {
        event.needsPreview(false); // it was only expanded or collapsed
    }
    updateSideLabel(side);
}

void BossCommand::onRibsGroupChanged(BossSide side, Zu::CommandInputEvent& event)
{
    const RibsLayout& ribs = layoutOf(side).ribs;
    // Unlike for a side, a refused request is not followed by a reset of all defaults; the event
    // just keeps its preview.
    if (takeCheckState(inputOf(ribs.group)))
        requestSideDefaultsReset(ribs.defaults, inputOf(ribs.group), /*checkEdited=*/true);
    else
        event.needsPreview(false);
    updateRibsTabIcon();
}

void BossCommand::onStepChanged(BossSide side)
{
    // Side 1's step decides side 2's list, and a preset may put back a side 2 step that the list does not offer.
    updateSide2StepTypes();
    updateStepToolClip(side);
    // Side 2 is included even when side 1's step changed, because its boss diameter depends on
    // whether it enters that step. Adding to the mask keeps the groups that it already holds.
    resetDefaultsMask |= layoutOf(side).defaults | Side2Defaults;
    scheduleApplyDefaultValuesPreset();
}

} // namespace Za

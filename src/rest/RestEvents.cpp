/*
 * Reacts to what the user does in the Rest dialog. One sink receives the events, gives those of
 * the target body input a first handler of their own, then picks a second handler by event type
 * and ends in the base class, unless the command is closing or inactive. The handlers keep
 * prompts, focus, manipulators and the availability of settings in step with the profile and body
 * selections, and decide which candidates may be selected. They share the inputs themselves,
 * side2ExtentType and savedInferencingState, which holds the undo of a suspension.
 */
#include "RestCommand.h"

#include "Inputs.h"
#include "RestInfos.h"
#include "Selections.h"

namespace Za {

namespace {

Zs::Cleanup suspendInferencing()
{
    auto* evaluator = Zu::Inference::ModelInferenceEvaluator::get();
    // The capture reads the flag before the next line sets it, so the cleanup puts back whatever
    // was in force. If inferencing was already disabled beforehand, it stays disabled afterwards.
    Zs::Cleanup restore([evaluator, saved = evaluator->disableInferencing()] { evaluator->disableInferencing(saved); });
    evaluator->disableInferencing(true);
    return restore;
}

} // namespace

void RestCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    onInputValidityChangedTooltip(this, event);
    // Past this point the command must be live. An event that arrives during teardown or while
    // inactive asks for no preview and does not reach the base class.
    if (commandDestroyInProgress() || !isActive())
        return event->needsPreview(false);

    // This does not end the dispatch: the same event also goes through the chain below, so
    // onSelectPermittedQuery can still overrule the permission given here.
    if (event->input() == targetBodyInput)
        onTargetBodyInputEvent(event);

    if (Zs::query<Zu::CommandInputValueChangeEvent>(event))
        onValueChanged(event);
    else if (const auto* placement = Zs::query<Zu::CommandInputManipulatorPlacementQueryEvent>(event))
        placeManipulator(placement->placementData());
    else if (const auto* activation = Zs::query<Zu::CommandInputActivateChangeEvent>(event))
        onActivationChanged(*activation);
    else if (auto* query = Zs::query<Zu::SelectionInputQuerySelectPermittedEvent>(event))
        onSelectPermittedQuery(*query);

    PlasticFeatureCommand::onCommandInputEventSink(event);
}

void RestCommand::onTargetBodyInputEvent(Zu::CommandInputEvent* event)
{
    if (auto* query = Zs::query<Zu::SelectionInputQuerySelectPermittedEvent>(event)) {
        const auto* body = Zs::query<Zs::BREP::BodySelection>(query->selection());
        // A candidate that is no body gives null and is refused before its path is read.
        query->permitted(body && !isObjectPathReadonly(body->logicalPath()));
    } else if (isCommittedChange(event)) {
        updateSettingInputs();
        onTargetBodyChanged();
        const bool hasBody = targetBodyInput->hasAnySelections();
        // Whichever selection is still lacking decides the next step. With a profile present only
        // the prompt changes; with a body but no profile, the focus moves on to the profile input.
        if (profileInput->hasAnySelections())
            targetBodyInput->cursorPrompt(hasBody ? RestPrompts::adjustSettings : RestPrompts::selectBody);
        else if (hasBody)
            profileInput->setActive();
    } else if (const auto* change = Zs::query<Zu::CommandInputActivateChangeEvent>(event);
               change && change->activated()) {
        targetBodyInput->cursorPrompt(RestPrompts::selectBody);
    }
}

// The offset and the side 2 extent type react to every value change, while the other inputs wait
// for a committed one.
void RestCommand::onValueChanged(Zu::CommandInputEvent* event)
{
    const Zu::CommandInputBase* input = event->input();
    const bool committed = isCommittedChange(event);
    if (input == profileInput && committed) {
        onProfilesChanged();
    } else if (input == flipInput && committed) {
        offsetInput->requeryManipulatorPlacementData();
        requeryDraftManipulators();
    } else if ((input == side1Group || input == side2Group) && committed) {
        onSideGroupEvent(event);
    } else if (input == offsetInput) {
        requeryDraftManipulators();
    } else if (input == side2ExtentTypeInput) {
        onSide2ExtentTypeChanged();
    }
}

void RestCommand::onProfilesChanged()
{
    extractProfileData(profileInput);
    offsetInput->requeryManipulatorPlacementData();
    flipInput->requeryManipulatorPlacementData();
    requeryDraftManipulators();

    if (profileInput->valid()) {
        // The body is detected only when none is selected, so a body the user picked is kept when
        // the profiles change.
        if (!targetBodyInput->hasAnySelections())
            targetBodyInput->cursorPrompt(detectTargetBody() ? RestPrompts::adjustSettings : RestPrompts::selectBody);
        profileInput->cursorPrompt(RestPrompts::adjustSettings);
    } else {
        // Without a valid profile the body goes too, and both inputs start over with their first
        // prompts.
        targetBodyInput->clearSelections();
        targetBodyInput->cursorPrompt(RestPrompts::selectBody);
        profileInput->clearSelections();
        profileInput->cursorPrompt(RestPrompts::selectProfile);
    }

    // The exchange reads the flag and clears it in one go, so one pending request schedules one
    // reset, however often the profiles change later.
    if (std::exchange(presetResetPending, false))
        scheduleResetCurrentPreset();
    // Comes last because it tests the validity of both selections, which the steps above may have
    // changed.
    updateSettingInputs();
}

void RestCommand::onSide2ExtentTypeChanged()
{
    // Either side's item counts; a key of neither list falls back on side 2's through-all.
    const std::wstring key = side2ExtentTypeInput->value();
    auto extent = codeOf(restSide2Extents, key);
    if (!extent)
        extent = codeOf(restSide1Extents, key);
    if (extent == RestExtent::ToObject)
        return setSide2ExtentType(RestExtent::ToObject);
    // Only a key unknown to both lists needs the drop-down corrected. For example, side 1's
    // to-object key is found by the second lookup and has already returned above.
    if (!extent)
        side2ExtentTypeInput->selectedItem(itemOf(restSide2Extents, RestExtent::ThroughAll));
    setSide2ExtentType(RestExtent::ThroughAll);
}

void RestCommand::onSideGroupEvent(Zu::CommandInputEvent* event)
{
    // The sole caller passes one of the two side groups, so the query result is used without a
    // null test.
    const auto* group = Zs::query<Zu::CommandInputGroup>(event->input());
    // A group also reports changes other than its check box, and those leave the geometry as it
    // is, so no preview is asked for.
    if (!group->isChangeContext(Zu::CommandInputGroup::EGroupValueChange::CheckBoxClicked))
        event->needsPreview(false);
}

void RestCommand::onActivationChanged(const Zu::CommandInputActivateChangeEvent& event)
{
    const Zu::CommandInputBase* input = event.input();
    if (input == profileInput && event.activated())
        profileInput->cursorPrompt(RestPrompts::selectProfile);

    if (input == targetBodyInput || input == side2ToObjectInput || input == landingFacesInput) {
        // The old suspension has to end before a new one begins. Otherwise suspendInferencing
        // would read the flag while it is still disabled and later restore that instead of the
        // state before both.
        savedInferencingState.reset();
        if (event.activated())
            savedInferencingState = suspendInferencing();
    }

    if (input == targetBodyInput)
        Zu::SelectionMgrUIData::make(targetBodyInput)->changeSelectionAdornment(event.activated());
}

void RestCommand::onSelectPermittedQuery(Zu::SelectionInputQuerySelectPermittedEvent& query)
{
    const Zu::CommandInputBase* input = query.input();
    const auto* candidate = Zs::query<Zs::BREP::EntitySelection>(query.selection());
    const bool isPreview = candidate && candidate->isPreviewEntity();

    if (input == landingFacesInput) {
        const auto target = firstBodySelection(targetBodyInput);
        // A landing face counts only on the selected target body itself, and not on preview
        // geometry. With no body selected, target is empty and the comparison is not reached.
        query.permitted(profileInput->valid() && targetBodyInput->valid() && target && candidate &&
                        candidate->body() == target->body() && !isPreview);
    } else if (input == profileInput || input == targetBodyInput || input == side2ToObjectInput) {
        // This branch can only withdraw a permission. In all other cases the answer given earlier
        // stands, such as the read-only test for the target body.
        if (profileInput->valid() && isPreview)
            query.permitted(false);
    }
}

} // namespace Za

/*
 * Turns the dialog's input events into changes of the command's state. The event sink first
 * answers whether a pick is permitted, then passes value changes to onValueChanged and, once they
 * are committed, to onCommittedChange, which hand them to one handler per kind of input. The
 * handlers keep side 1, side 2, the guide type and the defaults in step, move the user on to the
 * next input that needs a pick, and finish with updateInputs.
 */
#include "LipCommand.h"

#include "LipTexts.h"
#include "PickedGeometry.h"

namespace Za {

namespace {

// An empty path never counts as edited in place, even if the active occurrence path is empty too.
bool isEditedInPlace(const Zs::Comp::OccurrencePath& occurrence)
{
    const auto* design = Zs::query<QuorvinAssetAdapter>(Zu::ActiveAssetUtils::assetAdapter());
    return design && occurrence.valid() && !occurrence.empty() && design->activeOccurrencePath() == occurrence;
}

} // namespace

void LipCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    const Zu::CommandInputBase* input = event->input();
    if (input == tabBar || input == tangentChainInput)
        event->needsPreview(false);
    if (input == tabBar)
        updateAdvancedImage();

    // Permission is only withdrawn here, never granted, so a refusal already set on the event
    // stands.
    if (auto* pick = Zs::query<Zu::SelectionInputQuerySelectPermittedEvent>(event)) {
        if (!permitsPick(input, pick->selection()))
            pick->permitted(false);
    } else if (auto* unpick = Zs::query<Zu::SelectionInputQueryUnSelectPermittedEvent>(event)) {
        if (input == pathInput && !permitsPathUnpick(unpick->selection()))
            unpick->permitted(false);
    } else if (Zs::query<Zu::CommandInputValueChangeEvent>(event)) {
        // Runs for uncommitted changes too, and before onCommittedChange, which can therefore rely
        // on the updated lipType and guideType.
        onValueChanged(input);
        if (isCommittedChange(event))
            onCommittedChange(event);
    }
    // The base class comes last and so sees the state that the handlers have already updated.
    PlasticFeatureCommand::onCommandInputEventSink(event);
}

void LipCommand::onValueChanged(const Zu::CommandInputBase* input)
{
    if (input == typeInput || input == grooveShoulderInput) {
        // A selection without a code in the table leaves the earlier type or shoulder in force.
        lipType = codeOf(lipTypes, typeInput->value()).value_or(lipType);
        grooveShoulder = codeOf(grooveShoulders, grooveShoulderInput->value()).value_or(grooveShoulder);
        updateAdvancedImage();
        updateInputs();
    } else if (input == tangentChainInput) {
        updateChainBehavior();
    } else if (input == flipInput) {
        onFlipped();
    } else if (input == guideTypeInput) {
        onGuideTypeChanged();
    } else if (input == shoulderWidthInput) {
        updateShoulderWidthMinimum();
    }
}

void LipCommand::onCommittedChange(Zu::CommandInputEvent* event)
{
    const Zu::CommandInputBase* input = event->input();
    // Without a request the event matches no branch here and keeps its preview setting.
    if (input == visibilityInput && request) {
        event->needsPreview(false);
        updateCommandPreview();
    } else if (input == pathInput) {
        onPathChanged();
    } else if (input == guideInput) {
        onGuideFacesChanged();
    } else if (input == lipPullDirectionInput) {
        onPullDirectionChanged();
    } else if (input == extent1Input || input == extent2Input) {
        onExtentChanged(Zs::query<Zu::SelectionCommandInput>(event->input()));
    }
}

void LipCommand::onPathChanged()
{
    // The target must be current before the test below compares its occurrence with that of side
    // 2. findOtherSide stands first in that test, so the search runs on every path change,
    // whatever the other conditions say.
    updateTargetFromPath();
    // A new lip goes onto the occurrence that the user is working in, whichever of two coinciding edges was hit.
    if (findOtherSide() && presetDrivenUpdate && otherSideOccurrencePath != targetOccurrencePath &&
        isEditedInPlace(otherSideOccurrencePath))
        swapSides();
    updateInputs();
    pathInput->cursorPrompt(pathInput->hasAnySelections() ? LipTexts::selectMorePath : LipTexts::selectPath);

    if (!pathInput->valid() || !tangentChainInput->value())
        return;
    refreshDefaults();
    // A closed chain has no end left to extend, so the guide input is enabled next. An open one
    // leaves the path input as it is for further edges.
    if (validateEdgeChain(edgesOf(collectEdgeSelections(pathInput))).closed)
        chosenGuideInput()->enable();
}

void LipCommand::onFlipped()
{
    if (!hasOtherSide())
        return;
    const std::array<Zu::SelectionCommandInput*, 5> inputs{pathInput, guideInput, lipPullDirectionInput, extent1Input,
                                                           extent2Input};
    // Noted before the swap, so that the user can go on in the same input afterwards. If several
    // are enabled, the first in the array wins.
    const auto resumed = std::ranges::find_if(inputs, [](const auto* input) { return input->enabled(); });
    swapSides();
    if (resumed != inputs.end())
        (*resumed)->enable();

    // The defaults follow the rule of the new side 1, unless the user has begun to set the dimensions.
    const auto isEdited = [this](const Dimension& row) { return (this->*row.input)->editedByUI(); };
    // One edited dimension, say the height, is enough to keep all of them from being reset.
    if (!editingFeature() && std::ranges::none_of(dimensions, isEdited))
        scheduleResetCurrentPreset();
    updateInputs();
}

void LipCommand::onGuideTypeChanged()
{
    if (const auto chosen = codeOf(lipGuideTypes, guideTypeInput->value())) {
        guideType = *chosen;
        // The input that the new guide type does not use; its selections are dropped so that they
        // cannot linger unseen.
        Zu::SelectionCommandInput* unused = guideType == LipGuideKind::GuideFaces ? lipPullDirectionInput : guideInput;
        if (unused->hasAnySelections()) {
            unused->enable();
            unused->clearSelections();
        }
        // Comes after the clearing, which enables the unused input. The check that follows drops
        // every guide face if a single one does not border the path; with no faces at all it
        // clears nothing.
        chosenGuideInput()->enable();
        // Flip and editing may have filled the Guide input already, for a path that may have changed since. Otherwise
        // no pick follows to give side 2 its guide.
        if (!std::ranges::all_of(collectFaceSelections(guideInput),
                                 [this](const auto& face) { return bordersPath(*face); }))
            guideInput->clearSelections();
        if (chosenGuideInput()->valid() && otherSideGuideSurfaces.empty())
            findOtherSide();
    }
    updateInputs();
}

void LipCommand::onGuideFacesChanged()
{
    refreshDefaults();
    findOtherSide();
    // A valid guide leads on to the first extent. Without one, the path input is enabled, but only
    // if it is still empty.
    if (guideInput->valid())
        extent1Input->enable();
    else if (!pathInput->hasAnySelections())
        pathInput->enable();
    updateInputs();
}

void LipCommand::onPullDirectionChanged()
{
    if (lipPullDirectionInput->valid()) {
        refreshDefaults();
        lipPullDirectionInput->setInactive();
        extent1Input->enable();
        findOtherSide();
    } else if (!pathInput->hasAnySelections()) {
        pathInput->enable();
    }
    updateInputs();
}

void LipCommand::onExtentChanged(Zu::SelectionCommandInput* input)
{
    // A pick in extent 1 with extent 2 empty moves on to extent 2. A pick there then disables
    // extent 2 and leaves the filled extent 1 alone. Clearing an extent enables neither.
    if (input->hasAnySelections()) {
        input->enabled(false);
        if (Zu::SelectionCommandInput* other = otherExtentInput(input); !other->hasAnySelections())
            other->enabled(true);
    }
    updateInputs();
}

Zu::SelectionCommandInput* LipCommand::otherExtentInput(const Zu::CommandInputBase* input) const
{
    // Any input other than extent 1 yields extent 1, so callers must pass one of the two extents.
    return input == extent1Input ? extent2Input : extent1Input;
}

} // namespace Za

/*
 * Manages the bodies of the two sides and the tick that switches side 2 on. Bodies come from the
 * user or from the detection of the request, and both end up in the body input of the side's
 * group, from which the other methods read them. Changes made by code hand the focus back to the
 * input that was active before. The rules of the target components are captured per side and shown
 * in the group labels.
 */
#include "SnapFitCommand.h"

#include "Selections.h"

namespace Za {

using DesignCapture::snapFitSides;

// The tick alone is not enough: a group that is hidden or disabled counts as off, whatever its
// tick says.
bool SnapFitCommand::isSide2GroupSelected() const
{
    const Zu::CommandInputGroup* group = sideGroup(Side::Two).frame;
    return group->isGroupSelected() && group->visible() && group->enabled();
}

void SnapFitCommand::setSide2GroupSelected(bool selected)
{
    // A hidden group counts as off, but its tick would come back with it.
    Zu::CommandInputGroup* group = sideGroup(Side::Two).frame;
    // The two directions test different things. A ticked but hidden group already counts as off,
    // yet a call with false must go on and remove the tick.
    if (selected ? isSide2GroupSelected() : !group->isGroupSelected())
        return;
    if (selected) {
        group->enabled(true);
        group->enableGroupSelectable(true);
    }
    group->isGroupSelected(selected);
    // Reached only when the tick changes, so repeated calls with the same state do not start the
    // defaults again.
    scheduleApplyDefaultValuesPreset();
}

/// The host finds the bodies until the user picks one. An edit keeps its own, until the user starts over with the
/// points or asks for a second side.
bool SnapFitCommand::isTargetDetectionActive() const
{
    return !bodiesChosenByUser && (!editingFeature() || pointsCleared || side2GroupSwitchedOn);
}

int SnapFitCommand::countVisibleTargetBodies() const
{
    int count = 0;
    for (const Zs::Comp::OccurrencePath& occurrence : request->findAllOccurrences())
        count += int(visibleBodiesOf(occurrence).size());
    return count;
}

SnapFitCommand::BodySelection SnapFitCommand::sideBodySelection(Side side) const
{
    const auto bodies = collectBodySelections(sideGroup(side).body);
    // Only the first body counts, even if the input holds several.
    return bodies.empty() ? BodySelection() : bodies.front();
}

Zs::BREP::Body* SnapFitCommand::sideBody(Side side) const
{
    const BodySelection selection = sideBodySelection(side);
    return selection ? selection->body() : nullptr;
}

Zs::Comp::OccurrencePath SnapFitCommand::sideOccurrencePath(Side side) const
{
    const BodySelection selection = sideBodySelection(side);
    return Zs::Comp::OccurrencePath(selection ? selection->logicalPath() : Zs::ObjectPath());
}

Zu::SelectionCommandInput* SnapFitCommand::activeSelectionInput() const
{
    // The order decides if more than one input is enabled: the points come first, then side 1,
    // then side 2.
    for (Zu::SelectionCommandInput* input : {sketchPointInput, sideGroup(Side::One).body, sideGroup(Side::Two).body}) {
        if (input->enabled())
            return input;
    }
    return sketchPointInput;
}

/// An empty `body` only clears the input.
void SnapFitCommand::selectSideBody(Side side, const BodySelection& body)
{
    Zu::SelectionCommandInput* input = sideGroup(side).body;
    // With nothing to clear, the method returns early and the focus does not move.
    if (!body && !input->hasAnySelections())
        return;
    // Must be read before the next line, which makes the body input the active one.
    Zu::SelectionCommandInput* active = activeSelectionInput();
    input->enable();
    input->clearSelections();
    addSelectionToInput(input, body);
    active->enable();
}

// Counterpart of putSideBodies: the bodies are handed out and the inputs emptied, so that they can
// be put back later.
SnapFitCommand::SideBodies SnapFitCommand::takeSideBodies()
{
    SideBodies bodies;
    for (const Side side : snapFitSides) {
        bodies[side] = sideBodySelection(side);
        clearSideBody(side);
    }
    return bodies;
}

void SnapFitCommand::putSideBodies(const SideBodies& bodies)
{
    for (const Side side : snapFitSides)
        selectSideBody(side, bodies[side]);
    // The tick follows the body, so side 2 is on afterwards exactly if a body was taken from it.
    setSide2GroupSelected(bool(bodies.side2));
}

void SnapFitCommand::showDetectedBodies()
{
    for (const Side side : snapFitSides) {
        const auto& [occurrence, body] = request->detectedTarget(side);
        BodySelection selection;
        if (body && occurrence.valid()) {
            // The path runs from the occurrence through the component's body collection to the
            // body, so the selection points at this placement and not at the component in general.
            Zs::ObjectPath path = occurrence.objectPath();
            path.push(occurrence.targetComponent()->bodies());
            path.push(body.get());
            selection = Zs::BREP::BodySelection::make(path);
        }
        selectSideBody(side, selection);
    }
    // If the user switched side 2 on, a detection without a result must not switch it off again.
    if (!side2GroupSwitchedOn)
        setSide2GroupSelected(bool(request->detectedTarget(Side::Two).body));
}

void SnapFitCommand::captureSideRules(const SnapFitRequest::Origins& origins)
{
    if (origins.empty())
        return;
    for (const Side side : snapFitSides) {
        // Each side is searched on its own, since a point may hit a body on one side only: side 1
        // may take its rule from the first origin and side 2 from the third. A side without a hit
        // keeps its rule.
        const auto first =
            std::ranges::find_if(origins, [&](const auto& each) { return bool(each.targets[side].body); });
        if (first != origins.end())
            ruleHelpers[side].captureRuleParameters(first->targets[side].occurrence.targetComponent());
        updateSideGroupLabel(side);
    }
}

} // namespace Za

/*
 * Brings the dialog in line with the chosen type, rotation, extent and points. Single inputs are
 * switched first, then the groups, and last the parts that depend on whether the side 2 group is
 * in effect. The filter of the point input and the rule names in the group labels are refreshed by
 * methods of their own.
 */
#include "SnapFitCommand.h"

#include "SnapFitInfos.h"

namespace Za {

using namespace SnapFit;

void SnapFitCommand::updateCommandInputs()
{
    const bool points = hasPoints();
    // The choice between picking a sketch and picking points matters only for the first pick, so
    // it is locked once points exist.
    selectionModeInput->enabled(!points);
    setAvailable(previewOptionsInput, points);
    setAvailable(flipInput, points);

    const bool aligned = points && rotationType == RotationType::Direction;
    setAvailable(rotationTypeInput, points);
    setAvailable(rotationInput, points && rotationType == RotationType::Unified);
    setAvailable(alignmentInput, aligned);
    setAvailable(alignmentFlipInput, aligned);
    for (const PointRotation& record : pointRotations)
        setAvailable(record.input, points && rotationType == RotationType::Independent);

    // A perpendicular hook always runs to the next face.
    const bool hasExtent = snapFitType != SnapFitType::PerpendicularHook;
    // For a perpendicular hook this is false even if the extent type still says Distance, so the
    // depth is off and the root blend radius is on.
    const bool byDistance = hasExtent && bottomExtentType == BottomExtentType::Distance;
    setAvailable(extentTypeInput, points && hasExtent);
    setAvailable(depthInput, points && byDistance);
    setAvailable(valueInput(RootBlendRadiusId), points && !byDistance);

    // The groups come first, because the option below asks whether the side 2 group is selected,
    // and that depends on the group being visible.
    updateGroups();
    previewOptionsInput->enableItem(SnapFitPreviewOptionsTransparentSide2Info(), isSide2GroupSelected());

    // An empty alignment input becomes the active one, so that the next pick goes there. Once it
    // holds an object, the focus is left alone.
    if (aligned && !alignmentInput->hasAnySelections())
        alignmentInput->enable();
}

void SnapFitCommand::updateGroups()
{
    for (const auto& [name, group] : groups) {
        // The undercut group has no side and therefore takes the second branch together with the
        // side 2 groups. Those carry a tick, and without it they cannot be expanded.
        if (group.description->side == Side::One) {
            setAvailable(group.frame, showsGroup(name));
        } else {
            group.frame->visible(showsGroup(name));
            group.frame->groupExpandable(group.frame->isGroupSelected());
        }
    }

    // Only now does `isSide2GroupSelected` hold its new answer.
    for (auto& [name, group] : groups) {
        group.table->update();
        if (group.description->side == Side::Two)
            group.body->visible(isSide2GroupSelected());
    }

    using Diagram = Brevanta::Resources::SnapFitDiagram;
    if (snapFitType == SnapFitType::HookAndLoop) {
        // Of the diagrams, this one depends on an input, so it is chosen again at each update.
        const Diagram diagram = ribsInput->value() ? Diagram::LoopHookRibs : Diagram::LoopHookNoRibs;
        groups.at(Group::LoopHook).image->image(Brevanta::Resources::snapFitTypeImage(diagram));
    }
}

bool SnapFitCommand::showsRows(const GroupDescription& description) const
{
    return description.side == Side::Two ? isSide2GroupSelected() : showsGroup(description.group);
}

void SnapFitCommand::updateSketchPointFilter()
{
    Zu::CompositeSelectionFilter* filter = sketchPointInput->requiredFilter();
    filter->clear();
    // Once points exist the filter takes points even in automatic mode, so that more can be added
    // to the sketch's own.
    if (!hasPoints() && codeOf(selectionModeChoices, selectionModeInput->value()) == SelectionMode::Automatic) {
        filter->add(Zs::Geometry::SketchSelectionFilter::logicalSketch());
        sketchPointInput->cursorPrompt(SnapFitPrompts::selectSketch);
    } else {
        filter->add(Zs::Geometry::SketchPointSelectionFilter::get());
        sketchPointInput->cursorPrompt(hasPoints() ? SnapFitPrompts::selectMorePoints : SnapFitPrompts::selectPoints);
    }
}

void SnapFitCommand::updateSideGroupLabel(Side side)
{
    const GroupInputs& group = sideGroup(side);
    const bool built = side == Side::One || isSide2GroupSelected();
    // No rule is shown for a side without a body or for a side 2 that is switched off. With a rule
    // named Steel, a group called Hook reads "Hook: Steel".
    const FeatRule* rule = built && sideBody(side) ? ruleHelpers[side].rule() : nullptr;

    // The getter's Info serves every later command too, so it keeps the bare name.
    group.frame->updateInfo(group.description->frame.info()->name() + (rule ? L": " + rule->ruleName() : L""));
}

} // namespace Za

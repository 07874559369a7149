/*
 * Brings a stored snap fit back into the dialog when it is edited. The snap fit may consist of
 * several features, so the bodies are gathered from the whole group, while the points come from
 * side 1 when there is more than one feature. Setting an input can run the same handlers as a
 * change by the user, which makes the order count: type and bodies, rotation type, flip, points,
 * alignment, and the dimensions at the end. Flags that the handlers set on the way are put back.
 */
#include "SnapFitCommand.h"

#include "ParameterNames.h"
#include "Selections.h"
#include "Texts.h"

namespace Za {

using namespace SnapFit;

void SnapFitCommand::onPreDcFeatureEditInitialize()
{
    const auto* edited = Zs::query<Feature>(editingFeature());
    if (!edited || !edited->firstDROrigin())
        return;
    showFirstHiddenSketch(edited->firstDROrigin().getTargetObjectsForEditing());
    PlasticFeatureCommand::onPreDcFeatureEditInitialize();
}

void SnapFitCommand::onPostDcFeatureEditInitialize()
{
    if (editingFeature()) {
        // Keeps whatever is selected in the session from joining the stored points.
        sketchPointInput->allowInitializationFromDefaultSessionSelSet(false);
        auto* edited = Zs::query<Feature>(editingFeature());
        if (!edited)
            return;
        const std::vector<Feature*> sides = liveFeatureGroup(*edited);
        adoptOwnerOf(*edited);
        restoreTypeAndBodies(*edited, sides);

        // A code without a known rotation type leaves the dialog's choice alone. This must precede
        // restorePoints(), which reads rotationType to decide whether the points have angles of
        // their own.
        if (const std::optional<RotationType> stored = rotationTypeOf(edited->choices().rotationTypeCode)) {
            rotationType = *stored;
            rotationTypeInput->selectedItem(itemOf(rotationChoices, rotationType));
        }
        flipInput->value(edited->choices().flipped); // before the angles, which it would negate
        restorePoints(sides);
        if (rotationType == RotationType::Direction)
            restoreAlignment(edited->alignDirection());
        restoreSettings(*edited);
    }
    PlasticFeatureCommand::onPostDcFeatureEditInitialize();
}

void SnapFitCommand::restoreTypeAndBodies(const Feature& edited, const std::vector<Feature*>& sides)
{
    SideBodies bodies;
    for (const Feature* feature : sides) {
        std::ranges::copy(feature->getTargetBodies(), std::back_inserter(targetBodies));
        for (const ET::ModelDataRef& reference : feature->targetReferences()) {
            // A reference that does not resolve to a body is skipped, so its side may stay empty;
            // if a side has several bodies, the last one is kept.
            if (const BodySelection body = Zs::query<Zs::BREP::BodySelection>(logicalSelectionFromDataRef(reference)))
                bodies[feature->isSide1Part() ? Side::One : Side::Two] = body;
        }
    }

    // A type of another version keeps the dialog's, and leaves its side 2 group as it is.
    if (const Joint* stored = jointOf(edited.choices().typeCode)) {
        snapFitType = stored->type;
        typeInput->selectedItem(itemOf(typeChoices, snapFitType));
        // sideGroup() finds the group through snapFitType, so the type has to be set before this
        // line.
        Zu::CommandInputGroup* side2 = sideGroup(Side::Two).frame;
        side2->isGroupSelected(bool(bodies.side2));
        if (bodies.side2)
            setAvailable(side2, true);
    }

    // Ticking or unticking the group above was no act of the user, so it must not count as
    // switching side 2 off.
    side2GroupSwitchedOff = false;
    // Both sides are set, and an empty entry clears the body of its side.
    for (const Side side : DesignCapture::snapFitSides)
        selectSideBody(side, bodies[side]);
    bodiesChosenByUser = false; // the handler took those for the user's picks
}

void SnapFitCommand::restorePoints(const std::vector<Feature*>& sides)
{
    Zs::Selections selections;
    for (const Feature* feature : sides) {
        // In a group the points are read from side 1 alone; a single feature is read whichever
        // side it is.
        if (sides.size() > 1 && !feature->isSide1Part())
            continue;
        const auto& stored = feature->multipleDROrigins();
        const DesignCapture::DcParameters rotations = feature->originRotations();
        for (std::size_t i = 0; i < stored.size(); ++i) {
            // A point that can no longer be found is skipped, but i still counts it, so the others
            // keep their own angles: if the second of three is gone, the third still takes
            // rotations[2].
            const PointSelection origin = resolveSketchPointSelection(logicalSelectionFromDataRef(stored[i]).get());
            if (!origin)
                continue;
            selections.emplace_back(origin);
            // Only an independent rotation reads the points' own angles; the others start from the common one.
            if (rotationType == RotationType::Independent && i < rotations.size() && rotations[i])
                originRotationMapping.try_emplace(origin->point(), rotations[i]);
        }
    }

    // The handler of this change makes the points' angle inputs, from the mapping.
    sketchPointInput->setActive();
    sketchPointInput->addSelections(selections);
    updateSketchPointFilter();
}

void SnapFitCommand::restoreAlignment(const ET::DRVector& direction)
{
    alignmentInput->enable();
    // If the object is gone, the input stays empty and shows an error, so the user can see what to
    // pick again.
    if (const auto object = logicalSelectionFromDataRef(direction))
        alignmentInput->addSelections({object});
    else
        alignmentInput->errorMessage(localized({"MissingSnapFitRotationDirection", "Missing rotation direction"}));
    if (direction && direction.sense == ET::DRVector::Sense::Reversed)
        alignmentFlipInput->value(true);
}

void SnapFitCommand::restoreSettings(const Feature& edited)
{
    const DesignCapture::SnapFitChoices& stored = edited.choices();
    // Any code but to next is a distance, and only a distance gives the depth its stored value.
    const bool byDistance = stored.extentCode != DesignCapture::SnapFitExtentCode::ToNext;
    bottomExtentType = byDistance ? BottomExtentType::Distance : BottomExtentType::ToNext;
    extentTypeInput->selectedItem(itemOf(extentChoices, bottomExtentType));

    // With "To Next" the depth is the one dimension passed over; the others are restored for
    // either extent.
    for (const Dimension& row : allDimensions()) {
        if (byDistance || row.id != DepthId)
            setInputFromParameter(valueInput(row.id), edited.dimension(row.field));
    }
    groups.at(Group::Undercut).frame->isGroupSelected(stored.undercut);
    ribsInput->value(stored.ribs);
    // The manipulators are asked for their placement last, when the dimensions they depend on have
    // been restored.
    rotationInput->requeryManipulatorPlacementData();
    requeryBeamLengthManipulators();
}

} // namespace Za

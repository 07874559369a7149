/*
 * Turns picks of sketch points, or of a whole sketch, into the selection that the rest of the
 * command works from. A picked sketch is replaced by its free points, and the first point then
 * supplies the position, normal and paths that the manipulators read. A change of the points also
 * starts the defaults and refreshes the filter, the inputs and the independent angles, in that
 * order.
 */
#include "SnapFitCommand.h"

#include "Selections.h"
#include "SnapFitGeometry.h"

namespace Za {

using namespace SnapFit;
using namespace Zs::Geometry;

/// Takes the free points of the one visible sketch that has any.
bool SnapFitCommand::autoSelectSketch()
{
    // Collects one path per visible occurrence of a sketch, so a sketch in a component that is
    // placed twice counts as two candidates and is not chosen automatically.
    std::vector<Zs::ObjectPath> candidates;
    for (const Zs::Comp::OccurrencePath& occurrence : request->findAllOccurrences()) {
        if (!occurrence.targetComponent())
            continue;
        for (const auto& sketch : occurrence.targetComponent()->sketches()) {
            if (!sketch->isVisible(Zs::Comp::ComponentTraversalContext(occurrence)) || !hasFreeSketchPoint(*sketch))
                continue;
            Zs::ObjectPath& path = candidates.emplace_back(occurrence.objectPath());
            path.push(sketch->parentSketches());
            path.push(sketch.get());
        }
    }
    return candidates.size() == 1 && selectFreeSketchPoints(leafAs<Sketch>(candidates.front()), candidates.front());
}

bool SnapFitCommand::selectFreeSketchPoints(const Sketch* sketch, const Zs::ObjectPath& path)
{
    if (!sketch || !hasFreeSketchPoint(*sketch))
        return false;
    Zs::Selections selections;
    for (const auto& point : sketch->points()) {
        if (!isFreeSketchPoint(point))
            continue;
        Zs::ObjectPath pointPath = path;
        pointPath.push(point.get());
        selections.emplace_back(SketchPointSelection::make(pointPath));
    }
    sketchPointInput->enable();
    // The old selection goes first, which also removes a picked sketch that the points are to
    // stand for.
    sketchPointInput->clearSelections();
    sketchPointInput->addSelections(selections);
    updateSketchPointFilter();
    return true;
}

bool SnapFitCommand::permitsSketchPoint(Zs::Selection* candidate) const
{
    const auto chosen = collectSketchPointSelections(sketchPointInput);
    // A whole sketch is accepted only as the first pick, and only if it has a free point to offer.
    if (const auto* whole = Zs::query<SketchSelection>(candidate); whole && whole->sketch() && chosen.empty())
        return hasFreeSketchPoint(*whole->sketch());
    const auto* point = Zs::query<SketchPointSelection>(candidate);
    // Later points must lie in the sketch of the first one, and a point that already serves as
    // alignment object is refused. Candidates of other kinds pass.
    return !point ||
           (!alignmentInput->holds(*point) && (chosen.empty() || point->sketch() == chosen.front()->sketch()));
}

void SnapFitCommand::onSketchPointsChanged()
{
    if (const auto sketch = pickedSketches.first(sketchPointInput))
        selectFreeSketchPoints(sketch->sketch(), sketch->logicalPath());

    if (const PointSelection point = firstCollectedSketchPointSelection(sketchPointInput)) {
        // These fields must be stored before the requeries below, because placeManipulator reads
        // them.
        const SketchPointSelection& first = *point;
        firstPointPath = first.logicalPath();
        firstPointNodePath = SelectionDIUtils::getSceneNodePathForCompInstance(first);
        firstPointNormal = SelectionDIUtils::getSketchPointNormal(first);
        firstPointPosition = SelectionDIUtils::getSketchPointPoint(first);

        rotationInput->parameterValue(rotationValue);
        rotationInput->requeryManipulatorPlacementData();
        flipInput->requeryManipulatorPlacementData();
        requeryBeamLengthManipulators();

        // The exchange clears the flag as it reads it, so one request leads to one reset and later
        // changes only schedule the defaults.
        if (std::exchange(presetResetPending, false)) {
            const std::vector sparedKeys{typeInput->key()};
            Zs::Application::get()->tasks().add(
                std::make_unique<Zu::ResetCurrentCommandPresetTask>(presetsId(), sparedKeys));
        } else {
            scheduleApplyDefaultValuesPreset();
        }
    } else {
        // Without points the detected bodies have no basis, but bodies that the user chose stay.
        if (!bodiesChosenByUser) {
            clearSideBody(Side::One);
            clearSideBody(Side::Two);
        }
        pointsCleared = true;
    }

    updateSketchPointFilter();
    updateCommandInputs();
    syncIndependentRotationInputs();
}

} // namespace Za

/*
 * Finds the selections of a given kind in an input. The exported functions only name the kind; the
 * work is done by the templates at the top, where resolve follows a chain of wrapped selections
 * and visit walks a list and its groups, handing matches to gather, which keeps them all, or to
 * first, which stops at one. The collect functions unwrap and the findFirst functions do not, so
 * the two families can answer differently for the same input. SketchSelectionWatch also remembers
 * how far it has looked.
 */
#include "Selections.h"

namespace Za {

namespace {

template <class Kind>
Zs::StrongRef<Kind> resolve(Zs::Selection* selection)
{
    // Stops at the outermost match. If there is none, selection ends up null and so the result is
    // empty.
    while (selection && !Zs::query<Kind>(selection))
        selection = selection->wrapped.get();
    return Zs::query<Kind>(selection);
}

/// Hands each selection of the kind to take, in their order, until take answers false.
template <class Kind, class Take>
void visit(Zs::SelectionsView selections, bool unwrap, Take take)
{
    // Finding nothing counts as true, so the walk goes on and take never receives an empty
    // reference.
    const auto offer = [&](Zs::StrongRef<Kind> found) { return !found || take(std::move(found)); };
    for (const auto& selection : selections) {
        const auto* group = Zs::query<Zs::GroupSelection>(selection);
        // A group that is itself of the kind is treated like a single selection and not opened.
        if (!group || Zs::query<Kind>(selection)) {
            if (!offer(unwrap ? resolve<Kind>(selection.get()) : Zs::query<Kind>(selection)))
                return;
            continue;
        }
        for (const auto& member : group->members()) {
            // Members are matched as they are: unwrap has no effect on them, and a group inside a
            // group is not opened.
            if (!offer(Zs::query<Kind>(member)))
                return;
        }
    }
}

// A missing input reads as one that holds nothing, so callers need no null test.
Zs::SelectionsView heldBy(const Zu::SelectionCommandInput* input)
{
    return input ? input->selectionSet().selections() : Zs::SelectionsView{};
}

template <class Kind>
Refs<Kind> gather(const Zu::SelectionCommandInput* input, bool unwrap)
{
    Refs<Kind> found;
    visit<Kind>(heldBy(input), unwrap, [&](Zs::StrongRef<Kind> each) {
        found.push_back(std::move(each));
        // True keeps the walk going to the end.
        return true;
    });
    return found;
}

template <class Kind>
Zs::StrongRef<Kind> first(Zs::SelectionsView selections, bool unwrap)
{
    Zs::StrongRef<Kind> found;
    visit<Kind>(selections, unwrap, [&](Zs::StrongRef<Kind> each) {
        found = std::move(each);
        // False ends the walk, so later selections are not even resolved.
        return false;
    });
    return found;
}

template <class Kind>
Zs::StrongRef<Kind> first(const Zu::SelectionCommandInput* input, bool unwrap)
{
    return first<Kind>(heldBy(input), unwrap);
}

template <class Kind>
Refs<Kind> collect(const Zu::SelectionCommandInput* input)
{
    return gather<Kind>(input, /*unwrap=*/true);
}

template <class Kind>
Zs::StrongRef<Kind> findFirst(const Zu::SelectionCommandInput* input)
{
    // Without unwrapping, a body wrapped in another selection is missed here although collect
    // would find it.
    return first<Kind>(input, /*unwrap=*/false);
}

} // namespace

Zs::StrongRef<Zs::Selection> resolveSelection(Zs::Selection* selection)
{
    // Any selection is already of this kind, so nothing is unwrapped and the argument itself comes
    // back.
    return resolve<Zs::Selection>(selection);
}

Zs::StrongRef<Zs::LogicalSelection> resolveLogicalSelection(Zs::Selection* selection)
{
    return resolve<Zs::LogicalSelection>(selection);
}

Zs::StrongRef<Zs::BREP::EdgeSelection> resolveEdgeSelection(Zs::Selection* selection)
{
    return resolve<Zs::BREP::EdgeSelection>(selection);
}

Zs::StrongRef<Zs::BREP::FaceSelection> resolveFaceSelection(Zs::Selection* selection)
{
    return resolve<Zs::BREP::FaceSelection>(selection);
}

Zs::StrongRef<Zs::BREP::VertexSelection> resolveVertexSelection(Zs::Selection* selection)
{
    return resolve<Zs::BREP::VertexSelection>(selection);
}

Zs::StrongRef<Zs::Geometry::SketchCurveSelection> resolveSketchCurveSelection(Zs::Selection* selection)
{
    return resolve<Zs::Geometry::SketchCurveSelection>(selection);
}

Zs::StrongRef<Zs::Geometry::SketchPointSelection> resolveSketchPointSelection(Zs::Selection* selection)
{
    return resolve<Zs::Geometry::SketchPointSelection>(selection);
}

Zs::StrongRef<SKs::Geometry::ProfileSelection> resolveProfileSelection(Zs::Selection* selection)
{
    return resolve<SKs::Geometry::ProfileSelection>(selection);
}

Refs<Zs::Selection> collectSelections(const Zu::SelectionCommandInput* input)
{
    // Groups are of this kind too, so they are listed whole rather than by member.
    return collect<Zs::Selection>(input);
}

Refs<Zs::LogicalSelection> collectLogicalSelections(const Zu::SelectionCommandInput* input)
{
    return collect<Zs::LogicalSelection>(input);
}

Refs<Zs::BREP::EdgeSelection> collectEdgeSelections(const Zu::SelectionCommandInput* input)
{
    return collect<Zs::BREP::EdgeSelection>(input);
}

Refs<Zs::BREP::FaceSelection> collectFaceSelections(const Zu::SelectionCommandInput* input)
{
    return collect<Zs::BREP::FaceSelection>(input);
}

Refs<Zs::BREP::BodySelection> collectBodySelections(const Zu::SelectionCommandInput* input)
{
    return collect<Zs::BREP::BodySelection>(input);
}

Refs<Zs::Geometry::SketchSelection> collectSketchSelections(const Zu::SelectionCommandInput* input)
{
    return collect<Zs::Geometry::SketchSelection>(input);
}

Refs<Zs::Geometry::SketchPointSelection> collectSketchPointSelections(const Zu::SelectionCommandInput* input)
{
    return collect<Zs::Geometry::SketchPointSelection>(input);
}

Zs::StrongRef<Zs::Geometry::SketchPointSelection>
firstCollectedSketchPointSelection(const Zu::SelectionCommandInput* input)
{
    return first<Zs::Geometry::SketchPointSelection>(input, /*unwrap=*/true);
}

// Use one watch per input, since looked is compared with that input's own count.
Zs::StrongRef<Zs::Geometry::SketchSelection> SketchSelectionWatch::first(const Zu::SelectionCommandInput* input)
{
    if (!input)
        return {};
    const Zs::SelectionSet& held = input->selectionSet();
    // Only what was added since the last fruitless look is searched. With 7 additions, looked at 5
    // and 3 held, that is the last 2. Removals can leave fewer held than were added, so the size
    // is the upper limit: 10 additions, looked at 0 and 4 held gives 4.
    const auto recent = std::min<std::uint64_t>(held.additions() - looked, held.size());
    // The qualified name is needed, since plain first would mean this method.
    auto found = Za::first<Zs::Geometry::SketchSelection>(held.selections().last(recent), /*unwrap=*/true);
    // After a find the count stays put, so the next call searches the same stretch and finds the
    // sketch again.
    if (!found)
        looked = held.additions();
    return found;
}

Refs<SKs::Geometry::ProfileSelection> collectProfileSelections(const Zu::SelectionCommandInput* input)
{
    return collect<SKs::Geometry::ProfileSelection>(input);
}

Zs::StrongRef<Zs::LogicalSelection> findFirstLogicalSelection(const Zu::SelectionCommandInput* input)
{
    return findFirst<Zs::LogicalSelection>(input);
}

Zs::StrongRef<Zs::BREP::BodySelection> findFirstBodySelection(const Zu::SelectionCommandInput* input)
{
    return findFirst<Zs::BREP::BodySelection>(input);
}

Zs::StrongRef<Zs::BREP::BodySelection> firstBodySelection(const Zu::SelectionCommandInput* input)
{
    // Gives the same answer as findFirstBodySelection.
    return findFirst<Zs::BREP::BodySelection>(input);
}

Zs::StrongRef<Zs::Geometry::SketchPointSelection> firstSketchPointSelection(const Zu::SelectionCommandInput* input)
{
    // Unlike firstCollectedSketchPointSelection, this does not look through wrapping selections.
    return findFirst<Zs::Geometry::SketchPointSelection>(input);
}

Zs::StrongRef<Zs::Comp::ComponentInstanceSelection>
findFirstComponentInstanceSelection(const Zu::SelectionCommandInput* input)
{
    return findFirst<Zs::Comp::ComponentInstanceSelection>(input);
}

} // namespace Za

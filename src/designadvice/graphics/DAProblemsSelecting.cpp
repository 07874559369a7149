/*
 * Carries selection between a DAProblems graphic and the session's selection and highlight sets,
 * in both directions. A group or an index is turned into a logical selection that is added to or
 * removed from a set; selection events come back through the two handlers, which share
 * currentSelection and pass the problem's group to selectionCallback. takeOverSelection pushes a
 * selection set and giveBackSelection pops one, so the calls have to be paired.
 */
#include "DAProblems.h"

#include <Zs/TextCommand.h>
#include <Zu/Session.h>

#include <boost/format.hpp>

namespace Za {

namespace {

class SelectProblemTrigger : public Zs::TranscriptTrigger {
public:
    SelectProblemTrigger(std::size_t index, DAProblems::ESelectOp op)
        : TranscriptTrigger(/*ignoreNested=*/true), index(index), op(op)
    {}

private:
    std::wstring transcriptEntry() const override
    {
        // The operation is written as its number, so renumbering ESelectOp would change the
        // meaning of transcripts already recorded.
        return (boost::wformat(L"Commands.DesignAdviceSelectProblem %1% %2%") % index % int(op)).str();
    }

    std::size_t index;
    DAProblems::ESelectOp op;
};

void removeSelectionsOf(const DAProblems* problems, Zs::SelectionSet& set)
{
    // Goes through a snapshot, since the loop removes entries from the set itself.
    for (const auto& selection : set.snapshot()) {
        if (const auto* problem = Zs::query<DAProblemSelection>(selection); problem && problem->problems() == problems)
            set.remove(*problem);
    }
}

} // namespace

void DAProblems::takeOverSelection()
{
    selectionEvents = Zu::SelectionEventSource::get()->subscription(this);
    auto* manager = Zu::SelectionMgr::activeSessionSelectionMgr();
    if (!manager)
        return;
    giveProblemsPriority(*manager);
    manager->pushSelectionSet();
}

void DAProblems::giveBackSelection()
{
    // The subscription ends first, so the removals below are not reported to the callback as the
    // user's unselecting.
    selectionEvents.reset();
    currentSelection.reset();
    auto* manager = Zu::SelectionMgr::activeSessionSelectionMgr();
    if (!manager)
        return;
    if (auto* state = Zs::query<Zu::CommandSelectionState>(manager->selectionState()))
        state->popOverlayedPriorityFilter();
    manager->popSelectionSet();
    // The set that comes up is this graphic's own when a later graphic is still there.
    removeSelectionsOf(this, *manager->selectionSet());
    removeSelectionsOf(this, *manager->highlightSet());
}

Zs::StrongRef<Zs::LogicalSelection> DAProblems::onCreateLogicalSelection(const Zs::ObjectPath& path)
{
    return onCreateViewDependentLogicalSelection(path, nullptr);
}

Zs::StrongRef<Zs::LogicalSelection>
DAProblems::onCreateViewDependentLogicalSelection(const Zs::ObjectPath& path, const Zs::Scene::SceneSelection* hit)
{
    Zs::ObjectPath qualified = path;
    // The path as given names the graphic; the address of the node that was hit tells its problems
    // apart.
    if (hit)
        qualified.qualifyLeaf(path.leafClientType(), nodeAddress(hit->scenePath.leaf()));
    return DAProblemSelection::findOrCreate(qualified);
}

bool DAProblems::selectProblem(const Group& group, ESelectOp op)
{
    auto* manager = Zu::SelectionMgr::activeSessionSelectionMgr();
    // The index is tested against the nodes, not the groups: outside the scene there are none, and
    // then nothing is recorded or selected.
    const std::size_t index = indexOfGroup(group);
    if (!manager || index >= geometryNodes.size())
        return false;

    if (Zs::TranscriptMgr::get()->recording())
        SelectProblemTrigger(index, op).writeTranscriptEntry();

    // A hit is put together by hand, from the parent group down to the problem's node, so that the
    // selection gets the same node address in its path as one that comes from a hit in the view.
    Zs::Scene::SceneSelection region;
    region.scenePath.push(parentGroupNode());
    region.scenePath.push(sceneNode());
    region.scenePath.push(geometryNodes[index].get());
    const auto selection =
        onCreateViewDependentLogicalSelection(Zs::Scene::NodePath::scenePathToLogicalPath(region.scenePath), &region);
    switch (op) {
    case eSelect: manager->selectionSet()->add(selection); return true;
    case eUnselect: manager->selectionSet()->remove(*selection); return true;
    case eHighlight: manager->highlightSet()->add(selection); return true;
    case eUnhighlight: manager->highlightSet()->remove(*selection); return true;
    }
    return false;
}

bool DAProblems::selectProblemAt(std::size_t index, ESelectOp op)
{
    // The bound is tested first, so an index past the end answers false and never reaches groups.
    return index < groups.size() && selectProblem(groups[index], op);
}

void DAProblems::selectionSelected(const Zu::SelectionEvent& event)
{
    auto* selection = Zs::query<DAProblemSelection>(event.selection);
    if (!event.selectionManager || !selection || currentSelection == selection)
        return;
    const Zs::StrongRef self(this); // the callback may release the graphic
    // The former selection is removed while currentSelection still names it. An unselect event
    // raised by the removal then passes the test in selectionUnselected and is reported before the
    // new selection; with the assignment first it would be ignored.
    if (const auto former = currentSelection)
        event.selectionManager->selectionSet()->remove(*former);
    currentSelection = selection;
    report(*selection, eSelect);
}

void DAProblems::selectionUnselected(const Zu::SelectionEvent& event)
{
    const auto* selection = Zs::query<DAProblemSelection>(event.selection);
    if (!selection || currentSelection != selection)
        return;
    const Zs::StrongRef self(this);
    // Cleared before the report, so that a callback which selects another problem does not have
    // its choice wiped out afterwards.
    currentSelection.reset();
    report(*selection, eUnselect);
}

void DAProblems::report(const DAProblemSelection& selection, ESelectOp op)
{
    // The group is looked up in the graphic that the selection names. Without one, or without a
    // callback, the event ends here.
    if (const DAProblems* owner = selection.problems(); owner && selectionCallback)
        selectionCallback(owner->groupForNode(selection.problemNode()), op);
}

} // namespace Za

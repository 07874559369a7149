/*
 * Gives each problem region a selection object that is shared by path, and sets which selections
 * the view prefers. A selection keeps only a path and a node address, and asks the graphic
 * whenever it needs the region itself.
 */
#include "DAProblemSelection.h"

#include "DAProblems.h"
#include "Texts.h"

#include <Za/DesignCapture.h>
#include <Zu/SelectionInput.h>
#include <Zu/Session.h>

namespace Za {

namespace {

const Zs::InterfaceRegister registration("Za::DAProblemSelection", DAProblemSelection::queryInterfaceOrGetInterfaces);

// Plain pointers that keep nothing alive: the constructor adds each object and the destructor
// removes it, so no entry outlives its object.
std::vector<DAProblemSelection*> liveSelections;

} // namespace

Zs::StrongRef<DAProblemSelection> DAProblemSelection::findOrCreate(const Zs::ObjectPath& path)
{
    const auto known = std::ranges::find(liveSelections, path, &DAProblemSelection::logicalPath);
    return known == liveSelections.end() ? Zs::makeRef<DAProblemSelection>(path) : *known;
}

DAProblemSelection::DAProblemSelection(Zs::ObjectPath path) : LogicalSelection(std::move(path))
{
    liveSelections.push_back(this);
}

DAProblemSelection::~DAProblemSelection()
{
    std::erase(liveSelections, this);
}

DAProblems* DAProblemSelection::problems() const
{
    return leafAs<DAProblems>();
}

std::wstring DAProblemSelection::onUserNameSingular() const
{
    return localized({"DAdvVoxelProblemSelectionName", "Voxel Problem"});
}

bool DAProblemSelection::onProvidesBoundingBox(Zs::BBox& box) const
{
    // False when the graphic or the node has gone, or when the region has nothing drawn.
    return problems() && problems()->groupBoundingBox(problemNode(), box);
}

void giveProblemsPriority(Zu::SelectionMgr& manager)
{
    auto* state = Zs::query<Zu::CommandSelectionState>(manager.selectionState());
    if (!state)
        return;
    auto filter = std::make_shared<Zu::CompositeSelectionFilter>();
    filter->add(DAProblemSelectionFilter::get());
    filter->add(FeatureSelectionFilter::get());
    // Popping first makes a repeated call replace the filter instead of stacking another.
    state->popOverlayedPriorityFilter();
    state->pushOverlayedPriorityFilter(std::move(filter));
}

} // namespace Za

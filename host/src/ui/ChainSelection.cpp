#include <Zu/ChainSelection.h>

#include "geometry/Polyhedron.h"

#include <Zs/ModelSelections.h>

#include <cmath>
#include <numbers>

using Zs::BREP::EdgeSelection;

namespace Zu::Components {

namespace {

const Hxl::Vertex* otherEnd(const Hxl::Edge& edge, const Hxl::Vertex* vertex)
{
    return edge.start == vertex ? edge.end : edge.start;
}

/// The edge that goes on most nearly straight from `edge` at `vertex`; null at a corner.
const Hxl::Edge* smoothContinuation(const Hxl::Edge& edge, const Hxl::Vertex* vertex)
{
    // A polyhedron's arcs are faceted, so a slight turn counts as smooth.
    constexpr double widestTurn = 20 * std::numbers::pi / 180;
    const WbGeVector3d arriving = (vertex->position - otherEnd(edge, vertex)->position).normal();
    const auto straightness = [&](const Hxl::Edge* next) {
        return arriving.dotProduct((otherEnd(*next, vertex)->position - vertex->position).normal());
    };
    const Hxl::Edge* best = std::ranges::max(vertex->edges, {}, straightness);
    return straightness(best) > std::cos(widestTurn) ? best : nullptr;
}

/// Appends the edges that follow `picked` beyond `vertex`, up to a corner or an edge that is already taken.
void grow(Zs::Selections& chain, const EdgeSelection& picked, const Hxl::Vertex* vertex,
          const SelectionCommandInput& input)
{
    Zs::ObjectPath path = picked.logicalPath();
    for (const Hxl::Edge* edge = smoothContinuation(*picked.edge(), vertex); edge;
         edge = smoothContinuation(*edge, vertex)) {
        path.qualifyLeaf(Zs::LeafClientType::Edge, Zs::BREP::Body::qualifierOf(*edge));
        const Zs::StrongRef<Zs::Selection> next = Zs::LogicalSelection::make(path);
        if (input.holds(*next) || std::ranges::count(chain, next) > 0)
            return;
        chain.push_back(next);
        vertex = otherEnd(*edge, vertex);
    }
}

} // namespace

std::shared_ptr<ChainConnectivityBehavior> ChainConnectivityBehavior::make(EChainConnectivityBehavior connectivity)
{
    auto behavior = std::make_shared<ChainConnectivityBehavior>();
    behavior->connectivityFlags(connectivity);
    return behavior;
}

ChainSelectionCommandInput* ChainSelectionCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<ChainSelectionCommandInput>(id, info);
}

std::string ChainSelectionCommandInput::offer(const Zs::StrongRef<Zs::Selection>& selection)
{
    const auto* picked = Zs::query<EdgeSelection>(selection);
    const auto& behavior = connectedBehavior();
    const bool chains = behavior && behavior->connectivityFlags() == EChainConnectivityBehavior::TangentEdges;
    if (!chains || !picked || !picked->edge() || holds(*picked) || !requiredFilter()->accepts(*picked))
        return SelectionCommandInput::offer(selection);

    Zs::Selections chain{selection};
    grow(chain, *picked, picked->edge()->end, *this);
    if (behavior->growsBothWays())
        grow(chain, *picked, picked->edge()->start, *this);
    return admit(Zs::makeRef<ChainSelection>(std::move(chain)));
}

void ChainSelectionCommandInput::takeOut(const Zs::Selection& selection)
{
    const auto isLeaving = [&](const auto& each) { return each->compare(selection) == 0; };
    const Zs::Selections former = held.snapshot();
    held.clear();
    for (const auto& each : former) {
        if (const auto* chain = Zs::query<ChainSelection>(each)) {
            Zs::Selections rest = chain->chainedSelections();
            std::erase_if(rest, isLeaving);
            if (!rest.empty())
                held.add(Zs::makeRef<ChainSelection>(std::move(rest)));
        } else if (!isLeaving(each)) {
            held.add(each);
        }
    }
}

} // namespace Zu::Components

bool Za::SweepEditCommand::makeChainSelection(const std::vector<Zs::ObjectPath>& chain, Zs::Selections& selections)
{
    Zs::Selections edges;
    for (const Zs::ObjectPath& path : chain) {
        const auto edge = Zs::LogicalSelection::make(path);
        if (!Zs::query<EdgeSelection>(edge) || !edge->isValid())
            return false;
        edges.emplace_back(edge);
    }
    selections.emplace_back(Zs::makeRef<Zu::Components::ChainSelection>(std::move(edges)));
    return true;
}

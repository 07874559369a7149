#pragma once

#include <Zu/SelectionInput.h>

namespace Zu::Components {

/// Edges that one pick has brought in.
class ChainSelection : public Zs::GroupSelection {
    ZS_INTERFACE(Zu::Components::ChainSelection, Zs::GroupSelection)
    using GroupSelection::GroupSelection;

    const Zs::Selections& chainedSelections() const { return members(); }
};

/// What a pick brings along. The stand-in's faces are flat, so none has a tangent neighbour.
enum class EChainConnectivityBehavior : std::uint32_t { None = 0, TangentEdges = 274, TangentFaces = 8192 };

struct ChainConnectivityBehavior {
    static std::shared_ptr<ChainConnectivityBehavior> make(EChainConnectivityBehavior connectivity);

    Zs::Property<EChainConnectivityBehavior> connectivityFlags;
    /// A chain grows from the start of the picked edge as well as from its end.
    Zs::Property<bool> growsBothWays;
};

/// A selection input for what a feature is built from: profiles, faces, or chains of edges. With tangent edges
/// connected, a picked edge is offered and held as a `ChainSelection`; an unpick is always of one edge.
class ChainSelectionCommandInput : public SelectionCommandInput {
    ZS_INTERFACE(Zu::Components::ChainSelectionCommandInput, SelectionCommandInput)
    using SelectionCommandInput::SelectionCommandInput;

    static ChainSelectionCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    Zs::Property<bool> allowsSeveralChains;
    Zs::Property<std::shared_ptr<ChainConnectivityBehavior>> connectedBehavior;

    std::string offer(const Zs::StrongRef<Zs::Selection>& selection) override;

protected:
    void takeOut(const Zs::Selection& selection) override;
};

} // namespace Zu::Components

namespace Za {

struct QuorvinChainConnectivityBehavior : Zu::Components::ChainConnectivityBehavior {
    static auto make() { return std::make_shared<QuorvinChainConnectivityBehavior>(); }
};

namespace SweepEditCommand {

/// Appends one chain selection; false, appending nothing, unless every path leads to an edge.
bool makeChainSelection(const std::vector<Zs::ObjectPath>& chain, Zs::Selections& selections);

} // namespace SweepEditCommand

} // namespace Za

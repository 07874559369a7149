#pragma once

#include "DAProblemSelection.h"
#include "ResultGraphic.h"

#include <Trelium/MouldResultsExt.h>
#include <Zs/Picking.h>
#include <Zu/Events.h>

namespace Za {

/// The problem regions of one kind, a geometry node for each. While it lives the view has a selection set of its own,
/// and only problems and features can be picked. Selecting, hiding and isolating a region rebuild nothing.
class DAProblems : public ResultGraphic,
                   public Zs::ILogicalSelectionSource,
                   public Zs::Scene::IViewDependentSelectionSource,
                   public Zu::SelectionEventSite {
    ZS_INTERFACE(Za::DAProblems, Zs::RefCounted, Zs::Scene::INodeSource, Zs::ILogicalSelectionSource,
                 Zs::Scene::IViewDependentSelectionSource, Zs::INonTxdEntityObserver)

    /// Transcripts hold the numbers.
    enum ESelectOp : std::int32_t { eSelect = 0, eUnselect = 1, eHighlight = 2, eUnhighlight = 3 };
    /// Chooses which faces are culled; how a region is drawn depends on the region itself.
    enum EDataType : std::int32_t { eTriangles = 0, eVoxels = 1 };

    using Group = std::shared_ptr<Trelium::MouldResultsExt::EntityGroup>;
    using Groups = std::vector<Group>;
    /// Told when a region is selected or unselected, by whatever means. May be empty.
    using SelectionCallback = std::function<void(Group, ESelectOp)>;

    struct Colors {
        Zs::Color base;
        Zs::Color selection;
        Zs::Color highlight;
        Zs::Color selectionHighlight;
    };

    /// With a result type, its thresholds filter the voxels, and the answer is null when no group has an element.
    static Zs::StrongRef<DAProblems> make(Groups groups, std::shared_ptr<const Trelium::MouldResultsExt> results,
                                          EDataType dataType, const WbGeMatrix3d& transform, NodePaths bodies,
                                          SelectionCallback callback, Zs::StrongRef<SceneResultType> resultType,
                                          Zs::Color baseColor, Zs::Color selectionColor, Zs::Color highlightColor,
                                          Zs::Color selectionHighlightColor);

    DAProblems(Groups sortedGroups, std::shared_ptr<const Trelium::MouldResultsExt> results, EDataType dataType,
               const WbGeMatrix3d& transform, NodePaths bodies, SelectionCallback callback,
               Zs::StrongRef<SceneResultType> resultType, const Colors& colors);

    /// Shows that region alone, or with `isolate` false all of them.
    void isolateRegion(const Group& group, bool isolate);
    void setProblemVisible(const Group& group, bool visible);
    /// False for a region that is not drawn here, and for an unknown operation.
    bool selectProblem(const Group& group, ESelectOp op);
    bool selectProblemAt(std::size_t index, ESelectOp op);

    /// The groups are in the order of their addresses. A stranger's index is their number.
    std::size_t indexOfGroup(const Group& group) const;

    // A selection names its region by the address of the geometry node, which is only ever looked up, never followed.
    Zs::Scene::GeometryNode* nodeAt(std::uintptr_t address) const;
    Group groupForNode(std::uintptr_t address) const;
    /// In world coordinates; false for a region that shows nothing.
    bool groupBoundingBox(std::uintptr_t address, Zs::BBox& box) const;

    const Zs::Color& selectionColor() const { return colors.selection; }
    const Zs::Color& highlightColor() const { return colors.highlight; }
    const Zs::Color& selectionHighlightColor() const { return colors.selectionHighlight; }

    Zs::StrongRef<Zs::LogicalSelection> onCreateLogicalSelection(const Zs::ObjectPath& path) override;
    bool onIsFinalLogicalSelectionSource() const override { return true; }
    bool onProvideNominalHitInfo() const override { return true; }
    Zs::StrongRef<Zs::LogicalSelection>
    onCreateViewDependentLogicalSelection(const Zs::ObjectPath& path, const Zs::Scene::SceneSelection* hit) override;

private:
    // DAProblems.cpp
    void activate();
    void onPreDelete() override;
    void realizeChildNodes(Zs::Scene::NodeChange& change) override { addGeometryNodes(change, groups.size()); }
    void realizeAppearance(Zs::Scene::NodeChange& change) override;
    void realizeGeometry(Zs::Scene::NodeChange& change) override;
    void onObservedEntityPostChange(Zs::Entity*, Zs::TransactKind, Zs::DataChange::EChangeType,
                                    const Zs::DataChange*) override;
    std::optional<std::size_t> indexOfNode(std::uintptr_t address) const;
    void showNode(std::size_t index, bool visible) const;

    // DAProblemsSelecting.cpp
    void takeOverSelection();
    void giveBackSelection();
    void selectionSelected(const Zu::SelectionEvent& event) override;
    void selectionUnselected(const Zu::SelectionEvent& event) override;
    void report(const DAProblemSelection& selection, ESelectOp op);

    const Groups groups;
    const std::shared_ptr<const Trelium::MouldResultsExt> results;
    const EDataType dataType;
    const Colors colors;
    const SelectionCallback selectionCallback;
    /// The problem last reported as selected.
    Zs::StrongRef<DAProblemSelection> currentSelection;
    /// One for each group.
    std::vector<GfxData> buffers;
    Zs::Cleanup selectionEvents;
};

} // namespace Za

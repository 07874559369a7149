#pragma once

#include "ResultGraphic.h"

#include <Trelium/VoxelMesh.h>

namespace Za {

/// The wall thickness of a body as a coloured surface, and a second surface that caps it where the result type's
/// thresholds cut it open.
class DAThicknessPlot : public ResultGraphic {
    ZS_INTERFACE(Za::DAThicknessPlot, Zs::RefCounted, Zs::Scene::INodeSource, Zs::INonTxdEntityObserver)

    /// `lower` and `upper` are the rule's limits, in metres. Null without a mesh or a result type.
    static Zs::StrongRef<DAThicknessPlot> make(std::shared_ptr<const Trelium::VoxelMesh> voxelMesh, double lower,
                                               double upper, const WbGeMatrix3d& transform,
                                               Zs::StrongRef<SceneResultType> resultType, NodePaths bodies);

    DAThicknessPlot(std::shared_ptr<const Trelium::VoxelMesh> voxelMesh, double lower, double upper,
                    const WbGeMatrix3d& transform, Zs::StrongRef<SceneResultType> resultType, NodePaths bodies);
    ~DAThicknessPlot() override;

private:
    enum ChildNode : std::size_t { surfaceNode, cappingNode, childCount };

    Zs::DataChange::EChangeType getChangeTypesThatAffectScene() const override;
    void onCreateScene(Zs::Scene::NodeChange& change) override;
    void realizeChildNodes(Zs::Scene::NodeChange& change) override { addGeometryNodes(change, childCount); }
    void realizeAppearance(Zs::Scene::NodeChange& change) override;
    void realizeGeometry(Zs::Scene::NodeChange& change) override;
    void realizeExtra(Zs::Scene::NodeChange& change, Zs::DataChange::EChangeType& changes) override;
    void onObservedEntityPostChange(Zs::Entity*, Zs::TransactKind, Zs::DataChange::EChangeType,
                                    const Zs::DataChange*) override;

    std::shared_ptr<const Trelium::VoxelMesh> voxelMesh;
    double lowerSignificantValue;
    double upperSignificantValue;
    FilledCells cappingCells;
    /// Both surfaces are made here in turn.
    GfxData buffers;
};

} // namespace Za

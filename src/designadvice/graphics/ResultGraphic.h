#pragma once

#include "GfxData.h"
#include "TransparentBodiesAdorner.h"

#include <Za/SceneResult.h>

namespace Za {

/// What the graphics of an analysis share: a group of geometry nodes in the active design's scene, a result type to
/// follow, and the analysed bodies made see-through. Releasing the last reference undoes it all.
class ResultGraphic : public Zs::RefCounted, public Zs::Scene::INodeSource, public Zs::INonTxdEntityObserver {
public:
    Zs::Scene::GroupNode* parentGroupNode() const override { return Zs::Scene::IEnvironment::dome(); }
    Zs::Scene::GroupNode* groupNode() const { return group.get(); }
    Zs::Scene::Node* sceneNode() const override { return group.get(); }
    void sceneNode(Zs::Scene::Node* node) override { group = Zs::query<Zs::Scene::GroupNode>(node); }

protected:
    /// `transform` leads from the analysis's frame to the world. The result type may be null.
    ResultGraphic(const WbGeMatrix3d& transform, Zs::StrongRef<SceneResultType> resultType, NodePaths bodies);

    /// Activates the result type and observes it.
    void followResultType();
    void addGeometryNodes(Zs::Scene::NodeChange& change, std::size_t count);
    /// Safe from several threads, for distinct nodes.
    void setMesh(std::size_t node, const GfxData& data) const;
    /// Does nothing outside the scene.
    void invalidate(Zs::DataChange::EChangeType changes) const;

    void onPreDelete() override;
    void releaseScene() override;
    void realizeTransform(Zs::Scene::NodeChange& change) override { change.transform(transform); }
    void onObservedEntityPreDeletion(Zs::Entity* entity) override { entity->unsubscribe(this); }

    const WbGeMatrix3d transform;
    const Zs::StrongRef<SceneResultType> resultType;
    /// Empty outside the scene.
    std::vector<Zs::StrongRef<Zs::Scene::GeometryNode>> geometryNodes;

private:
    Zs::StrongRef<Zs::Scene::GroupNode> group;
    Zs::StrongRef<TransparentBodiesAdorner> transparency;
    Zs::Cleanup resultTypeEvents;
};

} // namespace Za

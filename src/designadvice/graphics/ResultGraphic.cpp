/*
 * Looks after what a result graphic has registered elsewhere: its geometry nodes, its subscription
 * to the result type and the adorner for the analysed bodies. The constructor adds the adorner, a
 * derived class starts the subscription and adds the nodes, and setMesh then fills them one by
 * one. onPreDelete takes all of it down again.
 */
#include "ResultGraphic.h"

namespace Za {

using namespace Zs::Scene;

ResultGraphic::ResultGraphic(const WbGeMatrix3d& transform, Zs::StrongRef<SceneResultType> resultType, NodePaths bodies)
    : transform(transform), resultType(std::move(resultType))
{
    if (auto* adorners = Zu::AdornerMgr::getSessionAdornerManager()) {
        transparency = TransparentBodiesAdorner::make(std::move(bodies), /*clientTypeMode=*/false,
                                                      TransparentBodiesAdorner::defaultOpacity());
        adorners->add(transparency);
    }
}

void ResultGraphic::followResultType()
{
    if (!resultType)
        return;
    resultType->activate();
    resultTypeEvents = resultType->subscription(this);
}

void ResultGraphic::addGeometryNodes(NodeChange& change, std::size_t count)
{
    geometryNodes.reserve(count);
    // A node's number is its place in this order, and setMesh expects that number, so the nodes
    // have to be added before a mesh is set.
    for (std::size_t i = 0; i < count; ++i)
        change.addChild(geometryNodes.emplace_back(NodeChange().createGeometryNode(this)).get());
}

void ResultGraphic::setMesh(std::size_t node, const GfxData& data) const
{
    auto vertices = createVBCreator();
    vertices.setPositions(data.positions);
    vertices.setNormals(data.normals);
    vertices.setTexCoord1D(data.values);
    auto indices = createIBCreator();
    indices.setIndices(data.indices);

    NodeChange change(geometryNodes[node].get());
    change.geometry(
        Devices::ISimpleMesh::makeWithBufferCreator(PrimitiveType::TriangleList, vertices, indices, data.box),
        LevelOfDetail::All);
    change.modelBox(data.box);
}

void ResultGraphic::invalidate(Zs::DataChange::EChangeType changes) const
{
    if (group)
        NodeChange(group.get()).invalidate(changes);
}

void ResultGraphic::releaseScene()
{
    // The member is emptied before the first source is cleared, so anything called back meanwhile
    // finds no nodes.
    for (const auto& node : std::exchange(geometryNodes, {}))
        NodeChange(node.get()).clearSource();
    INodeSource::releaseScene();
}

void ResultGraphic::onPreDelete()
{
    // Events are cut off before the scene goes, so no change of the result type reaches a graphic
    // that is half taken down.
    resultTypeEvents.reset();
    disconnectScene();
    if (auto* adorners = Zu::AdornerMgr::getSessionAdornerManager())
        adorners->remove(transparency.get());
    transparency.reset();
    RefCounted::onPreDelete();
}

} // namespace Za

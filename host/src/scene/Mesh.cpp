#include <Zs/Mesh.h>

#include <Zs/ResultAttributeData.h>

namespace Zs::Scene {

Devices::ISimpleMesh Devices::ISimpleMesh::makeWithBufferCreator(PrimitiveType type,
                                                                 const VertexBufferCreator& vertices,
                                                                 const IndexBufferCreator& indices, const BBox& box)
{
    const std::size_t numbers = vertices.positions.size();
    if (numbers % 3 != 0 || vertices.normals.size() != numbers || indices.indices.size() % 3 != 0 ||
        (!vertices.texCoords.empty() && vertices.texCoords.size() != numbers / 3))
        fail("the buffers of a mesh do not agree in size");
    return {type, vertices, indices, box};
}

void NodeChange::geometry(const Devices::ISimpleMesh& mesh, LevelOfDetail levelOfDetail)
{
    auto* geometryNode = query<GeometryNode>(&target());
    if (!geometryNode)
        fail("only a geometry node has a mesh");
    if (geometryNode->name.empty())
        geometryNode->name = L"Mesh";
    if (!geometryNode->mesh)
        geometryNode->mesh = std::make_unique<StoredMesh>();
    StoredMesh& stored = *geometryNode->mesh;
    const auto copy = [](auto from, auto& to) { to.assign(from.begin(), from.end()); };
    copy(mesh.vertexBuffer.positions, stored.positions);
    copy(mesh.vertexBuffer.normals, stored.normals);
    copy(mesh.vertexBuffer.texCoords, stored.texCoords);
    copy(mesh.indexBuffer.indices, stored.indices);
    stored.box = mesh.box;
    stored.levelOfDetail = levelOfDetail;
    ++stored.uploads;
}

void NodeChange::resultAttribute(const ResultAttributeData& result)
{
    attributes().result = std::make_shared<ResultAttributeData>(result);
}

} // namespace Zs::Scene

#include <Zs/Mesh.h>

#include <Zs/ResultAttributeData.h>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace Zs::Scene {

namespace {

/// Copies a slice on each thread, so that the mesh of a large grid is copied at the speed of memory. A list of one
/// slice or less is copied on the calling thread alone, which spares a small mesh the loop's overhead.
template <class T>
void copyInto(std::span<const T> from, StoredList<T>& to)
{
    if (from.size() > to.capacity())
        to = StoredList<T>(); // none of it could be kept: give it back before the new storage is taken
    to.resize(from.size());
    constexpr std::size_t slice = (64 << 10) / sizeof(T);
    if (from.size() <= slice) {
        std::ranges::copy(from, to.begin());
        return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, from.size(), slice), [&](const auto& range) {
        std::copy(from.begin() + range.begin(), from.begin() + range.end(), to.begin() + range.begin());
    });
}

} // namespace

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
    StoredMesh& stored = geometryNode->mesh ? *geometryNode->mesh : geometryNode->mesh.emplace();
    copyInto(mesh.vertexBuffer.positions, stored.positions);
    copyInto(mesh.vertexBuffer.normals, stored.normals);
    copyInto(mesh.vertexBuffer.texCoords, stored.texCoords);
    copyInto(mesh.indexBuffer.indices, stored.indices);
    stored.box = mesh.box;
    stored.levelOfDetail = levelOfDetail;
    ++stored.uploads;
}

void NodeChange::resultAttribute(const ResultAttributeData& result)
{
    attributes().result = std::make_shared<ResultAttributeData>(result);
}

} // namespace Zs::Scene

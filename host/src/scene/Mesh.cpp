#include <Zs/Mesh.h>

#include <Zs/ResultAttributeData.h>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Zs::Scene {

namespace {

/// Copies with stores that go past the caches, where the processor has them: a large mesh outgrows the caches and is
/// not read again soon, so a cached store would only read each line of the copy first, for nothing. `to` starts on a
/// 16-byte boundary.
void copyPastTheCaches(std::span<const std::byte> from, std::byte* to)
{
    std::size_t done = 0;
#if defined(__SSE2__)
    for (; done + sizeof(__m128i) <= from.size(); done += sizeof(__m128i)) {
        const __m128i numbers = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from.data() + done));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + done), numbers);
    }
    _mm_sfence(); // such stores are weakly ordered: they must land before the loop tells the caller that it is done
#endif
    std::memcpy(to + done, from.data() + done, from.size() - done);
}

/// Copies a large list a slice on each thread, so that the mesh of a large grid is copied at the speed of memory. A
/// list of less than 1 MiB is copied on the calling thread with ordinary stores: it may well stay in the caches, and
/// meshes are often given from several threads at once.
template <class T>
void copyInto(std::span<const T> from, StoredList<T>& to)
{
    if (from.size() > to.capacity())
        to = StoredList<T>(); // none of it could be kept: give it back before the new storage is taken
    to.resize(from.size());
    if (from.size_bytes() < (1 << 20)) {
        std::ranges::copy(from, to.begin());
        return;
    }
    // 64 KiB, so each slice of the storage starts on a 16-byte boundary
    constexpr std::size_t slice = (64 << 10) / sizeof(T);
    const std::size_t slices = (from.size() + slice - 1) / slice;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, slices), [&](const auto& range) {
        const std::size_t begin = range.begin() * slice, end = std::min(from.size(), range.end() * slice);
        copyPastTheCaches(std::as_bytes(from.subspan(begin, end - begin)),
                          reinterpret_cast<std::byte*>(to.data() + begin));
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

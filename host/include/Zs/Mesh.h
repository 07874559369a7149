#pragma once

#include <WbGe/Geometry.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// Triangles for a geometry node. The creators only point at the caller's data; `NodeChange::geometry` copies it into
/// the storage that the node already has, a large list over all threads.
namespace Zs::Scene {

enum class PrimitiveType { TriangleList = 4 };
enum class LevelOfDetail { All = 15 };

struct VertexBufferCreator {
    /// Three numbers for each vertex.
    void setPositions(std::span<const float> data) { positions = data; }
    void setNormals(std::span<const float> data) { normals = data; }
    /// One number for each vertex, or none at all.
    void setTexCoord1D(std::span<const float> data) { texCoords = data; }

    std::span<const float> positions;
    std::span<const float> normals;
    std::span<const float> texCoords;
};

struct IndexBufferCreator {
    void setIndices(std::span<const std::uint32_t> data) { indices = data; }

    std::span<const std::uint32_t> indices;
};

inline VertexBufferCreator createVBCreator()
{
    return {};
}

inline IndexBufferCreator createIBCreator()
{
    return {};
}

namespace Devices {

struct ISimpleMesh {
    /// Buffers whose sizes do not agree are fatal.
    static ISimpleMesh makeWithBufferCreator(PrimitiveType type, const VertexBufferCreator& vertices,
                                             const IndexBufferCreator& indices, const BBox& box);

    PrimitiveType type;
    VertexBufferCreator vertexBuffer;
    IndexBufferCreator indexBuffer;
    BBox box;
};

} // namespace Devices

/// Leaves the entries that a vector grows by unset, where the standard allocator would zero them. A node's copy is
/// overwritten whole, so its new pages are first touched by the threads that copy into them.
template <class T>
struct UnsetEntries : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetEntries<U>;
    };

    template <class U>
    void construct(U* entry) noexcept
    {
        ::new (static_cast<void*>(entry)) U;
    }
};

template <class T>
using StoredList = std::vector<T, UnsetEntries<T>>;

/// A geometry node's copy of its mesh.
struct StoredMesh {
    std::size_t triangleCount() const { return indices.size() / 3; }

    StoredList<float> positions;
    StoredList<float> normals;
    StoredList<float> texCoords;
    StoredList<std::uint32_t> indices;
    BBox box;
    LevelOfDetail levelOfDetail = LevelOfDetail::All;
    /// How many times the node has been given a mesh.
    int uploads = 0;
};

} // namespace Zs::Scene

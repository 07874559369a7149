/*
 * Feeds one geometry node meshes of very different sizes and checks that its stored lists equal
 * the source each time. Where the old storage was large enough, the positions must also stay at
 * the same address, so updates do not allocate anew.
 */
#include "AddInTest.h"

#include <Zs/Mesh.h>
#include <Zs/Scene.h>

#include <numeric>

namespace {

using namespace Zs::Scene;

/// A mesh of `vertices` vertices, whose numbers differ, place by place, from those of a mesh of another size.
struct SourceMesh {
    explicit SourceMesh(std::size_t vertices)
        : positions(3 * vertices), normals(3 * vertices), values(vertices), indices(3 * vertices)
    {
        // Since the size sets the start, numbers left over from an earlier mesh cannot pass for
        // the new ones: with 5 vertices the positions run from 5 to 19. The largest, 4'000'011, is
        // below 2^24, so a float still counts exactly in steps of one.
        const auto start = float(vertices);
        std::iota(positions.begin(), positions.end(), start);
        std::iota(normals.begin(), normals.end(), -start);
        std::iota(values.begin(), values.end(), start / 2);
        std::iota(indices.begin(), indices.end(), std::uint32_t(vertices));
    }

    Devices::ISimpleMesh mesh() const
    {
        auto vertexBuffer = createVBCreator();
        vertexBuffer.setPositions(positions);
        vertexBuffer.setNormals(normals);
        vertexBuffer.setTexCoord1D(values);
        auto indexBuffer = createIBCreator();
        indexBuffer.setIndices(indices);
        return Devices::ISimpleMesh::makeWithBufferCreator(PrimitiveType::TriangleList, vertexBuffer, indexBuffer, {});
    }

    std::vector<float> positions, normals, values;
    std::vector<std::uint32_t> indices;
};

TEST(Mesh, ANodeCopiesEachMeshWholeAndKeepsTheStorageThatFitsIt)
{
    // Lists copied in slices with a remainder, then on one thread, then tiny, then larger than any before.
    const auto node = NodeChange().createGeometryNode(nullptr);
    for (const std::size_t vertices : {300'001, 70'000, 5, 1'000'003}) {
        SCOPED_TRACE(vertices);
        const SourceMesh source(vertices);
        // Must be read before the update. It stays null for the first mesh, which finds no
        // storage, and whenever the present capacity is too small, as growing has to move the
        // list.
        const float* kept = node->mesh && node->mesh->positions.capacity() >= source.positions.size()
                                ? node->mesh->positions.data()
                                : nullptr;

        NodeChange(node.get()).geometry(source.mesh(), LevelOfDetail::All);
        const StoredMesh& stored = *node->mesh;
        EXPECT_TRUE(std::ranges::equal(stored.positions, source.positions));
        EXPECT_TRUE(std::ranges::equal(stored.normals, source.normals));
        EXPECT_TRUE(std::ranges::equal(stored.texCoords, source.values));
        EXPECT_TRUE(std::ranges::equal(stored.indices, source.indices));
        if (kept) {
            EXPECT_EQ(stored.positions.data(), kept);
        }
    }
}

} // namespace

#pragma once

#include "GfxData.h"
#include "ParallelLoops.h"

#include <Trelium/VoxelMesh.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

/// A set of voxels is drawn as those of their faces that no other voxel of the set covers. One parallel pass finds each
/// voxel's mask and counts the quads of each chunk of voxels, a prefix sum over the chunks gives each chunk its first
/// quad, and a second parallel pass gives each voxel its offset and fills its slice of the lists. So the passes need no
/// lock, and give the same on any number of threads. What they do for each voxel is inline.
namespace Za {

constexpr float centimetresPerMetre = 100;

constexpr int facesPerVoxel = 6;
constexpr int maskCount = 1 << facesPerVoxel;
constexpr std::size_t cornersPerQuad = 4;

/// By mask, the number of exposed faces.
constexpr auto voxelFaceCounts = [] {
    std::array<std::uint8_t, maskCount> counts{};
    for (unsigned mask = 0; mask < maskCount; ++mask)
        counts[mask] = facesPerVoxel - std::popcount(mask);
    return counts;
}();

/// By mask, the exposed faces in ascending order.
constexpr auto voxelFaceLists = [] {
    constexpr std::uint8_t noFace = 255;
    std::array<std::array<std::uint8_t, facesPerVoxel>, maskCount> lists{};
    for (unsigned mask = 0; mask < maskCount; ++mask) {
        lists[mask].fill(noFace);
        for (std::uint8_t face = 0, listed = 0; face < facesPerVoxel; ++face) {
            if ((mask >> face & 1) == 0)
                lists[mask][listed++] = face;
        }
    }
    return lists;
}();

/// In cells from the voxel's minimum corner, anticlockwise as seen from outside.
constexpr std::uint8_t voxelFaceCorners[facesPerVoxel][cornersPerQuad][3] = {
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, // -x
    {{1, 1, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}}, // +x
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, // -y
    {{1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}}, // +y
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, // -z
    {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}}, // +z
};

constexpr float voxelFaceNormals[facesPerVoxel][3] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                                      {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};

/// By face, the normals of a quad's four corners, so that a quad's normals are copied as one block.
constexpr auto voxelQuadNormals = [] {
    std::array<std::array<float, 3 * cornersPerQuad>, facesPerVoxel> normals{};
    for (int face = 0; face < facesPerVoxel; ++face) {
        for (std::size_t number = 0; number < normals[face].size(); ++number)
            normals[face][number] = voxelFaceNormals[face][number % 3];
    }
    return normals;
}();

/// The corners of a quad's two triangles.
constexpr std::array<std::uint8_t, 6> voxelQuadIndices{0, 1, 2, 0, 2, 3};

/// Where a mesh's cells lie, in centimetres.
struct VoxelGrid {
    explicit VoxelGrid(const Trelium::VoxelMesh& mesh);

    std::array<float, 3> origin;
    std::array<float, 3> cellSize;
    Zs::BBox box;
};

inline bool isSolidVoxel(const Trelium::VoxelMesh& mesh, std::uint32_t index)
{
    return mesh.isSurfaceCell(index) || mesh.isInteriorCell(index);
}

inline bool isSolidVoxel(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell)
{
    return isSolidVoxel(mesh, mesh.index(cell));
}

/// Whether a value lies from `lower` to `upper`, both included, or, `inverted`, outside what lies between them. The
/// comparisons are joined without a branch, since whether a cell is in the band is hard to predict.
template <bool inverted>
struct InBand {
    bool operator()(float value) const
    {
        return inverted ? (value >= lower) | (value <= upper) : (lower <= value) & (value <= upper);
    }

    float lower;
    float upper;
};

/// Calls `use(inBand)` with the test of the band from `lower` to `upper`. When `upper` is not the greater, what lies
/// between them is left out instead. Which of the two it is, is decided here once, and not for each value.
template <class Use>
decltype(auto) withBandTest(float lower, float upper, const Use& use)
{
    if (upper > lower)
        return use(InBand<false>{lower, upper});
    return use(InBand<true>{lower, upper});
}

inline bool isValueInBand(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell, float lower, float upper)
{
    return withBandTest(lower, upper, [value = mesh.value(cell)](const auto& inBand) { return inBand(value); });
}

/// The size of a grid, and how far apart the indices of neighbouring cells lie. A loop that holds a copy keeps them in
/// registers, where it would read the mesh's own fields again after each number that it stores.
struct GridSteps {
    explicit GridSteps(const Trelium::VoxelMesh& mesh)
        : cells{mesh.cellsX(), mesh.cellsY(), mesh.cellsZ()}, alongX(mesh.cellsY() * mesh.cellsZ()),
          alongY(mesh.cellsZ())
    {}

    std::array<std::uint32_t, 3> cells;
    std::uint32_t alongX;
    std::uint32_t alongY;
};

/// The faces of the cell at `cell`, of index `index`, whose neighbour `covers`, asked by the neighbour's index. A
/// neighbour outside the grid covers nothing; the cell itself is asked in its place, so that every neighbour is asked
/// and no branch depends on the answers.
template <class Test>
FaceMask coveredFaces(const GridSteps& grid, Trelium::MeshCoord cell, std::uint32_t index, const Test& covers)
{
    const auto [x, y, z] = cell;
    const bool lowX = x > 0, highX = x + 1 < grid.cells[0], lowY = y > 0, highY = y + 1 < grid.cells[1], lowZ = z > 0,
               highZ = z + 1 < grid.cells[2];
    const auto step = [](bool inside, std::uint32_t stride) { return inside ? stride : 0; };
    return FaceMask((lowX & covers(index - step(lowX, grid.alongX))) << 0 |
                    (highX & covers(index + step(highX, grid.alongX))) << 1 |
                    (lowY & covers(index - step(lowY, grid.alongY))) << 2 |
                    (highY & covers(index + step(highY, grid.alongY))) << 3 |
                    (lowZ & covers(index - step(lowZ, 1))) << 4 | (highZ & covers(index + step(highZ, 1))) << 5);
}

/// The mask of a cell in the set of those that pass `isMember`, asked by index.
template <class Test>
FaceMask maskInSet(const GridSteps& grid, Trelium::MeshCoord cell, std::uint32_t index, const Test& isMember)
{
    return isMember(index) ? coveredFaces(grid, cell, index, isMember) : FaceMask::AllCovered;
}

enum class VertexValues { None, Thickness };

void resizeQuadBuffers(std::size_t quadCount, VertexValues values, GfxData& data);

/// Draws `count` voxels in two parallel passes over chunks of `chunkSize` voxels. `forEachVoxel(begin, end, visit)`
/// calls `visit(voxel, cell)` for the entries from `begin` to `end` in order; `maskOf(voxel, cell)` gives a voxel's
/// mask in the first pass, and `addQuads(voxel, mask, firstQuad, cell)` writes the quads of a voxel with an exposed
/// face in the second. The first pass also counts each chunk's quads, so the second can give each voxel its offset as
/// it goes. Until then a voxel's offset is free: `maskOf` may keep a number there for `addQuads`.
template <class Walk, class MaskOf, class AddQuads>
void extractVoxelQuads(std::size_t count, std::size_t chunkSize, VertexValues values, const Walk& forEachVoxel,
                       const MaskOf& maskOf, const AddQuads& addQuads, GfxData& data)
{
    data.masks.resizeForOverwrite(count);
    data.quadOffsets.resizeForOverwrite(count + 1);
    const auto maskChunk = [&](std::size_t begin, std::size_t end) {
        // The chunk's own copy, whose captures stay in registers whatever a voxel stores.
        const MaskOf chunkMaskOf = maskOf;
        std::size_t quads = 0;
        forEachVoxel(begin, end, [&](std::size_t voxel, Trelium::MeshCoord cell) {
            const FaceMask mask = chunkMaskOf(voxel, cell);
            data.masks[voxel] = mask;
            quads += voxelFaceCounts[std::size_t(mask)];
        });
        return quads;
    };
    const auto fillChunk = [&](std::size_t begin, std::size_t end, std::size_t firstQuad) {
        auto quad = std::uint32_t(firstQuad);
        // The cell is taken by reference, to be read only for a voxel with quads. Its offset is stored last, since that
        // store might alias a list of cells and would have every voxel's cell loaded before it.
        forEachVoxel(begin, end, [&](std::size_t voxel, const Trelium::MeshCoord& cell) {
            const FaceMask mask = data.masks[voxel];
            if (mask != FaceMask::AllCovered)
                addQuads(voxel, mask, quad, cell);
            data.quadOffsets[voxel] = quad;
            quad += voxelFaceCounts[std::size_t(mask)];
        });
    };
    const std::size_t quads = fillInSlices(
        count, chunkSize, maskChunk, [&](std::size_t total) { resizeQuadBuffers(total, values, data); }, fillChunk);
    data.quadOffsets[count] = std::uint32_t(quads);
}

/// Writes the positions, normals and indices of the exposed faces of the voxel at `cell`, from quad `firstQuad` on.
inline void addVoxelFaceQuads(const VoxelGrid& grid, FaceMask voxelMask, std::size_t firstQuad, Trelium::MeshCoord cell,
                              GfxData& data)
{
    const auto sides = [&](int axis, std::uint32_t at) {
        return std::array{grid.origin[axis] + float(at) * grid.cellSize[axis],
                          grid.origin[axis] + float(at + 1) * grid.cellSize[axis]};
    };
    const std::array planes{sides(0, cell.X), sides(1, cell.Y), sides(2, cell.Z)};

    const auto mask = std::size_t(voxelMask);
    auto vertex = std::uint32_t(firstQuad * cornersPerQuad);
    float* position = data.positions.data() + 3 * std::size_t(vertex);
    float* normal = data.normals.data() + 3 * std::size_t(vertex);
    std::uint32_t* index = data.indices.data() + firstQuad * voxelQuadIndices.size();

    for (int listed = 0; listed < voxelFaceCounts[mask]; ++listed, vertex += cornersPerQuad) {
        const std::uint8_t face = voxelFaceLists[mask][listed];
#pragma GCC unroll 4
        for (const auto& [x, y, z] : voxelFaceCorners[face]) {
            *position++ = planes[0][x];
            *position++ = planes[1][y];
            *position++ = planes[2][z];
        }
        // Of a constant size, so the compiler writes it as a few vector moves.
        std::memcpy(normal, voxelQuadNormals[face].data(), sizeof(voxelQuadNormals[face]));
        normal += voxelQuadNormals[face].size();
#pragma GCC unroll 6
        for (const std::uint8_t corner : voxelQuadIndices)
            *index++ = vertex + corner;
    }
}

} // namespace Za

#pragma once

#include "GfxData.h"

#include <Trelium/VoxelMesh.h>

#include <array>
#include <bit>

/// A set of voxels is drawn as those of their faces that no other voxel of the set covers. One pass finds each voxel's
/// mask, a prefix sum gives it a slice of the lists, and a second pass fills the slices; so the passes need no lock,
/// and give the same on any number of threads. What they do for each voxel is inline.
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

/// The corners of a quad's two triangles.
constexpr std::array<std::uint8_t, 6> voxelQuadIndices{0, 1, 2, 0, 2, 3};

/// Where a mesh's cells lie, in centimetres.
struct VoxelGrid {
    explicit VoxelGrid(const Trelium::VoxelMesh& mesh);

    std::array<float, 3> origin;
    std::array<float, 3> cellSize;
    Zs::BBox box;
};

inline bool isSolidVoxel(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell)
{
    return mesh.isSurfaceCell(cell) || mesh.isInteriorCell(cell);
}

/// From `lower` to `upper`, both included. When `upper` is not the greater, what lies between them is left out instead.
inline bool isValueInBand(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell, float lower, float upper)
{
    const float value = mesh.value(cell);
    return upper > lower ? lower <= value && value <= upper : value >= lower || value <= upper;
}

/// The faces of a cell whose neighbour `covers`. A neighbour outside the grid is not asked, and covers nothing.
template <class Test>
FaceMask coveredFaces(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell, const Test& covers)
{
    const auto [x, y, z] = cell;
    return FaceMask((x > 0 && covers({x - 1, y, z})) << 0 | (x + 1 < mesh.cellsX() && covers({x + 1, y, z})) << 1 |
                    (y > 0 && covers({x, y - 1, z})) << 2 | (y + 1 < mesh.cellsY() && covers({x, y + 1, z})) << 3 |
                    (z > 0 && covers({x, y, z - 1})) << 4 | (z + 1 < mesh.cellsZ() && covers({x, y, z + 1})) << 5);
}

/// The mask of a cell in the set of those that pass `isMember`.
template <class Test>
FaceMask maskInSet(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell, const Test& isMember)
{
    return isMember(cell) ? coveredFaces(mesh, cell, isMember) : FaceMask::AllCovered;
}

/// Answers whether any face is exposed.
bool computeQuadOffsets(const ScratchList<FaceMask>& masks, ScratchList<std::uint32_t>& quadOffsets);

enum class VertexValues { None, Thickness };

void resizeQuadBuffers(std::size_t quadCount, VertexValues values, GfxData& data);

/// The step between the passes: from the masks to lists of the right size. Answers whether there is a quad to write.
bool prepareQuads(VertexValues values, GfxData& data);

/// Writes the positions, normals and indices of the voxel that has entry `voxel` in the masks and offsets.
inline void addVoxelFaceQuads(const VoxelGrid& grid, std::size_t voxel, Trelium::MeshCoord cell, GfxData& data)
{
    const auto sides = [&](int axis, std::uint32_t at) {
        return std::array{grid.origin[axis] + float(at) * grid.cellSize[axis],
                          grid.origin[axis] + float(at + 1) * grid.cellSize[axis]};
    };
    const std::array planes{sides(0, cell.X), sides(1, cell.Y), sides(2, cell.Z)};

    const auto mask = std::size_t(data.masks[voxel]);
    const std::size_t firstQuad = data.quadOffsets[voxel];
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
            normal = std::ranges::copy(voxelFaceNormals[face], normal).out;
        }
#pragma GCC unroll 6
        for (const std::uint8_t corner : voxelQuadIndices)
            *index++ = vertex + corner;
    }
}

} // namespace Za

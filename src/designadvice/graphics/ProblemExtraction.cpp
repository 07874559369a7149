/*
 * Turns the voxels or the triangles of one problem group into vertices, indices and a box. For
 * voxels, a mask of undrawn faces is worked out for each one and quads are written for the faces
 * that remain; triangles are copied corner by corner. An element's index counts voxels in the one
 * case and triangles in the other, so the caller has to pick the function that fits the group.
 */
#include "Extraction.h"

#include "VoxelFaces.h"

#include <numeric>

namespace Za {

using Trelium::MeshCoord;
using Trelium::MouldResultsExt;

void extractVoxelsGfxData(const MouldResultsExt& results, const MouldResultsExt::EntityGroup& group,
                          const std::optional<Band>& filter, GfxData& data)
{
    // A region's voxels lie scattered over the grid, and regions are drawn in parallel too.
    constexpr std::size_t voxelsPerChunk = 1 << 10;
    // The group has to come with a voxel mesh.
    const Trelium::VoxelMesh& mesh = *group.voxelMesh;
    const VoxelGrid grid(mesh);
    // Two numberings meet here: voxel is the place in the group's list, by which masks and quads
    // are kept, while the element's index is the place in the grid, by which values and problems
    // are looked up.
    const auto regionVoxels = [&](std::size_t begin, std::size_t end, const auto& visit) {
        for (std::size_t voxel = begin; voxel != end; ++voxel)
            visit(voxel, mesh.coordinate(group.elements[voxel].index));
    };
    const auto cellOf = [&](std::size_t voxel) { return mesh.coordinate(group.elements[voxel].index); };
    const auto hasProblem = [&results, type = group.problemType](std::uint32_t index) {
        return results.isVoxelWithProblem(index, type);
    };
    const auto addQuads = [&](std::size_t, FaceMask mask, std::size_t firstQuad, MeshCoord cell) {
        addVoxelFaceQuads(grid, mask, firstQuad, cell, data);
    };
    // Generic in the mask function, so the choice between filtered and unfiltered is made once,
    // outside the loop over the voxels.
    const auto extract = [&](const auto& maskOfCell) {
        const auto maskOf = [&group, maskOfCell](std::size_t voxel, MeshCoord cell) {
            return maskOfCell(group.elements[voxel].index, cell);
        };
        extractVoxelQuads(group.elements.size(), voxelsPerChunk, VertexValues::None,
                          maskEachVoxel(regionVoxels, maskOf, data), fillListedVoxels(cellOf, addQuads, data), data);
    };

    data.box = grid.box;
    if (filter) {
        withBandTest(filter->lower, filter->upper, [&](const auto& inBand) {
            // A voxel has to pass both tests. With limits of 0.001 and 0.002, one of 0.0015 with
            // this problem passes, and one of 0.003 does not.
            const auto isShown = [&mesh, hasProblem, inBand](std::uint32_t index) {
                return hasProblem(index) && inBand(mesh.value(index));
            };
            // This grid is a GridSteps held by value and hides the VoxelGrid of the same name
            // outside.
            extract([isShown, grid = GridSteps(mesh)](std::uint32_t index, MeshCoord cell) {
                return maskInSet(grid, cell, index, isShown);
            });
        });
    } else {
        extract([hasProblem, grid = GridSteps(mesh)](std::uint32_t index, MeshCoord cell) {
            return coveredFaces(grid, cell, index, hasProblem);
        });
    }
}

void extractTrianglesGfxData(const MouldResultsExt& results, const MouldResultsExt::EntityGroup& group, GfxData& data)
{
    // Corners are not shared between triangles: two triangles make 6 vertices, so 18 floats each
    // for positions and normals, and 6 indices.
    const std::size_t vertices = 3 * group.elements.size();
    data.positions.resizeForOverwrite(3 * vertices);
    data.normals.resizeForOverwrite(3 * vertices);
    data.values.resizeForOverwrite(0);
    data.indices.resizeForOverwrite(vertices);
    data.indexedQuads = 0; // a triangle's indices are not a quad's

    // The cursor is taken by reference and moves on by three floats with each call. Positions are
    // scaled to centimetres; normals are directions and keep a factor of 1.
    const auto append = [](float*& out, const Trelium::Vertex& vertex, double factor) {
        for (const double coordinate : {vertex.X, vertex.Y, vertex.Z})
            *out++ = float(coordinate * factor);
    };
    float* position = data.positions.data();
    float* normal = data.normals.data();
    for (const auto& element : group.elements) {
        const Trelium::Triangle& triangle = results.getTriangle(element.index);
        for (const Trelium::Vertex& corner : {triangle.pt1(), triangle.pt2(), triangle.pt3()})
            append(position, corner, centimetresPerMetre);
        for (std::size_t corner = 0; corner < 3; ++corner)
            append(normal, triangle.getNormal(corner), 1);
    }
    std::iota(data.indices.data(), data.indices.data() + vertices, 0U);
    data.box = boxAround(data.positions);
}

Zs::BBox boxAround(std::span<const float> positions)
{
    if (positions.size() < 3)
        return {};
    // Both corners start at the first vertex, since starting at zero would stretch the box to the
    // origin. Vertices (2, 3, 4) and (5, 1, 6) give a box from (2, 1, 4) to (5, 3, 6).
    std::array low{positions[0], positions[1], positions[2]};
    std::array high = low;
    for (; positions.size() >= 3; positions = positions.subspan(3)) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], positions[axis]);
            high[axis] = std::max(high[axis], positions[axis]);
        }
    }
    return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
}

} // namespace Za

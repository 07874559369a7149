#include "Extraction.h"

#include "ParallelLoops.h"
#include "VoxelFaces.h"

namespace Za {

using Trelium::MeshCoord;
using Trelium::VoxelMesh;

namespace {

/// Draws the cells that pass `isMember`, out of the `count` that `forEachVoxel` visits in parallel.
template <class Loop, class Test>
void extractThickness(const VoxelMesh& mesh, std::size_t count, const Loop& forEachVoxel, const Test& isMember,
                      GfxData& data)
{
    const VoxelGrid grid(mesh);
    data.box = grid.box;
    data.masks.resizeForOverwrite(count);
    forEachVoxel([&](std::size_t voxel, MeshCoord cell) { data.masks[voxel] = maskInSet(mesh, cell, isMember); });

    if (!prepareQuads(VertexValues::Thickness, data))
        return;
    forEachVoxel([&](std::size_t voxel, MeshCoord cell) {
        if (data.masks[voxel] == FaceMask::AllCovered)
            return;
        addVoxelFaceQuads(grid, voxel, cell, data);
        std::fill(data.values.data() + cornersPerQuad * data.quadOffsets[voxel],
                  data.values.data() + cornersPerQuad * data.quadOffsets[voxel + 1], mesh.value(cell));
    });
}

std::vector<MeshCoord> listFilledCells(const VoxelMesh& mesh)
{
    std::vector<MeshCoord> cells;
    cells.reserve(mesh.surfaceCellCount() + mesh.interiorCellCount());
    for (std::uint32_t x = 0; x < mesh.cellsX(); ++x) {
        for (std::uint32_t y = 0; y < mesh.cellsY(); ++y) {
            for (std::uint32_t z = 0; z < mesh.cellsZ(); ++z) {
                if (isSolidVoxel(mesh, {x, y, z}))
                    cells.push_back({x, y, z});
            }
        }
    }
    return cells;
}

} // namespace

void extractSurfaceGfxData(const VoxelMesh& mesh, GfxData& data)
{
    constexpr std::size_t grain = 16;
    const auto wholeGrid = [&](const auto& visit) { forEachCell(mesh, grain, visit); };
    const auto isFilled = [&](MeshCoord cell) { return isSolidVoxel(mesh, cell); };
    extractThickness(mesh, mesh.cellCount(), wholeGrid, isFilled, data);
}

void extractCappingSurfaceGfxData(const VoxelMesh& mesh, Band band, std::vector<MeshCoord>& filledCells, GfxData& data)
{
    if (filledCells.empty())
        filledCells = listFilledCells(mesh);

    constexpr std::size_t grain = 4096;
    const auto listedCells = [&](const auto& visit) {
        forEachIndex(filledCells.size(), grain, [&](std::size_t voxel) { visit(voxel, filledCells[voxel]); });
    };
    // Neighbours too are tested by their value alone; an empty cell's lies in no band.
    const auto isInBand = [&mesh, band](MeshCoord cell) { return isValueInBand(mesh, cell, band.lower, band.upper); };
    extractThickness(mesh, filledCells.size(), listedCells, isInBand, data);
}

} // namespace Za

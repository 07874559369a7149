#include "Extraction.h"

#include "VoxelFaces.h"

namespace Za {

using Trelium::MeshCoord;
using Trelium::VoxelMesh;

namespace {

/// Enough for a chunk to be worth handing to a thread, and few enough for a grid's chunks to spread evenly over them.
constexpr std::size_t gridCellsPerChunk = 1 << 14;
/// Filled cells have more faces to write than the cells of a grid on average.
constexpr std::size_t listedCellsPerChunk = 1 << 12;

/// Gives `visit` the index and coordinate of each cell of the grid from index `begin` to `end`.
template <class Visit>
void visitCells(const VoxelMesh& mesh, std::size_t begin, std::size_t end, const Visit& visit)
{
    MeshCoord cell = mesh.coordinate(std::uint32_t(begin));
    for (std::size_t index = begin; index != end;) {
        const std::size_t columnEnd = std::min(end, index + (mesh.cellsZ() - cell.Z));
        for (; index != columnEnd; ++index, ++cell.Z)
            visit(index, cell);
        cell.Z = 0;
        if (++cell.Y == mesh.cellsY()) {
            cell.Y = 0;
            ++cell.X;
        }
    }
}

/// Draws the cells that pass `isMember`, out of the `count` that `forEachVoxel` walks.
template <class Walk, class Test>
void extractThickness(const VoxelMesh& mesh, std::size_t count, std::size_t chunkSize, const Walk& forEachVoxel,
                      const Test& isMember, GfxData& data)
{
    const VoxelGrid grid(mesh);
    data.box = grid.box;
    extractVoxelQuads(
        count, chunkSize, VertexValues::Thickness, forEachVoxel,
        [&](MeshCoord cell) { return maskInSet(mesh, cell, isMember); },
        [&](FaceMask mask, std::size_t firstQuad, MeshCoord cell) {
            addVoxelFaceQuads(grid, mask, firstQuad, cell, data);
            std::fill_n(data.values.data() + cornersPerQuad * firstQuad,
                        cornersPerQuad * voxelFaceCounts[std::size_t(mask)], mesh.value(cell));
        },
        data);
}

/// In the order of their indices.
void listFilledCells(const VoxelMesh& mesh, ScratchList<MeshCoord>& cells)
{
    const auto filledIn = [&](std::size_t begin, std::size_t end) {
        std::size_t filled = 0;
        visitCells(mesh, begin, end, [&](std::size_t, MeshCoord cell) { filled += isSolidVoxel(mesh, cell) ? 1 : 0; });
        return filled;
    };
    const auto listFrom = [&](std::size_t begin, std::size_t end, std::size_t first) {
        MeshCoord* listed = cells.data() + first;
        visitCells(mesh, begin, end, [&](std::size_t, MeshCoord cell) {
            if (isSolidVoxel(mesh, cell))
                *listed++ = cell;
        });
    };
    fillInSlices(
        mesh.cellCount(), gridCellsPerChunk, filledIn, [&](std::size_t total) { cells.resizeForOverwrite(total); },
        listFrom);
}

} // namespace

void extractSurfaceGfxData(const VoxelMesh& mesh, GfxData& data)
{
    const auto wholeGrid = [&](std::size_t begin, std::size_t end, const auto& visit) {
        visitCells(mesh, begin, end, visit);
    };
    const auto isFilled = [&](MeshCoord cell) { return isSolidVoxel(mesh, cell); };
    extractThickness(mesh, mesh.cellCount(), gridCellsPerChunk, wholeGrid, isFilled, data);
}

void extractCappingSurfaceGfxData(const VoxelMesh& mesh, Band band, ScratchList<MeshCoord>& filledCells, GfxData& data)
{
    if (filledCells.empty())
        listFilledCells(mesh, filledCells);

    const auto listedCells = [&](std::size_t begin, std::size_t end, const auto& visit) {
        for (std::size_t voxel = begin; voxel != end; ++voxel)
            visit(voxel, filledCells[voxel]);
    };
    // Neighbours too are tested by their value alone; an empty cell's lies in no band.
    const auto isInBand = [&mesh, band](MeshCoord cell) { return isValueInBand(mesh, cell, band.lower, band.upper); };
    extractThickness(mesh, filledCells.size(), listedCellsPerChunk, listedCells, isInBand, data);
}

} // namespace Za

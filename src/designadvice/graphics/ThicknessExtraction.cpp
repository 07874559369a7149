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

/// Draws the `count` voxels that `forEachVoxel` walks, with the masks of `maskOf(voxel, cell)`, and gives each vertex
/// its cell's thickness, `thicknessOf(voxel, cell)`.
template <class Walk, class MaskOf, class ThicknessOf>
void extractThickness(const VoxelMesh& mesh, std::size_t count, std::size_t chunkSize, const Walk& forEachVoxel,
                      const MaskOf& maskOf, const ThicknessOf& thicknessOf, GfxData& data)
{
    const VoxelGrid grid(mesh);
    data.box = grid.box;
    extractVoxelQuads(
        count, chunkSize, VertexValues::Thickness, forEachVoxel, maskOf,
        [&](std::size_t voxel, FaceMask mask, std::size_t firstQuad, MeshCoord cell) {
            const float thickness = thicknessOf(voxel, cell);
            addVoxelFaceQuads(grid, mask, firstQuad, cell, data);
            // A quad at a time, of a constant length, so that each is one vector store.
            float* value = data.values.data() + cornersPerQuad * firstQuad;
            for (int quad = 0; quad < voxelFaceCounts[std::size_t(mask)]; ++quad, value += cornersPerQuad)
                std::fill_n(value, cornersPerQuad, thickness);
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
    // The grid's cells are the voxels, in the order of their indices.
    const auto wholeGrid = [&](std::size_t begin, std::size_t end, const auto& visit) {
        visitCells(mesh, begin, end, visit);
    };
    const auto isFilled = [&mesh](std::uint32_t index) { return isSolidVoxel(mesh, index); };
    extractThickness(
        mesh, mesh.cellCount(), gridCellsPerChunk, wholeGrid,
        [isFilled, grid = GridSteps(mesh)](std::size_t index, MeshCoord cell) {
            return maskInSet(grid, cell, std::uint32_t(index), isFilled);
        },
        [&](std::size_t index, MeshCoord) { return mesh.value(std::uint32_t(index)); }, data);
}

void extractCappingSurfaceGfxData(const VoxelMesh& mesh, Band band, ScratchList<MeshCoord>& filledCells, GfxData& data)
{
    if (filledCells.empty())
        listFilledCells(mesh, filledCells);

    const auto listedCells = [&](std::size_t begin, std::size_t end, const auto& visit) {
        for (std::size_t voxel = begin; voxel != end; ++voxel)
            visit(voxel, filledCells[voxel]);
    };
    withBandTest(band.lower, band.upper, [&](const auto& inBand) {
        // Neighbours too are tested by their value alone; an empty cell's lies in no band.
        const auto isInBand = [&mesh, inBand](std::uint32_t index) { return inBand(mesh.value(index)); };
        // A cell's thickness is kept in its offset for the second pass, which would otherwise wait on the grid for it.
        const auto maskOf = [&mesh, &data, inBand, isInBand, grid = GridSteps(mesh)](std::size_t voxel,
                                                                                     MeshCoord cell) {
            const std::uint32_t index = mesh.index(cell);
            const float thickness = mesh.value(index);
            if (!inBand(thickness))
                return FaceMask::AllCovered;
            data.quadOffsets[voxel] = std::bit_cast<std::uint32_t>(thickness);
            return coveredFaces(grid, cell, index, isInBand);
        };
        const auto keptThickness = [&](std::size_t voxel, MeshCoord) {
            return std::bit_cast<float>(data.quadOffsets[voxel]);
        };
        extractThickness(mesh, filledCells.size(), listedCellsPerChunk, listedCells, maskOf, keptThickness, data);
    });
}

} // namespace Za

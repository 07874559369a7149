#include "Extraction.h"

#include "VoxelFaces.h"

#include <cstring>
#include <limits>

namespace Za {

using Trelium::MeshCoord;
using Trelium::VoxelMesh;

namespace {

/// Enough for a chunk to be worth handing to a thread, and few enough for a grid's chunks to spread evenly over them;
/// so too for the chunks of the list that its runs are found in.
constexpr std::size_t gridCellsPerChunk = 1 << 14;
/// Each chunk of listed cells is a block of `FilledCells::blockRanges` and `blockRuns`, small enough for a band to
/// leave whole blocks out where it leaves out a stretch of wall.
constexpr std::size_t listedCellsPerChunk = 1 << 8;
/// Enough listed cells for a thread to take at once, against the cost of handing them over.
constexpr std::size_t listedChunksPerTask = (1 << 12) / listedCellsPerChunk;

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

/// Draws `count` voxels in chunks of `chunkSize`, `chunksPerTask` at least to a thread, with the masks that `maskChunk`
/// gives them, and gives each vertex its cell's thickness, `thicknessOf(voxel, cell)`. `fillChunkWith(addQuads)`
/// answers the second pass's chunk (`fillWalkedVoxels`, `fillListedVoxels`).
template <class MaskChunk, class FillChunkWith, class ThicknessOf>
void extractThickness(const VoxelMesh& mesh, std::size_t count, std::size_t chunkSize, std::size_t chunksPerTask,
                      const MaskChunk& maskChunk, const FillChunkWith& fillChunkWith, const ThicknessOf& thicknessOf,
                      GfxData& data)
{
    const VoxelGrid grid(mesh);
    data.box = grid.box;
    const auto addQuads = [&](std::size_t voxel, FaceMask mask, std::size_t firstQuad, MeshCoord cell) {
        const float thickness = thicknessOf(voxel, cell);
        addVoxelFaceQuads(grid, mask, firstQuad, cell, data);
        // A quad at a time, of a constant length, so that each is one vector store.
        float* value = data.values.data() + cornersPerQuad * firstQuad;
        for (int quad = 0; quad < voxelFaceCounts[std::size_t(mask)]; ++quad, value += cornersPerQuad)
            std::fill_n(value, cornersPerQuad, thickness);
    };
    extractVoxelQuads(count, chunkSize, chunksPerTask, VertexValues::Thickness, maskChunk, fillChunkWith(addQuads),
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
    const auto listFrom = [&](std::size_t begin, std::size_t end, std::size_t first, std::size_t) {
        MeshCoord* listed = cells.data() + first;
        visitCells(mesh, begin, end, [&](std::size_t, MeshCoord cell) {
            if (isSolidVoxel(mesh, cell))
                *listed++ = cell;
        });
    };
    fillInSlices(
        mesh.cellCount(), gridCellsPerChunk, 1, filledIn, [&](std::size_t total) { cells.resizeForOverwrite(total); },
        listFrom);
}

/// The range of the values of each chunk of the listed cells.
void findBlockRanges(const VoxelMesh& mesh, FilledCells& filled)
{
    const std::size_t cellCount = filled.cells.size(),
                      blockCount = (cellCount + listedCellsPerChunk - 1) / listedCellsPerChunk;
    filled.blockRanges.resizeForOverwrite(blockCount);
    forEachIndex(blockCount, 1, [&](std::size_t block) {
        const std::size_t begin = block * listedCellsPerChunk, end = std::min(cellCount, begin + listedCellsPerChunk);
        ValueRange range{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        for (std::size_t listed = begin; listed != end; ++listed) {
            const float value = mesh.value(filled.cells[listed]);
            range = {std::min(range.least, value), std::max(range.greatest, value)};
        }
        filled.blockRanges[block] = range;
    });
}

/// Where the runs of the listed cells start, and the run of each block's first cell.
void findRuns(FilledCells& filled)
{
    const ScratchList<MeshCoord>& cells = filled.cells;
    const auto startsRun = [&cells](std::size_t listed) {
        if (listed == 0)
            return true;
        MeshCoord above = cells[listed - 1];
        ++above.Z;
        return cells[listed] != above;
    };
    const auto runsIn = [&](std::size_t begin, std::size_t end) {
        std::size_t runs = 0;
        for (std::size_t listed = begin; listed != end; ++listed)
            runs += startsRun(listed) ? 1 : 0;
        return runs;
    };
    const auto listFrom = [&](std::size_t begin, std::size_t end, std::size_t first, std::size_t) {
        CellRun* run = filled.runs.data() + first;
        for (std::size_t listed = begin; listed != end; ++listed) {
            if (startsRun(listed))
                *run++ = {cells[listed], std::uint32_t(listed)};
        }
    };
    const std::size_t runCount = fillInSlices(
        cells.size(), gridCellsPerChunk, 1, runsIn,
        [&](std::size_t total) { filled.runs.resizeForOverwrite(total + 1); }, listFrom);
    filled.runs[runCount] = {{}, std::uint32_t(cells.size())};

    const std::size_t blockCount = (cells.size() + listedCellsPerChunk - 1) / listedCellsPerChunk;
    filled.blockRuns.resizeForOverwrite(blockCount);
    forEachIndex(blockCount, 1, [&](std::size_t block) {
        const CellRun* const runs = filled.runs.data();
        const auto startsAfter = [](std::size_t listed, const CellRun& run) { return listed < run.listed; };
        filled.blockRuns[block] =
            std::uint32_t(std::upper_bound(runs, runs + runCount, block * listedCellsPerChunk, startsAfter) - runs - 1);
    });
}

/// The listed cell `listed`, of the run `run`.
MeshCoord listedCell(const FilledCells& filled, std::size_t run, std::size_t listed)
{
    MeshCoord cell = filled.runs[run].cell;
    cell.Z += std::uint32_t(listed - filled.runs[run].listed);
    return cell;
}

/// The listed cells of a chunk, asked in ascending order: the first is found from its block's first run, and each
/// after it from the run of the one before.
class ChunkCells {
public:
    explicit ChunkCells(const FilledCells& filled) : filled(&filled) {}

    MeshCoord operator()(std::size_t listed)
    {
        run = std::max<std::size_t>(run, filled->blockRuns[listed / listedCellsPerChunk]);
        while (filled->runs[run + 1].listed <= listed)
            ++run;
        return listedCell(*filled, run, listed);
    }

private:
    const FilledCells* filled;
    std::size_t run = 0;
};

} // namespace

void extractSurfaceGfxData(const VoxelMesh& mesh, GfxData& data)
{
    // The grid's cells are the voxels, in the order of their indices.
    const auto wholeGrid = [&](std::size_t begin, std::size_t end, const auto& visit) {
        visitCells(mesh, begin, end, visit);
    };
    const auto isFilled = [&mesh](std::uint32_t index) { return isSolidVoxel(mesh, index); };
    const auto maskOf = [isFilled, grid = GridSteps(mesh)](std::size_t index, MeshCoord cell) {
        return maskInSet(grid, cell, std::uint32_t(index), isFilled);
    };
    extractThickness(
        mesh, mesh.cellCount(), gridCellsPerChunk, 1, maskEachVoxel(wholeGrid, maskOf, data),
        [&](const auto& addQuads) { return fillWalkedVoxels(wholeGrid, addQuads, data); },
        [&](std::size_t index, MeshCoord) { return mesh.value(std::uint32_t(index)); }, data);
}

void extractCappingSurfaceGfxData(const VoxelMesh& mesh, Band band, FilledCells& filled, GfxData& data)
{
    if (filled.cells.empty()) {
        listFilledCells(mesh, filled.cells);
        findRuns(filled);
        findBlockRanges(mesh, filled);
    }

    withBandTest(band.lower, band.upper, [&](const auto& inBand) {
        // Neighbours too are tested by their value alone; an empty cell's lies in no band.
        const auto isInBand = [&mesh, inBand](std::uint32_t index) { return inBand(mesh.value(index)); };
        // A cell's thickness is kept in its offset for the second pass, which would otherwise wait on the grid for it.
        const auto maskChunk = [&filled, &data, &mesh, inBand, isInBand, grid = GridSteps(mesh)](std::size_t begin,
                                                                                                 std::size_t end) {
            FaceMask* const masks = data.masks.data();
            std::uint32_t* const offsets = data.quadOffsets.data();
            // A block whose cells all lie outside the band draws nothing, whatever their neighbours.
            if (!inBand.meets(filled.blockRanges[begin / listedCellsPerChunk])) {
                std::fill(masks + begin, masks + end, FaceMask::AllCovered);
                return std::size_t(0);
            }
            // Four cells of a run are tested at once, and the rest one at a time.
            std::size_t quads = 0;
            for (std::size_t voxel = begin, run = filled.blockRuns[begin / listedCellsPerChunk]; voxel != end; ++run) {
                const std::size_t runEnd = std::min<std::size_t>(end, filled.runs[run + 1].listed);
                MeshCoord cell = listedCell(filled, run, voxel);
                std::uint32_t index = mesh.index(cell);
                for (; runEnd - voxel >= cellsOfFour;
                     voxel += cellsOfFour, cell.Z += cellsOfFour, index += cellsOfFour) {
                    const Floats4 own = valuesOfFour(mesh, index);
                    for (std::size_t lane = 0; lane < cellsOfFour; ++lane)
                        offsets[voxel + lane] = std::bit_cast<std::uint32_t>(own[lane]);
                    quads += storeMasksOfFour(masksInBandOfFour(grid, mesh, cell, index, own, inBand), masks + voxel);
                }
                for (; voxel != runEnd; ++voxel, ++cell.Z, ++index) {
                    offsets[voxel] = std::bit_cast<std::uint32_t>(mesh.value(index));
                    masks[voxel] = maskInSet(grid, cell, index, isInBand);
                    quads += voxelFaceCounts[std::size_t(masks[voxel])];
                }
            }
            return quads;
        };
        const auto keptThickness = [&](std::size_t voxel, MeshCoord) {
            return std::bit_cast<float>(data.quadOffsets[voxel]);
        };
        const auto listedCells = [&](const auto& addQuads) {
            return fillListedVoxels(ChunkCells(filled), addQuads, data);
        };
        extractThickness(mesh, filled.cells.size(), listedCellsPerChunk, listedChunksPerTask, maskChunk, listedCells,
                         keptThickness, data);
    });
}

} // namespace Za

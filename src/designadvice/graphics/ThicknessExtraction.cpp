#include "Extraction.h"

#include "VoxelFaces.h"

#include <cstring>
#include <limits>
#include <ranges>
#include <tuple>
#include <utility>

namespace Za {

using Trelium::MeshCoord;
using Trelium::VoxelMesh;

namespace {

/// Enough for a chunk to be worth handing to a thread, and few enough for a grid's chunks to spread evenly over them;
/// so too for the chunks of the list that its runs are found in.
constexpr std::size_t gridCellsPerChunk = 1 << 14;
/// Each chunk of listed cells has an entry of `FilledCells::chunkRanges` and `chunkRuns`, and is small enough for a
/// band to leave whole chunks out where it leaves out a stretch of wall.
constexpr std::size_t listedCellsPerChunk = 1 << 8;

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

/// Writes the quads of the voxel at `cell` from `firstQuad` on, each vertex with the cell's `thickness`.
void addThicknessQuads(const VoxelGrid& grid, FaceMask mask, std::size_t firstQuad, MeshCoord cell, float thickness,
                       GfxData& data)
{
    addVoxelFaceQuads(grid, mask, firstQuad, cell, data);
    // A quad at a time, of a constant length, so that each is one vector store.
    float* value = data.values.data() + cornersPerQuad * firstQuad;
    for (int quad = 0; quad < voxelFaceCounts[std::size_t(mask)]; ++quad, value += cornersPerQuad)
        std::fill_n(value, cornersPerQuad, thickness);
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
        mesh.cellCount(), gridCellsPerChunk, filledIn, [&](std::size_t total) { cells.resizeForOverwrite(total); },
        listFrom);
}

/// The number of chunks of listed cells.
std::size_t listedChunks(const FilledCells& filled)
{
    return (filled.cells.size() + listedCellsPerChunk - 1) / listedCellsPerChunk;
}

/// The value of each listed cell, and the range of the values of each chunk of them.
void findValues(const VoxelMesh& mesh, FilledCells& filled)
{
    const std::size_t cellCount = filled.cells.size(), chunkCount = listedChunks(filled);
    filled.values.resizeForOverwrite(cellCount);
    filled.chunkRanges.resizeForOverwrite(chunkCount);
    forEachIndex(chunkCount, 1, [&](std::size_t chunk) {
        const std::size_t begin = chunk * listedCellsPerChunk, end = std::min(cellCount, begin + listedCellsPerChunk);
        ValueRange range{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        for (std::size_t listed = begin; listed != end; ++listed) {
            const float value = mesh.value(filled.cells[listed]);
            filled.values[listed] = value;
            range = {std::min(range.least, value), std::max(range.greatest, value)};
        }
        filled.chunkRanges[chunk] = range;
    });
}

/// Where the runs of the listed cells start, and the run of each chunk's first cell.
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
        cells.size(), gridCellsPerChunk, runsIn, [&](std::size_t total) { filled.runs.resizeForOverwrite(total + 1); },
        listFrom);
    filled.runs[runCount] = {{}, std::uint32_t(cells.size())};

    const std::size_t chunkCount = listedChunks(filled);
    filled.chunkRuns.resizeForOverwrite(chunkCount);
    forEachIndex(chunkCount, 1, [&](std::size_t chunk) {
        const CellRun* const runs = filled.runs.data();
        const auto startsAfter = [](std::size_t listed, const CellRun& run) { return listed < run.listed; };
        filled.chunkRuns[chunk] =
            std::uint32_t(std::upper_bound(runs, runs + runCount, chunk * listedCellsPerChunk, startsAfter) - runs - 1);
    });
}

/// The height just above the run `run`'s highest cell.
std::uint32_t runTop(const FilledCells& filled, std::size_t run)
{
    return filled.runs[run].cell.Z + (filled.runs[run + 1].listed - filled.runs[run].listed);
}

/// For each run, the first run of each column beside it that reaches above the run's lowest cell.
void findRunSides(const VoxelMesh& mesh, FilledCells& filled)
{
    const std::size_t runCount = filled.runs.size() - 1;
    // Whether the run `candidate` comes before the cells of the column of `from` from its height up: in an earlier
    // column, or in that one below them. The runs lie in the order of their columns, and those of a column in the
    // order of their heights, so those that do are the first ones, and the more of them the later `from` lies.
    const auto endsBefore = [&filled](std::size_t candidate, MeshCoord from) {
        const MeshCoord cell = filled.runs[candidate].cell;
        return std::tie(cell.X, cell.Y) < std::tie(from.X, from.Y) ||
               (cell.X == from.X && cell.Y == from.Y && runTop(filled, candidate) <= from.Z);
    };
    filled.sides.resizeForOverwrite(runCount);
    constexpr std::size_t runsPerTask = 1 << 10;
    tbb::parallel_for(IndexRange(0, runCount, runsPerTask), [&](const IndexRange& range) {
        // A task finds the first of each side by halving the list, and moves on from there for the runs after it.
        std::array<std::size_t, columnsBeside> firsts{};
        std::array<bool, columnsBeside> found{};
        for (std::size_t run = range.begin(); run != range.end(); ++run) {
            const auto [x, y, z] = filled.runs[run].cell;
            const std::array<bool, columnsBeside> inside{x > 0, x + 1 < mesh.cellsX(), y > 0, y + 1 < mesh.cellsY()};
            const std::array<MeshCoord, columnsBeside> beside{
                {{x - 1, y, z}, {x + 1, y, z}, {x, y - 1, z}, {x, y + 1, z}}};
            RunSides& sides = filled.sides[run];
            for (std::size_t side = 0; side < columnsBeside; ++side) {
                if (!inside[side]) {
                    sides.firstRuns[side] = RunSides::noRun;
                    continue;
                }
                const auto before = [&](std::size_t candidate) { return endsBefore(candidate, beside[side]); };
                std::size_t& first = firsts[side];
                if (!found[side]) {
                    first = *std::ranges::partition_point(std::views::iota(std::size_t(0), runCount), before);
                    found[side] = true;
                }
                while (first != runCount && before(first))
                    ++first;
                const MeshCoord firstCell = filled.runs[first].cell;
                const bool inColumn =
                    first != runCount && firstCell.X == beside[side].X && firstCell.Y == beside[side].Y;
                sides.firstRuns[side] = inColumn ? std::uint32_t(first) : RunSides::noRun;
            }
        }
    });
}

/// The listed values of a column beside a run, asked at heights that never fall. A cell that is not listed is empty.
class NeighbourColumn {
public:
    /// From `firstRun` of the column on (`RunSides`).
    NeighbourColumn(const FilledCells& filled, std::uint32_t firstRun) : filled(&filled), run(firstRun)
    {
        if (run != RunSides::noRun)
            enterRun();
    }

    float at(std::uint32_t z)
    {
        reach(z);
        return low <= z && z < high ? filled->values[lowestListed + (z - low)] : VoxelMesh::emptyValue;
    }

    /// At the four heights from `z` up.
    Floats4 fourAt(std::uint32_t z)
    {
        reach(z);
        if (low <= z && z + cellsOfFour <= high)
            return fourValues(filled->values.data() + lowestListed + (z - low));
        Floats4 four = Floats4{} + VoxelMesh::emptyValue;
        if (z + cellsOfFour <= low)
            return four;
        // A run starts or ends among them: they are asked one at a time, upwards.
        for (std::size_t lane = 0; lane < cellsOfFour; ++lane)
            four[lane] = at(z + std::uint32_t(lane));
        return four;
    }

private:
    /// Moves up to the first run that ends above `z`, if the column has one.
    void reach(std::uint32_t z)
    {
        while (z >= high) {
            // The last run, which starts at the list's end, is no column's.
            const bool columnGoesOn = run + 2 < filled->runs.size() &&
                                      filled->runs[run + 1].cell.X == filled->runs[run].cell.X &&
                                      filled->runs[run + 1].cell.Y == filled->runs[run].cell.Y;
            if (!columnGoesOn) {
                low = high = std::numeric_limits<std::uint32_t>::max();
                return;
            }
            ++run;
            enterRun();
        }
    }

    void enterRun()
    {
        low = filled->runs[run].cell.Z;
        high = runTop(*filled, run);
        lowestListed = filled->runs[run].listed;
    }

    const FilledCells* filled;
    std::size_t run;
    /// The heights of the run's cells, from `low` to below `high`, and where its lowest is listed.
    std::uint32_t low = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t high = std::numeric_limits<std::uint32_t>::max();
    std::size_t lowestListed = 0;
};

/// The columns beside the run `run`, each from the first of its runs that reaches above the run's lowest cell.
std::array<NeighbourColumn, columnsBeside> columnsBesideRun(const FilledCells& filled, std::size_t run)
{
    const auto& firstRuns = filled.sides[run].firstRuns;
    return [&]<std::size_t... side>(std::index_sequence<side...>)
    {
        return std::array{NeighbourColumn(filled, firstRuns[side])...};
    }
    (std::make_index_sequence<columnsBeside>());
}

/// The values of a cell's neighbours, or of four cells' at once, in the order of their faces: those across x and y,
/// which `valuesBeside` reads from each of `beside`, then `below` and `above`.
template <class Values, class ValuesBeside>
std::array<Values, facesPerVoxel> neighbourValues(std::array<NeighbourColumn, columnsBeside>& beside,
                                                  const ValuesBeside& valuesBeside, Values below, Values above)
{
    return [&]<std::size_t... side>(std::index_sequence<side...>)
    {
        return std::array{valuesBeside(beside[side])..., below, above};
    }
    (std::make_index_sequence<columnsBeside>());
}

/// The listed cell `listed`, of the run `run`.
MeshCoord listedCell(const FilledCells& filled, std::size_t run, std::size_t listed)
{
    MeshCoord cell = filled.runs[run].cell;
    cell.Z += std::uint32_t(listed - filled.runs[run].listed);
    return cell;
}

/// The listed cells of a chunk, asked in ascending order: the first is found from its chunk's first run, and each
/// after it from the run of the one before.
class ChunkCells {
public:
    explicit ChunkCells(const FilledCells& filled) : filled(&filled) {}

    MeshCoord operator()(std::size_t listed)
    {
        run = std::max<std::size_t>(run, filled->chunkRuns[listed / listedCellsPerChunk]);
        while (filled->runs[run + 1].listed <= listed)
            ++run;
        return listedCell(*filled, run, listed);
    }

private:
    const FilledCells* filled;
    std::size_t run = 0;
};

/// The thickness that `CappingMasks` kept in the offset of the listed cell `listed`.
float keptThickness(const GfxData& data, std::size_t listed)
{
    return std::bit_cast<float>(data.quadOffsets[listed]);
}

/// The first pass of a capping: each listed cell's mask in the set of those whose values pass `inBand`, from its
/// neighbours' listed values, where an empty cell, which is not listed, lies in no band. A cell's thickness is kept in
/// its offset for the second pass, which reads the offset's line anyway. Made for a chunk once the lists are sized.
template <class InBand>
class CappingMasks {
public:
    CappingMasks(const FilledCells& filled, InBand inBand, GfxData& data)
        : filled(&filled), inBand(inBand), masks(data.masks.data()), offsets(data.quadOffsets.data())
    {}

    /// The chunk of cells from `begin` to `end`. Answers its quads.
    std::size_t maskChunk(std::size_t begin, std::size_t end) const
    {
        const std::size_t chunk = begin / listedCellsPerChunk;
        // A chunk whose cells all lie outside the band draws nothing, whatever their neighbours.
        if (!inBand.meets(filled->chunkRanges[chunk])) {
            std::fill(masks + begin, masks + end, FaceMask::AllCovered);
            return 0;
        }
        std::size_t quads = 0;
        for (std::size_t listed = begin, run = filled->chunkRuns[chunk]; listed != end; ++run) {
            const std::size_t runEnd = std::min<std::size_t>(end, filled->runs[run + 1].listed);
            quads += maskRun(run, listed, runEnd);
            listed = runEnd;
        }
        return quads;
    }

private:
    /// The cells of the run `run` from `begin` to `end`: four at a time, and the rest one at a time.
    std::size_t maskRun(std::size_t run, std::size_t begin, std::size_t end) const
    {
        const Column column{filled->runs[run].listed, filled->runs[run + 1].listed};
        auto z = std::uint32_t(filled->runs[run].cell.Z + (begin - column.lowest));
        std::array beside = columnsBesideRun(*filled, run);
        std::size_t quads = 0, listed = begin;
        for (; end - listed >= cellsOfFour; listed += cellsOfFour, z += cellsOfFour)
            quads += maskFour(column, beside, listed, z);
        for (; listed != end; ++listed, ++z)
            quads += maskOne(column, beside, listed, z);
        return quads;
    }

    /// Where a run's cells are listed: from `lowest` to below `end`. Below and above them the cells are empty.
    struct Column {
        std::size_t lowest;
        std::size_t end;
    };

    /// The four cells from `listed` on, at the heights from `z` up.
    std::size_t maskFour(const Column& column, std::array<NeighbourColumn, columnsBeside>& beside, std::size_t listed,
                         std::uint32_t z) const
    {
        const float* const values = filled->values.data();
        const Floats4 own = fourValues(values + listed), emptyFour = Floats4{} + VoxelMesh::emptyValue;
        const Floats4 fromBelow = listed == column.lowest ? __builtin_shufflevector(own, emptyFour, 4, 0, 1, 2)
                                                          : fourValues(values + listed - 1),
                      fromAbove = listed + cellsOfFour == column.end
                                      ? __builtin_shufflevector(own, emptyFour, 1, 2, 3, 4)
                                      : fourValues(values + listed + 1);
        for (std::size_t lane = 0; lane < cellsOfFour; ++lane)
            offsets[listed + lane] = std::bit_cast<std::uint32_t>(own[lane]);
        const auto neighbours = neighbourValues(
            beside, [z](NeighbourColumn& side) { return side.fourAt(z); }, fromBelow, fromAbove);
        return storeMasksOfFour(masksInBandOfFour(neighbours, own, inBand), masks + listed);
    }

    /// The cell `listed`, at the height `z`.
    std::size_t maskOne(const Column& column, std::array<NeighbourColumn, columnsBeside>& beside, std::size_t listed,
                        std::uint32_t z) const
    {
        const float* const values = filled->values.data();
        constexpr float empty = VoxelMesh::emptyValue;
        const float own = values[listed];
        offsets[listed] = std::bit_cast<std::uint32_t>(own);
        const auto neighbours = neighbourValues(
            beside, [z](NeighbourColumn& side) { return side.at(z); },
            listed == column.lowest ? empty : values[listed - 1],
            listed + 1 == column.end ? empty : values[listed + 1]);
        masks[listed] = maskInBand(neighbours, own, inBand);
        return voxelFaceCounts[std::size_t(masks[listed])];
    }

    const FilledCells* filled;
    InBand inBand;
    FaceMask* masks;
    std::uint32_t* offsets;
};

} // namespace

void extractSurfaceGfxData(const VoxelMesh& mesh, GfxData& data)
{
    // A cell's mask is found again in the second pass rather than kept from the first: a list of every cell's would
    // cost more to write and read back than the grid's kinds cost to read twice. Each chunk's quads follow each other
    // from the chunk's first, so no cell needs an offset of its own either.
    const VoxelGrid grid(mesh);
    data.box = grid.box;
    data.masks.resizeForOverwrite(0);
    data.quadOffsets.resizeForOverwrite(0);
    const auto isFilled = [&mesh](std::uint32_t index) { return isSolidVoxel(mesh, index); };
    const auto maskOf = [isFilled, steps = GridSteps(mesh)](std::size_t index, MeshCoord cell) {
        return maskInSet(steps, cell, std::uint32_t(index), isFilled);
    };
    const auto quadsIn = [&](std::size_t begin, std::size_t end) {
        const auto chunkMaskOf = maskOf; // whose captures stay in registers
        std::size_t quads = 0;
        visitCells(mesh, begin, end, [&](std::size_t index, MeshCoord cell) {
            quads += voxelFaceCounts[std::size_t(chunkMaskOf(index, cell))];
        });
        return quads;
    };
    const auto fill = [&](std::size_t begin, std::size_t end, std::size_t firstQuad, std::size_t lastQuad) {
        if (firstQuad == lastQuad)
            return;
        const auto chunkMaskOf = maskOf;
        std::size_t quad = firstQuad;
        visitCells(mesh, begin, end, [&](std::size_t index, MeshCoord cell) {
            const FaceMask mask = chunkMaskOf(index, cell);
            if (mask == FaceMask::AllCovered)
                return;
            addThicknessQuads(grid, mask, quad, cell, mesh.value(std::uint32_t(index)), data);
            quad += voxelFaceCounts[std::size_t(mask)];
        });
        writeQuadIndices(std::max(firstQuad, data.indexedQuads), lastQuad, data.indices.data());
    };
    const std::size_t quads = fillInSlices(
        mesh.cellCount(), gridCellsPerChunk, quadsIn,
        [&](std::size_t total) { resizeQuadBuffers(total, VertexValues::Thickness, data); }, fill);
    data.indexedQuads = std::max(data.indexedQuads, quads);
}

void extractCappingSurfaceGfxData(const VoxelMesh& mesh, Band band, FilledCells& filled, GfxData& data)
{
    if (filled.cells.empty()) {
        listFilledCells(mesh, filled.cells);
        findRuns(filled);
        findRunSides(mesh, filled);
        findValues(mesh, filled);
    }

    withBandTest(band.lower, band.upper, [&](const auto& inBand) {
        const VoxelGrid grid(mesh);
        data.box = grid.box;
        const auto addQuads = [&](std::size_t listed, FaceMask mask, std::size_t firstQuad, MeshCoord cell) {
            addThicknessQuads(grid, mask, firstQuad, cell, keptThickness(data, listed), data);
        };
        const auto maskChunk = [&](std::size_t begin, std::size_t end) {
            return CappingMasks(filled, inBand, data).maskChunk(begin, end);
        };
        extractVoxelQuads(filled.cells.size(), listedCellsPerChunk, VertexValues::Thickness, maskChunk,
                          fillListedVoxels(ChunkCells(filled), addQuads, data), data);
    });
}

} // namespace Za

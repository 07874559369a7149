// Prints the figures of docs/performance.md. The targets are ratios within one run, so the things compared take turns,
// and each time is the median of its rounds.

#include "Housing.h"

#include "DAProblems.h"
#include "DAThicknessPlot.h"
#include "Extraction.h"
#include "VoxelFaces.h"
#include "base/Run.h"

#include <tbb/info.h>
#include <tbb/parallel_for.h>

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

using Trelium::VoxelMesh;

constexpr int rounds = 15;
constexpr double megabyte = 1 << 20;

/// The milliseconds that something took, round by round.
class Timings {
public:
    void measure(const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.insert(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double median() const { return *std::next(times.begin(), std::ssize(times) / 2); }

private:
    std::multiset<double> times;
};

/// A figure of this process's memory, such as "VmRSS:", in bytes.
double memoryStatus(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

/// How far the resident memory rose while `work` ran.
double peakBytesOf(const std::function<void()>& work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const double before = memoryStatus("VmRSS:");
    work();
    return memoryStatus("VmHWM:") - before;
}

template <class... Lists>
std::size_t bytesOf(const Lists&... lists)
{
    return (std::span(lists).size_bytes() + ...);
}

/// What a surface hands to the scene.
std::size_t meshBytesIn(const Za::GfxData& data)
{
    return bytesOf(data.positions, data.normals, data.values, data.indices);
}

/// Those and the extraction's own scratch.
std::size_t bytesIn(const Za::GfxData& data)
{
    return meshBytesIn(data) + bytesOf(data.masks, data.quadOffsets);
}

/// The bytes that an extraction into `data` wrote: those of its lists, less the indices that it kept of the
/// `indexedBefore` quads whose indices they held before. Had it outgrown their storage it would have kept none, and
/// this would understate what it wrote.
std::size_t bytesWritten(const Za::GfxData& data, std::size_t indexedBefore)
{
    const std::size_t kept = std::min(data.indices.size(), indexedBefore * Za::voxelQuadIndices.size());
    return bytesIn(data) - kept * sizeof(std::uint32_t);
}

/// Fills `bytes` from `block` with a slice on each thread, as an extraction writes its lists.
void fillOnAllThreads(char* block, std::size_t bytes)
{
    constexpr std::size_t slice = 64 << 10;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, bytes, slice), [&](const auto& range) {
        explicit_bzero(block + range.begin(), range.size()); // a fill that cannot be optimised away
    });
}

/// Allocates and fills `bytes` of fresh memory, as an extraction into empty lists writes them. The caller frees it, as
/// the lists are freed only after the extraction.
std::unique_ptr<char[]> allocateAndFill(std::size_t bytes, bool onAllThreads)
{
    auto block = std::make_unique_for_overwrite<char[]>(bytes);
    if (onAllThreads)
        fillOnAllThreads(block.get(), bytes);
    else
        explicit_bzero(block.get(), bytes);
    return block;
}

/// The upper handle stays at the top, while the lower one is dragged up through the ribs and the walls.
Za::Band dragStep(int round)
{
    return {std::lerp(0.001F, 0.003F, (float(round) + 0.5F) / rounds), 0.003F};
}

/// The host with a result type to plot, and no design.
struct Stage {
    /// As a step of a drag does, with the host's settling.
    void setThresholds(Za::Band band)
    {
        Zs::Status status;
        const auto request = Za::ScalarPlotThresholdValuesReq::make(&asset, type.get(), band.lower, band.upper);
        Zs::RequestProcessor::processChangeRequest(request.get(), /*isPreview=*/false, status);
        Zs::Scene::INodeSource::realizePending();
    }

    StandIn::Run run;
    Zs::Asset asset{*Zs::Units::UnitSystem::find("MmMetric"), std::make_unique<Zs::AssetAdapter>()};
    Zs::StrongRef<Za::SceneResult> result = Zs::makeRef<Za::SceneResult>(asset.adapter()->transientSegment());
    Zs::StrongRef<Za::SceneResultType> type = result->addResultType("Thickness", L"Thickness");
};

struct ProblemFigures {
    Timings show, drag, isolate;
};

struct Figures {
    std::uint32_t cellsPerSide = 0;
    std::size_t filledCells = 0, quads = 0, surfaceBytes = 0, surfaceMeshBytes = 0, cappingBytes = 0,
                cappingWrittenBytes = 0, keptBytes = 0, problemVoxels = 0;
    double peakBytes = 0;
    Timings meshFill, fill, oneThreadFill, surface, capping, cappingFill, cappingWrittenFill, widestCapping,
        widestCappingWrittenFill, showPlot, dragPlot, cappingBesideDrag;
    ProblemFigures oneRegion, manyRegions;
};

/// What one grid's extractions keep from one round to the next.
struct ExtractionStage {
    std::shared_ptr<const VoxelMesh> mesh;
    Za::FilledCells filledCells;
    std::vector<char> touched; // as the lists of a capping rebuild, which a drag step reuses
};

void measureExtractionRound(int round, ExtractionStage& stage, Figures& figures)
{
    const VoxelMesh& mesh = *stage.mesh;
    Za::GfxData data;
    figures.surface.measure([&] { Za::extractSurfaceGfxData(mesh, data); });
    figures.quads = data.indices.size() / 6;
    figures.surfaceMeshBytes = meshBytesIn(data);
    figures.surfaceBytes = bytesIn(data);
    std::unique_ptr<char[]> filled;
    figures.meshFill.measure([&] { filled = allocateAndFill(figures.surfaceMeshBytes, /*onAllThreads=*/true); });
    filled.reset();
    figures.fill.measure([&] { filled = allocateAndFill(figures.surfaceBytes, /*onAllThreads=*/true); });
    filled.reset();
    figures.oneThreadFill.measure([&] { filled = allocateAndFill(figures.surfaceBytes, /*onAllThreads=*/false); });
    filled.reset();

    constexpr Za::Band everything{0, 1};
    Za::extractCappingSurfaceGfxData(mesh, everything, stage.filledCells, data); // as when the plot is first shown
    stage.touched.resize(std::max(stage.touched.size(), bytesIn(data)));
    // No capping here has more quads than the surface, which sized the lists and left their indices.
    const std::size_t indexedQuads = data.indexedQuads;
    figures.capping.measure([&] { Za::extractCappingSurfaceGfxData(mesh, dragStep(round), stage.filledCells, data); });
    figures.cappingBytes = bytesIn(data);
    figures.cappingWrittenBytes = bytesWritten(data, indexedQuads);
    figures.cappingFill.measure([&] { fillOnAllThreads(stage.touched.data(), figures.cappingBytes); });
    figures.cappingWrittenFill.measure([&] { fillOnAllThreads(stage.touched.data(), figures.cappingWrittenBytes); });
    figures.widestCapping.measure([&] { Za::extractCappingSurfaceGfxData(mesh, everything, stage.filledCells, data); });
    const std::size_t widestWrittenBytes = bytesWritten(data, indexedQuads);
    figures.widestCappingWrittenFill.measure([&] { fillOnAllThreads(stage.touched.data(), widestWrittenBytes); });

    // What the plot keeps: the surface's lists, which its cappings reuse, the capping's masks and offsets, and the
    // listed cells.
    const Za::FilledCells& cells = stage.filledCells;
    figures.filledCells = cells.cells.size();
    figures.keptBytes = figures.surfaceMeshBytes + bytesOf(data.masks, data.quadOffsets) +
                        bytesOf(cells.cells, cells.values, cells.runs, cells.sides, cells.chunkRanges, cells.chunkRuns);
}

/// The grids take turns, round by round, so that their times compare as the ratios within a grid do.
void measureExtraction(std::vector<ExtractionStage>& stages, std::vector<Figures>& grids)
{
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t grid = 0; grid < grids.size(); ++grid)
            measureExtractionRound(round, stages[grid], grids[grid]);
    }
}

void measurePlot(const std::shared_ptr<const VoxelMesh>& mesh, Figures& figures)
{
    Stage stage;
    Zs::StrongRef<Za::DAThicknessPlot> plot;
    const auto show = [&] { plot = Za::DAThicknessPlot::make(mesh, 0.001, 0.003, {}, stage.type, {}); };
    {
        // The capping rebuild alone takes turns with the drag step, in lists that were first the surface's, as the
        // plot's own are.
        Za::FilledCells filledCells;
        Za::GfxData data;
        Za::extractSurfaceGfxData(*mesh, data);
        Za::extractCappingSurfaceGfxData(*mesh, {0.001F, 0.003F}, filledCells, data);
        for (int round = 0; round < rounds; ++round) {
            figures.showPlot.measure(show);
            figures.dragPlot.measure([&] { stage.setThresholds(dragStep(round)); });
            figures.cappingBesideDrag.measure(
                [&] { Za::extractCappingSurfaceGfxData(*mesh, dragStep(round), filledCells, data); });
            plot.reset();
        }
    }

    figures.peakBytes = peakBytesOf([&] {
        show();
        for (int round = 0; round < rounds; ++round)
            stage.setThresholds(dragStep(round));
    });
    for (const auto& child : plot->groupNode()->children) {
        const Zs::Scene::StoredMesh& copy = *Zs::query<Zs::Scene::GeometryNode>(child)->mesh;
        const std::size_t numbers =
            copy.positions.capacity() + copy.normals.capacity() + copy.texCoords.capacity() + copy.indices.capacity();
        figures.keptBytes += numbers * sizeof(float);
    }
}

ProblemFigures measureProblems(const std::shared_ptr<const VoxelMesh>& mesh, std::size_t regions, Figures& figures)
{
    constexpr float thinLimit = 0.002F;
    const auto results = std::make_shared<Trelium::MouldResultsExt>(mesh);
    const auto groups = results->addGroups(Trelium::ProblemType::ExtremeThin, thinRegions(*mesh, thinLimit, regions));
    figures.problemVoxels = 0;
    for (const auto& group : groups)
        figures.problemVoxels += group->elements.size();

    Stage stage;
    ProblemFigures measured;
    for (int round = 0; round < rounds; ++round) {
        Zs::StrongRef<Za::DAProblems> problems;
        measured.show.measure([&] {
            problems =
                Za::DAProblems::make(groups, results, Za::DAProblems::eVoxels, {}, {}, {}, stage.type, {}, {}, {}, {});
        });
        measured.drag.measure([&] { stage.setThresholds({0.0012F, thinLimit}); });
        measured.isolate.measure([&] {
            problems->isolateRegion(groups.back(), true);
            Zs::Scene::INodeSource::realizePending();
        });
    }
    return measured;
}

std::vector<Figures> measure(const std::vector<std::uint32_t>& sides)
{
    std::vector<ExtractionStage> stages;
    std::vector<Figures> grids;
    for (const std::uint32_t cellsPerSide : sides) {
        stages.emplace_back().mesh = ribbedHousing(cellsPerSide);
        grids.emplace_back().cellsPerSide = cellsPerSide;
    }
    measureExtraction(stages, grids);
    for (std::size_t grid = 0; grid < grids.size(); ++grid) {
        const auto mesh = stages[grid].mesh;
        stages[grid] = {};
        measurePlot(mesh, grids[grid]);
        grids[grid].oneRegion = measureProblems(mesh, 1, grids[grid]);
        grids[grid].manyRegions = measureProblems(mesh, 1000, grids[grid]);
    }
    return grids;
}

/// A column for each grid. The targets are set for the larger grids, where the cost of memory outweighs the rest.
void print(const std::vector<Figures>& grids)
{
    using Figure = std::function<double(const Figures&)>;
    const auto heading = [&](const std::string& first, const std::string& second) {
        std::printf("| %s |%s", first.c_str(), second.c_str());
        for (const Figures& grid : grids)
            std::printf(" %u³ |", grid.cellsPerSide);
        std::printf("\n|---|%s", second.empty() ? "" : "---|");
        for (std::size_t column = 0; column < grids.size(); ++column)
            std::printf("---|");
        std::printf("\n");
    };
    constexpr std::uint32_t smallestTargeted = 256;
    const auto ratioRow = [&](const char* name, double target, const Figure& ratio) {
        std::printf("| %s | %.2f |", name, target);
        for (const Figures& grid : grids) {
            const char* verdict = grid.cellsPerSide < smallestTargeted ? ""
                                  : ratio(grid) <= target              ? ", met"
                                                                       : ", MISSED";
            std::printf(" %.2f%s |", ratio(grid), verdict);
        }
        std::printf("\n");
    };
    const auto row = [&](const char* name, int decimals, const Figure& figure) {
        std::printf("| %s |", name);
        for (const Figures& grid : grids)
            std::printf(" %.*f |", decimals, figure(grid));
        std::printf("\n");
    };

    heading("ratio", " at most |");
    ratioRow("surface extraction to all threads' allocating and filling its mesh lists", 2.0,
             [](auto& f) { return f.surface.median() / f.meshFill.median(); });
    ratioRow("capping rebuild to all threads' filling as much as it wrote", 2.0,
             [](auto& f) { return f.capping.median() / f.cappingWrittenFill.median(); });
    ratioRow("the same with every cell in the band", 2.0,
             [](auto& f) { return f.widestCapping.median() / f.widestCappingWrittenFill.median(); });
    ratioRow("a drag step on the plot, with the host's copy, to the capping rebuild alone", 2.0,
             [](auto& f) { return f.dragPlot.median() / f.cappingBesideDrag.median(); });
    ratioRow("peak memory to the lists that the plot and the host keep", 1.2,
             [](auto& f) { return f.peakBytes / double(f.keptBytes); });
    constexpr double growthTarget = 8.5;
    for (std::size_t larger = 1; larger < grids.size(); ++larger) {
        const Figures &from = grids[larger - 1], &to = grids[larger];
        // As if the side had doubled: the cells grow 8 times for each doubling.
        const double doublings = std::log2(double(to.cellsPerSide) / from.cellsPerSide);
        const double growth = std::pow(to.surface.median() / from.surface.median(), 1 / doublings);
        std::printf("| surface extraction, growth for each doubling from %u³ to %u³ | %.1f | %.2f, %s |\n",
                    from.cellsPerSide, to.cellsPerSide, growthTarget, growth,
                    growth <= growthTarget ? "met" : "MISSED");
    }

    std::printf("\n");
    heading("on " + std::to_string(tbb::info::default_concurrency()) + " threads", "");
    row("filled cells", 0, [](auto& f) { return f.filledCells; });
    row("quads of the surface", 0, [](auto& f) { return f.quads; });
    row("the surface's mesh lists, MB", 1, [](auto& f) { return f.surfaceMeshBytes / megabyte; });
    row("all threads allocating and filling as much, ms", 1, [](auto& f) { return f.meshFill.median(); });
    row("written by the surface extraction, its scratch included, MB", 1,
        [](auto& f) { return f.surfaceBytes / megabyte; });
    row("all threads allocating and filling as much, ms", 1, [](auto& f) { return f.fill.median(); });
    row("one thread allocating and filling as much, ms", 1, [](auto& f) { return f.oneThreadFill.median(); });
    row("surface extraction, ms", 1, [](auto& f) { return f.surface.median(); });
    row("surface extraction to all threads' allocating and filling as much as it wrote", 2,
        [](auto& f) { return f.surface.median() / f.fill.median(); });
    row("surface extraction to one thread's allocating and filling", 2,
        [](auto& f) { return f.surface.median() / f.oneThreadFill.median(); });
    row("written by the last capping rebuild, without the indices that it kept, MB", 1,
        [](auto& f) { return f.cappingWrittenBytes / megabyte; });
    row("all threads filling as much, ms", 1, [](auto& f) { return f.cappingWrittenFill.median(); });
    row("in its lists, MB", 1, [](auto& f) { return f.cappingBytes / megabyte; });
    row("all threads filling as much as its lists hold, ms", 1, [](auto& f) { return f.cappingFill.median(); });
    row("capping rebuild to all threads' filling as much as its lists hold", 2,
        [](auto& f) { return f.capping.median() / f.cappingFill.median(); });
    row("capping rebuild, ms", 1, [](auto& f) { return f.capping.median(); });
    row("capping rebuild with every cell in the band, ms", 1, [](auto& f) { return f.widestCapping.median(); });
    row("showing the plot, with the host's copies, ms", 1, [](auto& f) { return f.showPlot.median(); });
    row("a drag step on the plot, with the host's copy, ms", 1, [](auto& f) { return f.dragPlot.median(); });
    row("kept by the plot and the host, MB", 1, [](auto& f) { return f.keptBytes / megabyte; });
    row("peak rise of memory while the plot is shown and dragged, MB", 1,
        [](auto& f) { return f.peakBytes / megabyte; });
    row("problem voxels", 0, [](auto& f) { return f.problemVoxels; });
    row("showing them as one region, ms", 1, [](auto& f) { return f.oneRegion.show.median(); });
    row("showing them as 1,000 regions, ms", 1, [](auto& f) { return f.manyRegions.show.median(); });
    row("a drag step on one region, ms", 1, [](auto& f) { return f.oneRegion.drag.median(); });
    row("a drag step on 1,000 regions, ms", 1, [](auto& f) { return f.manyRegions.drag.median(); });
    row("isolating one of 1,000, ms", 2, [](auto& f) { return f.manyRegions.isolate.median(); });
}

} // namespace

/// Measures the grids of the sides given, by default those of the figures.
int main(int argc, char** argv)
{
    // Large blocks always come fresh from the system, as a plot's first lists do. Left to itself the allocator would
    // recycle those of earlier rounds, for some sizes and not for others.
    constexpr int largeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);

    std::vector<std::uint32_t> sides{128, 256, 384};
    if (argc > 1)
        sides.clear();
    for (int arg = 1; arg < argc; ++arg)
        sides.push_back(std::uint32_t(std::stoul(argv[arg])));
    print(measure(sides));
}

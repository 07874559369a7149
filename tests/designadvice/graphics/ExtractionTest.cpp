/*
 * Checks the vertex and index lists drawn from a voxel grid or from triangles, mostly against an
 * independent brute-force account of the same grid. cellsWhere() picks the cells that should be
 * drawn, and expectSurfaceOf() demands that the triangles form exactly the outer surface of those
 * cells, in the grid's order. Random grids, tall columns and a grid large enough for many threads
 * go through this check, while further tests fix exact corners, index order, empty input and
 * scaling. Grids are given in metres and drawn in centimetres.
 */
#include "Extraction.h"
#include "VoxelFaces.h"

#include <gmock/gmock.h>
#include <tbb/task_arena.h>

#include <numeric>
#include <random>

namespace {

using namespace Za;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Gt;
using testing::Pair;
using Trelium::MeshCoord;
using Trelium::VoxelMesh;

using Cell = std::array<int, 3>;
using Cells = std::set<Cell>;

/// Cells of 1 by 2 by 4 cm, from this corner.
const WbGePoint3d origin{-50, 25, 100};
// Three different lengths, so that mixing up two axes changes the positions.
const WbGeVector3d cellSize{1, 2, 4};

// Works out the corners in centimetres and hands them to the mesh in metres. With 5 cells along x,
// the far corner is at -50 + 5 * 1 = -45 cm, passed as -0.45. The values are listed in the mesh's
// index order, one for each cell.
std::shared_ptr<const VoxelMesh> meshOf(MeshCoord size, std::vector<float> values)
{
    const WbGePoint3d far = origin + WbGeVector3d{size.X * cellSize.x, size.Y * cellSize.y, size.Z * cellSize.z};
    const auto metres = [](const WbGePoint3d& p) { return Trelium::Vertex{p.x / 100, p.y / 100, p.z / 100}; };
    return std::make_shared<VoxelMesh>(Trelium::Box{metres(origin), metres(far)}, size, std::move(values));
}

/// Thicknesses of 1 to 5, and empty cells. One side is long enough for the grid to be split among threads.
std::shared_ptr<const VoxelMesh> randomMesh(std::mt19937& random)
{
    std::array<std::uint32_t, 3> size{1 + std::uint32_t(random() % 5), 1 + std::uint32_t(random() % 7), 35};
    std::ranges::shuffle(size, random);
    const std::size_t cellCount = size[0] * size[1] * size[2];
    std::vector<float> values(cellCount);
    // One cell in four is empty on average; the others get a whole number from 1 to 5, which the
    // predicates in bands rely on.
    for (float& value : values)
        value = random() % 4 == 0 ? VoxelMesh::emptyValue : float(1 + random() % 5);
    return meshOf({size[0], size[1], size[2]}, std::move(values));
}

Cells cellsWhere(const VoxelMesh& mesh, const std::function<bool(float)>& wanted)
{
    Cells cells;
    for (std::uint32_t index = 0; index < mesh.cellCount(); ++index) {
        // Empty cells read as NaN and must be left out before the predicate is asked, since one
        // such as value != 3 is true for NaN.
        if (const MeshCoord cell = mesh.coordinate(index); !std::isnan(mesh.value(cell)) && wanted(mesh.value(cell)))
            cells.insert({int(cell.X), int(cell.Y), int(cell.Z)});
    }
    return cells;
}

std::size_t exposedFaces(const Cells& cells)
{
    std::size_t count = 0;
    for (const Cell& cell : cells) {
        for (int face = 0; face < 6; ++face) {
            Cell neighbour = cell;
            // Faces are numbered by axis and then direction: face 3 gives axis 1 and a step of +1,
            // which is +y. The coordinates are signed, so a neighbour at -1 or past the far side
            // is simply not in the set, and the face counts as exposed.
            neighbour[face / 2] += face % 2 == 0 ? -1 : 1;
            count += cells.contains(neighbour) ? 0 : 1;
        }
    }
    return count;
}

/// The triangles are the closed, outward-facing surface of exactly those cells.
void expectSurfaceOf(const Cells& cells, const VoxelMesh& mesh, const GfxData& data)
{
    // A quad has 6 indices and 4 corners of 3 coordinates, hence twice as many coordinates as
    // indices: a lone cell has 6 faces, 36 indices and 72 coordinates. These checks come first
    // because the loops below read the lists by these sizes.
    ASSERT_EQ(data.indices.size(), 6 * exposedFaces(cells));
    ASSERT_EQ(data.positions.size(), 2 * data.indices.size());
    ASSERT_EQ(data.normals.size(), data.positions.size());
    const std::size_t vertices = data.positions.size() / 3;
    // No index may be followed before it is known to name a vertex. The failure message
    // dereferences the iterator, but it is evaluated only when the search found something.
    const auto pastTheVertices = std::ranges::find_if(data.indices, [&](std::uint32_t v) { return v >= vertices; });
    ASSERT_EQ(pastTheVertices, data.indices.end()) << "index " << pastTheVertices - data.indices.begin()
                                                   << " names vertex " << *pastTheVertices << " of " << vertices;

    const auto triple = [](const auto& list, std::size_t vertex) {
        return WbGeVector3d{list[3 * vertex], list[3 * vertex + 1], list[3 * vertex + 2]};
    };
    const auto inCells = [&](std::size_t vertex) {
        const WbGeVector3d v = triple(data.positions, vertex) - origin.asVector();
        return WbGeVector3d{v.x / cellSize.x, v.y / cellSize.y, v.z / cellSize.z};
    };
    // A plain cast would turn -0.5 into 0 and take a point just outside the grid for one in its
    // first cell; floor gives -1.
    const auto floorOf = [](const WbGeVector3d& v) {
        return Cell{int(std::floor(v.x)), int(std::floor(v.y)), int(std::floor(v.z))};
    };

    // For each edge, how often it is run through in one direction minus the other. In a closed
    // surface with consistent winding these cancel, including the diagonal shared by the two
    // halves of a quad.
    std::map<std::pair<Cell, Cell>, int> edges;
    std::size_t previousCell = 0;
    for (std::size_t first = 0; first < data.indices.size(); first += 3) {
        const std::uint32_t vertex = data.indices[first];
        const std::array p{inCells(vertex), inCells(data.indices[first + 1]), inCells(data.indices[first + 2])};
        const WbGeVector3d normal = triple(data.normals, vertex), middle = (p[0] + p[1] + p[2]) * (1.0 / 3);
        // In units of cells a triangle is half a unit square, so its two edges have a cross
        // product of length 1. A unit normal that agrees with the winding gives 1, and a reversed
        // triangle gives -1.
        ASSERT_NEAR((p[1] - p[0]).crossProduct(p[2] - p[0]).dotProduct(normal), 1, 1e-3) << "winding";

        // The middle lies on the face, so half a cell against the normal is inside the cell that
        // owns it, and half a cell along it is in the neighbour. For the +x face of cell 0, x is 1
        // and the two points are at 0.5 and 1.5.
        const Cell behind = floorOf(middle - normal * 0.5);
        ASSERT_TRUE(cells.contains(behind) && !cells.contains(floorOf(middle + normal * 0.5))) << "facing";
        // The quads follow their cells in the grid's order, whichever chunk wrote them.
        const std::size_t cell = mesh.index({unsigned(behind[0]), unsigned(behind[1]), unsigned(behind[2])});
        ASSERT_LE(previousCell, cell) << "order, at index " << first;
        previousCell = cell;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const WbGeVector3d half{0.5, 0.5, 0.5};
            // Adding a half turns the floor into rounding to the nearest whole corner, so 2.9999
            // and 3.0001 both become 3 and a corner shared by two triangles gives the same key.
            const Cell from = floorOf(p[corner] + half), to = floorOf(p[(corner + 1) % 3] + half);
            edges[std::minmax(from, to)] += from < to ? 1 : -1;
            // Voxels of a problem group come without values; where there are values, each corner
            // carries that of the cell behind it.
            if (!data.values.empty()) {
                ASSERT_EQ(data.values[data.indices[first + corner]],
                          mesh.value({unsigned(behind[0]), unsigned(behind[1]), unsigned(behind[2])}));
            }
        }
    }
    EXPECT_TRUE(std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; })) << "closed";
}

// Each band with the thicknesses it should let through, written for whole numbers from 1 to 5. The
// crossed {4, 2} takes value <= 2 or value >= 4, which for whole numbers is everything but 3, and
// with the equal limits {3, 3} every filled cell is expected.
const std::vector<std::pair<Band, std::function<bool(float)>>> bands{
    {{2, 4}, [](float value) { return value >= 2 && value <= 4; }},
    {{7, 9}, [](float) { return false; }},
    {{4, 2}, [](float value) { return value != 3; }},
    {{3, 3}, [](float) { return true; }},
    {Band::nothing(), [](float) { return false; }},
};

TEST(Extraction, ABandHoldsItsLimitsAndACrossedOneAllOutsideThem)
{
    const std::vector<float> values{0.5F, 1, 2, 3, 3.5F};
    const auto row = meshOf({unsigned(values.size()), 1, 1}, values);
    const auto taken = [&](float lower, float upper) {
        std::vector<float> inBand;
        for (unsigned x = 0; x < values.size(); ++x) {
            if (Za::isValueInBand(*row, {x, 0, 0}, lower, upper))
                inBand.push_back(values[x]);
        }
        return inBand;
    };
    // The limits 1 and 3 are in both results: they are the ends of the band, and when crossed they
    // are the ends of what lies outside it.
    EXPECT_EQ(taken(1, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(taken(3, 1), (std::vector<float>{0.5F, 1, 3, 3.5F}));
}

TEST(Extraction, AgreesWithBruteForceOnRandomGrids)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto mesh = randomMesh(random);

        GfxData data; // reused throughout, so that anything stale would show
        extractSurfaceGfxData(*mesh, data);
        expectSurfaceOf(cellsWhere(*mesh, [](float) { return true; }), *mesh, data);
        EXPECT_EQ(3 * data.values.size(), data.positions.size());

        const auto hasProblem = [](float value) { return value < 5; };
        Trelium::MouldResultsExt results(mesh);
        Trelium::MouldResultsExt::Region region;
        for (const Cell& cell : cellsWhere(*mesh, hasProblem))
            region.push_back({mesh->index({unsigned(cell[0]), unsigned(cell[1]), unsigned(cell[2])}), 0});
        const auto group = results.addGroups(Trelium::ProblemType::Undercut, {region}).front();
        extractVoxelsGfxData(results, *group, std::nullopt, data);
        expectSurfaceOf(cellsWhere(*mesh, hasProblem), *mesh, data);
        EXPECT_TRUE(data.values.empty());

        FilledCells filled;
        for (const auto& band : bands) {
            extractCappingSurfaceGfxData(*mesh, band.first, filled, data);
            expectSurfaceOf(cellsWhere(*mesh, band.second), *mesh, data);
            extractVoxelsGfxData(results, *group, band.first, data);
            expectSurfaceOf(cellsWhere(*mesh, [&](float v) { return hasProblem(v) && band.second(v); }), *mesh, data);
            // The box starts at the grid's corner whatever is drawn, even for a band that lets
            // nothing through.
            EXPECT_LT(data.box.minimum().distanceTo(origin), 1e-4);
        }
    }
}

TEST(Extraction, CappingFollowsTheRunsOfListedCellsUpTheirColumns)
{
    // Four columns of 700 cells, longer than a chunk of the list, whose thickness changes every 100 cells up, and one
    // of them broken by an empty cell.
    constexpr MeshCoord tall{2, 2, 700};
    std::vector<float> tallValues(std::size_t(tall.X) * tall.Y * tall.Z);
    // The index runs up a column first, so index % 700 is the height. A cell at height 350 gets 1
    // + 350 / 100 % 5 = 4, and from height 500 the thicknesses start again at 1.
    for (std::size_t index = 0; index < tallValues.size(); ++index)
        tallValues[index] = float(1 + index % tall.Z / 100 % 5);
    // Height 350 of the second column, amid a stretch of equal thickness, so the run breaks where
    // the thickness alone would not break it.
    tallValues[tall.Z + 350] = VoxelMesh::emptyValue;
    // Two columns side by side, where the lower cells of one are listed just before the upper cells of the other.
    constexpr float empty = VoxelMesh::emptyValue;
    // The filled indices are 0, 1, 6 and 7, so 1 and 6 are neighbours in the list but lie in
    // different columns, at heights 1 and 2. Taking them for one run would hide a face of each.
    const std::vector<float> stepValues{2, 2, empty, empty, empty, empty, 2, 2};

    for (const auto& mesh : {meshOf(tall, tallValues), meshOf({1, 2, 4}, stepValues)}) {
        FilledCells filled;
        GfxData data;
        for (const auto& band : bands) {
            extractCappingSurfaceGfxData(*mesh, band.first, filled, data);
            expectSurfaceOf(cellsWhere(*mesh, band.second), *mesh, data);
        }
    }
}

TEST(Extraction, IsTheSameOnOneThreadAsOnMany)
{
    // Large enough for every pass to be split into many chunks. The values grow along x, so that a capping's band
    // leaves whole chunks of listed cells out, takes others whole and cuts through some, far past the first chunk.
    constexpr MeshCoord size{70, 45, 61};
    std::mt19937 random(7);
    std::vector<float> values(std::size_t(size.X) * size.Y * size.Z);
    // Integer division by 45 * 61 = 2745 gives the cell's x, so a filled cell there has a value
    // between x and x + 3, and the whole grid stays within 0 to 72.
    for (std::uint32_t index = 0; index < values.size(); ++index)
        values[index] = random() % 8 == 0 ? VoxelMesh::emptyValue : float(index / (size.Y * size.Z) + random() % 4);
    const auto mesh = meshOf(size, values);
    Trelium::MouldResultsExt results(mesh);
    Trelium::MouldResultsExt::Region region;
    for (const Cell& cell : cellsWhere(*mesh, [](float value) { return value < 30; }))
        region.push_back({mesh->index({unsigned(cell[0]), unsigned(cell[1]), unsigned(cell[2])}), 0});
    const auto group = results.addGroups(Trelium::ProblemType::ExtremeThin, {region}).front();

    const auto extractOn = [&](int threads) {
        std::array<GfxData, 6> data;
        FilledCells filled;
        // The arena limits how many threads the extractions can use; with 1, the calling thread
        // does it all.
        tbb::task_arena(threads).execute([&] {
            extractSurfaceGfxData(*mesh, data[0]);
            extractCappingSurfaceGfxData(*mesh, {5, 95}, filled, data[1]);
            extractCappingSurfaceGfxData(*mesh, {20, 40}, filled, data[2]);
            extractCappingSurfaceGfxData(*mesh, {40, 20}, filled, data[3]);
            extractVoxelsGfxData(results, *group, std::nullopt, data[4]);
            extractVoxelsGfxData(results, *group, Band{10, 60}, data[5]);
        });
        // Three bands have been drawn with this list by now, and it still holds all filled cells
        // in the grid's order: what is listed does not depend on the band.
        EXPECT_TRUE(std::ranges::is_sorted(filled.cells, {}, [&](MeshCoord cell) { return mesh->index(cell); }));
        EXPECT_EQ(filled.cells.size(), mesh->surfaceCellCount() + mesh->interiorCellCount());
        return data;
    };
    const auto one = extractOn(1), many = extractOn(tbb::task_arena::automatic);
    // In the order of the six extractions above, since the pass number picks from both arrays. The
    // last predicate combines the group's own limit with the band's.
    const std::array<std::function<bool(float)>, 6> drawn{
        [](float) { return true; },
        [](float value) { return value >= 5 && value <= 95; },
        [](float value) { return value >= 20 && value <= 40; },
        [](float value) { return value >= 40 || value <= 20; },
        [](float value) { return value < 30; },
        [](float value) { return value < 30 && value >= 10 && value <= 60; },
    };
    for (std::size_t pass = 0; pass < one.size(); ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        expectSurfaceOf(cellsWhere(*mesh, drawn[pass]), *mesh, many[pass]);
        // The surface keeps no masks of its cells; each voxel of a list has its first quad after its predecessors'.
        if (pass != 0) {
            // Starts at 0 and has one entry more than there are masks: voxels with 6 and 5 exposed
            // faces give 0, 6, 11. The last entry is the number of all quads.
            std::vector<std::uint32_t> runningSum{0};
            for (const FaceMask mask : many[pass].masks)
                runningSum.push_back(runningSum.back() + voxelFaceCounts[std::size_t(mask)]);
            EXPECT_TRUE(std::ranges::equal(many[pass].quadOffsets, runningSum));
            EXPECT_EQ(one[pass].indices.size(), 6 * std::size_t(runningSum.back()));
        }
        // Compared exactly, floats included, so a position may not depend on which chunk computed
        // it. As the result on many threads was checked above, equality vouches for the other one
        // too.
        EXPECT_TRUE(std::ranges::equal(one[pass].masks, many[pass].masks));
        EXPECT_TRUE(std::ranges::equal(one[pass].quadOffsets, many[pass].quadOffsets));
        EXPECT_TRUE(std::ranges::equal(one[pass].positions, many[pass].positions));
        EXPECT_TRUE(std::ranges::equal(one[pass].normals, many[pass].normals));
        EXPECT_TRUE(std::ranges::equal(one[pass].values, many[pass].values));
        EXPECT_TRUE(std::ranges::equal(one[pass].indices, many[pass].indices));
    }
}

TEST(Extraction, EveryCornerIsTheOriginPlusWholeCellsRoundedOnce)
{
    // A grid away from the origin whose corners and cells are not exact in binary, where a multiplication and an
    // addition fused into one rounding would move corners, as a build of the loops for another processor might.
    constexpr MeshCoord size{9, 7, 11};
    std::mt19937 random(3);
    std::vector<float> values(std::size_t(size.X) * size.Y * size.Z);
    for (float& value : values)
        value = random() % 3 == 0 ? VoxelMesh::emptyValue : float(1 + random() % 3);
    const auto mesh = std::make_shared<VoxelMesh>(Trelium::Box{{-0.0137, 0.0291, 0.1003}, {0.0519, 0.0843, 0.2177}},
                                                  size, std::move(values));
    Trelium::MouldResultsExt results(mesh);
    Trelium::MouldResultsExt::Region region;
    for (const Cell& cell : cellsWhere(*mesh, [](float value) { return value < 3; }))
        region.push_back({mesh->index({unsigned(cell[0]), unsigned(cell[1]), unsigned(cell[2])}), 0});
    const auto group = results.addGroups(Trelium::ProblemType::ExtremeThin, {region}).front();

    std::array<GfxData, 3> data;
    FilledCells filled;
    extractSurfaceGfxData(*mesh, data[0]);
    extractCappingSurfaceGfxData(*mesh, {1, 2}, filled, data[1]);
    extractVoxelsGfxData(results, *group, std::nullopt, data[2]);
    const VoxelGrid grid(*mesh);
    for (const GfxData& drawn : data) {
        ASSERT_FALSE(drawn.positions.empty());
        for (std::size_t number = 0; number < drawn.positions.size(); ++number) {
            const std::size_t axis = number % 3;
            // Recovers how many whole cells lie between origin and corner; the rounding absorbs
            // the error of the subtraction and division. The coordinate computed afresh from that
            // number must then match exactly.
            const float cells = std::round((drawn.positions[number] - grid.origin[axis]) / grid.cellSize[axis]);
            ASSERT_EQ(drawn.positions[number], grid.origin[axis] + cells * grid.cellSize[axis]) << "number " << number;
        }
    }
}

TEST(Extraction, AVoxelIsSixQuadsInFaceOrderWithTheirCornersInDrawingOrder)
{
    // Face by face (-x, +x, -y, +y, -z, +z), the corners in cells from the voxel's minimum corner.
    constexpr int corners[6][4][3] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 1, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}},
    };
    GfxData data;
    extractSurfaceGfxData(*meshOf({1, 1, 1}, {0.002F}), data);
    ASSERT_EQ(data.positions.size(), 72U);
    std::vector<float> expected;
    for (const auto& face : corners) {
        for (const auto& [x, y, z] : face) {
            const WbGePoint3d corner = origin + WbGeVector3d{x * cellSize.x, y * cellSize.y, z * cellSize.z};
            expected.insert(expected.end(), {float(corner.x), float(corner.y), float(corner.z)});
        }
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR(data.positions[i], expected[i], 1e-4) << "coordinate " << i;
    // Both quads are split along the diagonal from their first to their third corner, and the
    // second counts on from 4 because quads share no vertices.
    EXPECT_THAT(std::vector(data.indices.begin(), data.indices.begin() + 12),
                ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
    EXPECT_EQ(data.indices.size(), 36U);

    // Two touching cells, a gap and a lone cell: each cell's quads follow those of the cells before it.
    extractSurfaceGfxData(*meshOf({1, 1, 4}, {0.002F, 0.003F, VoxelMesh::emptyValue, 0.004F}), data);
    std::vector<std::pair<float, int>> thicknessAndFace;
    // Steps from quad to quad, looking at the first corner of each. The face number is twice the
    // axis, plus 1 for the positive side, so a normal of (0, 0, 1) is face 5.
    for (std::size_t vertex = 0; vertex < data.values.size(); vertex += cornersPerQuad) {
        const auto normal = std::span(data.normals).subspan(3 * vertex, 3);
        const auto axis = std::ranges::find_if(normal, [](float n) { return n != 0; }) - normal.begin();
        thicknessAndFace.emplace_back(data.values[vertex], 2 * int(axis) + (normal[axis] > 0 ? 1 : 0));
    }
    // Face 5 of the first cell and face 4 of the second are missing because they touch. The empty
    // cell hides nothing, so the second keeps its face 5 and the lone cell has all six.
    EXPECT_THAT(thicknessAndFace, ElementsAre(Pair(0.002F, 0), Pair(0.002F, 1), Pair(0.002F, 2), Pair(0.002F, 3),
                                              Pair(0.002F, 4), Pair(0.003F, 0), Pair(0.003F, 1), Pair(0.003F, 2),
                                              Pair(0.003F, 3), Pair(0.003F, 5), Pair(0.004F, 0), Pair(0.004F, 1),
                                              Pair(0.004F, 2), Pair(0.004F, 3), Pair(0.004F, 4), Pair(0.004F, 5)));
}

TEST(Extraction, EveryQuadHasItsOwnIndicesWhateverTheListHeldBefore)
{
    // A list keeps its quads' indices from one surface to the next, but not once it has held triangles or had to grow.
    const auto expectQuadIndices = [](const GfxData& data) {
        // Every quad repeats one pattern, shifted by 4 vertices: number 7 is the second index of
        // quad 1, so it is 4 + voxelQuadIndices[1].
        for (std::size_t number = 0; number < data.indices.size(); ++number)
            ASSERT_EQ(data.indices[number], 4 * (number / 6) + voxelQuadIndices[number % 6]) << "index " << number;
    };
    std::mt19937 random(5);
    const auto small = randomMesh(random);
    std::vector<float> largeValues(20 * 20 * 35);
    for (float& value : largeValues)
        value = random() % 4 == 0 ? VoxelMesh::emptyValue : float(1 + random() % 5);
    const auto large = meshOf({20, 20, 35}, std::move(largeValues));

    GfxData data;
    FilledCells filled;
    extractSurfaceGfxData(*small, data);
    expectQuadIndices(data);
    // Triangles, whose indices count up, in as much of the list as the surface's quads took.
    const Trelium::Triangle triangle({{{0.01, 0, 0}, {0, 0.02, 0}, {0, 0, -0.04}}}, {0, 0.6, 0.8});
    Trelium::MouldResultsExt results(nullptr, {triangle});
    // Two triangles take 6 indices just as a quad does, so this many overwrite exactly the indices
    // that the quads had.
    const std::size_t triangles = 2 * data.indices.size() / voxelQuadIndices.size();
    const Trelium::MouldResultsExt::Region sameTriangle(triangles, {0, 0});
    const auto group = results.addGroups(Trelium::ProblemType::DraftAngle, {sameTriangle}).front();
    extractTrianglesGfxData(results, *group, data);
    std::vector<std::uint32_t> countingUp(3 * triangles);
    std::iota(countingUp.begin(), countingUp.end(), 0U);
    EXPECT_THAT(std::vector(data.indices.begin(), data.indices.end()), ElementsAreArray(countingUp));
    // Few quads, then every cell's, of which only those past the few are written, then few again.
    std::vector<std::size_t> quads;
    for (const Band band : {Band{2, 3}, Band{1, 5}, Band{2, 3}}) {
        extractCappingSurfaceGfxData(*small, band, filled, data);
        expectQuadIndices(data);
        quads.push_back(data.indices.size() / voxelQuadIndices.size());
    }
    // The third band repeats the first, so its count must be the same again and not include quads
    // left from the fuller one between them.
    EXPECT_THAT(quads, ElementsAre(Gt(0U), Gt(quads[0]), quads[0]));
    extractSurfaceGfxData(*large, data);
    ASSERT_GT(data.indices.size(), 2 * 6 * small->cellCount());
    expectQuadIndices(data);
}

TEST(Extraction, AGridWithoutCellsGivesEmptyLists)
{
    const auto mesh = meshOf({3, 0, 2}, {});
    GfxData data;
    FilledCells filled;
    extractSurfaceGfxData(*mesh, data);
    extractCappingSurfaceGfxData(*mesh, {0, 1}, filled, data);
    EXPECT_TRUE(data.masks.empty() && data.positions.empty() && data.indices.empty());
    // Even without voxels the running sum keeps its leading 0.
    EXPECT_THAT(std::span(data.quadOffsets.begin(), data.quadOffsets.end()), testing::SizeIs(1));
    EXPECT_EQ(data.quadOffsets[0], 0U);
}

TEST(Extraction, TrianglesAreScaledButTheirNormalsAreNot)
{
    const Trelium::Triangle unused({}, {}), used({{{0.01, 0, 0}, {0, 0.02, 0}, {0, 0, -0.04}}}, {0, 0.6, 0.8});
    Trelium::MouldResultsExt results(nullptr, {unused, used});
    // The first group names only the triangle at index 1, yet its vertices are numbered from 0;
    // the second group is empty.
    const auto groups = results.addGroups(Trelium::ProblemType::DraftAngle, {{{1, 0}}, {}});
    const auto listOf = [](const auto& list) { return std::vector(list.begin(), list.end()); };

    GfxData data;
    extractTrianglesGfxData(results, *groups[0], data);
    // From metres to centimetres, 0.01 becomes 1 and -0.04 becomes -4, but a normal is a direction
    // and must keep its length.
    EXPECT_THAT(listOf(data.positions), ElementsAre(1, 0, 0, 0, 2, 0, 0, 0, -4));
    EXPECT_THAT(listOf(data.normals), ElementsAre(0, 0.6F, 0.8F, 0, 0.6F, 0.8F, 0, 0.6F, 0.8F));
    EXPECT_THAT(listOf(data.indices), ElementsAre(0, 1, 2));
    EXPECT_EQ(data.box.minimum(), (WbGePoint3d{0, 0, -4}));
    EXPECT_EQ(data.box.maximum(), (WbGePoint3d{1, 2, 0}));

    // The same lists again, so what the first group left in them, and in the box, must be gone.
    extractTrianglesGfxData(results, *groups[1], data);
    EXPECT_TRUE(data.positions.empty() && data.box.isEmpty());
}

} // namespace

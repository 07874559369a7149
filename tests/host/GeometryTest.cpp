/*
 * Builds small solids and flat polygons by hand and compares what the geometry queries say of them
 * with results that can be worked out on paper. The loop tests pass their polygons through a
 * shared turning helper and list of angles, because a sweep meets different ties in different
 * orientations. The last two fixtures need an open design: one shoots rays at its bodies, the
 * other adds preview faces to a body's scene node and drops them out of order. Lengths are in
 * centimetres.
 */
#include "AddInTest.h"

#include "geometry/Queries.h"
#include "requests/BodyHit.h"

#include <Za/RestRequest.h>
#include <Zs/Body.h>

namespace {

Hxl::Body box(const WbGePoint3d& from, const WbGePoint3d& to)
{
    return Hxl::Body(Hxl::cuboid({from, to}));
}

TEST(Geometry, ATrayIsASolidWithAHollow)
{
    // Upwards means that the opening is at the top, so the point 0.1 above the bottom lies in the
    // 0.2 thick floor. Turned over, the same point lies in the opening, and the result flips with
    // the flag.
    for (const bool upwards : {true, false}) {
        const Hxl::Body tray(Hxl::tray({{0, 0, 0}, {8, 5, 2}}, 0.2, upwards));
        EXPECT_TRUE(tray.isSolid());
        // Twelve edges belong to the outer box and twelve to the hollow, its rim included.
        EXPECT_EQ(tray.edges().size(), 24);
        EXPECT_TRUE(Hxl::contains(tray, {0.1, 2, 1}));
        EXPECT_TRUE(Hxl::contains(tray, {0.2, 2, 1})) << "on the surface";
        EXPECT_FALSE(Hxl::contains(tray, {4, 2, 1}));
        EXPECT_EQ(Hxl::contains(tray, {4, 2, 0.1}), upwards);
        EXPECT_FALSE(Hxl::contains(tray, {-1, -1, -1}));
    }
}

TEST(Geometry, CornersWithinTheToleranceShareTheVertexThatCameFirst)
{
    constexpr double tolerance = Zs::HxlInterface::getResabs();
    std::vector<Hxl::Polygon> faces = Hxl::cuboid({{0, 0, 0}, {1, 1, 1}});
    double turn = 0;
    for (Hxl::Polygon& face : faces) {
        for (WbGePoint3d& corner : face.front()) {
            turn += 1;
            // The 24 face corners are each moved by 0.4 of the tolerance in their own direction.
            // Two copies of one cube corner thus end up at most 0.8 of it apart, still close
            // enough to join, and the cube keeps its 8 vertices and 12 edges.
            corner =
                corner + WbGeVector3d(std::cos(turn), std::sin(turn), std::cos(2 * turn)).normal() * 0.4 * tolerance;
        }
    }
    const Hxl::Body cube(faces);
    EXPECT_TRUE(cube.isSolid());
    EXPECT_EQ(cube.vertices().size(), 8);
    EXPECT_EQ(cube.edges().size(), 12);
    // The comparison is exact: a vertex takes the position of its first corner, not an average of
    // those that joined it.
    EXPECT_EQ(cube.vertices().front().position, faces.front().front().front());

    // Near a corner that joined the first vertex, but not near that vertex: one of its own.
    const WbGeVector3d step = WbGeVector3d(1, 2, 3).normal() * 0.8 * tolerance;
    const WbGePoint3d first{0, 0, 0}, joined = first + step, apart = joined + step;
    // joined is 0.8 of the tolerance from first and merges into it, leaving no vertex at its own
    // place. apart is 0.8 from joined but 1.6 from first, so it starts a new one. If closeness
    // were passed along from corner to corner, a chain of them could collapse into one vertex.
    const Hxl::Body fan(
        {{{first, {1, 0, 0}, {0, 1, 0}}}, {{joined, {0, 1, 0}, {-1, 0, 0}}}, {{apart, {0, -1, 0}, {1, 0, 0}}}});
    EXPECT_EQ(fan.vertices().size(), 6);
    // The first triangle gives vertices 0 to 2 and the second adds just (-1, 0, 0) as 3, which
    // makes apart number 4.
    EXPECT_EQ(fan.vertices()[4].position, apart);
}

TEST(Geometry, SeparationCoversEveryWayOfMeeting)
{
    const Hxl::Body cube = box({0, 0, 0}, {2, 2, 2});
    // Each pair needs a different kind of nearest feature. From corner (2, 2, 2) to (5, 6, 2) it
    // is 3 across and 4 along, hence 5. The piercing bar has no corner in the cube, nor the cube
    // one in the bar, and a body wholly inside counts as 0 although the surfaces are apart. The
    // hollow reaches from -1.5 to 3.5, which leaves 1.5 around the cube.
    const struct {
        const char* how;
        Hxl::Body other;
        double distance;
    } cases[] = {
        {"face to face", box({3, 0, 0}, {4, 2, 2}), 1},
        {"corner to corner", box({5, 6, 2}, {7, 7, 7}), 5},
        {"edges that pass", box({-5, 0.5, 3}, {5, 1, 4}), 1},
        {"touching", box({2, 1, 1}, {3, 3, 3}), 0},
        {"pierced", box({-1, 0.5, 0.5}, {3, 1, 1}), 0},
        {"inside", box({0.5, 0.5, 0.5}, {1, 1, 1}), 0},
        {"in a hollow", Hxl::Body(Hxl::tray({{-2, -2, -2}, {4, 4, 4}}, 0.5, true)), 1.5},
    };
    // Both orders are asked, since the search must not depend on which body comes first.
    for (const auto& [how, other, distance] : cases) {
        EXPECT_NEAR(Hxl::separation(cube, other), distance, 1e-9) << how;
        EXPECT_NEAR(Hxl::separation(other, cube), distance, 1e-9) << how;
    }
}

TEST(Geometry, ARestsSlabRunsBothWaysAndItsDistanceIsAlwaysWritten)
{
    const Hxl::Body sheet({{{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}}});
    Zs::Status status;
    // The direction has length 2, yet the slab ends at -5 and 5: the direction's length does not
    // scale the distance, which is applied to both sides.
    const auto slab = Za::RestComputeUtil::extrudeThroughScene(sheet, 5, {0, 0, 2}, status);
    ASSERT_TRUE(status.isOK());
    EXPECT_TRUE(slab->isSolid());
    EXPECT_THAT(slab->box().minimum(), IsAt(0, 0, -5));
    EXPECT_THAT(slab->box().maximum(), IsAt(2, 1, 5));

    EXPECT_FALSE(Za::RestComputeUtil::extrudeThroughScene(sheet, 5, {1, 0, 0}, status)) << "along the sheet";
    EXPECT_FALSE(status.isOK());

    const Hxl::Body cube = box({0, 0, 0}, {1, 1, 1});
    // Starts at a value that no distance can have, so a call that returned false without writing
    // it would show.
    double distance = -1;
    EXPECT_FALSE(Za::RestComputeUtil::getEntityToEntityDistance(cube, box({3, 0, 0}, {4, 1, 1}), distance));
    EXPECT_NEAR(distance, 2, 1e-9);
    // The result tells whether the bodies touch; the distance is written in either case.
    EXPECT_TRUE(Za::RestComputeUtil::getEntityToEntityDistance(cube, box({1, 0, 0}, {2, 1, 1}), distance));
    EXPECT_EQ(distance, 0);
}

/// A square from `low` to `high` in the XY plane, anticlockwise unless asked otherwise.
Hxl::Loop square(double lowX, double lowY, double highX, double highY, bool anticlockwise = true)
{
    Hxl::Loop loop{{lowX, lowY, 0}, {highX, lowY, 0}, {highX, highY, 0}, {lowX, highY, 0}};
    if (!anticlockwise)
        std::ranges::reverse(loop);
    return loop;
}

/// Each turned about z through angles that put some of its sides along the sweeps' axes, or near them.
Hxl::Polygon turned(Hxl::Polygon polygon, double angle)
{
    const WbGeMatrix3d turn = WbGeMatrix3d::rotation(angle, WbGeVector3d::kZAxis);
    for (Hxl::Loop& loop : polygon)
        std::ranges::transform(loop, loop.begin(), [&](const WbGePoint3d& corner) { return turn * corner; });
    return polygon;
}

// Turning by 0.5377 lays sides that ran along x exactly on the sweep axis that the meeting test
// describes, and pi / 4 sets the squares on their corners.
constexpr double angles[] = {0, 0.5377, -0.5377, std::numbers::pi / 2 - 0.5377, std::numbers::pi / 4, 1.3, 2.9};

TEST(Geometry, EachHoleIsHeldByTheLoopClosestAroundIt)
{
    const Hxl::Polygon polygon{
        square(0, 0, 20, 20),
        square(1, 1, 3, 3, /*anticlockwise=*/false), // 1, beside the others
        square(4, 1, 6, 3),                          // 2
        {{8, 8, 0}, {18, 8, 0}, {18, 18, 0}, {8, 18, 0}, {8, 16, 0}, {16, 16, 0}, {16, 10, 0}, {8, 10, 0}}, // 3, a C
        square(11, 12, 13, 14),            // 4, in the C's cavity, which is no part of it
        square(4.5, 1.5, 5.5, 2.5),        // 5, in 2
        square(4.8, 1.8, 5.2, 2.2, false), // 6, in 5
        square(25, 1, 27, 3),              // 7, outside the outline
        square(25, 5, 27, 7),              // 8, beside 7
        square(25.5, 1.5, 26.5, 2.5),      // 9, in 7
        {{1, 5, 0}, {3, 5, 0}, {2, 6, 0}}, // 10, 11: corners in line
        {{4, 6, 0}, {5, 5, 0}, {6, 6, 0}, {5, 7, 0}},
        // 12, a ring but for a slit, outside the outline, and 13 in its cavity
        {{22, 8, 0},
         {32, 8, 0},
         {32, 18, 0},
         {22, 18, 0},
         {22, 13.1, 0},
         {24, 13.1, 0},
         {24, 16, 0},
         {30, 16, 0},
         {30, 10, 0},
         {24, 10, 0},
         {24, 12.9, 0},
         {22, 12.9, 0}},
        square(26, 12, 28, 14),
    };
    // Entry i is the innermost loop around loop i, or nothing if none is. Loop 6 lies in 0, 2 and
    // 5 and names 5. The direction of a loop plays no part: 1 and 6 run clockwise and are placed
    // like the rest. Loop 13 has no holder, because the slit between 12.9 and 13.1 joins the
    // cavity around it to the outside.
    const std::vector<std::optional<std::size_t>> expected{
        std::nullopt, 0, 0, 0, 0, 2, 5, std::nullopt, std::nullopt, 7, 0, 0, std::nullopt, std::nullopt};
    for (const double angle : angles) {
        const Hxl::Polygon each = turned(polygon, angle);
        // Nesting is well defined just for loops that do not meet, so this is established first.
        EXPECT_FALSE(Hxl::meetingLoops(each)) << angle;
        EXPECT_EQ(Hxl::holdingLoops(each), expected) << angle;
    }
}

TEST(Geometry, LoopsThatMeetAreFoundHoweverTheyMeet)
{
    constexpr double tolerance = Zs::HxlInterface::getResabs();
    using Pair = std::optional<std::pair<std::size_t, std::size_t>>;
    // A meeting is reported as the two loop numbers, lower first, or as one number twice if a loop
    // meets itself. The bow tie crosses itself at (2, 2); the folding loop runs back over its own
    // side from x = 3 to 2. A gap of half the tolerance counts as meeting, while ten times the
    // tolerance does not.
    const struct {
        const char* what;
        Hxl::Polygon polygon;
        Pair meeting;
    } cases[] = {
        {"apart", {square(0, 0, 10, 10), square(1, 1, 3, 3), square(3 + 10 * tolerance, 1, 5, 3)}, std::nullopt},
        {"within the tolerance",
         {square(0, 0, 10, 10), square(1, 1, 3, 3), square(3 + tolerance / 2, 1, 5, 3)},
         Pair({1, 2})},
        {"at a corner", {square(0, 0, 10, 10), square(1, 1, 3, 3), square(3, 3, 5, 5)}, Pair({1, 2})},
        {"a corner on a side",
         {square(0, 0, 10, 10), square(1, 1, 3, 3), {{3, 2, 0}, {5, 1, 0}, {5, 3, 0}}},
         Pair({1, 2})},
        {"crossing", {square(0, 0, 10, 10), square(1, 1, 3, 3), square(2, 2, 4, 4)}, Pair({1, 2})},
        {"along the outline", {square(0, 0, 10, 10), square(0, 4, 2, 6)}, Pair({0, 1})},
        {"across the outline", {square(0, 0, 10, 10), square(8, 4, 12, 6)}, Pair({0, 1})},
        {"a bow tie", {square(0, 0, 10, 10), {{1, 1, 0}, {3, 3, 0}, {3, 1, 0}, {1, 3, 0}}}, Pair({1, 1})},
        {"folding back", {square(0, 0, 10, 10), {{1, 1, 0}, {3, 1, 0}, {2, 1, 0}, {2, 3, 0}}}, Pair({1, 1})},
    };
    for (const auto& [what, polygon, meeting] : cases) {
        for (const double angle : angles)
            EXPECT_EQ(Hxl::meetingLoops(turned(polygon, angle)), meeting) << what << " at " << angle;
    }

    // Sides that lie exactly along the axis that the sweep runs along, 0.5377 rad from x in the XY plane, through the
    // origin: their ends are multiples of that axis by powers of two, whose heights round alike.
    const WbGeVector3d along(std::cos(0.5377), std::sin(0.5377), 0), across(-along.y, along.x, 0);
    // Takes a distance along the sweep axis and one across it, so a side whose ends both have b =
    // 0 lies on the axis.
    const auto at = [&](double a, double b) { return WbGePoint3d::kOrigin + along * a + across * b; };
    const Hxl::Loop outline{at(0, -8), at(8, -8), at(8, 8), at(0, 8)};
    const Hxl::Loop level{at(2, 0), at(4, 0), at(4, 1), at(2, 1)};
    EXPECT_FALSE(Hxl::meetingLoops({outline, level}));
    // The triangle's tip at (3, 0.5) pokes through the level side, which runs from 2 to 4.
    EXPECT_EQ(Hxl::meetingLoops({outline, level, {at(2.5, -1), at(3.5, -1), at(3, 0.5)}}), Pair({1, 2}))
        << "across a level side";
    // Here the third loop has a level side of its own, from 2 to 1, that touches the other end to
    // end at 2.
    EXPECT_EQ(Hxl::meetingLoops({outline, level, {at(1, -1), at(2, 0), at(1, 0)}}), Pair({1, 2})) << "level with it";
}

using BodyFinding = AddInTest;

TEST_F(BodyFinding, ARayFindsTheFirstBodyThatItRunsThrough)
{
    const StandIn::BodyFinder finder(*Zu::ActiveAssetUtils::editingAsset());
    // The distance runs to where the ray enters the body and the depth from there to where it
    // leaves: 18 mm down to the base, then 2 mm through it.
    const auto down = finder.firstAlong({1, 1, 0}, {0, 0, -1}).value();
    EXPECT_EQ(down.target.occurrence.targetComponent()->name(), L"Base");
    EXPECT_NEAR(down.distance, 18 * mm, 1e-9);
    EXPECT_NEAR(down.depth, 2 * mm, 1e-9);

    const auto fromTheRim = finder.firstAlong({0.1, 1, 0}, {0, 0, 1}).value();
    EXPECT_EQ(fromTheRim.target.occurrence.targetComponent()->name(), L"Cover");
    EXPECT_NEAR(fromTheRim.depth, 12 * mm, 1e-9);
    // A ray that misses every body gives an empty result, not a fault.
    EXPECT_FALSE(finder.firstAlong({1, 9, 0}, {0, 0, 1}));
}

using PreviewFaces = AddInTest;

// A tool's entry lasts while any of its faces is shown, however often one was shown again, and goes with the last.
TEST_F(PreviewFaces, EachDropTakesOnlyItsOwnNodesAndAFaceShownAgainKeepsTheNewer)
{
    const auto target = Zs::makeRef<Zs::BREP::Body>(std::make_shared<const Hxl::Body>(box({0, 0, 0}, {1, 1, 1})));
    const Hxl::Body first = box({0, 0, 1}, {1, 1, 2}), second = box({0, 0, 2}, {1, 1, 3});
    const auto children = [&] {
        std::vector<std::wstring> names;
        for (const auto& child : target->sceneNode()->children)
            names.push_back(child->name);
        return names;
    };
    const auto ownFaces = children();
    const auto shown = [&](const Hxl::Face& face) {
        const Zs::Scene::GeometryNode* node = target->faceNode(face);
        return node ? node->name : L"";
    };

    // The second face of the first tool is shown by both calls, and the later call wins. Each
    // cleanup must take back what its own call added, whichever is dropped first.
    Zs::Cleanup older = target->addPreviewFaces({{&first.faces()[0], L"Old"}, {&first.faces()[1], L"Old"}});
    Zs::Cleanup newer = target->addPreviewFaces({{&first.faces()[1], L"New"}, {&second.faces()[0], L"New"}});
    EXPECT_EQ(shown(first.faces()[1]), L"New");
    EXPECT_EQ(target->previewTools(), 2);
    // Takes away the first tool's first face, but must leave the second one, which the newer call
    // has taken over.
    older.reset(); // before the newer, out of the order of their adding
    EXPECT_EQ(target->previewTools(), 2) << "the newer still shows a face of the first tool";
    auto expected = ownFaces;
    expected.insert(expected.end(), {L"New", L"New"});
    EXPECT_EQ(children(), expected);
    EXPECT_EQ(shown(first.faces()[0]), L"");
    EXPECT_EQ(shown(first.faces()[1]), L"New");
    EXPECT_EQ(shown(second.faces()[0]), L"New");

    newer.reset();
    EXPECT_EQ(target->previewTools(), 0);
    EXPECT_EQ(children(), ownFaces);
    // The face does not fall back to its old node, as that went with the older cleanup.
    EXPECT_EQ(shown(first.faces()[1]), L"");
    EXPECT_EQ(shown(target->kernelBody()->faces()[2]), L"Face3");
}

} // namespace

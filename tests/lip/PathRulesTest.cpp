#include "PathRules.h"

#include "geometry/Polyhedron.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

TEST(PathRules, TheGuideFaceLiesAcrossThePullAndATieGoesToTheReversedFace)
{
    const Hxl::Body box(Hxl::prism({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}}, {0, 0, 2}));
    const WbGeMatrix3d turn = WbGeMatrix3d::rotation(std::numbers::pi / 7, WbGeVector3d(1, 2, 3).normal());
    for (const Hxl::Edge& edge : box.edges()) {
        const auto [forward, reversed] = edge.faces;
        const WbGeVector3d a = forward->plane.normal(), b = reversed->plane.normal();
        EXPECT_EQ(Za::guideFaceFor(edge, a), forward);
        EXPECT_EQ(Za::guideFaceFor(edge, -b), reversed);
        EXPECT_EQ(Za::guideFaceFor(edge, a * 2 + b), forward);
        EXPECT_EQ(Za::guideFaceFor(edge, a + b), reversed) << "a tie";
        // A direction that has been to the world and back carries rounding errors, but is still the bisector.
        EXPECT_EQ(Za::guideFaceFor(edge, turn.inverse() * (turn * (a + b))), reversed) << "a tie, turned";
    }
}

} // namespace

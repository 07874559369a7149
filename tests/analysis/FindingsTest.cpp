#include "AnalysisTest.h"

namespace {

using Group = Trelium::MouldResultsExt::EntityGroup;
using testing::Each;
using testing::Field;
using testing::FloatNear;

/// How many regions each check found.
struct Counts {
    std::size_t thin = 0, thick = 0, varying = 0, undercut = 0, knifeEdge = 0, draft = 0;

    bool operator==(const Counts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Counts& n)
    {
        return out << n.thin << " thin, " << n.thick << " thick, " << n.varying << " varying, " << n.undercut
                   << " undercut, " << n.knifeEdge << " knife edge, " << n.draft << " draft";
    }
};

constexpr Counts inClip{.thin = 1, .thick = 1, .varying = 2, .undercut = 1, .draft = 1};

/// In millimetres, and in the body's coordinates.
struct Place {
    WbGePoint3d from, to;
};

constexpr Place thinWall{{100, 0, 2}, {100.6, 10, 10}};
constexpr Place thickBlock{{116, 0, 0}, {124, 10, 8}};
constexpr Place underTheHook{{100.6, 0, 2}, {105, 10, 10}};

MATCHER_P2(Fills, place, tolerance, "")
{
    const WbGeVector3d low = arg.minimum() - place.from, high = arg.maximum() - place.to;
    *result_listener << "is off by " << testing::PrintToString(std::array{low.x, low.y, low.z, high.x, high.y, high.z});
    return std::ranges::all_of(std::array{low.x, low.y, low.z, high.x, high.y, high.z},
                               [&](double off) { return std::abs(off) < tolerance; });
}

auto measures(double millimetres)
{
    return Field(&Group::elements, Each(Field(&Group::Element::value, FloatNear(float(millimetres / 1000), 1e-6F))));
}

WbGePoint3d inMillimetres(const Trelium::Vertex& vertex)
{
    return {vertex.X * 1000, vertex.Y * 1000, vertex.Z * 1000};
}

Json withClipShape(const Json& shape)
{
    Json design = enclosure();
    componentOf(design, "Clip")["bodies"] = Json::array({{{"name", "Body"}, {"shape", shape}}});
    return design;
}

class Findings : public AnalysisTest {
protected:
    Counts counts() const
    {
        return {request->extremeThinProblemGroups().size(),        request->extremeThickProblemGroups().size(),
                request->largeWallVariationProblemGroups().size(), request->undercutProblemGroups().size(),
                request->knifeEdgeProblemGroups().size(),          request->draftAngleProblemGroups().size()};
    }

    /// From the pull frame to the body's, built as a client of the results library builds it.
    WbGeMatrix3d alignment() const
    {
        using namespace Trelium::Math3D;
        const Vector& pull = request->pullDirectionVector();
        const Vector axis = pull[2] == -1 ? Vector{0, 1, 0} : cross(pull, {0, 0, 1});
        const auto [x, y, z] = request->pullDirectionLocation();
        Matrix values = translateMatrix({-x, -y, -z}, identityMatrix());
        values = multiplyMatrix(values, rotateMatrix(std::acos(dot(pull, {0, 0, 1})) / deg, axis[0], axis[1], axis[2]));
        WbGeMatrix3d matrix;
        std::ranges::copy(translateMatrix({x, y, z}, values), matrix.entries.begin());
        return matrix;
    }

    /// The box around the centres of a group's voxels, as a `Place` would give it.
    Zs::BBox placeOf(const Group& group) const
    {
        const Trelium::VoxelMesh& mesh = *group.voxelMesh;
        const WbGePoint3d origin = inMillimetres(mesh.boundingBox().minVertex);
        const WbGeVector3d size = inMillimetres(mesh.boundingBox().maxVertex) - origin;
        const WbGeMatrix3d toBody = alignment();
        Zs::BBox box;
        for (const Group::Element& voxel : group.elements) {
            const auto [x, y, z] = mesh.coordinate(voxel.index);
            const WbGeVector3d centre =
                origin.asVector() + WbGeVector3d{size.x * (x + 0.5) / mesh.cellsX(), size.y * (y + 0.5) / mesh.cellsY(),
                                                 size.z * (z + 0.5) / mesh.cellsZ()};
            const WbGePoint3d inBody = toBody * (WbGePoint3d::kOrigin + centre * mm);
            box.add(WbGePoint3d::kOrigin + inBody.asVector() * (1 / mm));
        }
        return box;
    }

    /// In square millimetres; a triangle that is wound against its normal counts negatively.
    double areaOf(const Group& group) const
    {
        double area = 0;
        for (const Group::Element& element : group.elements) {
            const Trelium::Triangle& triangle = request->getMouldResultsExt()->getTriangle(element.index);
            const WbGePoint3d a = inMillimetres(triangle.pt1());
            const auto [x, y, z] = triangle.getNormal(0);
            area += (inMillimetres(triangle.pt2()) - a)
                        .crossProduct(inMillimetres(triangle.pt3()) - a)
                        .dotProduct({x, y, z});
        }
        return area / 2;
    }

    void expectTheClipsProblems(double tolerance) const
    {
        ASSERT_EQ(counts(), inClip);
        EXPECT_THAT(*request->extremeThinProblemGroups()[0], measures(0.6));
        // A wall's thickness reaches a little way into what it joins.
        EXPECT_THAT(placeOf(*request->extremeThinProblemGroups()[0]), Fills(thinWall, 0.6 + tolerance));
        EXPECT_THAT(placeOf(*request->extremeThickProblemGroups()[0]), Fills(thickBlock, tolerance));
        EXPECT_THAT(placeOf(*request->undercutProblemGroups()[0]), Fills(underTheHook, tolerance));
        // The two ends, and the upright sides of the outline.
        EXPECT_NEAR(areaOf(*request->draftAngleProblemGroups()[0]), 2 * 110.8 + (8 + 6 + 8 + 2 + 12) * 10, 1e-3);
    }
};

TEST_F(Findings, TheClipShowsItsThinWallThickBlockAndUndercut)
{
    analyse("Clip/Body");

    expectTheClipsProblems(0.5);
    EXPECT_THAT(*request->extremeThickProblemGroups()[0], measures(8));
    const auto& mould = *request->getMouldResultsExt();
    EXPECT_NEAR(mould.voxelMesh()->thicknessAttributes().minimum, 0.0006, 1e-6);
    EXPECT_NEAR(mould.voxelMesh()->thicknessAttributes().maximum, 0.008, 1e-6);
    const std::uint32_t thinVoxel = request->extremeThinProblemGroups()[0]->elements[0].index;
    EXPECT_TRUE(mould.isVoxelWithProblem(thinVoxel, Trelium::ProblemType::ExtremeThin));
    EXPECT_FALSE(mould.isVoxelWithProblem(thinVoxel, Trelium::ProblemType::ExtremeThick));
}

TEST_F(Findings, AreTheSamePulledTheOtherWayAndInATurnedOccurrence)
{
    analyse("Clip/Body", "Clip/Body/Bottom");
    expectTheClipsProblems(0.5);

    open(movedEnclosure());
    for (const bool flipped : {false, true}) {
        analyse("Moved/Clip/Body", "Moved/Clip/Body/Bottom", flipped);
        expectTheClipsProblems(0.5);
    }
}

TEST_F(Findings, AreTheSameWhenThePullFrameLiesAskew)
{
    for (const int degrees : {10, 35, 70, 125, 200}) {
        SCOPED_TRACE(degrees);
        Json design = movedEnclosure();
        design["components"][0]["turn"] = {{"axis", {1, 2, 0.5}}, {"degrees", degrees}};
        open(design);

        analyse("Moved/Clip/Body", "Moved/XY");
        expectTheClipsProblems(1);
    }
}

TEST_F(Findings, TheUndercutDependsOnThePullDirectionAndTheThicknessDoesNot)
{
    Json design = enclosure();
    design["workAxes"] = {{"Along", {{"origin", {3, 4, 5}}, {"direction", {0, 7, 0}}}},
                          {"Across", {{"origin", {3, 4, 5}}, {"direction", {1, 0, 0}}}}};
    open(design);

    analyse("Clip/Body", "Along");
    EXPECT_EQ(counts(), (Counts{.thin = 1, .thick = 1, .varying = 2, .draft = 1}));
    EXPECT_THAT(placeOf(*request->extremeThickProblemGroups().at(0)), Fills(thickBlock, 0.5));

    analyse("Clip/Body", "Across");
    ASSERT_EQ(counts(), inClip);
    const Place betweenWallAndBlock{{100.6, 0, 2}, {116, 10, 8}};
    EXPECT_THAT(placeOf(*request->undercutProblemGroups()[0]), Fills(betweenWallAndBlock, 0.5));
}

TEST_F(Findings, ATrayLacksOnlyDraftAndItsCornersAreNoThickerThanItsWalls)
{
    analyse("Base/Body");

    ASSERT_EQ(counts(), Counts{.draft = 2});
    EXPECT_THAT(request->nonProblematicThicknessGroups(), ElementsAre(testing::Pointee(measures(2))));
    EXPECT_NEAR(areaOf(*request->draftAngleProblemGroups()[0]) + areaOf(*request->draftAngleProblemGroups()[1]),
                260 * 20 + 244 * 18, 1e-3);

    // Pulled sideways, the rim is steep too: a face with a hole.
    analyse("Base/Body", "Base/Body/RimEdge1");
    ASSERT_EQ(counts(), (Counts{.undercut = 1, .draft = 1}));
    EXPECT_NEAR(areaOf(*request->draftAngleProblemGroups()[0]), 2 * 80 * 50 + 2 * 80 * 20 + 2 * 76 * 18, 1e-3);
}

TEST_F(Findings, AWellDraftedChannelIsHealthyUntilTheLimitsTighten)
{
    Json outline = Json::array();
    for (const auto& [x, z] :
         {std::pair{0.0, 0}, {30, 0}, {30.5, 10}, {28.5, 10}, {28, 2}, {2, 2}, {1.5, 10}, {-0.5, 10}})
        outline.push_back({x, z * 0.05, z});
    open(withClipShape({{"kind", "prism"}, {"outline", outline}, {"sweep", {0, 40, 0}}}));

    analyse("Clip/Body");
    EXPECT_EQ(counts(), Counts{});

    request->minDraftAngle(3 * deg);
    request->minThickness(2.5 * mm);
    execute();
    ASSERT_EQ(counts(), (Counts{.thin = 1, .draft = 1}));
    EXPECT_THAT(request->draftAngleProblemGroups()[0]->elements,
                Each(Field(&Group::Element::value, FloatNear(std::atan(0.05F), 1e-4F))));
}

TEST_F(Findings, SlotsAndWallsNarrowerThanACellAreFound)
{
    const auto hole = [](double from, double to) {
        return Json{{from, 20, 0}, {to, 20, 0}, {to, 80, 0}, {from, 80, 0}};
    };
    open(withClipShape({{"kind", "prism"},
                        {"outline", {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}}},
                        {"holes", {hole(20, 20.2), hole(50, 50.3), hole(80, 80.5), hole(120, 140), hole(140.1, 160)}},
                        {"sweep", {0, 0, 2}}}));

    analyse("Clip/Body");

    EXPECT_THAT(request->knifeEdgeProblemGroups(),
                ElementsAre(testing::Pointee(measures(0.2)), testing::Pointee(measures(0.3))));
    EXPECT_THAT(request->extremeThinProblemGroups(), ElementsAre(testing::Pointee(measures(0.1))));
    EXPECT_TRUE(std::ranges::is_sorted(request->draftAngleProblemGroups())) << "by address";
}

TEST_F(Findings, OnlyTheChosenChecksRun)
{
    prepare("Clip/Body");
    request->runWallThickness(false);
    request->runDraftAngle(false);
    execute();
    EXPECT_EQ(counts(), Counts{.undercut = 1});
    EXPECT_FALSE(advice()->checks().runWallThickness());
    EXPECT_TRUE(advice()->checks().runUndercuts());

    request->runUndercuts(false);
    execute();
    EXPECT_EQ(counts(), Counts{});
}

TEST_F(Findings, WhatCannotBeAnalysedIsAnError)
{
    prepare("Clip/Body");
    request->pullDirectionVector({0, 0, 0});
    EXPECT_EQ(execute(), DesignAdviceErrorType::MeshingError);
    request->maxThickness(0);
    EXPECT_EQ(execute(), DesignAdviceErrorType::NoPlasticRule);

    open(withClipShape({{"kind", "sheet"}, {"outline", {{0, 0, 0}, {9, 0, 0}, {0, 9, 0}}}}));
    prepare("Clip/Body");
    EXPECT_EQ(execute(), DesignAdviceErrorType::ModellingErrors);
    EXPECT_EQ(advice()->sceneResult(), nullptr);
}

} // namespace

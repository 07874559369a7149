/*
 * Checks which edges, faces, points and planes the lip dialog lets the user pick, and how one pick
 * limits the others. The LipPicks tests run twice, so a filter that mixed up local and world
 * coordinates would show in the moved run. They name geometry through at, which adds the prefix
 * for that run, and try candidates with expectPicks, which takes each accepted pick back. The
 * remaining tests use the plain Lip fixture, some of them with a design shaped for one rule.
 */
#include "LipFixture.h"

#include <Zu/SelectionInput.h>

namespace {

/// Runs in the sample design as it is, and moved and turned.
class LipPicks : public Lip, public testing::WithParamInterface<bool> {
protected:
    LipPicks()
    {
        // The base class has already opened the unmoved design; this one replaces it.
        if (GetParam())
            user.open(marked(movedEnclosure()));
    }

    static std::string at(const std::string& path) { return GetParam() ? "Moved/" + path : path; }

    // Does for both runs what startLip does for the unmoved design, as startLip names its picks
    // without the prefix.
    void startGuided(int edgeCount)
    {
        startOnRim(edgeCount, at("Base/Body"));
        user.select("infoLipPullDirection", at("XY"));
    }

    void expectPicks(const std::string& key, const std::vector<std::pair<std::string, bool>>& picks)
    {
        for (const auto& [path, accepted] : picks)
            EXPECT_EQ(accepts(key, at(path)), accepted) << key << " " << path;
    }
};

INSTANTIATE_TEST_SUITE_P(, LipPicks, testing::Bool(), [](const auto& run) { return run.param ? "Moved" : "InPlace"; });

TEST_P(LipPicks, ThePathStaysOneChainOnOneBody)
{
    startOnRim(1, at("Base/Body"));
    // RimEdge3 does not touch RimEdge1, and the cover is another body. Upright continues the path
    // downwards from the corner at (78, 2).
    expectPicks("infoLipPath",
                {{"Base/Body/RimEdge3", false}, {"Cover/Body/RimEdge2", false}, {"Base/Body/Upright", true}});
    user.selectAll("infoLipPath", {at("Base/Body/RimEdge2"), at("Base/Body/RimEdge3")});
    // RimEdge2 now leaves from the same corner, so Upright would be a third edge there and make a
    // branch.
    expectPicks("infoLipPath", {{"Base/Body/Upright", false}});
    EXPECT_THROW(user.unselect("infoLipPath", at("Base/Body/RimEdge2")), Refusal) << "it would fall in two";

    // The fourth edge closes the loop, and a loop can lose any one edge without falling apart.
    // Taking out 2, 3, 1 and 4 in this order leaves one chain, or in the end nothing, after each
    // step.
    user.select("infoLipPath", at("Base/Body/RimEdge4"));
    for (const char* edge : {"2", "3", "1", "4"})
        user.unselect("infoLipPath", at("Base/Body/RimEdge") + edge);
    EXPECT_THAT(dialog.selected("infoLipPath"), IsEmpty());
}

TEST_P(LipPicks, GuideFacesStayOnOneSideOfThePath)
{
    startOnRim(1, at("Base/Body"));
    useFaceGuide();
    // RimEdge1 lies between Rim and Wall1, so either can guide it until one is chosen.
    expectPicks("infoLipGuide", {{"Base/Body/Wall1", true}, {"Base/Body/Floor", false}, {"Cover/Body/Rim", false}});
    user.select("infoLipGuide", at("Base/Body/Rim"));
    expectPicks("infoLipGuide", {{"Base/Body/Wall1", false}});
    // The chosen face limits the path in turn: Upright does not border Rim, while RimEdge2 does.
    expectPicks("infoLipPath", {{"Base/Body/Upright", false}, {"Base/Body/RimEdge2", true}});

    // With no path left to border, even a face of the clip is accepted.
    user.unselect("infoLipPath", at("Base/Body/RimEdge1"));
    expectPicks("infoLipGuide", {{"Clip/Body/Bottom", true}});
}

TEST_P(LipPicks, AnExtentMustCutThePath)
{
    startGuided(2);
    // The open path runs from Start over Corner to the far end of RimEdge2. Corner divides it, but
    // Start is its end and cuts nothing off. The planes of Wall1 and XY contain part of the path
    // instead of crossing it.
    expectPicks("infoLipExtent1", {{"Base/X40", true},
                                   {"Base/OnRim", true},
                                   {"Base/Body/Corner", true},
                                   {"Base/Body/Start", false},
                                   {"Base/OffRim", false},
                                   {"Base/Body/Outside", false},
                                   {"Base/Body/Wall1", false},
                                   {"XY", false},
                                   {"Mounts/P1", false}});
    // Now the path is a loop without ends, so Start becomes a valid cut. Wall1 still contains
    // RimEdge1 and stays refused.
    user.selectAll("infoLipPath", {at("Base/Body/RimEdge3"), at("Base/Body/RimEdge4")});
    expectPicks("infoLipExtent1", {{"Base/Body/Start", true}, {"Base/Body/Wall1", false}});
}

TEST_P(LipPicks, TwoExtentsShareAPointOnlyIfEachHasAnother)
{
    startGuided(4);
    user.select("infoLipExtent1", at("Base/X40"));
    // X40 meets the loop twice, once at (40, 2). Askew shares that point but also passes through
    // (78, 40), so it is allowed. X40Again has the same two points as X40, and OnRim has just the
    // shared one.
    expectPicks("infoLipExtent2", {{"Base/X60", true},
                                   {"Base/Askew", true},
                                   {"Base/X40", false},
                                   {"Base/X40Again", false},
                                   {"Base/OnRim", false}});
}

TEST_P(LipPicks, ThePullDirectionChoosesTheFaceThatLiesAcrossIt)
{
    startGuided(4);
    setType("Lip And Groove");
    user.commit();
    EXPECT_EQ(settings("Lip1")["guideSurfaces"], at("Base/Body/Rim"));
    EXPECT_EQ(settings("Lip2")["guideSurfaces"], at("Cover/Body/Rim"));
    EXPECT_EQ(settings("Lip1")["pullVector"], GetParam() ? "0 -1 0" : "0 0 1") << "in the world's coordinates";

    // RimEdge1 borders both Rim and Wall1. With the wall as pull direction, the guide becomes
    // Wall1, the face square to its own normal.
    startOnRim(1, at("Base/Body"));
    user.select("infoLipPullDirection", at("Base/Body/Wall1"));
    EXPECT_FALSE(dialog.visible("infoLipFlipSides")) << "no face of the cover opposes the wall";
    user.commit();
    EXPECT_EQ(settings("Lip3")["guideSurfaces"], at("Base/Body/Wall1"));
}

TEST_F(Lip, TangentChainFollowsStraightAndGentleJoints)
{
    Json description = enclosure();
    // A and B are in line, and C turns off by about 5.7 degrees (1 in 10), which still counts as
    // tangent. The outline's next corners are far sharper.
    componentOf(description, "Clip")["bodies"][0] = Json::parse(R"({"name": "Body",
        "shape": {"kind": "prism", "sweep": [0, 0, 5],
                  "outline": [[100, 0, 0], [110, 0, 0], [120, 0, 0], [130, 1, 0], [130, 20, 0], [100, 20, 0]]},
        "edges": {"A": [105, 0, 5], "B": [115, 0, 5], "C": [125, 0.5, 5]}})");
    user.open(description);
    start();
    user.select("infoLipPath", "Clip/Body/B");
    EXPECT_THAT(dialog.selected("infoLipPath"), UnorderedElementsAre("Clip/Body/A", "Clip/Body/B", "Clip/Body/C"));
    // The chain applies when an edge is added; removal takes out single edges.
    user.unselect("infoLipPath", "Clip/Body/A");
    user.unselect("infoLipPath", "Clip/Body/B");
    EXPECT_THAT(dialog.selected("infoLipPath"), ElementsAre("Clip/Body/C"));

    // Switches Tangent Chain off, so B comes alone and is listed after C.
    user.click("infoLipTangentChain");
    user.select("infoLipPath", "Clip/Body/B");
    EXPECT_THAT(dialog.selected("infoLipPath"), ElementsAre("Clip/Body/C", "Clip/Body/B"));
}

TEST_F(Lip, OnlyEdgesOfOneRealSolidInOnePlaceMakeAPath)
{
    Json description = enclosure();
    // The base gets a second occurrence, the cover's body becomes a preview and the clip's a
    // sheet. Spare's RimEdge2 would continue the path in the base itself, so its place is the one
    // thing that rules it out.
    componentOf(description, "Base")["copies"] = Json::parse(R"([{"name": "Spare", "move": [0, 100, 0]}])");
    componentOf(description, "Cover")["bodies"][0]["preview"] = true;
    componentOf(description, "Clip")["bodies"][0] =
        Json::parse(R"({"name": "Body", "shape": {"kind": "sheet", "outline": [[0, 0, 30], [9, 0, 30], [9, 9, 30]]}})");
    user.open(description);
    start();
    EXPECT_FALSE(accepts("infoLipPath", "Cover/Body/RimEdge1"));
    EXPECT_FALSE(accepts("infoLipPath", "Clip/Body/Edge1"));
    user.select("infoLipPath", "Base/Body/RimEdge1");
    EXPECT_FALSE(accepts("infoLipPath", "Spare/Body/RimEdge2"));
}

// The lip is guided by a pull direction, yet a guide face is stored with it. Upright does not
// border the rim, so a hidden guide input that still filtered edges would refuse it.
TEST_F(Lip, TheHiddenGuideInputRefusesNoEdge)
{
    startLip(1);
    user.commit();
    user.edit("Lip1");
    EXPECT_TRUE(accepts("infoLipPath", "Base/Body/Upright"));

    user.click("infoLipFlipSides");
    user.unselect("infoLipPath", "Cover/Body/RimEdge1");
    EXPECT_TRUE(accepts("infoLipPath", "Base/Body/RimEdge1"));
}

TEST_F(Lip, TheFocusMovesOnOnceThePathIsClosedAndGuided)
{
    const auto focus = [&] { return dialog.command().commandInputSet()->focus()->key(); };
    // Three edges leave the path open, so the focus waits there. The fourth closes it and moves
    // the focus on.
    startOnRim(3);
    EXPECT_EQ(focus(), L"infoLipPath");
    EXPECT_EQ(dialog.find("infoLipPath").cursorPrompt(), L"Modify edge selection or adjust lip settings");
    user.select("infoLipPath", "Base/Body/RimEdge4");
    EXPECT_EQ(focus(), L"infoLipPullDirection");
    user.select("infoLipPullDirection", "XY");
    EXPECT_EQ(focus(), L"infoLipExtent1");

    useFaceGuide();
    EXPECT_EQ(focus(), L"infoLipGuide");
    EXPECT_THAT(dialog.selected("infoLipPullDirection"), IsEmpty());
    user.cancel();

    start();
    user.click("infoLipTangentChain");
    for (const char* edge : {"1", "2", "3", "4"})
        user.select("infoLipPath", std::string("Base/Body/RimEdge") + edge);
    EXPECT_EQ(focus(), L"infoLipPath") << "without Tangent Chain a closed path stays in the Path input";
}

} // namespace

/*
 * Drives the boss command from the choice of sketch points to the stored features and checks the
 * dialog, the preview and the manipulators on the way. A test opens a design, calls start(),
 * changes inputs and then commits or cancels; afterwards it reads the features, messages, usage
 * reports or scene nodes. Some tests hold back the settling of queued tasks to see what happens
 * when the command ends first. Scene coordinates are in centimetres, so 18 mm reads as 1.8.
 */
#include "BossFixture.h"

#include "Viewer.h"
#include "ui/Settle.h"

#include <Zu/HUD.h>

namespace {

using Boss = BossFixture;

TEST_F(Boss, ACommitStoresBothSidesAndTheirScrews)
{
    // Taken before the command starts and compared after the commit, so a snap distance changed by
    // the command has to be put back.
    const double snap = Zu::Inference::SnapAndGridManager::get()->distanceSnapIncrement();
    start({"Mounts/P1", "Mounts/P2"});
    EXPECT_EQ(dialog.find("infoBossSide1").info()->name(), L"Side 1: Cover: PP");
    EXPECT_EQ(dialog.find("infoRibsSide2").info()->name(), L"Side 2: Base: ABS");
    user.commit();

    // An assertion, since the lines below look these features up by name.
    ASSERT_THAT(featureNames(), ElementsAre("Boss1", "Boss2", "BoltConn1"));
    EXPECT_EQ(feature("Boss1")["settings"]["bodies"], "Cover/Body");
    EXPECT_EQ(feature("Boss1")["settings"]["hole"], "counterbore");
    EXPECT_EQ(feature("Boss2")["settings"]["bodies"], "Base/Body");
    EXPECT_EQ(feature("Boss2")["settings"]["depth"], "from bottom");
    EXPECT_EQ(feature("BoltConn1")["settings"]["screws"], "2");
    EXPECT_EQ(feature("BoltConn1")["settings"]["boss"], "Boss1");
    EXPECT_THAT(StandIn::Journal::get().usageReports.back().attributes,
                testing::IsSupersetOf({testing::Pair("sides", "both"), testing::Pair("screw", "true")}));

    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(sceneNodes("Preview"), IsEmpty());
    EXPECT_NEAR(Zu::Inference::SnapAndGridManager::get()->distanceSnapIncrement(), snap, 1e-12);
}

TEST_F(Boss, TheReportNamesTheSidesThatWereBuiltAndWhetherAScrewWasPlaced)
{
    // Without side 1 there is no seat for a screw.
    const struct {
        const char* untick;
        const char* sides;
        const char* screw;
    } cases[] = {{"infoBossSide1", "side2", "false"}, {"infoBossSide2", "side1", "true"}};
    // The first case builds side 2 alone and so places no screw; the second builds side 1 alone
    // and still places one.
    for (const auto& [untick, sides, screw] : cases) {
        start();
        user.set(untick, "false");
        user.commit();
        EXPECT_THAT(StandIn::Journal::get().usageReports.back().attributes,
                    testing::IsSupersetOf({testing::Pair("sides", sides), testing::Pair("screw", screw)}));
    }
}

TEST_F(Boss, DeselectingEveryPointPutsAwayWhatNeedsOne)
{
    start();
    EXPECT_EQ(dialog.find("infoBossSketchPoints").cursorPrompt(),
              L"Select additional sketch points or adjust boss settings");
    user.unselect("infoBossSketchPoints", "Mounts/P1");
    EXPECT_EQ(dialog.find("infoBossSketchPoints").cursorPrompt(), L"Select sketch point to place a boss");
    for (const char* key : {"infoPreviewOptions", "infoBCDiameter", "infoBCLength"})
        EXPECT_FALSE(dialog.visible(key)) << key;

    user.select("infoBossSketchPoints", "Mounts/P2");
    for (const char* key : {"infoPreviewOptions", "infoBCDiameter", "infoBCLength"})
        EXPECT_TRUE(dialog.visible(key)) << key;
}

TEST_F(Boss, EveryInputHasItsOwnIdAndEveryDimensionItsParameter)
{
    start();
    // Both rib groups are ticked so that their dimensions are in use when the parameter names are
    // looked up.
    enter({{"infoTabBar", "infoRibsTab"}, {"infoRibsSide1", "true"}, {"infoRibsSide2", "true"}});

    std::vector<int> ids, expectedIds;
    std::vector<std::wstring> unnamed;
    auto* names = Zs::query<Zu::IProvidesCommandExpressionsTranslator>(&dialog.command());
    for (Zu::CommandInputBase* input : dialog.inputs()) {
        // Inputs without an id and those of the screw are left out of the count.
        if (input->id() != 0 && !input->key().starts_with(L"infoBC"))
            ids.push_back(input->id());
        if (Zs::query<Zu::RealValueCommandInput>(input) && names->parameterNameForInput(input).empty())
            unnamed.push_back(input->key());
        const Zs::Resource* images[] = {input->info()->icon(), input->info()->tooltip().toolClip()};
        // The name is read only when the check fails, and it cannot fail for a null image.
        for (const Zs::Resource* image : images)
            EXPECT_TRUE(!image || image->exists()) << Zs::ToHString(image->name());
    }
    // The range ends before 111, so the expected ids are 1 to 110 without 4 and 11. The unordered
    // match fails on a duplicate as well as on a gap.
    std::ranges::copy_if(std::views::iota(1, 111), std::back_inserter(expectedIds),
                         [](int id) { return id != 4 && id != 11; });
    EXPECT_THAT(ids, testing::UnorderedElementsAreArray(expectedIds));
    EXPECT_THAT(unnamed, ElementsAre(L"infoBossOffset", L"infoBoss2G", L"infoRibs1RR", L"infoRibs2RR"))
        << "the last three are alternatives that are not chosen";
}

TEST_F(Boss, TheTypesDecideTheRowsTheDiagramsAndSide2sStep)
{
    // Returns the given keys that are visible, in the order given, so each list below also names
    // the rows that must be hidden.
    const auto shownOf = [&](std::vector<std::string> keys) {
        std::erase_if(keys, [&](const std::string& key) { return !dialog.visible("infoBoss" + key); });
        return keys;
    };
    const auto clipOfC2 = [&] { return dialog.find("infoBoss2C").info()->tooltip().toolClip()->name(); };
    start();
    enter({{"infoBoss1Hole", "infoBoss1HoleCommon"}});
    // A plain hole without a step leaves the thread hole of side 1 and one depth of side 2.
    EXPECT_THAT(shownOf({"1A", "1B", "1C", "1E", "1R2", "1R6", "1Alpha1", "2G", "2J", "2Step"}),
                ElementsAre("1B", "2J"));

    enter({{"infoBoss1Step", "infoBoss1StepOut"}, {"infoBoss2Depth", "infoBoss2DepthFromTop"}});
    // Measuring from the top swaps the depth 2J for 2G, and side 1's step brings in the step rows
    // on both sides.
    EXPECT_THAT(shownOf({"1C", "1R6", "2C", "2F", "2G", "2J", "2Step"}), ElementsAre("1C", "1R6", "2C", "2F", "2G"));
    // Side 2's step was not touched: an outer step on side 1 makes it an inner one.
    EXPECT_EQ(dialog.choice("infoBoss2Step"), "infoBoss2StepIn");
    EXPECT_EQ(clipOfC2(), L"ToolClip/boss_side2_C2_step_in.png");
    EXPECT_EQ(dialog.text("infoBoss2RImage"), "ImageSets/Boss/S2_HC_DBT_SI_CTN_R");

    enter({{"infoBoss1Step", "infoBoss1StepIn"}});
    // The step that side 1 has taken is no longer offered for side 2. Once side 1 is unticked
    // below, the three choices are back.
    EXPECT_THAT(dialog.items("infoBoss2Step"), ElementsAre("infoBoss2StepOut", "infoBoss2StepNone"));
    EXPECT_EQ(clipOfC2(), L"ToolClip/boss_side2_C2_step_out.png");

    enter({{"infoBossSide1", "false"}});
    EXPECT_EQ(dialog.items("infoBoss2Step").size(), 3);
    EXPECT_FALSE(dialog.visible("infoBossSide1AO"));
    EXPECT_FALSE(dialog.enabled("infoBoss1B"));
    enter({{"infoBossSide2", "false"}});
    // With neither side there is nothing to build.
    EXPECT_FALSE(dialog.canCommit());
}

TEST_F(Boss, OnlyASideWithABodyIsOfferedAndTheFlipSwapsThem)
{
    user.open(withPointsOverClip());
    start({"Extra/P1"});
    EXPECT_FALSE(dialog.visible("infoBossSide1"));
    EXPECT_FALSE(dialog.visible("infoBCBoltCreate")) << "a screw needs side 1";
    // Side 2 is the only one with a body here, so it cannot be unticked.
    EXPECT_THROW(user.set("infoBossSide2", "false"), Refusal);
    EXPECT_THROW(user.select("infoBossSketchPoints", "Mounts/P1"), Refusal) << "another sketch";

    user.click("infoBossFlipDirection");
    // The clip has changed from side 2 to side 1. Its label ends with the component's name, since
    // it has no rule to add.
    EXPECT_FALSE(dialog.visible("infoBossSide2"));
    EXPECT_EQ(dialog.find("infoBossSide1").info()->name(), L"Side 1: Clip");
    user.select("infoBossSketchPoints", "Extra/P2");
    EXPECT_EQ(screwSeats().size(), 1) << "the second point has no body";

    user.answer("Continue");
    user.commit();
    EXPECT_THAT(featureNames(), ElementsAre("Boss1", "BoltConn1"));
    // P2 is selected too but lies over nothing, so it gets neither a seat in the preview nor a
    // stored screw.
    EXPECT_EQ(feature("BoltConn1")["settings"]["screws"], "1");

    start({"Extra/P2"});
    // With P2 as the only point, neither side finds a body and both stay unticked.
    EXPECT_FALSE(dialog.ticked("infoBossSide1") || dialog.ticked("infoBossSide2"));
    EXPECT_FALSE(dialog.canCommit());
}

TEST_F(Boss, TheMissingRuleMessageNamesTheComponentAndCanStartTheAssignment)
{
    Json design = withPointsOverClip();
    // The name contains markup characters, so that the message shows whether it escapes them.
    componentOf(design, "Clip")["name"] = "<Clip>";
    user.open(design);

    start({"Extra/P1"});
    user.answer("Assign Plastic Rule", /*tickCheckBox=*/true);
    user.commit();
    EXPECT_THAT(Zs::ToHString(messages().back().text), HasSubstr("<br/>&lt;Clip&gt;<br/>"));
    // The answer ends the boss command without storing a feature and starts the assignment in its
    // place.
    EXPECT_EQ(dialog.command().definition()->id(), L"QuorvinAssignPlasticRuleCommand");
    EXPECT_THAT(features(), IsEmpty());

    start({"Extra/P1"});
    user.commit();
    // No answer is prepared for this commit. The count is still that of the first message.
    EXPECT_EQ(messages().size(), 1) << "the user asked not to be asked again";
}

TEST_F(Boss, AFailedPreviewIsAWarningAndBlocksOK)
{
    start();
    // The hole is wider than the boss around it, which the preview request reports. A smaller hole
    // clears the problem and allows OK again without a restart.
    user.set("infoBoss2B", "9 mm");
    EXPECT_THAT(dialog.problems(), ElementsAre("BOSS_HOLE_TOO_WIDE"));
    EXPECT_EQ(messages().back().kind, "warning");
    EXPECT_FALSE(dialog.canCommit());

    user.set("infoBoss2B", "1 mm");
    EXPECT_THAT(dialog.problems(), IsEmpty());
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(Boss, TheFlipsTaskOutlivesACancelledCommand)
{
    start();
    // Keeps the task that the flip queues from running, so that the command can be ended while the
    // task still waits.
    StandIn::holdSettling(true);
    user.click("infoBossFlipDirection");
    Zu::CommandMgr::getActiveCommandManager()->endActiveCommand();
    // If the queue were empty here, the rest of the test would pass without testing anything.
    ASSERT_FALSE(Zs::Application::get()->tasks().empty());

    StandIn::holdSettling(false);
    // The waiting task now runs although its command has ended, and it must finish and leave the
    // queue.
    StandIn::settle();
    EXPECT_TRUE(Zs::Application::get()->tasks().empty());
}

TEST_F(Boss, WhatOKStoresIsFinalThoughTheEndOfTheCommandWaits)
{
    Json design = enclosure();
    componentOf(design, "Base").erase("rule");
    user.open(design);
    start();
    user.click("infoBossFlipDirection"); // side 2 is the cover, and its expressions name the cover's rule
    StandIn::holdSettling(true);
    user.click("infoBossFlipDirection"); // side 2 is the base again, which has no rule for them to name
    user.answer("Continue");
    user.commit();
    // Read while the work queued by the second flip and the end of the command still waits.
    // Running it below must not alter what was stored.
    const Json stored = features();

    StandIn::holdSettling(false);
    StandIn::settle();
    EXPECT_EQ(features(), stored);
}

TEST_F(Boss, ASeeThroughSideIsCutToFaceTheViewerAndAnOpaqueOneShowsItsFaces)
{
    // Collects the cutting planes of the preview nodes that have one; opaque or uncut nodes add
    // nothing.
    const auto slices = [] {
        std::vector<Json> planes;
        for (const Json& node : sceneNodes("Preview")) {
            if (node["attributes"].contains("slice"))
                planes.push_back(node["attributes"]["slice"]);
        }
        return planes;
    };
    start();
    Zu::ToolbarItem* hudItem = Zu::HUDManager::get()->hudById("Za::BossCommand")->itemAt(0);
    hudItem->expanded(true);
    user.select("infoBossSketchPoints", "Mounts/P2");
    // Choosing a point closes the expanded toolbar item.
    EXPECT_FALSE(hudItem->expanded());
    // Two points with two sides each.
    EXPECT_EQ(slices().size(), 4);
    EXPECT_THAT(sceneNodes("BossFace"), IsEmpty());

    StandIn::Viewer().orbit({0, 1, -1});
    // The plane is y - 1 = 0, which runs through the points at y = 1. The view also looks along z,
    // but that part is dropped, so the cut stays parallel to the boss axis.
    EXPECT_EQ(slices().front(), Json({0, 1, 0, -1}));
    user.set("infoTabBar", "infoRibsTab");
    EXPECT_THAT(slices(), IsEmpty()) << "the ribs are not cut";
    user.set("infoTabBar", "infoBossTab");

    user.set("infoPreviewOptions", "infoPreviewShowSide1");
    // Side 1 is now opaque and shows its faces, 18 for each of the two points, so just side 2's
    // two nodes are still cut.
    EXPECT_EQ(slices().size(), 2);
    ASSERT_EQ(sceneNodes("BossFace").size(), 2 * 18);
    EXPECT_EQ(sceneNodes("BossFace").front()["attributes"], Json({{"opacity", 1}, {"color", {1, 0.79, 0.52, 1}}}));
    EXPECT_EQ(sceneNodes("Body")[0]["attributes"]["opacity"], 0.3) << "the base";
    EXPECT_THAT(sceneNodes("Body")[1]["attributes"], IsEmpty()) << "the cover";

    user.cancel();
    EXPECT_THAT(sceneNodes("BossFace"), IsEmpty());
}

TEST_F(Boss, TheManipulatorsStandAtTheFirstPointOfAMovedSketch)
{
    user.open(movedEnclosure());
    start({"Moved/Mounts/P1"});
    user.drag("infoBossOffset", "2 mm");
    user.click("infoBossFlipDirection");
    // The drag of 2 mm is 0.2 here. This point is given in the sketch's own coordinates, unlike
    // the rib manipulators below.
    EXPECT_THAT(placement("infoBossOffset")->endPoint, IsAt(1, 1, 0.2)) << "the defaults spare what was dragged";
    EXPECT_THAT(placement<Zu::DirectionManipulatorPlacementData>("infoBossFlipDirection")->direction, IsAt(0, 0, -1));

    // In the world, the point is at (2.5, -4, 3.5), and the flipped side 1 runs along +Y to the base's floor.
    enter({{"infoTabBar", "infoRibsTab"}, {"infoRibsSide1", "true"}, {"infoRibs1Rotation", "90 deg"}});
    const auto* arc = placement<Zu::CircularAngleManipulatorPlacementData>("infoRibs1AngularSpacing");
    // The 18 mm to the floor lead along +Y from -4 to -2.2.
    EXPECT_THAT(arc->axisPoint, IsAt(2.5, -2.2, 3.5));
    // The arc starts 10 mm from the axis along -Z, which is where the 90 degree rotation has
    // brought the first rib.
    EXPECT_THAT(arc->startPoint, IsAt(2.5, -2.2, 2.5));
    const auto* turn = placement<Zu::AngleManipulatorPlacementData>("infoRibs1Rotation");
    // Before the rotation the pivot's Y axis points along +X, and after it along -Z, so its end
    // meets the start of the arc.
    EXPECT_THAT(turn->initialPivot * WbGePoint3d({0, 1, 0}), IsAt(3.5, -2.2, 3.5));
    EXPECT_THAT(turn->currentPivot * WbGePoint3d({0, 1, 0}), IsAt(2.5, -2.2, 2.5));
}

TEST_F(Boss, Side2sRibRotationPivotsAtTheFartherOfItsStartAndItsFloor)
{
    // Side 2 now starts 19 mm above the point, beyond its floor 18 mm below it.
    start();
    enter({{"infoBoss2O", "-19 mm"}, {"infoTabBar", "infoRibsTab"}, {"infoRibsSide2", "true"}});
    const auto* arc = placement<Zu::CircularAngleManipulatorPlacementData>("infoRibs2AngularSpacing");
    // The spacing arc stays at the floor, 1.8 below the point.
    EXPECT_THAT(arc->axisPoint, IsAt(1, 1, -1.8));
    const auto* turn = placement<Zu::AngleManipulatorPlacementData>("infoRibs2Rotation");
    // The start is 1.9 from the point and the floor 1.8, so the rotation pivots at the start.
    EXPECT_THAT(turn->currentPivot * WbGePoint3d::kOrigin, IsAt(1, 1, 1.9));
}

} // namespace

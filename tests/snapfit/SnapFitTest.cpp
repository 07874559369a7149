/*
 * Drives the snap-fit command as a user would and checks what its dialog selects, shows, refuses
 * and builds. Each test works on the sample design that the fixture has opened, or on an altered
 * copy given to user.open, then starts the command, changes inputs through the user and reads the
 * outcome from the dialog, the stored features and the journal. A refused action arrives as a
 * thrown Refusal. Lengths are in centimetres and angles in radians, so mm and deg convert the
 * expected numbers.
 */
#include "SnapFitTest.h"

namespace {

using testing::Pair;

TEST_F(SnapFit, TheOnlySketchIsTakenAndTheBodiesAroundItAreFound)
{
    const auto* snap = Zu::Inference::SnapAndGridManager::get();
    // Read before the command starts, because the 5 degree step holds only while it runs and the
    // last check expects this value back.
    const double angleSnap = snap->angleSnapIncrement();
    start();
    EXPECT_NEAR(snap->angleSnapIncrement(), 5 * deg, 1e-12);
    EXPECT_THAT(dialog.selected(points), ElementsAre("Mounts/P1", "Mounts/P2", "Mounts/P3", "Mounts/P4"));
    EXPECT_THAT(dialog.selected(hookBody), ElementsAre("Base/Body"));
    EXPECT_THAT(dialog.selected(grooveBody), ElementsAre("Cover/Body"));
    EXPECT_EQ(label("SnapFitHookGroupInfo"), L"Hook: ABS");
    EXPECT_EQ(label(groove), L"Groove: PP");

    // The flip swaps the two bodies: the hook now sits on the cover, so its label names the
    // cover's PP and its retention length becomes 1.5 mm, which is 0.15 in stored units.
    user.click(flip);
    EXPECT_EQ(label("SnapFitHookGroupInfo"), L"Hook: PP");
    EXPECT_NEAR(dialog.value("SnapFitHookRetentionLengthInfo"), 1.5 * mm, 1e-9) << "the cover's wall";
    user.commit();
    // One commit makes a feature for each side, the hook's first.
    EXPECT_EQ(feature("SnapFit1")["settings"]["body"], "Cover/Body");
    EXPECT_EQ(feature("SnapFit2")["settings"]["body"], "Base/Body");
    EXPECT_THAT(StandIn::Journal::get().usageReports.back().attributes,
                ElementsAre(Pair("result", "completed"), Pair("HookType", "ParallelHook"), Pair("sides", "both")));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_NEAR(snap->angleSnapIncrement(), angleSnap, 1e-12);
}

TEST_F(SnapFit, APickedSketchGivesItsFreePointsAndOnlyItsPointsCanFollow)
{
    Json description = enclosure();
    const Json line{{"L", {{"from", {5, 5}}, {"to", {9, 5}}}}};
    description["sketches"].push_back({{"name", "Lines"}, {"lines", line}});
    // One point of each kind, so that the selection below tells them apart: of the three, picking
    // the sketch takes only the free one.
    description["sketches"].push_back({{"name", "Mixed"},
                                       {"points", {{"Free", {20, 20}}}},
                                       {"centerPoints", {{"Centre", {30, 20}}}},
                                       {"projectedPoints", {{"Projected", {40, 20}}}},
                                       {"lines", line}});
    user.open(description);
    start();
    // Mounts and Mixed both have free points, so neither is taken unasked. Lines has no point at
    // all and is refused even when picked.
    EXPECT_THAT(dialog.selected(points), IsEmpty()) << "there are two to choose from";
    EXPECT_FALSE(dialog.visible(flip));
    EXPECT_THROW(user.select(points, "Mixed/Free"), Refusal);
    EXPECT_THROW(user.select(points, "Lines"), Refusal);

    user.select(points, "Mixed");
    EXPECT_THAT(dialog.selected(points), ElementsAre("Mixed/Free"));
    EXPECT_FALSE(dialog.enabled("SnapFitSelectOptionInfo"));
    EXPECT_THROW(user.select(points, "Mounts/P1"), Refusal);

    // Removing the last point also empties the body found from it and the preview, and OK goes
    // with them. Manual then accepts the centre point that picking the sketch passed over.
    user.unselect(points, "Mixed/Free");
    EXPECT_THAT(dialog.selected(hookBody), IsEmpty());
    EXPECT_THAT(sceneNodes("Preview"), IsEmpty());
    EXPECT_FALSE(dialog.canCommit());
    user.set("SnapFitSelectOptionInfo", "Manual");
    user.select(points, "Mixed/Centre");
    EXPECT_TRUE(dialog.canCommit());

    // With Mounts hidden, Mixed is the only visible sketch with free points, so it is taken at the
    // start as Mounts is in the plain sample.
    description["sketches"][0]["visible"] = false;
    user.open(description);
    start();
    EXPECT_THAT(dialog.selected(points), ElementsAre("Mixed/Free")) << "a hidden sketch is no rival";
}

TEST_F(SnapFit, TheDialogShowsWhatTheTypeAndTheExtentNeed)
{
    const auto reachable = [&](const char* key) { return dialog.find(key).isReachable(); };
    const char* fillet = "SnapFitRootBlendRadiusInputInfo";
    start();
    user.set(depth, "{Base Width (D)} + 3 mm");
    EXPECT_FALSE(reachable(fillet));
    // To Next hides the depth, and a hidden depth reads as 0 although its expression is kept.
    user.set(extentType, "To Next");
    EXPECT_TRUE(reachable(fillet));
    EXPECT_FALSE(reachable(depth));
    EXPECT_EQ(dialog.value(depth), 0);
    user.set(extentType, "Distance");
    // The width changes after the expression was typed, so the depth has to be evaluated anew: 6
    // mm + 3 mm = 9 mm. A number remembered from before To Next would not follow the width.
    user.set("SnapFitHookBeamWidthAtWallInfo", "6 mm");
    EXPECT_NEAR(dialog.value(depth), 9 * mm, 1e-9) << "the expression came back";

    user.set(type, perpendicularHook);
    EXPECT_FALSE(reachable(extentType) || reachable(depth) || reachable(groove));
    EXPECT_TRUE(reachable(fillet) && reachable(beamLength) && reachable("SnapFitUndercutGroupInfo"));

    user.set(type, hookAndLoop);
    EXPECT_FALSE(reachable(beamLength) || reachable("SnapFitUndercutGroupInfo") || reachable("SnapFitDummyInfo"));
    EXPECT_TRUE(reachable("SnapFitLoopHookRetentionRibThicknessInfo"));
    EXPECT_THAT(dialog.text("SnapFitLoopHookImageInfo"), HasSubstr("LoopHookRibs"));
    // The click switches off ribs that were on until now, which removes their thickness input and
    // changes the picture.
    user.click("SnapFitLoopHookRibs");
    EXPECT_FALSE(reachable("SnapFitLoopHookRetentionRibThicknessInfo"));
    EXPECT_THAT(dialog.text("SnapFitLoopHookImageInfo"), HasSubstr("LoopHookNoRibs"));
}

TEST_F(SnapFit, Side2StaysOffOnceUntickedAndNeedsASecondBody)
{
    start();
    user.set(groove, "false");
    user.click(flip);
    EXPECT_FALSE(dialog.ticked(groove));
    EXPECT_EQ(label(groove), L"Groove");
    user.commit();
    EXPECT_EQ(features().size(), 1);
    EXPECT_THAT(StandIn::Journal::get().usageReports.back().attributes, Contains(Pair("sides", "side1")));

    Json description = enclosure();
    // Hiding Cover and making Clip's body a construction body leaves Base alone, and side 1
    // already uses it, so side 2 has nothing to take.
    componentOf(description, "Cover")["visible"] = false;
    componentOf(description, "Clip")["bodies"][0]["construction"] = true;
    user.open(description);
    start();
    EXPECT_THROW(user.set(groove, "true"), Refusal);
}

TEST_F(SnapFit, ChosenBodiesFollowTheTypeAndTheFlip)
{
    start();
    EXPECT_THROW(user.select(grooveBody, "Clip/Body"), Refusal) << "a second body";
    user.unselect(grooveBody, "Cover/Body");
    EXPECT_FALSE(dialog.canCommit());
    EXPECT_THROW(user.select(grooveBody, "Base/Body"), Refusal) << "the other side's";
    user.select(grooveBody, "Clip/Body");

    // The choice is carried to the other type's inputs and then swapped by the flip: Base for the
    // hook and Clip for the groove become Clip for the loop and Base for its hook.
    user.set(type, hookAndLoop);
    user.click(flip);
    EXPECT_THAT(dialog.selected("SnapFitLoopBodyInputInfo"), ElementsAre("Clip/Body"));
    EXPECT_THAT(dialog.selected("SnapFitLoopHookBodyInputInfo"), ElementsAre("Base/Body"));

    user.set("SnapFitLoopHookGroupInfo", "false");
    user.set(type, parallelHook);
    EXPECT_FALSE(dialog.ticked(groove)) << "its old tick would stand over an empty input";
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(SnapFit, ChosenBodiesOutlastThePointsButAnOldTickDoesNot)
{
    startAt({"Mounts/P1"});
    changeBody(hookBody, "Clip/Body");
    user.set(type, hookAndLoop);
    user.set("SnapFitLoopHookGroupInfo", "false");
    // The type changes back while no point is selected. Picking the sketch afterwards must restore
    // the chosen Clip instead of a body found anew, and must keep side 2 off as it was last left.
    user.unselect(points, "Mounts/P1");
    user.set(type, parallelHook);
    user.select(points, "Mounts");
    EXPECT_THAT(dialog.selected(hookBody), ElementsAre("Clip/Body"));
    EXPECT_FALSE(dialog.ticked(groove));
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(SnapFit, TheNextCommandDoesNotShowTheRulesOfTheLast)
{
    start();
    user.cancel();
    Json description = enclosure();
    // Here the labels carry no rule name, so a text such as "Hook: ABS" left over from the
    // cancelled command would show up.
    description["directModelling"] = true;
    user.open(description);
    start();
    EXPECT_EQ(label("SnapFitHookGroupInfo"), L"Hook");
    EXPECT_EQ(label(groove), L"Groove");
}

TEST_F(SnapFit, WhatCannotBeBuiltBlocksOK)
{
    start();
    user.set("SnapFitHookRetentionAngleInfo", "180 deg");
    EXPECT_FALSE(dialog.canCommit());
    // The bad angle belongs to the hook, so OK returns with a type that does not use it.
    user.set(type, hookAndLoop);
    EXPECT_TRUE(dialog.canCommit());
    user.set("SnapFitLoopHookRibs", "false");
    user.set("SnapFitLoopCatchWidthAtSideInfo", "3 mm");
    EXPECT_THAT(dialog.problems(), ElementsAre("SNAPFIT_NO_VOLUME"));
    EXPECT_FALSE(dialog.canCommit());

    user.open(withPointOverClip());
    start();
    user.click(flip);
    EXPECT_THAT(dialog.problems(), ElementsAre("NO_TARGET_BODY"));
    EXPECT_FALSE(dialog.canCommit());

    user.open(enclosure());
    start();
    // The request fails only after OK was accepted, so the dialog has to stay open and the design
    // has to stay without a feature.
    StandIn::Circumstances::get().failingRequests = "SnapFit";
    EXPECT_THROW(user.commit(), Refusal);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_THAT(features(), IsEmpty());
}

TEST_F(SnapFit, AComponentWithoutARuleIsAskedAbout)
{
    start();
    changeBody(grooveBody, "Clip/Body");
    // Set before the commit, because the question comes up while the commit runs.
    user.answer("Continue");
    user.commit();
    EXPECT_THAT(Zs::ToHString(messages().back().text), HasSubstr("<br/>Clip<br/>"));
    user.edit("SnapFit1");
    user.commit();

    start();
    changeBody(hookBody, "Clip/Body");
    user.answer("Assign Plastic Rule");
    user.commit();
    // These are still the two features of the first commit. Choosing to assign a rule builds
    // nothing here and leads to a dialog that already has Clip selected.
    EXPECT_EQ(features().size(), 2);
    EXPECT_THAT(dialog.selected("selComponentSelection"), ElementsAre("Clip"));
}

} // namespace

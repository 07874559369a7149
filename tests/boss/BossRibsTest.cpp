/*
 * Checks the ribs of a boss: the states set by clicking their markers, the limits on their values
 * and what is stored for them. manageEachRib() opens the Ribs tab and puts one marker on each rib,
 * and the marker input holds all states in one list, point after point. That list has to follow
 * when the quantity or the selected points change.
 */
#include "BossFixture.h"

#include <ZaClientBrevanta/CyclicState.h>

namespace {

class BossRibs : public BossFixture {
protected:
    static constexpr auto markers = "infoBossExtentStateInput";

    // Refers to the present placement, so it is fetched again for each check and not kept across a
    // change of the dialog.
    const std::vector<WbGePoint3d>& markerPoints()
    {
        return placement<ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData>(markers)->points;
    }
};

TEST_F(BossRibs, ClickedStatesStayWithTheirPointsAndAreStored)
{
    start({"Mounts/P1", "Mounts/P2"});
    manageEachRib("2");
    // Two points with four ribs each.
    EXPECT_EQ(dialog.text(markers), "0 0 0 0 0 0 0 0");
    // Coordinates are in centimetres. The marker sits midway between 0.2 and 1 from the axis at x
    // = 1, and halfway down to the floor at -1.8. Marker 5 below is the second rib of the second
    // point.
    EXPECT_THAT(markerPoints().at(0), IsAt(1 + (0.2 + 1) / 2, 1, -0.9));
    EXPECT_THAT(markerPoints().at(5), IsAt(7, 1 - (0.2 + 1) / 2, -0.9));
    EXPECT_EQ(sceneNodes("RibFace").size(), 8 * 6);
    EXPECT_THAT(sceneNodes("BossFace"), IsEmpty());

    for (const int marker : {1, 6, 6})
        user.clickMarker(markers, marker);
    EXPECT_EQ(sceneNodes("RibFace").size(), 7 * 6) << "one is suppressed";
    user.set("infoRibs2Quantity", "3");
    // The list was "0 1 0 0" and "0 0 2 0"; each point loses its fourth rib and keeps the first
    // three states.
    EXPECT_EQ(dialog.text(markers), "0 1 0 0 0 2");
    user.unselect("infoBossSketchPoints", "Mounts/P1");
    user.select("infoBossSketchPoints", "Mounts/P1");
    // P1 comes back as the last point and with fresh states, while P2's move to the front.
    EXPECT_EQ(dialog.text(markers), "0 0 2 0 0 0");

    enter({{"infoRibsSide1", "true"}, {"infoTabBar", "infoBossTab"}});
    EXPECT_FALSE(dialog.enabled(markers));
    user.commit();
    EXPECT_EQ(feature("Boss2")["settings"]["ribStates"], "002, 000");
    EXPECT_EQ(feature("Boss1")["settings"]["ribs"], "chamfer");
    // Side 1 has ribs, but they are not managed one by one, so it stores no states.
    EXPECT_EQ(feature("Boss1")["settings"]["ribStates"], "");
}

TEST_F(BossRibs, AListThatAScriptHasShortenedIsPadded)
{
    start({"Mounts/P1", "Mounts/P2", "Mounts/P3"});
    manageEachRib("1");
    StandIn::User::perform([&] {
        dialog.input<ZaClientBrevanta::CyclicStateCommandInput>(markers).value({1, 0, 0, 2, 2});
    });
    // Three points with four ribs need 12 states; the five given are kept and seven zeros follow.
    EXPECT_EQ(dialog.text(markers), "1 0 0 2 2 0 0 0 0 0 0 0");
}

TEST_F(BossRibs, AnInvalidRibKeepsItsTabOpenAndMarksIt)
{
    const auto icon = [&] { return dialog.find("infoRibsTab").info()->icon()->name(); };
    start();
    enter({{"infoTabBar", "infoRibsTab"}});
    EXPECT_FALSE(dialog.enabled("infoRibs1K"));
    EXPECT_THROW(user.set("infoPreviewOptions", "infoPreviewShowSection"), Refusal);

    enter({{"infoRibsSide1", "true"}, {"infoRibs1Shape", "infoRibs1ShapeRound"}});
    EXPECT_TRUE(dialog.visible("infoRibs1RR") && !dialog.visible("infoRibs1M"));
    EXPECT_EQ(dialog.text("infoRibs1Image"), "ImageSets/Boss/Ribs/Side1_Fillet");

    for (const auto& [key, invalid, valid] :
         {std::tuple("infoRibs1Quantity", "61", "60"), {"infoRibs1Draft", "90 deg", "1 deg"}}) {
        // The attempt to leave the tab comes right after the bad value, and the check below shows
        // that the Ribs tab is still open.
        enter({{key, invalid}, {"infoTabBar", "infoBossTab"}});
        EXPECT_EQ(dialog.choice("infoTabBar"), "infoRibsTab");
        EXPECT_THAT(dialog.problems(), ElementsAre("SNAPFIT_INVALID_PARAMETER_VALUE"));
        EXPECT_EQ(icon(), L"ImageSets/FCEError");
        user.set(key, valid);
        EXPECT_EQ(icon(), L"ImageSets/Boss/Tab/Ribs");
    }

    // A bad value on a side that is switched off does not count, so the tab can be left and OK is
    // allowed.
    enter({{"infoRibs1K", "-1"}, {"infoRibsSide1", "false"}, {"infoTabBar", "infoBossTab"}});
    EXPECT_EQ(dialog.choice("infoTabBar"), "infoBossTab");
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(BossRibs, AQuantityThatSlipsPastTheDialogIsRefusedByTheRequest)
{
    // The rows of a group that has just been ticked are still disabled, so they do not hold the preview back.
    start();
    manageEachRib("1");
    enter({{"infoRibs1Quantity", "2000000000"}, {"infoRibsSide1", "false"}, {"infoRibsSide1", "true"}});
    // The dialog's own check would report SNAPFIT_INVALID_PARAMETER_VALUE, so this other code
    // shows that the request refused the value.
    EXPECT_THAT(dialog.problems(), ElementsAre("BOSS_BAD_RIBS"));
    EXPECT_FALSE(dialog.canCommit());
}

} // namespace

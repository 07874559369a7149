/*
 * Edits stored bosses and checks that the dialog opens with what was stored and that a commit
 * changes just what the user changed. The usual path is start(), enter() and commit() to store the
 * features, then edit() on one of them, a comparison of the dialog and a second commit. Both sides
 * and their screws are edited through one dialog, so a change made from Boss1 can also update,
 * delete or create Boss2 and BoltConn1. Some tests alter the stored data or make a request fail
 * between these steps.
 */
#include "BossFixture.h"

#include <Za/BoltConnRequest.h>
#include <Za/BossFeature.h>

namespace {

class BossEdit : public BossFixture {
protected:
    /// Gives each dimension that the user can reach a value of its own.
    void typeEverywhere()
    {
        // Distinct values make a mix-up of two dimensions visible, which equal ones would hide.
        // The running count is added as hundredths: the first input gets 1.01, or 8.01 if its key
        // ends in D or K. Those need the larger base because a boss or its ribs must be wider than
        // the holes and steps inside, which get values a little above 1.
        for (Zu::CommandInputBase* input : dialog.inputs()) {
            if (Zs::query<Zu::RealValueCommandInput>(input) && input->isReachable()) {
                const bool mustBeWide = input->key().ends_with(L"D") || input->key().ends_with(L"K");
                user.set(Zs::ToHString(input->key()), std::to_string((mustBeWide ? 8 : 1) + ++typed / 100.0));
            }
        }
    }

    /// What every input that is in use says.
    std::map<std::wstring, std::wstring> readDialog()
    {
        // Inputs that are not in use are left out, so comparing two of these maps also finds an
        // input that is in use in one reading and not in the other.
        std::map<std::wstring, std::wstring> texts;
        for (const Zu::CommandInputBase* input : dialog.inputs()) {
            if (input->inUse())
                texts[input->key()] = input->read().text;
        }
        return texts;
    }

    // Runs on through later calls in the same test, so a second typeEverywhere() gives other
    // numbers than the first. GoogleTest makes a new fixture for each test, which starts it at 0
    // again.
    int typed = 0;
};

TEST_F(BossEdit, ARoundTripChangesNothing)
{
    // Between them the variants cover both directions, steps in and out on side 1, two kinds of
    // hole on side 2, and a screw that is created or not.
    const Entries variants[] = {
        {{"infoBCHeadType", "infoBCHeadTypeFlat"},
         {"infoBCSlotType", "infoBCSlotTypeTorxPlus"},
         {"infoBCThreadType", "Inch Forming"},
         {"infoBCThreadVariant", "infoBCThread60deg"},
         {"infoBCDiameter", "#8-16"},
         {"infoBCLength", "0.625 in"},
         {"infoBCMaterial", "Bronze"},
         {"infoBCFinish", "Chrome"},
         {"infoBossFlipDirection", "true"},
         {"infoBoss1Step", "infoBoss1StepIn"},
         {"infoBoss2Step", "infoBoss2StepOut"},
         {"infoBoss2Hole", "infoBoss2HoleCounterSink"},
         {"infoBoss2Depth", "infoBoss2DepthFromTop"}},
        {{"infoBCHeadType", "infoBCHeadTypeOval"},
         {"infoBCDiameter", "5 mm"},
         {"infoBCBoltCreate", "false"},
         {"infoBoss1Step", "infoBoss1StepOut"},
         {"infoBoss2Hole", "infoBoss2HoleCounterBore"}},
    };
    for (const Entries& choices : variants) {
        user.open(enclosure());
        start({"Mounts/P3", "Mounts/P1"});
        enter(choices);
        typeEverywhere();
        // An expression that reaches over to the other side's diameter. It comes after
        // typeEverywhere(), which would have put a plain number over it.
        user.set("infoBoss2R", "{Boss Diameter(D1)} / 20");
        manageEachRib("1");
        manageEachRib("2");
        // The address comparison is true for the first variant alone, so the first gets round ribs
        // on side 1 and the second on side 2.
        enter({{"infoRibs1Quantity", "3"},
               {"infoRibs2Quantity", "5"},
               &choices == variants ? Entries::value_type("infoRibs1Shape", "infoRibs1ShapeRound")
                                    : Entries::value_type("infoRibs2Shape", "infoRibs2ShapeRound")});
        // The Ribs tab is open by now, so this pass reaches the rib dimensions, including those
        // that the chosen shape brings in.
        typeEverywhere();
        // Two points with 3 + 5 ribs have 16 markers, 0 to 15. A marker clicked once goes to state
        // 1 and one clicked twice to state 2, so both states are stored, the latter on the last
        // marker too.
        for (const int marker : {1, 5, 5, 6, 15, 15})
            user.clickMarker("infoBossExtentStateInput", marker);
        // The Ribs tab is still open and is read first. An edit opens on the Boss tab, so the loop
        // below compares in the opposite order.
        const auto ribsTab = readDialog();
        enter({{"infoTabBar", "infoBossTab"}});
        const auto bossTab = readDialog();
        user.commit();
        const Json stored = features();

        // The second pass edits what the first one committed but compares with the same original
        // readings, so a small drift in either pass would show.
        for (const char* side : {"Boss1", "Boss2"}) {
            user.edit(side);
            EXPECT_EQ(readDialog(), bossTab);
            enter({{"infoTabBar", "infoRibsTab"}});
            EXPECT_EQ(readDialog(), ribsTab);
            user.commit();
            Json edited = features();
            edited.back()["settings"]["boss"] = stored.back()["settings"]["boss"]; // the screws follow the edited side
            // The diff of two equal documents is an empty array; otherwise the failure message
            // lists the differing paths.
            EXPECT_EQ(Json::diff(stored, edited), Json::array());
        }
    }
}

TEST_F(BossEdit, EditFeatureAsksAboutTheScrewAsTheButtonDoes)
{
    Json design = enclosure();
    design["online"] = false;
    user.open(design);
    // The answer has to be given before the step that raises the question, here the start of the
    // command while offline.
    user.answer("Continue");
    start();
    user.commit();

    user.selectInView({"Mounts/P2", "Boss1"});
    EXPECT_THAT(user.contextMenu(), ElementsAre("DcBossEdit"));
    // Cancel refuses the edit itself: the dialog does not open, and the message is checked for its
    // three buttons.
    user.answer("Cancel");
    user.edit("Boss1");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(messages().back().buttons, std::vector<std::wstring>({L"Go Online", L"Continue", L"Cancel"}));

    user.answer("Continue");
    user.edit("Boss1");
    EXPECT_TRUE(dialog.isOpen());
    // Going on offline opens the edit but hides the choice to create a screw.
    EXPECT_FALSE(dialog.visible("infoBCBoltCreate"));
}

TEST_F(BossEdit, StoredExpressionsGoOnFollowingTheScrew)
{
    Json design = enclosure();
    design["sketches"][0]["visible"] = false;
    user.open(design);
    // Looks the sketch up at each call and so sees its present state: hidden at first, shown
    // during the edit and hidden again after the commit.
    const auto sketchIsShown = [&] { return Zs::query<Zs::Geometry::Sketch>(user.path("Mounts").leaf())->shown(); };
    start();
    user.commit();

    user.edit("Boss1");
    EXPECT_TRUE(sketchIsShown());
    enter({{"infoBCDiameter", "3 mm"}});
    user.select("infoBossSketchPoints", "Mounts/P2");
    user.commit();

    EXPECT_FALSE(sketchIsShown());
    EXPECT_THAT(featureNames(), ElementsAre("Boss1", "Boss2", "BoltConn1"));
    // Side 2's diameter is stored as twice the thread diameter, so the 3 mm screw makes it 6 mm
    // although the edit was opened from Boss1.
    EXPECT_NEAR(feature("Boss2")["parameters"]["Boss Diameter(D2)"].get<double>(), 6 * mm, 1e-9);
    // One screw for P1 and one for the point added during the edit.
    EXPECT_EQ(feature("BoltConn1")["settings"]["screws"], "2");
}

TEST_F(BossEdit, SwitchingASideOffResetsThatSideAloneAndDeletesIt)
{
    start();
    enter({{"infoBossOffset", "1 mm"}, {"infoBCDiameter", "3 mm"}, {"infoBoss1R", "0.7 mm"}, {"infoBoss2R", "0.9 mm"}});
    user.commit();

    user.edit("Boss2");
    // Unticking side 2 puts its typed 0.9 mm back to the default, while side 1 keeps its typed 0.7
    // mm.
    enter({{"infoBossSide2", "false"}});
    EXPECT_EQ(dialog.text("infoBoss2R"), "0.375 mm");
    EXPECT_EQ(dialog.text("infoBoss1R"), "0.7 mm");

    // With no side left there is no preview, and the reset must not wait for the next one.
    enter({{"infoBossSide1", "false"}, {"infoBossSide1", "true"}});
    // The offset and the screw belong to neither side, so they outlast the moment in which both
    // sides are off.
    EXPECT_EQ(dialog.text("infoBossOffset"), "1 mm");
    EXPECT_EQ(dialog.choice("infoBCDiameter"), "3 mm");
    user.commit();
    // Boss2 is deleted although the edit was opened from it, and the screws stay with Boss1.
    EXPECT_THAT(featureNames(), ElementsAre("Boss1", "BoltConn1"));
    EXPECT_EQ(feature("BoltConn1")["settings"]["boss"], "Boss1");

    user.edit("Boss1");
    EXPECT_FALSE(dialog.ticked("infoBossSide2"));
    enter({{"infoBossSide2", "true"}});
    user.commit();
    // Boss2 is made anew and so comes after BoltConn1, where the first commit had put it before.
    EXPECT_THAT(featureNames(), ElementsAre("Boss1", "BoltConn1", "Boss2"));
}

TEST_F(BossEdit, AHoleThroughTheBodyLeavesItsDepthsAsTheDialogMadeThem)
{
    start();
    // The depth is typed before the hole is sent through the body. The edit below does not bring
    // the 1.7 mm back but shows the dialog's starting values of 1.2 mm and 3 mm.
    enter({{"infoBoss2J", "1.7 mm"}, {"infoBoss2Depth", "infoBoss2DepthThroughBody"}});
    user.commit();

    user.edit("Boss2");
    EXPECT_EQ(dialog.choice("infoBoss2Depth"), "infoBoss2DepthThroughBody");
    EXPECT_EQ(dialog.text("infoBoss2J"), "1.2 mm");
    EXPECT_EQ(dialog.text("infoBoss2G"), "3 mm");
}

TEST_F(BossEdit, CodesOfAnotherVersionAndMissingValuesOpenAsTheStoredBossAllows)
{
    using namespace Za::DesignCapture;
    // Gives access to the stored choices themselves, so a case can write codes that the dialog
    // does not offer.
    const auto boss = [&](const char* name) -> BossChoices& {
        return Zs::query<DcBossFeature>(user.path(name).leaf())->settings.choices;
    };
    // Replaces the whole screw record, so a field that the text leaves out is missing afterwards.
    const auto screw = [&](const std::string& record) {
        Zs::query<DcBoltConnFeature>(user.path("BoltConn1").leaf())->settings.record = Zs::JSONNode(record);
    };
    // A fragment without braces, to which the cases below add the remaining fields before they
    // close the object.
    const std::string known = R"("headType": "Flat", "driveType": "Hex", "threadType": "Machine", "MATERIAL": "Brass")";
    const struct {
        const char* what;
        std::function<void()> damage;
        std::function<void()> expect;
    } cases[] = {
        {"a hole and a step that no version has are the plainest",
         [&] {
             // The cast lets a number without an enumerator into the field. The dialog then falls
             // back on a plain hole and no step, while the stored feature still reports the codes
             // 9 and -1.
             boss("Boss1").holeType = BossHoleType(9);
             boss("Boss1").stepType = BossStepType(-1);
         },
         [&] {
             EXPECT_EQ(dialog.choice("infoBoss1Hole"), "infoBoss1HoleCommon");
             EXPECT_EQ(dialog.choice("infoBoss1Step"), "infoBoss1StepNone");
             EXPECT_EQ(feature("Boss1")["settings"]["hole"], "unknown (9)");
             EXPECT_EQ(feature("Boss1")["settings"]["step"], "unknown (-1)");
         }},
        {"a depth that no version has leaves the dialog's and restores no depth",
         [&] { boss("Boss2").depthType = BossDepthType(9); },
         [&] {
             // The stored boss is measured from the top with 4 mm, so "from bottom" and 3 mm can
             // come only from the dialog's own start values.
             EXPECT_EQ(dialog.choice("infoBoss2Depth"), "infoBoss2DepthFromBottom");
             EXPECT_EQ(dialog.text("infoBoss2G"), "3 mm");
         }},
        {"a rib type that no version has still has ribs", [&] { boss("Boss1").ribType = BossRibType(7); },
         [&] {
             // The side stays ticked because it has ribs, but the stored round shape is lost and
             // the square one is shown.
             EXPECT_TRUE(dialog.ticked("infoRibsSide1"));
             EXPECT_EQ(dialog.choice("infoRibs1Shape"), "infoRibs1ShapeSquare");
         }},
        {"a side code that no version has is told by the direction", [&] { boss("Boss1").side = Za::BossSide(5); },
         [&] {
             // The ribs were managed one by one on side 1 alone, so the ticked extent shows on
             // which side the boss was opened.
             EXPECT_TRUE(dialog.ticked("infoRibs1Extent"));
             EXPECT_FALSE(dialog.ticked("infoRibs2Extent"));
         }},
        {"a head that the library does not know restores no screw",
         [&] {
             screw(R"({"headType": "Domed", "driveType": "Hex", "threadType": "Machine", "NND": "3 mm",
                         "NLG": "8 mm", "MATERIAL": "Brass", "FINISH": "Black"})");
         },
         [&] {
             // One unknown field drops the whole record: the drive, thread and sizes beside it
             // read well, yet the head is the dialog's pan head.
             EXPECT_EQ(dialog.choice("infoBCHeadType"), "infoBCHeadTypePan");
             EXPECT_TRUE(dialog.ticked("infoBCBoltCreate"));
         }},
        {"a record without its finish restores no screw",
         [&] { screw("{" + known + R"(, "NND": "3 mm", "NLG": "8 mm"})"); },
         [&] { EXPECT_EQ(dialog.choice("infoBCHeadType"), "infoBCHeadTypePan"); }},
        {"a size that does not read keeps the rest",
         [&] { screw("{" + known + R"(, "NND": "large", "NLG": "8 mm", "FINISH": "Black"})"); },
         [&] {
             EXPECT_EQ(dialog.choice("infoBCHeadType"), "infoBCHeadTypeFlat");
             EXPECT_NE(dialog.text("infoBCMaterial"), "Brass");
         }},
        {"dimensions that are not stored keep the values that the dialog was made with",
         [&] { Zs::query<DcBossFeature>(user.path("Boss1").leaf())->record.data.parameters.clear(); },
         [&] { EXPECT_EQ(dialog.text("infoBoss1D"), "5 mm"); }},
    };
    // Each case opens a new design, so the damage of one does not reach the next. The damage is
    // done after the commit and before the edit, because the edit is what reads the stored data.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        user.open(enclosure());
        start();
        // These values differ from the dialog's defaults, for example 9 mm against 5 mm for side
        // 1's diameter, so that a check can tell a restored value from a default.
        enter({{"infoBoss2Depth", "infoBoss2DepthFromTop"}, {"infoBoss2G", "4 mm"}, {"infoBoss1D", "9 mm"}});
        enter({{"infoTabBar", "infoRibsTab"}, {"infoRibsSide1", "true"}, {"infoRibs1Shape", "infoRibs1ShapeRound"}});
        manageEachRib("1");
        user.commit();
        each.damage();
        user.edit("Boss1");
        each.expect();
        user.cancel();
    }
}

TEST_F(BossEdit, ABossOnAComponentWithoutARuleIsEditedWithoutAsking)
{
    user.open(withPointsOverClip());
    start({"Extra/P1"});
    user.answer("Continue");
    user.commit();
    // The missing rule is asked about once, at the first commit. The count must still be 1 after
    // the edit is committed.
    ASSERT_EQ(messages().size(), 1);

    user.edit("Boss1");
    user.set("infoBoss2D", "7 mm");
    user.commit();
    EXPECT_EQ(messages().size(), 1);
    // The clip lies on side 2, so the only feature is called Boss1 and yet has the diameter D2.
    EXPECT_NEAR(feature("Boss1")["parameters"]["Boss Diameter(D2)"].get<double>(), 7 * mm, 1e-9);
}

TEST_F(BossEdit, AFailureOfEitherRequestIsReportedAndStoresNothing)
{
    start();
    user.commit();
    const Json stored = features();

    // With "Request" both would fail, so a second error would show that the screws were tried after the boss.
    for (const char* request : {"Request", "BoltConnRequest"}) {
        user.edit("Boss1");
        enter({{"infoBCDiameter", "3 mm"}});
        // Set after the screw is entered, so that the failure strikes at the commit and not in the
        // preview before it.
        StandIn::Circumstances::get().failingRequests = request;
        EXPECT_THAT([&] { user.commit(); }, testing::ThrowsMessage<Refusal>(testing::StrEq("The operation failed.")));
        // The circumstances are shared by the whole program, so the failure is lifted before the
        // next edit starts.
        StandIn::Circumstances::get().failingRequests.reset();

        EXPECT_THAT(dialog.problems(), ElementsAre("REQUEST_FAILED"));
        // For "BoltConnRequest" this also means that the boss change, which went through first, is
        // taken back.
        EXPECT_EQ(features(), stored);
        user.cancel();
    }
}

} // namespace

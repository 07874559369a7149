/*
 * Checks the screw that the boss command can put into a boss: the choices the dialog offers, where
 * the screw sits, what the BoltConn feature stores and when no screw is made. The fixture tests
 * act through the user object and read the outcome from the dialog, the screw seats, the messages
 * and the stored features. A test that needs another library writes it to a temporary folder
 * before it starts the command. The last two tests call countersunkSeatDepth and defaultThreadForm
 * directly. Lengths are typed in millimetres but positions are expected in centimetres, so 12 mm
 * appears as 1.2.
 */
#include "BossFixture.h"

#include "DesignFile.h"
#include "fastener/FamilyIndex.h"
#include "fastener/ScrewSeat.h"

#include <Za/BoltConnRequest.h>

#include <boost/filesystem/operations.hpp>

#include <fstream>

namespace {

class Fastener : public BossFixture {
protected:
    ~Fastener() override
    {
        // The directory is optional, so a test that installed no library has nothing to remove.
        if (const auto& directory = StandIn::Circumstances::get().localizationDirectory)
            boost::filesystem::remove_all(*directory);
    }

    // A merge patch replaces an array as a whole, so the templates passed here are the only ones
    // left, while the rest of the library stays as it is.
    static void installTemplates(const Json& templates) { installLibrary({{"templates", templates}}); }

    /// Installs the usual library with a JSON merge patch applied.
    static void installLibrary(const Json& patch)
    {
        Json library = StandIn::readJsonFile(BREVANTA_SOURCE_DIR "/host/data/Screws.json");
        // Objects merge member by member, and a null removes its member.
        library.merge_patch(patch);
        // A random folder name keeps test runs that overlap from reading each other's library.
        const Zs::Path root = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path();
        StandIn::Circumstances::get().localizationDirectory = root;
        boost::filesystem::create_directories(root / "Quorvin/UI/Host/Library");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a command can read it.
        std::ofstream((root / "Quorvin/UI/Host/Library/Screws.json").string()) << library;
    }
};

TEST_F(Fastener, ADesignThatCannotHoldOneIsOfferedARemedy)
{
    // The first button is the remedy where there is one. A design that lacks the cloud has none,
    // so its row starts with Continue and its pass ends early.
    const struct {
        const char* lacking;
        std::vector<std::wstring> buttons;
    } cases[] = {{"saved", {L"Save", L"Continue", L"Cancel"}},
                 {"cloud", {L"Continue", L"Cancel"}},
                 {"online", {L"Go Online", L"Continue", L"Cancel"}}};
    for (const auto& [lacking, buttons] : cases) {
        SCOPED_TRACE(lacking);
        Json design = enclosure();
        design.erase("cloud");
        design[lacking] = false;
        user.open(design);

        // The answer has to be in place before the start, because the question comes up while the
        // command is starting.
        user.answer("Cancel");
        user.start("QuorvinBossCommand");
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(messages().back().buttons, buttons);

        user.answer("Continue");
        start();
        // Continuing opens the dialog without the screw's checkbox. The BoltConn1 feature is still
        // made, but with its screw count at 0.
        EXPECT_FALSE(dialog.visible("infoBCBoltCreate"));
        user.commit();
        EXPECT_EQ(feature("BoltConn1")["settings"]["screws"], "0");
        if (buttons.front() == L"Continue")
            continue;

        // Taking the remedy also ends this start without a dialog. The start after it meets no
        // obstacle and shows one screw.
        user.answer(Zs::ToHString(buttons.front()));
        user.start("QuorvinBossCommand");
        EXPECT_FALSE(dialog.isOpen());
        start();
        EXPECT_EQ(screwSeats().size(), 1);
    }
}

TEST_F(Fastener, GoingOfflineCostsTheScrewUnlessItsFolderExists)
{
    // Commits while offline and returns the screw count of the newest feature. It goes back online
    // before returning, so the next start is not affected.
    const auto commitOffline = [&] {
        Zs::Application::get()->online(false);
        user.commit();
        Zs::Application::get()->online(true);
        return features().back()["settings"]["screws"];
    };
    start();
    user.answer("OK");
    EXPECT_EQ(commitOffline(), "0");
    start();
    user.set("infoBCBoltCreate", "false");
    EXPECT_EQ(commitOffline(), "0");

    // This commit happens online and leaves the folder behind, which is why the offline one after
    // it keeps its screw.
    start();
    user.commit();
    Zs::Application::get()->online(false);
    start();
    EXPECT_EQ(commitOffline(), "1");
    // The one message belongs to the first offline commit. The second wanted no screw and the last
    // had its folder.
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(Fastener, TheChoicesFollowTheLibrary)
{
    start();
    EXPECT_EQ(dialog.choice("infoBCThreadType"), "Metric Forming");
    EXPECT_EQ(dialog.choice("infoBCDiameter"), "2 mm");
    EXPECT_EQ(dialog.text("infoBCMaterial"), "Carbon Steel");
    EXPECT_EQ(dialog.items("infoBCFinish").size(), 5);

    enter({{"infoBCSlotType", "infoBCSlotTypePozidriv"}});
    EXPECT_EQ(dialog.choice("infoBCDiameter"), "3.5 mm") << "nearest to 3.6 mm, as the user has chosen none";

    // The diameter and length are now the user's own, so the change to a hex head keeps them and
    // moves the slot and the thread form instead. Phillips is then no longer in the slot list, and
    // setting it is refused.
    enter({{"infoBCDiameter", "2.5 mm"}, {"infoBCLength", "16 mm"}, {"infoBCHeadType", "infoBCHeadTypeHex"}});
    EXPECT_EQ(dialog.choice("infoBCSlotType"), "infoBCSlotTypeNoSlot");
    EXPECT_EQ(dialog.choice("infoBCThreadType"), "Metric Machine");
    EXPECT_EQ(dialog.text("infoBCDiameter") + " x " + dialog.text("infoBCLength"), "M2.5 x 16 mm");
    EXPECT_THROW(user.set("infoBCSlotType", "infoBCSlotTypePhillips"), Refusal);
    EXPECT_EQ(
        dialog.find("infoBCDiameter").info()->tooltip().description(),
        L"Select a diameter to apply to the fastener.\n\nThread Diameter(TD) = 2.5 mm\nHead Diameter(HD) = 4.625 mm\n"
        L"Head Height = 1.75 mm\nPitch = 0.45 mm\nWidth Across Flats = 4 mm");

    EXPECT_THAT(dialog.items("infoBoss1Hole"), ElementsAre("infoBoss1HoleCommon", "infoBoss1HoleCounterBore"));
    enter({{"infoBCHeadType", "infoBCHeadTypeOval"}});
    // An oval head leaves a single hole type, so it is chosen at once and the list is hidden.
    EXPECT_EQ(dialog.choice("infoBoss1Hole"), "infoBoss1HoleCounterSink");
    EXPECT_FALSE(dialog.visible("infoBoss1Hole"));
}

TEST_F(Fastener, Side1OffersTheHolesThatSuitTheHeadWhileItTakesTheScrew)
{
    start();
    enter({{"infoBCHeadType", "infoBCHeadTypeFlat"}});
    EXPECT_THAT(dialog.items("infoBoss1Hole"), ElementsAre("infoBoss1HoleCounterSink"));

    enter({{"infoBossSide1", "false"}});
    // Once side 1 no longer takes the screw, the head stops limiting the holes. The list grows to
    // three, and the countersink stays chosen.
    EXPECT_THAT(dialog.items("infoBoss1Hole"),
                ElementsAre("infoBoss1HoleCounterSink", "infoBoss1HoleCommon", "infoBoss1HoleCounterBore"));
    EXPECT_EQ(dialog.choice("infoBoss1Hole"), "infoBoss1HoleCounterSink");

    enter({{"infoBossSide1", "true"}, {"infoBCHeadType", "infoBCHeadTypePan"}});
    EXPECT_THAT(dialog.items("infoBoss1Hole"), ElementsAre("infoBoss1HoleCommon", "infoBoss1HoleCounterBore"));
    // The countersink has left the list. Its replacement is the counterbore, which is the second
    // entry, so the fallback is not simply the top of the list.
    EXPECT_EQ(dialog.choice("infoBoss1Hole"), "infoBoss1HoleCounterBore");
}

TEST_F(Fastener, AHeadChosenBeforeThePointsStillGetsItsCountersink)
{
    // The first points load the preset, whose hole is a counterbore.
    installLibrary({{"threadForms", {{"Metric Forming", {{"countersinkDegrees", 100}}}}}});
    user.start("QuorvinBossCommand");
    enter({{"infoBCHeadType", "infoBCHeadTypeFlat"}});
    user.selectAll("infoBossSketchPoints", {"Mounts/P1"});

    EXPECT_EQ(dialog.choice("infoBoss1Hole"), "infoBoss1HoleCounterSink");
    // The angle is held as an expression on the head, not as a number. The patched 100 degrees
    // differs from the usual 90, so the value below shows that the expression was evaluated
    // against this library.
    EXPECT_EQ(expression("infoBoss1CounterSinkAngle"), "{Head Angle(HA)}");
    EXPECT_NEAR(dialog.value("infoBoss1CounterSinkAngle"), 100 * deg, 1e-9);
    user.commit();
    EXPECT_EQ(feature("Boss1")["settings"]["hole"], "countersink");
}

TEST_F(Fastener, WhatThePresetPutsBackOutsideItsListReturnsWithoutAPreview)
{
    user.start("QuorvinBossCommand");
    enter({{"infoBoss1Step", "infoBoss1StepOut"}, {"infoBCHeadType", "infoBCHeadTypeFlat"}});
    user.click("infoBossSide2AO");
    // Unbalanced brackets cannot be evaluated, which keeps the dialog from committing while the
    // points load the preset.
    enter({{"infoBoss2R", "(("}});
    user.selectAll("infoBossSketchPoints", {"Mounts/P1"});

    // This is asserted first because the checks after it mean something only while the dialog
    // cannot commit.
    ASSERT_FALSE(dialog.canCommit());
    EXPECT_EQ(dialog.choice("infoBoss1Hole"), "infoBoss1HoleCounterSink");
    EXPECT_EQ(dialog.choice("infoBoss2Step"), "infoBoss2StepIn") << "the only step that mates with side 1's";
}

TEST_F(Fastener, TemplatesThatTheDialogDoesNotKnowAreSkipped)
{
    const auto entry = [](const char* id, const char* head, const char* drive, const char* form) {
        return Json{{"id", id}, {"headType", head}, {"driveType", drive}, {"threadSubType", form}};
    };
    // The first entry has a drive the dialog does not know, so its Metric Forming and its Pan head
    // are not offered. The next two share head, drive and form, and the later one wins, as the
    // committed template shows. The last one accounts for Inch Forming.
    installTemplates(
        {entry("Unknown", "Pan", "InternalHex", "Metric Forming"), entry("First", "Round", "Hex", "Metric Machine"),
         entry("Later", "Round", "Hex", "Metric Machine"), entry("HexInch", "Hex", "NoSlot", "Inch Forming")});
    start();
    EXPECT_THAT(dialog.items("infoBCThreadType"), ElementsAre("Inch Forming", "Metric Machine"));
    EXPECT_THROW(user.set("infoBCHeadType", "infoBCHeadTypePan"), Refusal);
    user.commit();
    EXPECT_EQ(feature("BoltConn1")["settings"]["template"], "Later");
}

TEST_F(Fastener, WithoutALibraryOnlyABossWithoutAScrewCanBeMade)
{
    installTemplates(Json::array());
    start();
    EXPECT_THAT(dialog.items("infoBCDiameter"), IsEmpty());
    enter({{"infoBoss2D", "5 mm"}});
    EXPECT_THAT(screwSeats(), IsEmpty());
    // The checkbox still asks for a screw, so the commit is refused. Clearing it below is enough
    // to make the boss.
    EXPECT_THROW(user.commit(), Refusal);
    EXPECT_THAT(dialog.problems(), ElementsAre("BOLT_NOT_IN_LIBRARY"));

    enter({{"infoBCBoltCreate", "false"}});
    user.commit();

    // As if the design came from an installation that has the screw.
    Zs::query<Za::DesignCapture::DcBoltConnFeature>(user.path("BoltConn1").leaf())->settings.record =
        Zs::JSONNode(R"({"headType": "Flat", "driveType": "Hex", "threadType": "Machine", "NND": "3 mm", "NLG": "8 mm",
                         "MATERIAL": "Brass", "FINISH": "Black"})");
    // The head is taken from the stored record although the library has no template for it. The
    // material is not: the record says Brass and the dialog shows Carbon Steel.
    user.edit("Boss1");
    EXPECT_FALSE(dialog.ticked("infoBCBoltCreate"));
    EXPECT_EQ(dialog.choice("infoBCHeadType"), "infoBCHeadTypeFlat");
    EXPECT_EQ(dialog.text("infoBCMaterial"), "Carbon Steel");
}

TEST_F(Fastener, ATemplateThatYieldsNoBodyShowsNoScrew)
{
    // The null removes KOH from the Pan head, which leaves its template in the library but without
    // a value the body needs.
    installLibrary({{"heads", {{"Pan", {{"perDiameter", {{"KOH", nullptr}}}}}}}});
    start();
    EXPECT_THAT(screwSeats(), IsEmpty());
    // The missing body costs only the screw's display; the dialog can still be committed.
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(Fastener, TheGroupComesBackAfterPointsWerePickedOnTheRibsTab)
{
    start();
    enter({{"infoTabBar", "infoRibsTab"}});
    // The selection changes while the screw's group is out of view, and the group must still be
    // reachable when its tab returns.
    user.select("infoBossSketchPoints", "Mounts/P2");
    enter({{"infoTabBar", "infoBossTab"}});
    EXPECT_TRUE(dialog.find("infoBCLength").isReachable());
}

TEST_F(Fastener, CreateComponentTiesTheCountersinkToTheHeadAndLetsItGo)
{
    start();
    enter({{"infoBCHeadType", "infoBCHeadTypeFlat"}});
    EXPECT_FALSE(dialog.visible("infoBoss1CounterSinkAngle"));

    // With the screw off, the angle is the user's to set. The diameter stays visible, while the
    // length is hidden.
    enter({{"infoBCBoltCreate", "false"}, {"infoBoss1CounterSinkAngle", "0 deg"}});
    EXPECT_TRUE(dialog.visible("infoBCDiameter") && !dialog.visible("infoBCLength"));
    EXPECT_EQ(placement("infoBCDiameter"), nullptr) << "a countersink that does not open has no place for it";

    // Ticking puts the head's 90 degrees in place of the typed 0, and unticking brings the typed
    // text back, so the tie must not lose the user's entry.
    enter({{"infoBCBoltCreate", "true"}});
    EXPECT_NEAR(dialog.value("infoBoss1CounterSinkAngle"), 90 * deg, 1e-9);
    enter({{"infoBCBoltCreate", "false"}});
    EXPECT_EQ(dialog.text("infoBoss1CounterSinkAngle"), "0 deg");
}

TEST_F(Fastener, TheScrewSitsInSide1sHole)
{
    start();
    enter({{"infoBCDiameter", "4 mm"},
           {"infoBCLength", "12 mm"},
           {"infoBossOffset", "1 mm"},
           {"infoBoss1E", "3 mm"},
           {"infoBoss1O", "0.5 mm"},
           {"infoBoss1B", "5 mm"}});
    // The offset of 0.1 plus 0.3 and 0.05 from the two side 1 lengths gives 0.45. The tip of the
    // screw lies its length of 1.2 below that.
    EXPECT_THAT(screwSeats(), ElementsAre(IsAt(1, 1, 0.45)));
    EXPECT_THAT(placement("infoBCLength")->endPoint, IsAt(1, 1, 0.45 - 1.2));

    enter({{"infoBossFlipDirection", "true"}});
    // Flipping turns the depth of 0.35 around but leaves the offset alone, so the seat is at 0.1 -
    // 0.35 = -0.25.
    EXPECT_THAT(screwSeats(), ElementsAre(IsAt(1, 1, 0.1 - 0.35)));
    enter({{"infoBoss1Hole", "infoBoss1HoleCommon"}});
    EXPECT_THAT(screwSeats(), ElementsAre(IsAt(1, 1, -2))) << "on the outside of the base";

    // A 90 degree head, 7.6 mm wide and 2.2 mm high.
    enter({{"infoBCHeadType", "infoBCHeadTypeFlat"}});
    // The 5 mm hole has a radius of 0.25, and a cone of 45 degrees to its axis reaches as far past
    // the hole's edge before it comes to a point. The seat is that point: a depth of 0.35 - 0.25 =
    // 0.1, hence z = 0.
    EXPECT_THAT(screwSeats(), ElementsAre(IsAt(1, 1, 0.1 - (0.35 - 0.25))));
    // The cone is as wide as the 4 mm thread 0.2 from its point, which gives a depth of 0.3 and z
    // = -0.2.
    EXPECT_THAT(placement("infoBCDiameter")->origin, IsAt(1, 1, 0.1 - (0.35 + 0.2 - 0.25)));
    // The head's rim is 0.38 from the point, half of 7.6 mm, and the head's height of 0.22 is
    // added: a depth of 0.7 and z = -0.6.
    EXPECT_THAT(placement("infoBCLength")->origin, IsAt(1, 1, 0.1 - (0.35 + 0.38 - 0.25 + 0.22)));

    enter({{"infoBossSide1", "false"}});
    EXPECT_THAT(screwSeats(), IsEmpty());
}

TEST(ScrewSeat, ABlunterHeadRestsOnItsRimAndOnlyConesMeet)
{
    // Both angles are full cone angles in degrees; the head's is halved for the call. The hole's
    // radius is 0.2 and the head's is 0.5.
    const auto seat = [](double countersink, double head) {
        return Za::countersunkSeatDepth({.diameter = 0.4, .shoulderDepth = 1, .countersinkAngle = countersink * deg},
                                        {.halfAngle = head * deg / 2, .radius = 0.5});
    };
    // The head is sharper than the countersink, so it rests on the hole's edge at depth 1, and its
    // point lies 0.2 / tan 45 = 0.2 further in.
    EXPECT_NEAR(seat(120, 90).value(), 1 - 0.2, 1e-9);
    // The head is blunter, so its rim touches first. The countersink reaches radius 0.5 at 1 + 0.3
    // / tan 30, about 1.52, and the head's point is 0.5 back from there, at about 1.02.
    EXPECT_NEAR(seat(60, 90).value(), 1 + std::sqrt(3) * (0.5 - 0.2) - 0.5, 1e-9);
    // An angle of zero on either part is no cone, so there is no seat to compute.
    EXPECT_EQ(seat(0, 90), std::nullopt);
    EXPECT_EQ(seat(90, 0), std::nullopt);
}

TEST(FamilyIndex, TheDefaultThreadFormIsOneWithATemplateInTheUnitsOfTheDesign)
{
    Zu::Info fine(L"Fine", L"Fine"), inch(L"Inch Forming", L"Inch Forming"), metric(L"Metric", L"Metric");
    const std::vector<Zu::Info*> forms{&fine, &inch, &metric};
    const Za::TemplatesByThreadForm templates{{&inch, L"PanPhillipsInch"}, {&metric, L"PanPhillipsMetric"}};
    EXPECT_EQ(Za::defaultThreadForm(forms, &templates, /*imperial=*/false), &metric)
        << "one without a template is passed";
    EXPECT_EQ(Za::defaultThreadForm(forms, &templates, /*imperial=*/true), &inch);
    // Metric has a template but in the wrong units, so the choice falls back to the first form in
    // the list. The same happens without a template map, and an empty list gives null.
    EXPECT_EQ(Za::defaultThreadForm({&fine, &metric}, &templates, /*imperial=*/true), &fine) << "none suits";
    EXPECT_EQ(Za::defaultThreadForm(forms, nullptr, /*imperial=*/false), &fine);
    EXPECT_EQ(Za::defaultThreadForm({}, &templates, /*imperial=*/false), nullptr);
}

} // namespace

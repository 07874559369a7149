/*
 * Commits snap fits, opens them again and checks that the edit shows and stores what was entered,
 * whichever side it starts from. The fixture supplies the round trip: it varies the dimensions,
 * remembers how the dialog reads, commits, and then edits both sides without a change. Other tests
 * alter the design or the stored feature between the commit and the edit, to pin down what the
 * dialog falls back to. That order is essential, because the stored data exists only after a
 * commit.
 */
#include "SnapFitTest.h"

namespace {

class SnapFitEdit : public SnapFit {
protected:
    /// Gives every dimension that the user can reach a value of its own, and answers them by their display names.
    std::map<std::string, double> varyEveryDimension()
    {
        std::map<std::string, double> entered;
        for (Zu::CommandInputBase* input : dialog.inputs()) {
            const auto* real = Zs::query<Zu::RealValueCommandInput>(input);
            // Keys that start with "#" belong to the angles per point. They come and go with the
            // points, and the tests that need them set them on their own.
            if (!real || !real->isReachable() || real->key().starts_with(L"#"))
                continue;
            const bool isAngle = Zs::query<Zu::AngleValueCommandInput>(real) != nullptr;
            // The step grows with the number of fields done, so equal defaults part: two fields of
            // 0.2 cm in first and second place become 0.201 and 0.202. Fields that were mixed up
            // on the way would then show.
            const std::string number = std::to_string(real->value() + 0.001 * double(entered.size() + 1));
            user.set(Zs::ToHString(real->key()), number + (isAngle ? " rad" : " cm"));
            // The map takes the number back from the typed text, since std::to_string keeps six
            // decimals and the unrounded value was never entered. The key is the name under which
            // the parameter is stored; two fields with one name would collapse into one entry,
            // which the count in expectRoundTrip() reveals.
            entered[Zs::ToHString(std::any_cast<const wchar_t*>(real->info()->anyData()))] = std::stod(number);
        }
        return entered;
    }

    /// What the user can reach, as it reads.
    std::vector<std::wstring> readDialog() const
    {
        std::vector<std::wstring> lines;
        for (const Zu::CommandInputBase* input : dialog.inputs()) {
            // The joint type is passed over, so a wrong type after an edit does not show up in
            // this comparison.
            if (input->isReachable() && input != &dialog.find(type))
                lines.push_back(input->info()->name() + L": " + input->read().text);
        }
        return lines;
    }

    /// Commits with a different value in every field. An edit of either side must show the same and store the same.
    void expectRoundTrip(std::size_t dimensionCount)
    {
        // The fields must be varied before the dialog is read, and read before the commit closes
        // it. The given count guards against fields that were silently skipped.
        const auto entered = varyEveryDimension();
        EXPECT_EQ(entered.size(), dimensionCount);
        const auto shown = readDialog();
        user.commit();
        const Json stored = features();
        for (const auto& [name, value] : entered)
            EXPECT_NEAR(stored[0]["parameters"].value(name, -1.0), value, 1e-9) << name;

        for (const char* side : {"SnapFit1", "SnapFit2"}) {
            user.edit(side);
            EXPECT_EQ(readDialog(), shown) << side;
            user.commit();
            // Nothing was changed in the edit, so the whole list of features must be equal, not
            // just the side that was opened.
            EXPECT_EQ(features(), stored) << side;
        }
        EXPECT_THAT(messages(), IsEmpty());
    }

    // Needs a committed snap fit as the first feature of the design. The reference leads into the
    // open design, so fetch it again after another one is opened.
    Za::DesignCapture::DcSnapFitFeature& side1()
    {
        return *Zs::query<Za::DesignCapture::DcSnapFitFeature>(user.design().features.front());
    }
};

TEST_F(SnapFitEdit, AParallelHookWithAnAngleForEachPointMakesTheRoundTrip)
{
    startAt({"Mounts/P1", "Mounts/P2", "Mounts/P3"});
    user.click(flip);
    user.set(rotationType, "Independent");
    user.set(angleKeys()[0], "-20 deg");
    user.set(angleKeys()[1], "15 deg");
    // An expression instead of a number, to show that it is kept through the commit: when the exit
    // angle becomes 35 deg in the edit, P3 must follow to 70 deg on both sides.
    user.set(angleKeys()[2], "{Exit Angle (a1)} * 2");
    expectRoundTrip(16);
    EXPECT_FALSE(feature("SnapFit1")["parameters"].contains("Rotation (RR)"));

    user.edit("SnapFit1");
    user.set("SnapFitHookRetentionAngleInfo", "35 deg");
    EXPECT_THAT(angles(), ElementsAre(-20, 15, 70));
    user.commit();
    EXPECT_NEAR(feature("SnapFit2")["parameters"]["Rotation at P3"], 70 * deg, 1e-9);
}

TEST_F(SnapFitEdit, AnAlignedPerpendicularHookMakesTheRoundTripInATurnedOccurrence)
{
    user.open(movedEnclosure());
    start();
    user.set(type, perpendicularHook);
    user.set("SnapFitUndercutGroupInfo", "true");
    user.set(rotationType, "Aligned");
    user.select(alignment, "Moved/Base/Body/RimEdge1");
    user.click(alignmentFlip);
    user.click(flip);
    expectRoundTrip(20);
    // The flip swaps the sides, so the body of side 1 is the cover here and not the base.
    EXPECT_EQ(feature("SnapFit1")["settings"],
              Json({{"type", "perpendicular hook"},
                    {"side", "1"},
                    {"points", "Moved/Mounts/P1, Moved/Mounts/P2, Moved/Mounts/P3, Moved/Mounts/P4"},
                    {"body", "Moved/Cover/Body"},
                    {"flip", "on"},
                    {"rotation", "aligned"},
                    {"alignment", "Moved/Base/Body/RimEdge1"},
                    {"alignmentFlip", "on"},
                    {"extent", "to next"},
                    {"undercut", "on"},
                    {"ribs", "on"}}));
}

TEST_F(SnapFitEdit, AHookAndLoopMakesTheRoundTripWithAndWithoutRibs)
{
    for (const bool ribs : {true, false}) {
        user.open(enclosure());
        start();
        user.set(type, hookAndLoop);
        user.click(flip);
        user.set(extentType, ribs ? "To Next" : "Distance");
        user.set("SnapFitLoopHookRibs", ribs ? "true" : "false");
        expectRoundTrip(ribs ? 14 : 13);
        // The depth is stored only for the extent Distance, which this loop pairs with the joint
        // without ribs.
        EXPECT_EQ(feature("SnapFit1")["parameters"].contains("Depth (DD)"), !ribs);
    }
}

TEST_F(SnapFitEdit, AnEditKeepsItsBodiesUntilSide2IsAskedForAgain)
{
    start();
    changeBody(grooveBody, "Clip/Body");
    // Clip has no rule, so the commit would stop at the question about it without this answer.
    user.answer("Continue");
    user.commit();

    user.edit("SnapFit2");
    user.unselect(points, "Mounts/P4");
    // Taking a point away must not trigger a new search for bodies, which would bring back the
    // cover.
    EXPECT_THAT(dialog.selected(grooveBody), ElementsAre("Clip/Body"));
    // Side 2 can be given up even from an edit that was opened on it, and its feature then
    // disappears.
    user.set(groove, "false");
    user.commit();
    EXPECT_EQ(features().size(), 1);

    user.edit("SnapFit1");
    user.set(groove, "true");
    user.commit();
    // Asking for side 2 again does start a new search, so the earlier choice of Clip is gone.
    EXPECT_EQ(feature("SnapFit2")["settings"]["body"], "Cover/Body");

    user.erase("Cover/Body");
    user.edit("SnapFit1");
    // With the cover erased there is no body for side 2. The edit opens without the groove and can
    // still be committed.
    EXPECT_FALSE(dialog.ticked(groove));
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(SnapFitEdit, ALostAlignmentObjectIsReportedAndTheAngleStays)
{
    startAt({"Mounts/P1"});
    user.set(rotationType, "Aligned");
    user.select(alignment, "Mounts/P2");
    user.commit();
    user.erase("Mounts/P2");

    user.edit("SnapFit1");
    EXPECT_THAT(dialog.selected(alignment), IsEmpty());
    EXPECT_EQ(dialog.find(alignment).errorMessage(), L"Missing rotation direction");
    user.commit();
    // P2 lies at 90 deg as seen from P1. That angle was stored as a number, so it outlasts the
    // object it came from.
    EXPECT_NEAR(feature("SnapFit1")["parameters"]["Rotation (RR)"], 90 * deg, 1e-9);
}

TEST_F(SnapFitEdit, APointWithoutAStoredAngleStartsAtZeroAndALostPointShiftsNone)
{
    start();
    user.set(rotationType, "Independent");
    for (int i = 0; i < 4; ++i)
        user.set(angleKeys()[i], std::to_string(10 * (i + 1)));
    user.commit();
    user.erase("Mounts/P1");
    // P1 to P4 were given 10, 20, 30 and 40 deg. Clearing the third name cuts P3 off from its
    // angle, and dropping the last does the same for P4. P2 must still find 20 and not slip to the
    // 10 of the erased P1.
    side1().settings.rotationNames[2].clear();
    side1().settings.rotationNames.pop_back();

    user.edit("SnapFit1");
    EXPECT_THAT(angles(), ElementsAre(20, 0, 0));
}

TEST_F(SnapFitEdit, CodesOfAnotherVersionAndMissingDimensionsOpenAsTheStoredFeatureAllows)
{
    using namespace Za::DesignCapture;
    constexpr const char* uniform = "SnapFitRotationOptionUnifiedInfo";
    const auto independentAngles = [&] {
        user.set(rotationType, "Independent");
        for (int i = 0; i < 4; ++i)
            user.set(angleKeys()[i], std::to_string(10 * (i + 1)));
    };
    // Each case enters something, commits it, damages the stored feature and then says what an
    // edit has to show. The damage is done directly on the stored data because the dialog offers
    // no way to enter such codes.
    const struct {
        const char* what;
        std::function<void()> enter;
        std::function<void(DcSnapFitFeature&)> damage;
        std::function<void()> expect;
    } cases[] = {
        {"a type that no joint has keeps the dialog's", [&] { user.set(type, perpendicularHook); },
         [](DcSnapFitFeature& stored) { stored.settings.choices.typeCode = SnapFitTypeCode(7); },
         [&] {
             // A perpendicular hook was stored, but with its code unreadable the dialog stays at
             // its own default, while the bodies are still taken from the feature.
             EXPECT_EQ(dialog.choice(type), parallelHook);
             EXPECT_EQ(feature("SnapFit1")["settings"]["type"], "unknown (7)");
             EXPECT_THAT(dialog.selected(hookBody), ElementsAre("Base/Body"));
         }},
        {"a rotation type that no version has stays uniform", independentAngles,
         [](DcSnapFitFeature& stored) { stored.settings.choices.rotationTypeCode = SnapFitRotationCode(9); },
         [&] {
             EXPECT_EQ(dialog.choice(rotationType), uniform);
             EXPECT_EQ(feature("SnapFit1")["settings"]["rotation"], "unknown (9)");
             EXPECT_THAT(angleKeys(), IsEmpty());
         }},
        {"a uniform rotation takes none of the angles per point", independentAngles,
         [](DcSnapFitFeature& stored) { stored.settings.choices.rotationTypeCode = SnapFitRotationCode::Unified; },
         [&] {
             EXPECT_EQ(dialog.choice(rotationType), uniform);
             user.set(rotationType, "Independent");
             // The 10 to 40 deg are still stored, yet the uniform code makes the edit ignore them,
             // so the new fields start at zero.
             EXPECT_THAT(angles(), ElementsAre(0, 0, 0, 0));
         }},
        {"an extent code above 1 is a distance", [&] { user.set(depth, "7 mm"); },
         [](DcSnapFitFeature& stored) { stored.settings.choices.extentCode = SnapFitExtentCode(2); },
         [&] {
             EXPECT_EQ(dialog.choice(extentType), "SnapFitBottomExtentOptionDistanceInfo");
             // The unknown code still counts as a distance, so the stored 7 mm has to come back.
             EXPECT_NEAR(dialog.value(depth), 7 * mm, 1e-9);
             EXPECT_EQ(feature("SnapFit1")["settings"]["extent"], "unknown (2)");
         }},
        {"to next leaves the depth to the dialog", [&] { user.set(depth, "7 mm"); },
         [](DcSnapFitFeature& stored) { stored.settings.choices.extentCode = SnapFitExtentCode::ToNext; },
         [&] {
             EXPECT_EQ(dialog.choice(extentType), "SnapFitBottomExtentOptionToNextInfo");
             user.set(extentType, "Distance");
             // Under the extent to next, the stored 7 mm is not read, and switching to Distance
             // does not bring it up.
             EXPECT_NEAR(dialog.value(depth), 0, 1e-9);
         }},
        {"a dimension that is not stored keeps the dialog's value", [&] { user.set(beamLength, "9 mm"); },
         [](DcSnapFitFeature& stored) { stored.record.data.parameters.clear(); },
         [&] {
             // With no parameters stored, the 9 mm is lost and the field shows the default of 5
             // mm.
             EXPECT_NEAR(dialog.value(beamLength), 5 * mm, 1e-9);
             EXPECT_EQ(dialog.choice(type), parallelHook);
         }},
    };
    // A fresh design for each case keeps the damage of one from reaching the next. The cancel
    // leaves the edit without storing anything.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        user.open(enclosure());
        start();
        each.enter();
        user.commit();
        each.damage(side1());
        user.edit("SnapFit1");
        each.expect();
        user.cancel();
    }
}

TEST_F(SnapFitEdit, APointInTwoOccurrencesHasOneAngle)
{
    Json description = enclosure();
    // The copied sketch sits in a component that occurs twice, so both paths selected below lead
    // to one and the same sketch point.
    description["components"].push_back({{"name", "Layout"},
                                         {"sketches", {description["sketches"][0]}},
                                         {"copies", {{{"name", "Shifted"}, {"move", {5, 0, 0}}}}}});
    user.open(description);
    start();
    user.set("SnapFitSelectOptionInfo", "Manual");
    user.selectAll(points, {"Layout/Mounts/P1", "Shifted/Mounts/P1"});
    user.set(rotationType, "Independent");
    user.set(angleKeys().front(), "25 deg");
    user.commit();

    user.edit("SnapFit1");
    EXPECT_EQ(dialog.selected(points).size(), 2);
    // Angles go with the sketch point and not with its occurrence, hence two selected points but a
    // single field.
    EXPECT_THAT(angles(), ElementsAre(25));
}

TEST_F(SnapFitEdit, EditFeatureIsOfferedForASelectionThatHoldsASnapFit)
{
    start();
    user.commit();
    user.selectInView({"Mounts/P1", "SnapFit2"});
    EXPECT_THAT(user.contextMenu(), ElementsAre("DcSnapFitEdit"));
    // A point alone offers nothing, so it was the snap fit in the mixed selection that brought the
    // entry.
    user.selectInView({"Mounts/P1"});
    EXPECT_THAT(user.contextMenu(), IsEmpty());
}

TEST_F(SnapFitEdit, AHiddenSketchShowsForTheEditOnly)
{
    start();
    user.commit();
    // The sketch is changed directly, past the dialog, so that it is hidden before the edit opens.
    // Cancelling must restore that state too, not just a commit.
    auto* sketch = Zs::query<Zs::Geometry::Sketch>(user.path("Mounts").leaf());
    sketch->shown(false);
    user.edit("SnapFit1");
    EXPECT_TRUE(sketch->shown());
    user.cancel();
    EXPECT_FALSE(sketch->shown());
}

} // namespace

#include "AddInTest.h"

#include <Za/RestRequest.h>
#include <Zs/Application.h>
#include <Zu/SelectionInput.h>
#include <Zu/ValueInputs.h>

namespace {

class Rest : public AddInTest {
protected:
    void start() { user.start("QuorvinRestCommand"); }

    void changeBody(const std::string& body)
    {
        user.unselect("infoRestTargetBody", dialog.selected("infoRestTargetBody").front());
        user.select("infoRestTargetBody", body);
    }

    /// The sample design with its one profile at another height, or of another outline.
    static Json withPad(double height, const Json& outline = nullptr)
    {
        Json description = enclosure();
        description["sketches"][1]["origin"][2] = height;
        if (!outline.is_null())
            description["sketches"][1]["profiles"]["Outline"]["outline"] = outline;
        return description;
    }

    static Json withPadOverClip() { return withPad(20, {{106, 2}, {112, 2}, {112, 8}, {106, 8}}); }

    template <class Placement>
    const Placement& placement(const std::string& key)
    {
        return dynamic_cast<const Placement&>(*dialog.input<Zu::RealValueCommandInput>(key).placement());
    }
};

TEST_F(Rest, TheOnlyProfileIsPreselectedAndTheDefaultsFollowTheBodysRule)
{
    start();
    EXPECT_THAT(dialog.selected("infoRestSketch"), ElementsAre("Pad/Outline"));
    EXPECT_THAT(dialog.selected("infoRestTargetBody"), ElementsAre("Base/Body"));
    EXPECT_EQ(dialog.text("infoRestThickness"), "2 mm");
    EXPECT_NEAR(dialog.value("infoRestDraftAngle2"), 2 * deg, 1e-9);
    EXPECT_EQ(dialog.command().uiData()->title, L"Rest: ABS");
    EXPECT_EQ(sceneNodes("Preview").size(), 1);

    user.set("infoRestDraftAngle", "5");
    changeBody("Cover/Body");
    EXPECT_EQ(dialog.text("infoRestThickness"), "1.5 mm");
    EXPECT_NEAR(dialog.value("infoRestDraftAngle2"), 1 * deg, 1e-9);
    EXPECT_NEAR(dialog.value("infoRestDraftAngle"), 5 * deg, 1e-9) << "what the user typed is spared";

    user.commit();
    EXPECT_EQ(feature("Rest1")["settings"]["body"], "Cover/Body");
    EXPECT_THAT(sceneNodes("Preview"), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Rest, TheUsersChoicesOutliveAnotherBodysDefaults)
{
    start();
    user.set("RestFlipDirectionInputInfo", "true");
    user.set("infoRestDirectionVertical", "infoRestInsideDirection");
    user.set("infoRestDirectionSide2", "infoRestOutsideDirection");
    user.set("RestSide1GroupInfo", "false");
    user.set("infoRestExtentType2", "infoRestToObjectExtentType2");
    user.select("infoRestSide2ToObjectSelect", "XY");
    user.set("infoRestTrimPlatform", "false");
    changeBody("Cover/Body");
    EXPECT_EQ(dialog.text("infoRestThickness"), "1.5 mm");

    user.commit();
    EXPECT_EQ(feature("Rest1")["settings"], Json({{"profiles", "Pad/Outline"},
                                                  {"body", "Cover/Body"},
                                                  {"flip", "on"},
                                                  {"direction", "inside"},
                                                  {"side1", "off"},
                                                  {"side1Direction", "symmetric"},
                                                  {"side2", "on"},
                                                  {"side2Direction", "outside"},
                                                  {"side2Extent", "to object"},
                                                  {"side2Object", "XY"},
                                                  {"landingFaces", ""},
                                                  {"trim", "off"}}));
}

TEST_F(Rest, ASelectionInTheViewKeepsTheOnlyProfileOut)
{
    user.selectInView({"Base/Body"});
    start();
    EXPECT_THAT(dialog.selected("infoRestSketch"), IsEmpty());
    EXPECT_THAT(dialog.selected("infoRestTargetBody"), IsEmpty());
}

TEST_F(Rest, DraftAnglesStayWithinAQuarterTurn)
{
    start();
    for (const auto& [angle, valid] :
         {std::pair{"89.9 deg", true}, {"90 deg", false}, {"-89.9 deg", true}, {"-90 deg", false}}) {
        for (const char* key : {"infoRestDraftAngle", "infoRestDraftAngle2"}) {
            user.set(key, angle);
            EXPECT_EQ(dialog.valid(key), valid) << key << " " << angle;
        }
    }
}

TEST_F(Rest, WithoutARuleTheThicknessFollowsTheUnitSystem)
{
    for (const auto& [units, thickness] : {std::pair{"MmMetric", 0.1}, {"Imperial", 0.254}, {"InchImperial", 0.254}}) {
        Json description = withPadOverClip();
        description["units"] = units;
        user.open(description);
        start();
        EXPECT_NEAR(dialog.value("infoRestThickness"), thickness, 1e-9) << units;
        EXPECT_EQ(dialog.value("infoRestDraftAngle"), 0);
    }
}

TEST_F(Rest, TheSettingsShowOnlyWithAProfileAndABody)
{
    start();
    EXPECT_TRUE(dialog.visible("infoRestThickness"));
    EXPECT_FALSE(dialog.visible("infoRestExtentType"));
    EXPECT_THROW(user.select("infoRestLandingFaces", "Cover/Body/Rim"), Refusal);

    user.unselect("infoRestSketch", "Pad/Outline");
    EXPECT_THAT(dialog.selected("infoRestTargetBody"), IsEmpty());
    EXPECT_FALSE(dialog.visible("infoRestThickness"));
    EXPECT_FALSE(dialog.canCommit());
    EXPECT_THAT(sceneNodes("Preview"), IsEmpty());
}

TEST_F(Rest, ARoundTripChangesNothing)
{
    start();
    user.set("infoRestThickness", "3 mm");
    user.set("infoRestOffset", "{Thickness(RT)} / 2 + {Thickness(T)}");
    user.set("RestFlipDirectionInputInfo", "true");
    user.set("infoRestDirectionVertical", "infoRestInsideDirection");
    user.set("infoRestDirectionSide1", "infoRestOutsideDirection");
    user.set("infoRestDraftAngle", "4 deg");
    user.set("RestSide1GroupInfo", "false");
    user.set("infoRestDraftAngle2", "-7 deg");
    user.set("infoRestExtentType2", "infoRestToObjectExtentType2");
    EXPECT_FALSE(dialog.canCommit());
    user.select("infoRestSide2ToObjectSelect", "XY");
    user.selectAll("infoRestLandingFaces", {"Base/Body/Floor", "Base/Body/Rim"});
    user.set("infoRestTrimPlatform", "false");
    user.commit();

    const Json stored = features();
    EXPECT_NEAR(stored[0]["parameters"]["Offset Position(O)"], 3.5 * mm, 1e-9);
    EXPECT_NEAR(stored[0]["parameters"]["Draft Angle(DA1)"], 4 * deg, 1e-9);
    EXPECT_NEAR(stored[0]["parameters"]["Draft Angle(DA2)"], -7 * deg, 1e-9);
    EXPECT_EQ(stored[0]["settings"], Json({{"profiles", "Pad/Outline"},
                                           {"body", "Base/Body"},
                                           {"flip", "on"},
                                           {"direction", "inside"},
                                           {"side1", "off"},
                                           {"side1Direction", "outside"},
                                           {"side2", "on"},
                                           {"side2Direction", "symmetric"},
                                           {"side2Extent", "to object"},
                                           {"side2Object", "XY"},
                                           {"landingFaces", "Base/Body/Rim, Base/Body/Floor"},
                                           {"trim", "off"}}));

    user.edit("Rest1");
    user.commit();
    EXPECT_EQ(features(), stored);

    user.edit("Rest1");
    user.set("infoRestThickness", "5 mm");
    EXPECT_NEAR(dialog.value("infoRestOffset"), 4.5 * mm, 1e-9) << "the expression came back with the number";
    user.cancel();
    EXPECT_EQ(features(), stored);
}

TEST_F(Rest, CodesOfAnotherVersionAndMissingDimensionsOpenAsTheStoredRestAllows)
{
    using namespace Za::DesignCapture;
    const struct {
        const char* what;
        std::function<void(RestChoices&)> damage;
        std::function<void()> expect;
    } cases[] = {
        {"a direction that no version has selects no item",
         [](RestChoices& stored) {
             stored.direction = RestDirection(7);
             stored.side1Direction = RestDirection(-1);
         },
         [&] {
             EXPECT_EQ(feature("Rest1")["settings"]["direction"], "unknown (7)");
             EXPECT_EQ(feature("Rest1")["settings"]["side1Direction"], "unknown (-1)");
             user.edit("Rest1");
             EXPECT_EQ(dialog.choice("infoRestDirectionVertical"), "");
             EXPECT_EQ(dialog.choice("infoRestDirectionSide1"), "");
             EXPECT_EQ(dialog.choice("infoRestDirectionSide2"), "infoRestBothDirection");
         }},
        {"a side 2 extent that no version has runs through all",
         [](RestChoices& stored) { stored.side2Extent = RestExtent(7); },
         [&] {
             EXPECT_EQ(feature("Rest1")["settings"]["side2Extent"], "unknown (7)");
             user.edit("Rest1");
             EXPECT_EQ(dialog.choice("infoRestExtentType2"), "infoRestThroughAllExtentType2");
             EXPECT_FALSE(dialog.visible("infoRestSide2ToObjectSelect"));
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        user.open(enclosure());
        start();
        user.set("infoRestExtentType2", "infoRestToObjectExtentType2");
        user.select("infoRestSide2ToObjectSelect", "XY");
        user.commit();
        auto* stored = Zs::query<DcRestFeature>(user.path("Rest1").leaf());
        each.damage(stored->settings.choices);
        each.expect();
        user.cancel();
    }

    // A dimension that is not stored keeps the value that the dialog was made with: an edit takes no defaults.
    user.open(enclosure());
    start();
    user.set("infoRestThickness", "3 mm");
    user.commit();
    Zs::query<DcRestFeature>(user.path("Rest1").leaf())->record.data.parameters.clear();
    user.edit("Rest1");
    EXPECT_NEAR(dialog.value("infoRestThickness"), 1 * mm, 1e-9);
}

TEST_F(Rest, DetectionChoosesTheTouchingOrElseTheNearestBody)
{
    const auto with = [](Json description, const char* pointer, const Json& value) {
        description[Json::json_pointer(pointer)] = value;
        return description;
    };
    const Json frame{{"kind", "prism"},
                     {"outline", {{0, 0, -15}, {80, 0, -15}, {80, 50, -15}, {0, 50, -15}}},
                     {"holes", {{{20, 10, -15}, {60, 10, -15}, {60, 40, -15}, {20, 40, -15}}}},
                     {"sweep", {0, 0, 2}}};
    const Json overTheRims{{0, 18}, {10, 18}, {10, 32}, {0, 32}};
    const Json block{{"name", "Block"}, {"shape", {{"kind", "box"}, {"from", {3, 18, 0}}, {"to", {10, 32, 5}}}}};
    const struct {
        const char* why;
        Json description;
        std::vector<std::string> body;
    } cases[] = {
        {"nearer the cover", withPad(8), {"Cover/Body"}},
        {"the last touching occurrence wins", withPad(0, overTheRims), {"Cover/Body"}},
        {"the first touching body of an occurrence wins",
         with(withPad(0, overTheRims), "/components/1/bodies/1", block),
         {"Cover/Body"}},
        {"a hidden body", with(enclosure(), "/components/0/bodies/0/visible", false), {"Cover/Body"}},
        {"a hidden occurrence", with(enclosure(), "/components/0/visible", false), {"Cover/Body"}},
        {"a construction body", with(enclosure(), "/components/0/bodies/0/construction", true), {"Cover/Body"}},
        {"a preview body", with(enclosure(), "/components/0/bodies/0/preview", true), {"Cover/Body"}},
        {"a frame's opening", with(enclosure(), "/components/0/bodies/0/shape", frame), {"Cover/Body"}},
        {"an occurrence moved away", with(enclosure(), "/components/0/move", {0, 200, 0}), {"Cover/Body"}},
        {"an occurrence moved in", with(enclosure(), "/components/2/move", {-70, 20, -15}), {"Clip/Body"}},
        {"a turned assembly", movedEnclosure(), {"Moved/Base/Body"}},
        {"over nothing", withPad(0, {{0, 90}, {10, 90}, {10, 99}}), {}},
    };
    for (auto [why, description, body] : cases) {
        if (why == std::string("a frame's opening")) {
            description["components"][0]["bodies"][0].erase("faces");
            description["components"][0]["bodies"][0].erase("edges");
        }
        user.open(description);
        start();
        EXPECT_EQ(dialog.selected("infoRestTargetBody"), body) << why;
        EXPECT_FALSE(Zs::Tally::census().contains("kernel copy")) << why;
    }
}

TEST_F(Rest, AFailedPreviewIsAWarningThatBlocksOK)
{
    start();
    user.set("infoRestThickness", "0 mm");
    EXPECT_TRUE(dialog.valid("infoRestThickness"));
    EXPECT_THAT(dialog.problems(), ElementsAre("REST_BAD_THICKNESS"));
    EXPECT_EQ(messages().back().kind, "warning");
    EXPECT_FALSE(dialog.canCommit());

    user.set("infoRestThickness", "1 mm");
    user.set("RestSide1GroupInfo", "false");
    user.set("RestSide2GroupInfo", "false");
    EXPECT_THAT(dialog.problems(), ElementsAre("REST_NO_SIDE"));

    user.set("RestSide2GroupInfo", "true");
    changeBody("Clip/Body");
    EXPECT_THAT(dialog.problems(), ElementsAre("REST_MISSES_BODY"));
    changeBody("Base/Body");
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(Rest, AFailedCommitStoresNothingAndKeepsTheDialog)
{
    start();
    StandIn::Circumstances::get().failingRequests = "Rest";
    EXPECT_THAT([&] { user.commit(); }, testing::ThrowsMessage<Refusal>(testing::StrEq("The operation failed.")));
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(messages().back().kind, "error");
    EXPECT_THAT(features(), IsEmpty());
}

TEST_F(Rest, ABodyThatIsReadOnlyIsRefused)
{
    Json description = enclosure();
    componentOf(description, "Base")["readOnly"] = true;
    user.open(description);
    start();
    EXPECT_THAT(dialog.problems(), ElementsAre("TARGET_READ_ONLY"));
    EXPECT_THROW(changeBody("Base/Body"), Refusal);
}

TEST_F(Rest, RemovedLandingFacesLeaveThePreview)
{
    start();
    user.select("infoRestLandingFaces", "Base/Body/Floor");
    EXPECT_EQ(sceneNodes("Preview").size(), 2);
    user.unselect("infoRestLandingFaces", "Base/Body/Floor");
    EXPECT_EQ(sceneNodes("Preview").size(), 1);

    user.select("infoRestLandingFaces", "Base/Body/Floor");
    changeBody("Cover/Body");
    EXPECT_THAT(dialog.selected("infoRestLandingFaces"), IsEmpty());
    EXPECT_THAT(dialog.problems(), IsEmpty());
}

TEST_F(Rest, ARestThatLostItsProfileKeepsItsExtent)
{
    Json description = enclosure();
    description["sketches"][1]["profiles"]["Spare"] = description["sketches"][1]["profiles"]["Outline"];
    user.open(description);
    start();
    EXPECT_THAT(dialog.selected("infoRestSketch"), IsEmpty()) << "there are two to choose from";
    user.select("infoRestSketch", "Pad/Outline");
    user.set("infoRestExtentType2", "infoRestToObjectExtentType2");
    user.select("infoRestSide2ToObjectSelect", "Base/Body/Floor");
    user.commit();
    user.erase("Pad/Outline");

    user.edit("Rest1");
    EXPECT_EQ(dialog.find("infoRestSketch").errorMessage(), L"missing profiles");
    EXPECT_FALSE(dialog.visible("infoRestSide2ToObjectSelect"));
    EXPECT_FALSE(dialog.canCommit());
    user.select("infoRestSketch", "Pad/Spare");
    EXPECT_TRUE(dialog.visible("infoRestSide2ToObjectSelect"));
    user.commit();
    EXPECT_EQ(feature("Rest1")["settings"]["side2Extent"], "to object");
    EXPECT_EQ(feature("Rest1")["settings"]["side2Object"], "Base/Body/Floor");
}

TEST_F(Rest, TheManipulatorsFollowTypedValuesOffsetAndFlip)
{
    using Zu::AngleManipulatorPlacementData;
    const auto opening = [&](const char* key) {
        return placement<AngleManipulatorPlacementData>(key).initialPivot * WbGeVector3d::kYAxis;
    };
    start();
    user.drag("infoRestOffset", "4 mm");
    EXPECT_THAT(placement<Zu::LinearManipulatorPlacementData>("infoRestOffset").endPoint, IsAt(4.0, 2.5, -1.0));
    const auto& side2 = placement<AngleManipulatorPlacementData>("infoRestDraftAngle2");
    EXPECT_THAT(side2.initialPivot * WbGePoint3d::kOrigin, IsAt(4.0, 2.5, -1.0));
    EXPECT_NEAR((side2.currentPivot * WbGeVector3d::kYAxis).z, std::cos(2 * deg), 1e-9);
    EXPECT_THAT(opening("infoRestDraftAngle"), IsAt(0, 0, -1));
    EXPECT_THAT(opening("infoRestDraftAngle2"), IsAt(0, 0, 1));

    user.set("infoRestOffset", "6 mm");
    user.set("infoRestDraftAngle2", "5 deg");
    EXPECT_THAT(placement<Zu::LinearManipulatorPlacementData>("infoRestOffset").endPoint, IsAt(4.0, 2.5, -0.8));
    EXPECT_NEAR((placement<AngleManipulatorPlacementData>("infoRestDraftAngle2").currentPivot * WbGeVector3d::kYAxis).z,
                std::cos(5 * deg), 1e-9);

    user.click("RestFlipDirectionInputInfo");
    EXPECT_THAT(opening("infoRestDraftAngle"), IsAt(0, 0, 1));
    EXPECT_THAT(opening("infoRestDraftAngle2"), IsAt(0, 0, -1));
    EXPECT_THAT(placement<Zu::LinearManipulatorPlacementData>("infoRestOffset").direction, IsAt(0, 0, 1));
}

TEST_F(Rest, SnapIncrementsAndInferenceEndAsTheyBegan)
{
    const auto* snap = Zu::Inference::SnapAndGridManager::get();
    const auto& inferenceOff = Zu::Inference::ModelInferenceEvaluator::get()->disableInferencing;
    for (const char* units : {"MmMetric", "InchImperial"}) {
        for (const bool commit : {false, true}) {
            Json description = enclosure();
            description["units"] = units;
            user.open(description);
            const double angle = snap->angleSnapIncrement(), distance = snap->distanceSnapIncrement();
            start();
            EXPECT_NEAR(snap->angleSnapIncrement(), 0.5 * deg, 1e-12) << units;
            EXPECT_NEAR(snap->distanceSnapIncrement(), 0.01, 1e-12) << units;
            user.click("infoRestSketch");
            EXPECT_FALSE(inferenceOff());
            user.click("infoRestTargetBody");
            user.click("infoRestLandingFaces");
            EXPECT_TRUE(inferenceOff());

            commit ? user.commit() : user.cancel();
            EXPECT_FALSE(inferenceOff()) << units << commit;
            EXPECT_NEAR(snap->angleSnapIncrement(), angle, 1e-12) << units << commit;
            EXPECT_NEAR(snap->distanceSnapIncrement(), distance, 1e-12) << units << commit;
        }
    }
}

TEST_F(Rest, AComponentWithoutARuleIsAskedAboutOnce)
{
    user.open(withPadOverClip());
    start();
    StandIn::Circumstances::get().failingRequests = "Rest";
    user.answer("Continue");
    EXPECT_THROW(user.commit(), Refusal);
    StandIn::Circumstances::get().failingRequests.reset();
    user.commit();
    user.edit("Rest1");
    user.commit();
    EXPECT_EQ(features().size(), 1);

    start();
    user.answer("Assign Plastic Rule");
    user.commit();
    EXPECT_EQ(features().size(), 1);
    EXPECT_THAT(dialog.selected("selComponentSelection"), ElementsAre("Clip"));
}

TEST_F(Rest, ABodyOfTheRootComponentIsAskedAboutToo)
{
    Json description = withPadOverClip();
    description["bodies"] = componentOf(description, "Clip")["bodies"];
    description.erase("components");
    user.open(description);
    start();
    user.answer("Assign Plastic Rule");
    user.commit();
    user.set("infoRules", "PP");
    user.commit();
    EXPECT_EQ(ruleOf("Enclosure"), "PP");
}

TEST_F(Rest, DirectModellingStoresPlainNumbersThatCannotBeEdited)
{
    Json description = enclosure();
    description["directModelling"] = true;
    user.open(description);
    start();
    user.commit();
    EXPECT_NEAR(feature("Rest1")["parameters"]["Thickness(RT)"], 2 * mm, 1e-9);
    EXPECT_EQ(feature("Rest1")["expressions"]["Thickness(RT)"], "2 mm");
    EXPECT_EQ(feature("Rest1")["userNames"]["Thickness(RT)"], nullptr) << "no other expression can name it";
    EXPECT_THROW(user.edit("Rest1"), Refusal);
}

} // namespace

#include "AddInTest.h"
#include "ScratchCommand.h"
#include "base/Run.h"

#include <regex>

namespace {

class Show : public AddInTest {
protected:
    static Json placement(const std::string& key) { return StandIn::showInput(key).data["placement"]; }

    // Returns the manipulator line of an input's text without its line break, or an empty string
    // if there is none. If that line is the last one, find gives npos, and the resulting huge
    // length makes substr stop at the end of the text.
    static std::string manipulatorLine(const std::string& key)
    {
        const std::string text = StandIn::showInput(key).text;
        const std::size_t start = text.find("manipulator: ");
        return start == std::string::npos ? "" : text.substr(start, text.find('\n', start) - start);
    }

    // Picks a point first and leaves the Ribs tab in front with side 1 of the ribs switched on. A
    // test that needs the Boss tab has to switch back.
    void startBossWithRibs()
    {
        user.start("QuorvinBossCommand");
        user.select("infoBossSketchPoints", "Mounts/P1");
        user.set("infoTabBar", "infoRibsTab");
        user.set("infoRibsSide1", "true");
    }
};

MATCHER_P3(IsTriple, x, y, z, "")
{
    // The size check comes first, so a list of another length fails the match before its elements
    // are read. The distance between the two points must stay below 1e-9, which absorbs the
    // rounding of sines and cosines.
    return arg.size() == 3 && std::hypot(double(arg[0]) - x, double(arg[1]) - y, double(arg[2]) - z) < 1e-9;
}

TEST_F(Show, AnAngleManipulatorShowsBothFramesAndTheAxisTheyTurnAbout)
{
    user.start("QuorvinRestCommand");
    user.select("infoRestSketch", "Pad/Outline");
    Json side1 = placement("infoRestDraftAngle");
    EXPECT_EQ(side1["kind"], "angle");
    EXPECT_THAT(side1["initial"]["origin"], IsTriple(4.0, 2.5, -1.4));
    EXPECT_THAT(side1["initial"]["y"], IsTriple(0, 0, -1)) << "side 1 opens against the profile's normal";
    // Turning (0, 0, -1) by 2 degrees about the axis (0, -1, 0) tips it towards +x and gives about
    // (0.035, 0, -0.999).
    EXPECT_THAT(side1["current"]["y"], IsTriple(std::sin(2 * deg), 0, -std::cos(2 * deg))) << "turned by the draft";
    EXPECT_EQ(side1["current"]["origin"], side1["initial"]["origin"]);
    EXPECT_THAT(side1["axis"], IsTriple(0, -1, 0));
    EXPECT_EQ(side1["axis"], side1["initial"]["z"]);
    EXPECT_NEAR(side1["angle"], 2 * deg, 1e-12);
    // The origin of 4.0, 2.5 and -1.4 cm is printed as 40, 25 and -14 mm. StartsWith leaves what
    // follows the current origin unchecked.
    EXPECT_THAT(manipulatorLine("infoRestDraftAngle"),
                testing::StartsWith("manipulator: angle initial origin (40, 25, -14) mm x (-1, 0, 0) y (0, 0, -1) z "
                                    "(0, -1, 0) current origin (40, 25, -14) mm"));

    user.click("RestFlipDirectionInputInfo");
    EXPECT_THAT(placement("infoRestDraftAngle")["initial"]["y"], IsTriple(0, 0, 1)) << "the flip reverses it";
    EXPECT_THAT(placement("infoRestDraftAngle2")["initial"]["y"], IsTriple(0, 0, -1));
}

TEST_F(Show, EveryKindOfPlacementShowsItsFields)
{
    startBossWithRibs();
    Json arc = placement("infoRibs1AngularSpacing");
    EXPECT_EQ(arc["kind"], "circular");
    EXPECT_THAT(arc["center"], IsTriple(1, 1, 1));
    EXPECT_THAT(arc["axis"], IsTriple(0, 0, 1));
    EXPECT_THAT(arc["start"], IsTriple(2, 1, 1));
    // The start point lies 1 cm from the centre, and the full turn of 2 pi is what the text prints
    // as 360 deg.
    EXPECT_NEAR(arc["angle"], 2 * std::numbers::pi, 1e-12);
    EXPECT_EQ(arc["circle"], true);
    EXPECT_EQ(arc["usedArc"], true);
    EXPECT_EQ(manipulatorLine("infoRibs1AngularSpacing"),
              "manipulator: circular center (10, 10, 10) mm axis (0, 0, 1) start (20, 10, 10) mm angle 360 deg circle "
              "usedArc");

    Json turn = placement("infoRibs1Rotation");
    EXPECT_EQ(turn["kind"], "angle");
    EXPECT_THAT(turn["current"]["x"], IsTriple(0, -1, 0));
    EXPECT_THAT(turn["axis"], IsTriple(0, 0, 1));

    user.set("infoTabBar", "infoBossTab");
    user.click("infoBossFlipDirection");
    Json flip = placement("infoBossFlipDirection");
    EXPECT_THAT(flip["direction"], IsTriple(0, 0, -1));
    EXPECT_THAT(flip["unflipped"], IsTriple(0, 0, 1));
}

TEST_F(Show, ADisabledTabIsShownAndRefusedAsDisabled)
{
    // Held in a local, so that it lasts until the test ends. The bar has one usable, one disabled
    // and one hidden tab: the disabled one is still listed, the hidden one is left out, and the
    // two refusals differ accordingly.
    const Zs::Cleanup command = ScratchCommand::start([](Zu::CommandInputSet* inputs) {
        auto* bar = Zu::TabBarCommandInput::make(inputs, 1, ScratchCommand::info(L"tabs"));
        bar->addTab(2, ScratchCommand::info(L"open"));
        bar->addTab(3, ScratchCommand::info(L"shut"))->disable();
        bar->addTab(4, ScratchCommand::info(L"gone"))->hide();
    });
    EXPECT_EQ(StandIn::showInput("tabs").data["items"],
              Json::parse(R"([{"key": "open", "enabled": true}, {"key": "shut", "enabled": false}])"));
    EXPECT_THAT([&] { user.set("tabs", "shut"); },
                testing::ThrowsMessage<Refusal>(HasSubstr("lists shut as disabled")));
    EXPECT_THAT([&] { user.set("tabs", "gone"); }, testing::ThrowsMessage<Refusal>(HasSubstr("offers no tab gone")));
}

TEST_F(Show, AListedButDisabledItemIsShownAndRefusedAsDisabled)
{
    Json lifted = enclosure();
    componentOf(lifted, "Cover")["move"] = {0, 0, 1}; // so that the lip has no other side
    user.open(lifted);
    user.start("QuorvinLipCommand");
    user.selectAll("infoLipPath", {"Base/Body/RimEdge1", "Base/Body/RimEdge2"});
    user.select("infoLipPullDirection", "XY");
    const struct {
        const char* key;
        const char* item;
    } cases[] = {
        {"LipTypeOptionInfo", "LipTypeOptionLipAndGrooveInfo"},             // a drop-down
        {"LipPreviewOptionsInfo", "LipPreviewOptionsTransparentSide2Info"}, // a menu
    };
    for (const auto& [key, item] : cases) {
        const StandIn::Shown shown = StandIn::showInput(key);
        EXPECT_THAT(shown.data["items"], Contains(Json({{"key", item}, {"enabled", false}}))) << key;
        // The first item serves as the control. It has to be enabled, so a report that marked the
        // whole list as disabled would fail.
        EXPECT_THAT(shown.data["items"], Contains(Json({{"key", shown.data["items"][0]["key"]}, {"enabled", true}})));
        // Wrapping one operand in std::string is what makes + join the texts, as two plain char
        // pointers cannot be added.
        EXPECT_THAT(shown.text, HasSubstr(item + std::string(" (disabled)")));
        EXPECT_THAT([&] { user.set(key, item); },
                    testing::ThrowsMessage<Refusal>(HasSubstr(key + std::string(" lists ") + item + " as disabled")));
        EXPECT_THAT([&] { user.set(key, "Nothing"); }, testing::ThrowsMessage<Refusal>(HasSubstr("offers no item")));
    }
}

TEST_F(Show, APromptNamesItsDefaultButton)
{
    // Takes the rule off the base, so that committing the rest has to ask for one. The answer is
    // queued before commit because the prompt comes up while commit runs.
    user.selectInView({"Base/Rule"});
    user.start("QuorvinRemovePlasticRuleCommand");
    user.start("QuorvinRestCommand");
    user.select("infoRestSketch", "Pad/Outline");
    user.answer("Continue");
    user.commit();
    const Json prompt = StandIn::showMessages().data.back();
    EXPECT_EQ(prompt["buttons"], Json({"Assign Plastic Rule", "Continue"}));
    EXPECT_EQ(prompt["default"], "Assign Plastic Rule");
    EXPECT_THAT(StandIn::showMessages().text, HasSubstr("[Assign Plastic Rule (default), Continue]"));
}

// Collects the names that features define and the names that their expressions mention, then
// requires the second set to lie within the first. Both sets span all features, so an expression
// may refer to a name that another feature defines.
TEST_F(Show, AFeatureDefinesEveryNameThatItsExpressionsUse)
{
    user.start("QuorvinBossCommand");
    user.select("infoBossSketchPoints", "Mounts/P1");
    user.set("infoBossSide2", "true");
    user.commit();

    std::set<std::string> defined, used;
    for (const Json& feature : features()) {
        for (const auto& [name, userName] : feature["userNames"].items()) {
            ASSERT_TRUE(userName.is_string()) << name;
            defined.insert(userName);
        }
        for (const auto& [name, expression] : feature["expressions"].items()) {
            // This copy must outlive the loop over the matches, as the regex iterators point into
            // it.
            const std::string text = expression;
            EXPECT_FALSE(text.empty()) << name;
            // The word boundaries accept d12 but not the d2 inside rad2. Being static, the pattern
            // is compiled once.
            static const std::regex userName("\\bd[0-9]+\\b");
            for (auto found = std::sregex_iterator(text.begin(), text.end(), userName); found != std::sregex_iterator();
                 ++found)
                used.insert(found->str());
        }
    }
    // Without this check the loop below would pass even if no expression used a name.
    EXPECT_THAT(used, testing::Not(IsEmpty()));
    for (const std::string& name : used)
        EXPECT_TRUE(defined.contains(name)) << name;

    const Json boss1 = feature("Boss1");
    EXPECT_EQ(boss1["expressions"]["Offset Position(O)"], "0 mm") << "a plain number keeps its quantity";
    // On a missing key, value gives null, which does not equal 0, so an absent parameter fails
    // instead of passing for a through hole.
    EXPECT_EQ(boss1["parameters"].value("Hole Depth(H1)", Json()), 0) << "side 1's hole goes through the body";
    EXPECT_THAT(StandIn::showDesign().text, HasSubstr("  Hole Depth(H1) d"));
}

TEST_F(Show, ARequestNamesTheLocksHeldWhileItRan)
{
    user.start("QuorvinBossCommand");
    user.select("infoBossSketchPoints", "Mounts/P1");
    user.commit();
    user.start("QuorvinRestCommand");
    user.select("infoRestSketch", "Pad/Outline");

    // A later run of the same kind overwrites the earlier one, so each entry holds the locks of
    // the last run, such as the newest preview of the rest.
    std::map<std::string, std::vector<Zs::Document::Lock>> locks;
    for (const auto& execution : StandIn::Journal::get().executions)
        locks[execution.kind + (execution.isPreview ? " preview" : " commit")] = execution.locks;
    const std::vector<Zs::Document::Lock> screwTemplate{{"BoltConnRequest", L"Pan-Phillips-MetricForming"}};
    // The lookup with at throws for a request that did not run. With operator[] a missing entry
    // would be created empty and would satisfy IsEmpty.
    EXPECT_EQ(locks.at("Za::ParametricBoltConnRequest commit"), screwTemplate);
    EXPECT_THAT(locks.at("Za::ParametricBossRequest commit"), IsEmpty()) << "the screw is locked after the boss";
    EXPECT_THAT(locks.at("Za::ParametricRestRequest preview"), IsEmpty()) << "the lock ends with its command";
}

} // namespace

/*
 * Drives the text console with whole scripts and checks what it writes: answers as text or JSON,
 * and errors as source, line number and reason. Some tests call user directly instead, to look up
 * paths or to open faulty designs. Within a test the design, the open dialog and its inputs
 * outlive a script, so a later run() may build on an earlier one and the order of runs matters.
 * The two streams hold the last run alone.
 */
#include "AddInTest.h"

#include "Console.h"
#include "model/Names.h"

#include <sstream>

namespace {

using namespace std::string_literals;

class Console : public AddInTest {
protected:
    // Errors name the source as "script", so they read "script:2: " and then the reason. A line
    // that begins with "-" may fail without making the result false; its error still appears,
    // marked as passed over.
    bool run(const std::string& script, StandIn::OutputFormat format = StandIn::OutputFormat::Text)
    {
        std::istringstream lines(script);
        // Emptied, so that a test can compare the text of one run as a whole.
        output.str("");
        errors.str("");
        return StandIn::runScript(lines, "script", format, output, errors);
    }

    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(Console, APathReachesTheMemberOfItsNameThatIsAlive)
{
    // The point stays in its sketch and is only marked deleted. The path to it must then be
    // refused, just as the one to P9 is.
    Zs::query<Zs::Entity>(user.path("Mounts/P3").leaf())->markDeleted(true);
    EXPECT_THROW(user.path("Mounts/P3"), Refusal);
    EXPECT_THROW(user.path("Mounts/P9"), Refusal);

    // The sketch now holds two members named P3, a deleted one and a living one, and the path must
    // end at the living one.
    const auto again = Zs::makeRef<Zs::Geometry::Point3D>();
    again->name(L"P3");
    Zs::query<Zs::Geometry::Sketch>(user.path("Mounts").leaf())->add(again);
    EXPECT_EQ(user.path("Mounts/P3").leaf(), again.get());

    auto* body = Zs::query<Zs::BREP::Body>(user.path("Clip/Body").leaf());
    Zs::query<Zs::BREP::Bodies>(body->owner())->erase(*body);
    EXPECT_THROW(user.path("Clip/Body"), Refusal);
    // The leaf of a path to a face is the body that has it, not an object of the face's own.
    EXPECT_EQ(user.path("Base/Body/Face2").leaf(), user.path("Base/Body").leaf());
}

TEST_F(Console, AnswersEachLineWithOneLineOfJson)
{
    ASSERT_TRUE(run("# a comment\n\nCommands.Start QuorvinRestCommand\r\n"
                    "  Inputs.Set infoRestThickness \"1 mm + 2 mm\"\nShow.Input infoRestThickness\n",
                    StandIn::OutputFormat::Json));
    std::istringstream lines(output.str());
    std::vector<Json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(Json::parse(line));
    // The comment and the blank line get no answer, so three commands give three. The \r and the
    // indentation show that neither spoils a command.
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0], Json({{"code", 0}, {"message", ""}, {"data", nullptr}}));
    EXPECT_EQ(answers[2]["data"]["expression"], "1 mm + 2 mm");
    EXPECT_EQ(answers[2]["data"]["id"], 7);
    // The value comes out in centimetres: 1 mm + 2 mm is 3 mm, or 0.3. The expression keeps the
    // text as typed.
    EXPECT_NEAR(answers[2]["data"]["value"], 0.3, 1e-12);
}

TEST_F(Console, WhatNoUserCouldDoFailsItsLineAndEndsTheScript)
{
    // These lines run second, after the start of a dialog, so their errors must begin with
    // "script:2: ". A reason that ends in \n pins the end of the message too, so that nothing may
    // follow it on that line.
    const std::pair<const char*, const char*> cases[] = {
        {"No.Such", "no text command No.Such"},
        {"Commands.Start Nothing", "no command Nothing"},
        {"Commands.Start DcRestEdit", "is not offered"},
        {"Commands.Commit now", "usage: Commands.Commit"},
        {"Inputs.Set infoRestThickness", "usage: Inputs.Set KEY VALUE\n"},
        {"Inputs.Set infoRestThickness 3 mm", "VALUE; an argument that holds blanks goes in double quotes\n"},
        {"Show.Commands extra", "usage: Show.Commands\n"},
        {"View.Hover 0", "argument 1 must lie between 1 and"},
        // The add-in's own commands are held to their formats before they run.
        {"Commands.DesignAdviceLegendThreshold 1 2 3", "usage: Commands.DesignAdviceLegendThreshold NUMBER NUMBER\n"},
        {"Commands.DesignAdviceLegendThreshold 1000001 0",
         "argument 1 must be a number of at most a million either way"},
        {"Commands.DesignAdviceLegendThreshold 0 -1000001",
         "argument 2 must be a number of at most a million either way"},
        {"Commands.DesignAdviceSelectProblem 0 1.5", "\"1.5\" is not an integer; usage"},
        {"Commands.DesignAdviceSelectProblem 0 -1000001", "argument 2 must lie between -1000000 and 1000000"},
        {"Commands.DesignAdvice now", "usage: Commands.DesignAdvice\n"},
        {"Commands.SetCyclicStateInput", "usage: Commands.SetCyclicStateInput WORD...\n"},
        {"Inputs.Set infoRestThickness \"2 mm", "not closed"},
        {"Inputs.Set nothing 1", "no input nothing"},
        {"Inputs.Set infoRestExtentType infoRestToObjectExtentType", "is hidden"},
        {"Inputs.Set infoRestTrimPlatform perhaps", "neither true nor false"},
        {"Inputs.Set infoRestExtentType2 sideways", "offers no item"},
        {"Inputs.Select infoRestSketch Pad/Nothing", "nothing at Pad/Nothing"},
        {"Inputs.Select infoRestSketch Mounts/P1", "refuses Mounts/P1: it takes a profile"},
        {"Inputs.Select infoRestTargetBody Cover/Body", "is full"},
        {"Inputs.Unselect infoRestLandingFaces Base/Body/Rim", "does not hold"},
        {"Selection.Set Base", "a dialog is open"},
        {"Design.Open /nowhere.json", "/nowhere.json: cannot be read"},
    };
    for (const auto& [line, reason] : cases) {
        // The Commit behind the faulty line must not be reached. The check at the end of the test
        // that there are no features covers this.
        EXPECT_FALSE(run(std::string("Commands.Start QuorvinRestCommand\n") + line + "\nCommands.Commit\n")) << line;
        EXPECT_THAT(errors.str(), testing::AllOf(testing::StartsWith("script:2: "), HasSubstr(reason)));
    }
    // OK that is not available says why, as the dialog shows it.
    EXPECT_FALSE(run("Inputs.Set infoRestThickness nonsense\nCommands.Commit"));
    // Without a Commands.Start of its own, this run worked in the dialog that the last row of the
    // table left open.
    EXPECT_EQ(errors.str(), "script:2: OK is not available: Thickness (infoRestThickness): There is no parameter named "
                            "\"nonsense\".\n");
    EXPECT_FALSE(
        run("Commands.Start QuorvinBossCommand\nCommands.Commit\nInputs.Select infoBossSketchPoints Mounts/P1\n"
            "Inputs.Set infoBossOffset \"-50 mm\"\nCommands.Commit"));
    EXPECT_EQ(errors.str(), "script:2: OK is not available: Sketch Points (infoBossSketchPoints) is not valid.\n");
    EXPECT_FALSE(run("-Commands.Commit\nInputs.Select infoBossSketchPoints Mounts/P1\n"
                     "Inputs.Set infoBossOffset \"-50 mm\"\nCommands.Commit"));
    EXPECT_EQ(errors.str(), "script:1: passed over: OK is not available: Sketch Points (infoBossSketchPoints) is not "
                            "valid.\nscript:4: OK is not available: The boss begins inside its body, or beyond it.\n");
    EXPECT_THAT(features(), IsEmpty());
}

TEST_F(Console, ALineShowsWhatTheUserSeesAndARefusedOneChangesNothing)
{
    const std::string boss = "Commands.Start QuorvinBossCommand\nInputs.Select infoBossSketchPoints Mounts/P1\n";
    // Six lines together with the two of boss, so a line appended to it is the seventh, as
    // "script:7" below has it. It leaves the states at 0 2 1 0, which a refused change must not
    // touch.
    const std::string ribs = boss + "Inputs.Set infoTabBar infoRibsTab\nInputs.Set infoRibsSide2 true\n"
                                    "Inputs.Set infoRibs2Extent true\nCommands.SetCyclicStateInput "
                                    "\"infoBossExtentStateInput 0 2 1 0\"\n";
    // The rows run in one workplace, and the one that takes the rule from Base has to stay ahead
    // of the one that expects "Base: no rule". The -1 given as a state is reported as 255, its
    // value as an unsigned byte.
    const struct {
        std::string script;
        const char* shows;
        const char* reason = "";
    } cases[] = {
        {ribs + "Show.Input infoBossExtentStateInput", "RibExtentState: 0 2 1 0\n"},
        {ribs + "-Commands.SetCyclicStateInput infoBossExtentStateInput -1 -7 99 2147483647\n"
                "Show.Input infoBossExtentStateInput",
         "RibExtentState: 0 2 1 0\n",
         "script:7: passed over: infoBossExtentStateInput has no state 255: it has 3 states"},
        {ribs + "Show.Input infoBossExtentStateInput", "manipulator: markers (16, 10, -9) mm (10, 4, -9) mm"},
        {boss + "Show.Input infoBossSketchPoints", "  prompt: Select additional sketch points or adjust boss settings\n"
                                                   "  tooltip: Sketch Points: Select a sketch point"},
        {boss + "Show.Input infoBossFlipDirection", "  image: <Flip>\n  manipulator: direction origin (7.5, 10, 0) mm"},
        {boss + "Show.Requests\nShow.Requests\nShow.Input infoBossOffset",
         "Za::ParametricBossRequest preview: succeeded\nOffset Position: 0 mm\n"},
        {boss + "Host.Set failRequests true BoltConn\n-Commands.Commit\nShow.Requests",
         "Za::ParametricBossRequest commit: succeeded\nZa::ParametricBoltConnRequest commit: failed: The operation "
         "failed. [locks: BoltConnRequest on Pan-Phillips-MetricForming]",
         "script:4: passed over: The operation failed.\n"},
        // A rules edit that the request refuses fails its line with the widget's error.
        {"Commands.Start QuorvinManagePlasticRuleCommand\n-Rules.Add Neg \"thickness=-2 mm\"\n"
         "-Rules.Update ABS thickness=0\nShow.Design",
         "rule ABS: thickness 2 mm",
         "script:2: passed over: The rule's thickness must be more than 0 mm and less than 1000 mm.\n"
         "script:3: passed over: The rule's thickness must be more than 0 mm and less than 1000 mm.\n"},
        {"Show.Design", "rule ABS: thickness 2 mm, draftAngle 2 deg, revealWidth 0.5 mm"},
        {"Commands.Cancel\nSelection.Set Base/Rule\nCommands.Start QuorvinRemovePlasticRuleCommand\nCommands.Start "
         "QuorvinRestCommand\n"
         "Inputs.Select infoRestSketch Pad/Outline\nPrompts.Answer Continue\nCommands.Commit\nShow.Messages",
         "following components with no plastic rules assigned:\n  Base\n  Assign plastic rules"},
        {"-Design.Open examples/enclosure.json\0garbage\nShow.Design"s,
         "Base: no rule\n", // the design of the case before, not the sample
         "script:1: passed over: the line holds a NUL character"},
        {"-Legend.Drag Halo 2147483647 0\n-View.Resize 2147483647 1\n-Markers.Click infoBossOffset -1\nShow.Commands",
         "QuorvinBossCommand",
         "script:1: passed over: argument 2 must lie between -10000 and 10000\n"
         "script:2: passed over: argument 1 must lie between 1 and 10000\n"
         "script:3: passed over: argument 2 must lie between 0 and"},
        {"-Host.Set online true BoltConn\nShow.Commands", "QuorvinBossCommand", "only failRequests takes a kind"},
        {" \t-Design.Nope\nShow.Commands", "QuorvinBossCommand",
         "script:1: passed over: there is no text command Design.Nope"},
    };
    for (const auto& [script, shows, reason] : cases) {
        EXPECT_TRUE(run(script)) << script;
        EXPECT_THAT(output.str(), HasSubstr(shows)) << script;
        EXPECT_THAT(errors.str(), HasSubstr(reason)) << script;
        // One row makes BoltConn requests fail. Without this the setting would last into the rows
        // after it.
        StandIn::Circumstances::get().failingRequests.reset();
    }
    // Goes through the types instead of asking for an empty list, as the rest that another row
    // commits may be there.
    for (const Json& feature : features())
        EXPECT_NE(feature["type"], "Boss") << "a commit whose screw failed is undone";
}

TEST_F(Console, AReasonIsNotCutAtANul)
{
    user.start("QuorvinRestCommand");
    // Read as a C string, the key would end at infoRest, and the reason would hide what was wrong
    // with it. The message writes the NUL out as \0.
    EXPECT_THAT([&] { user.set("infoRest\0Thickness"s, "3 mm"); },
                testing::ThrowsMessage<Refusal>(HasSubstr("has no input infoRest\\0Thickness")));
}

TEST_F(Console, InJsonAnInputGivesAllThatTheUserSees)
{
    ASSERT_TRUE(
        run("Commands.Start QuorvinBossCommand\nInputs.Select infoBossSketchPoints Mounts/P1\n"
            "Inputs.Set infoTabBar infoRibsTab\nInputs.Set infoRibsSide2 true\nInputs.Set infoRibs2Extent true\n"
            "Commands.SetCyclicStateInput infoBossExtentStateInput 0 2 1 0\n"
            "Show.Input infoBossExtentStateInput\nInputs.Set infoTabBar infoBossTab\nShow.Input infoBossFlipDirection",
            StandIn::OutputFormat::Json));
    std::vector<Json> answers;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);)
        answers.push_back(Json::parse(line)["data"]);
    // One answer for each of the nine lines, so the index is the line number less one: 6 is the
    // first Show.Input and 8 the second.
    ASSERT_EQ(answers.size(), 9);
    EXPECT_EQ(answers[6]["value"], Json({0, 2, 1, 0}));
    EXPECT_EQ(answers[6]["placement"]["kind"], "markers");
    EXPECT_EQ(answers[6]["placement"]["points"].size(), 4);
    const Json& flip = answers[8];
    EXPECT_EQ(flip["tooltip"]["title"], "Flip");
    EXPECT_EQ(flip["image"], "Flip");
    EXPECT_EQ(flip["error"], nullptr);
    // In centimetres, where the text format gives the same origin as (7.5, 10, 0) mm.
    EXPECT_EQ(flip["placement"], Json({{"kind", "direction"},
                                       {"origin", {0.75, 1.0, 0.0}},
                                       {"direction", {0.0, 0.0, 1.0}},
                                       {"unflipped", {0.0, 0.0, 1.0}},
                                       {"followsValue", false}}));
}

TEST_F(Console, APromptWithoutItsAnswerFailsItsLineAndAnAnswerLeftOverFailsTheScript)
{
    const std::string prompting = "Selection.Set Base/Rule\nCommands.Start QuorvinRemovePlasticRuleCommand\n"
                                  "Commands.Start QuorvinRestCommand\n";
    EXPECT_FALSE(run(prompting + "Commands.Commit"));
    EXPECT_EQ(errors.str(), "script:4: no answer to the prompt \"No plastic rule assigned\" (Assign Plastic Rule, "
                            "Continue)\n");
    EXPECT_FALSE(run("Commands.Start QuorvinRestCommand\nPrompts.Answer Nope\nCommands.Commit"));
    EXPECT_EQ(errors.str(),
              "script:3: the prompt \"No plastic rule assigned\" has no button Nope, which script:2 gave; "
              "its buttons are Assign Plastic Rule, Continue, and Close\n");

    EXPECT_FALSE(
        run("Commands.Start QuorvinRestCommand\nPrompts.Answer Continue\nPrompts.Answer Later\nCommands.Commit"));
    EXPECT_EQ(errors.str(), "script:3: no prompt took the answer Later\n");
    EXPECT_THAT(features(), testing::Not(IsEmpty())) << "the script ran to its end";
    // An answer left over ends with its script: had Later lasted, this run would fail as well.
    EXPECT_TRUE(run("Commands.Start QuorvinRestCommand\nPrompts.Answer Continue\nCommands.Commit")) << errors.str();
}

TEST_F(Console, ANewFeatureTakesNoNameThatAPathReachesAlready)
{
    Json description = enclosure();
    // A component takes the name that the first boss would get. The new boss must then be Boss2,
    // and the path Boss1 must go on reaching the component.
    description["components"][2]["name"] = "Boss1";
    user.open(description);
    user.start("QuorvinBossCommand");
    user.select("infoBossSketchPoints", "Mounts/P1");
    user.commit();
    EXPECT_EQ(features().front()["name"], "Boss2");
    EXPECT_TRUE(Zs::query<Zs::Comp::ComponentInstance>(user.path("Boss1").leaf()));
}

TEST_F(Console, AFaultyDesignNamesTheFieldAndLeavesTheOpenOne)
{
    // Braces turn into Json by shape: a list of pairs that start with a string, as {{"2fast",
    // "1"}}, becomes an object, and {0, 0, 99} an array. A bare {} would be null, so the empty
    // outline is written Json::array().
    const struct {
        const char* pointer;
        Json value;
        const char* reason;
    } cases[] = {
        {"", 7, "must be an object"},
        {"/units", "Furlongs", "units: must be"},
        {"/online", "yes", "online: must be true or false"},
        {"/colour", "red", "colour: there is no such field"},
        {"/rules/PP/thickness", "2 deg", "rules.PP.thickness: \"2 deg\" is no value"},
        {"/parameters", {{"2fast", "1"}}, "parameters.2fast: is no name"},
        {"/components/1/rule", "PVC", "components[1].rule: names no rule"},
        {"/components/1/name", "Base", "components[1].name: is taken"},
        {"/components/0/bodies/0/shape/wall", 30, "components[0].bodies[0].shape.wall: must be positive and leave"},
        {"/components/0/bodies/0/faces/Rim", {0, 0, 99}, "faces.Rim: lies on none"},
        {"/components/2/bodies/0/shape/outline/2", {124, 3, 8}, "outline: must be flat"},
        {"/sketches/0/points/P1", {1, 2, 3}, "sketches[0].points.P1: must hold 2 numbers"},
        {"/sketches/1/profiles/Outline/outline", Json::array(), "outline: must enclose an area"},
        // A path would reach another element, or none.
        {"/components/0/bodies/0/faces/Face1", {40, 25, -18}, "faces.Face1: is the number of another face, edge or"},
        {"/components/0/bodies/0/edges/Vertex2", {40, 2, 0}, "edges.Vertex2: is the number of another face"},
        {"/components/0/bodies/0/faces/Floor2", {30, 20, -18}, "faces.Floor2: names the same face as Floor"},
        {"/components/2/bodies/0/name", "Rule", "components[2].bodies[0].name: must not be Rule"},
        // Control characters are written out, so that a reason stays on its line.
        {"/rules/PP/thickness", "2\nfake.txt:9: injected\x1b[2J", "\"2\\nfake.txt:9: injected\\u001b[2J\" is no value"},
        {"/sketches/0/points/A\u0085B", {1, 2}, "points.\"A\\u0085B\": must be a name without a slash or a control"},
    };
    const Za::QuorvinAssetAdapter* open = &user.design();
    for (const auto& [pointer, value, reason] : cases) {
        // A fresh sample for each row, so that the faults do not add up. Setting a pointer such as
        // "/colour" adds a member that was not there.
        Json description = enclosure();
        description[Json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { user.open(description); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason)));
    }
    EXPECT_EQ(&user.design(), open);
}

} // namespace

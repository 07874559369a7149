#include "AddInTest.h"

#include "Console.h"

#include <sstream>

namespace {

class Console : public AddInTest {
protected:
    bool run(const std::string& script, StandIn::OutputFormat format = StandIn::OutputFormat::Text)
    {
        std::istringstream lines(script);
        output.str("");
        errors.str("");
        return StandIn::runScript(lines, "script", format, output, errors);
    }

    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(Console, AnswersEachLineWithOneLineOfJson)
{
    ASSERT_TRUE(run("# a comment\n\nCommands.Start QuorvinRestCommand\r\n"
                    "  Inputs.Set infoRestThickness \"1 mm + 2 mm\"\nShow.Input infoRestThickness\n",
                    StandIn::OutputFormat::Json));
    std::istringstream lines(output.str());
    std::vector<Json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0], Json({{"code", 0}, {"message", ""}, {"data", nullptr}}));
    EXPECT_EQ(answers[2]["data"]["expression"], "1 mm + 2 mm");
    EXPECT_EQ(answers[2]["data"]["id"], 7);
    EXPECT_NEAR(answers[2]["data"]["value"], 0.3, 1e-12);
}

TEST_F(Console, WhatNoUserCouldDoFailsItsLineAndEndsTheScript)
{
    const std::pair<const char*, const char*> cases[] = {
        {"No.Such", "no text command No.Such"},
        {"Commands.Start Nothing", "no command Nothing"},
        {"Commands.Start DcRestEdit", "is not offered"},
        {"Commands.Commit now", "usage: Commands.Commit"},
        {"Inputs.Set infoRestThickness", "usage: Inputs.Set KEY VALUE"},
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
        EXPECT_FALSE(run(std::string("Commands.Start QuorvinRestCommand\n") + line + "\nCommands.Commit\n")) << line;
        EXPECT_THAT(errors.str(), testing::AllOf(testing::StartsWith("script:2: "), HasSubstr(reason)));
    }
    EXPECT_FALSE(run("Inputs.Set infoRestThickness nonsense\nCommands.Commit"));
    EXPECT_EQ(errors.str(), "script:2: OK is not available\n");
    EXPECT_THAT(features(), IsEmpty());
}

TEST_F(Console, APromptWithoutAnAnswerFailsItsLine)
{
    EXPECT_FALSE(run("Selection.Set Base/Rule\nCommands.Start QuorvinRemovePlasticRuleCommand\n"
                     "Commands.Start QuorvinRestCommand\nCommands.Commit"));
    EXPECT_THAT(errors.str(), HasSubstr("script:4: no answer to the prompt \"No plastic rule assigned\""));
}

TEST_F(Console, AFaultyDesignNamesTheFieldAndLeavesTheOpenOne)
{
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
    };
    const Za::QuorvinAssetAdapter* open = &user.design();
    for (const auto& [pointer, value, reason] : cases) {
        Json description = enclosure();
        description[Json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { user.open(description); }, testing::ThrowsMessage<Refusal>(HasSubstr(reason)));
    }
    EXPECT_EQ(&user.design(), open);
}

} // namespace

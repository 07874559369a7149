/*
 * Keeps the console lines that bring each dialog to a usable state on the sample design, and runs
 * such lines for a test. `scenarios` is plain data, and `play` runs any script and stops at the
 * first line that fails without leave. `RandomUser` takes the same table but hands the lines on
 * one by one instead of playing them.
 */
#include "Scenarios.h"

#include "AddInTest.h"
#include "Console.h"

const std::vector<Scenario>& scenarios()
{
    // Built at the first call and kept, so references to it stay good. An empty `entity` also has
    // a meaning for `RandomUser::startSomething`, which draws such scenarios less often; giving
    // one an entity changes those odds. Where `open` sets a selection, it has to precede the
    // start, so that the command finds it.
    static const std::vector<Scenario> all{
        {.name = "Boss",
         .open = {"Commands.Start QuorvinBossCommand"},
         .fill = {"Inputs.Select infoBossSketchPoints Mounts/P1 Mounts/P2", "Inputs.Set infoBossFlipDirection true"},
         .entity = "Mounts/P1",
         .valueKey = "infoBossOffset",
         .feature = "Boss1"},
        {.name = "SnapFit",
         .open = {"Commands.Start QuorvinSnapFitCommand"},
         .fill = {"Inputs.Set SnapFitRotationOptionInfo SnapFitRotationOptionIndependentInfo"},
         .entity = "Mounts/P1",
         .valueKey = "SnapFitHookBeamLengthInfo",
         .feature = "SnapFit1"},
        {.name = "Rest",
         .open = {"Selection.Set Base", "Commands.Start QuorvinRestCommand"},
         .fill = {"Inputs.Select infoRestSketch Pad/Outline", "Inputs.Select infoRestLandingFaces Base/Body/Floor"},
         .entity = "Pad/Outline",
         .valueKey = "infoRestThickness",
         .feature = "Rest1"},
        {.name = "Lip",
         .open = {"Commands.Start QuorvinLipCommand"},
         .fill = {"Inputs.Select infoLipPath Base/Body/RimEdge1 Base/Body/RimEdge2",
                  "Inputs.Select infoLipPullDirection XY", "Inputs.Set LipTypeOptionInfo LipTypeOptionLipAndGrooveInfo",
                  "-Inputs.Set infoTabBar infoAdvancedTab"},
         .entity = "XY",
         .valueKey = "infoLipHeight",
         .feature = "Lip1"},
        {.name = "ManageRules",
         .open = {"Commands.Start QuorvinManagePlasticRuleCommand"},
         .fill = {"Inputs.Set infoRulesWidget PP"}},
        {.name = "AssignRule",
         .open = {"Commands.Start QuorvinAssignPlasticRuleCommand"},
         .fill = {"Inputs.Select selComponentSelection Clip", "Inputs.Set infoRules PP"}},
        {.name = "SwitchRule",
         .open = {"Selection.Set Base/Rule", "Commands.Start QuorvinSwitchPlasticRuleCommand"},
         .fill = {"Inputs.Set infoSwitchRule PP"}},
        {.name = "DesignAdvice",
         .open = {"Commands.Start DesignAdviceCmd"},
         .fill = {"Inputs.Click infoBodySelectionValue", "Inputs.Select infoBodySelectionValue Base/Body",
                  "Inputs.Click infoPullDirectionValue", "Inputs.Select infoPullDirectionValue XY",
                  "-Inputs.Click infoCheckDesign"},
         .entity = "XY"},
    };
    return all;
}

void play(const Script& script)
{
    for (const std::string& line : script) {
        const auto result = StandIn::runLine(line);
        // The assertion leaves `play` alone, not the test that called it, so a caller that must
        // not go on has to check for a fatal failure. A line for which `mayFail` holds may fail
        // without ending the script.
        ASSERT_TRUE(result->code == Zs::TextCommandResult::Succeeded || StandIn::mayFail(line))
            << line << ": " << Zs::ToHString(result->message);
    }
}

/*
 * Breaks off each scenario's command at several stages and in many ways, then checks that nothing
 * is left open or held and that the design has its old values. For each round, reach() opens a
 * fresh design, records the state to compare with and brings the command to the stage; the
 * interruption's script follows. A scenario with a value and an entity has 13 interruptions, so
 * four stages make 52 rounds.
 */
#include "Invariants.h"
#include "Scenarios.h"

namespace {

enum class Stage { JustOpened, Previewing, TaskQueued, Editing };

constexpr std::pair<Stage, const char*> stages[] = {{Stage::JustOpened, "just opened"},
                                                    {Stage::Previewing, "previewing"},
                                                    {Stage::TaskQueued, "task queued"},
                                                    {Stage::Editing, "editing"}};

const std::string openEnclosure = "Design.Open \"" BREVANTA_SOURCE_DIR "/examples/enclosure.json\"";

struct Interruption {
    std::string name;
    Script script;
    // Set where the script opens the design anew, since the stored values are then not compared.
    bool replacesDesign = false;
};

/// A line that begins with "-" may be refused: the input may be hidden at this stage, or OK unavailable.
std::vector<Interruption> interruptions(const Scenario& scenario)
{
    std::vector<Interruption> all{
        {"cancel", {"-Commands.Cancel", "-Panel.Close"}},
        {"start another command", {"Commands.Start QuorvinManagePlasticRuleCommand"}},
        {"start it again", {scenario.open.back()}},
        {"close the design", {"Design.Close", openEnclosure}, true},
        {"switch the design", {openEnclosure}, true},
        {"leave the design", {"Design.Leave document"}},
        {"a failing request",
         {"Host.Set failRequests true", "-Inputs.Set " + scenario.valueKey + " \"1.1 mm\"", "-Commands.Commit"}},
    };
    for (const char* value : {"\"\"", "nonsense", "\"-1e6 mm\""}) {
        if (!scenario.valueKey.empty())
            all.push_back({std::string("the value ") + value, {"-Inputs.Set " + scenario.valueKey + " " + value}});
    }
    if (scenario.entity.empty())
        return all;
    for (const std::string& entity : {scenario.entity, std::string("Base/Body"), std::string("Cover/Body")})
        all.push_back(
            {"delete " + entity, {"Design.Delete " + entity, "-Inputs.Set " + scenario.valueKey + " \"1.1 mm\""}});
    return all;
}

class Interrupted : public AddInTest, public testing::WithParamInterface<Scenario> {
protected:
    /// False when the command has no such stage.
    bool reach(Stage stage)
    {
        const Scenario& scenario = GetParam();
        if (stage == Stage::Editing && scenario.feature.empty())
            return false;
        // An earlier round may have left requests failing, and this is where they are switched
        // back.
        play({"Host.Set failRequests false", openEnclosure});
        if (stage == Stage::Editing) {
            play(scenario.open);
            play(scenario.fill);
            user.commit();
        }
        // Recorded after the feature to be edited is committed but before the dialog opens, so an
        // abandoned edit has to leave that feature as it was.
        before = borrowed();
        stored = storedValues();

        if (stage == Stage::Editing) {
            user.edit(scenario.feature);
            play({"-Inputs.Set " + scenario.valueKey + " \"1.3 mm\""});
            return true;
        }
        // Previewing and TaskQueued play the same scripts and differ only in this setting.
        play({stage == Stage::TaskQueued ? "Host.Set holdSettling true" : "Host.Set holdSettling false"});
        play(scenario.open);
        if (stage != Stage::JustOpened)
            play(scenario.fill);
        return true;
    }

    /// But for the paths, in which a deleted entity shows as lost.
    static Json storedValues()
    {
        Json all = design();
        for (Json& feature : all["features"])
            feature.erase("settings");
        return all;
    }

    Json before;
    Json stored;
};

TEST_P(Interrupted, LeavesNothingBehindAndTheDesignAsItWas)
{
    for (const auto& [stage, stageName] : stages) {
        for (const auto& [name, script, replacesDesign] : interruptions(GetParam())) {
            // The inner parentheses make a std::string first, as two character pointers cannot be
            // added. A trace reads "editing, cancel".
            SCOPED_TRACE(stageName + (", " + name));
            if (!reach(stage))
                continue;
            play(script);
            // Held work is released and whatever is still open is closed before anything is
            // compared.
            play({"Host.Set holdSettling false", "Keys.Press Escape", "-Panel.Close"});
            EXPECT_THAT(dialog.inputs(), IsEmpty());
            Json after = borrowed();
            if (GetParam().name == "DesignAdvice")
                after["live"].erase("subscription to an entity"); // the closed panel goes on watching its body and rule
            EXPECT_EQ(after, before);
            if (!replacesDesign) {
                EXPECT_EQ(storedValues(), stored);
            }
        }
    }
}

TEST_P(Interrupted, ByUnloadingLeavesTheDesignAsItWas)
{
    for (const auto& [stage, stageName] : stages) {
        SCOPED_TRACE(stageName);
        if (!reach(stage))
            continue;
        workplace.unload();
        // Loaded again before the comparison, because the recorded state was taken with the add-in
        // loaded.
        workplace.load();
        play({"Host.Set holdSettling false"});
        EXPECT_EQ(borrowed(), before);
        EXPECT_EQ(storedValues(), stored);
    }
}

// GoogleTest takes each test's name from the printed scenario, so these have to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, Interrupted, testing::ValuesIn(scenarios()), testing::PrintToStringParamName());

} // namespace

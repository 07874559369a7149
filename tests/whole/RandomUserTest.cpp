/*
 * Lets a random user loose on the host, seed by seed, and checks the invariants after every line.
 * For each seed the test makes a fresh `RandomUser` and `Session`; the user thinks up lines from
 * the current state, and the session runs and judges them. The lines gather in the global
 * `script`, where both a failed assertion and the signal handler find them to print. The first
 * failure ends the whole test, so the printed script ends with the line that caused it.
 */
#include "RandomUser.h"
#include "Invariants.h"

#include "Console.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <unistd.h>

// So that the handler below runs for the sanitizers' findings too.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    // On Linux the sanitizer would otherwise exit without raising a signal, and the script would
    // not be printed.
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "abort_on_error=1:print_stacktrace=1";
}

namespace {

/// The session so far, as a script for brevanta-host.
std::string script;

void printScriptAndDie(int signal)
{
    // `write` may be called from a signal handler, unlike the streams. The handler takes no
    // argument of its own, which is why `script` is global.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, script.data(), script.size());
    // With the default action restored, raising the signal again ends the process with its true
    // cause as exit status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

unsigned setting(const char* variable, unsigned fallback)
{
    // A variable that is set but holds no number makes `stoul` throw.
    const char* text = std::getenv(variable);
    return text ? unsigned(std::stoul(text)) : fallback;
}

/// The sample design, and variants that keep its paths.
std::vector<std::string> writeDesigns()
{
    Json awkward = enclosure();
    awkward["units"] = "InchImperial";
    componentOf(awkward, "Base").erase("rule");
    componentOf(awkward, "Cover")["copies"] = {{{"name", "Lid<A> %1% é"}, {"move", {0, 0, 12}}}};
    componentOf(awkward, "Clip")["readOnly"] = true;
    awkward["components"].push_back(movedEnclosure()["components"][0]);
    awkward["sketches"][0]["lines"] = {{"Line", {{"from", {5, 5}}, {"to", {20, 9}}}}};
    awkward["sketches"][0]["points"]["Outside"] = {-50, -50};
    awkward["workPlanes"]["Across"] = {{"origin", {30, 0, 0}}, {"normal", {1, 0, 0}}};
    awkward["workAxes"] = {{"Axis", {{"origin", {0, 0, 0}}, {"direction", {0, 1, 0}}}}};
    awkward["workPoints"] = {{"OnTheRim", {60, 2, 0}}};
    Json direct = enclosure();
    direct["directModelling"] = true;

    // The sample is in the list twice, so half of the random openings get it and a quarter each of
    // the variants.
    std::vector<std::string> files(2, BREVANTA_SOURCE_DIR "/examples/enclosure.json");
    for (const auto& [name, description] : {std::pair{"awkward", awkward}, {"direct", direct}}) {
        const auto file = std::filesystem::temp_directory_path() / (std::string("brevanta-") + name + ".json");
        const auto draft = file.string() + std::to_string(getpid()); // other runs may be reading the file
        // The stream is a temporary, so the file is written out and closed by the end of this
        // line. The rename then puts a complete file in place, and a reader gets the old one or
        // the new one.
        std::ofstream(draft) << description.dump(1);
        std::filesystem::rename(draft, file);
        files.push_back(file.string());
    }
    return files;
}

Json storedFeatures()
{
    // Null without a design, which loops treat as an empty list.
    return Zu::ActiveAssetUtils::assetSession() ? StandIn::showDesign().data["features"] : Json();
}

bool mayCommit(const std::string& line)
{
    return line == "Commands.Commit" || line == "Keys.Press Enter";
}

bool mayChangeFeatures(const std::string& line)
{
    // Closing or opening a design swaps the whole list of features, hence the first prefix.
    return mayCommit(line) || line.starts_with("Design.") || line.starts_with("Rules.");
}

/// One start of the host. Its end checks, as ever, that nothing outlives the design or the add-in.
class Session {
public:
    void run(const std::string& line)
    {
        const Json before = std::exchange(features, nullptr);
        // Read before the line runs, since a commit can close the dialog that it describes.
        const Json shown = !held && mayCommit(line) ? shownBossSides() : nullptr;
        // Noted before the line runs, so that a crash has its cause in the script.
        script += "-" + line + "\n";
        StandIn::runLine(line);
        features = storedFeatures();

        EXPECT_TRUE(features == before || mayChangeFeatures(line)) << Json::diff(before, features);
        for (const Json& feature : features) {
            for (const Json& value : feature["parameters"])
                EXPECT_TRUE(std::isfinite(value.get<double>())) << feature;
        }
        EXPECT_THAT(missingImages(), IsEmpty());
        // Set before the early return, so the line that ends the hold gets the full checks again.
        if (line.starts_with("Host.Set holdSettling"))
            held = line.ends_with("true");
        if (held)
            return;
        EXPECT_THAT(strandedChoices(), IsEmpty());
        // Without a Boss dialog before the line there is nothing to compare. A side that was
        // stored but not shown is compared with null and fails.
        const Json stored = shown.is_null() ? Json::object() : storedBossSides(before, features);
        for (const auto& [side, choices] : stored.items())
            EXPECT_EQ(choices, shown.value(side, Json()))
                << "side " << side << " as OK stored it, and as the dialog showed it";
        if (StandIn::Dialog().inputs().empty()) {
            Json state = borrowed();
            state["live"].erase("subscription to an entity"); // a closed panel goes on watching its body and rule
            EXPECT_EQ(state, atRest);
        }
    }

private:
    StandIn::Workplace workplace;
    // Members are initialized in the order of declaration, so `workplace` must stay above: this
    // snapshot needs the host running and no command started yet.
    Json atRest = borrowed();
    Json features;
    bool held = false;
};

// BREVANTA_SEED and BREVANTA_GESTURES make a longer or another run.
TEST(RandomUser, BreaksNothing)
{
    constexpr unsigned gesturesPerSession = 250;
    const unsigned firstSeed = setting("BREVANTA_SEED", 1), gestures = setting("BREVANTA_GESTURES", 3000);
    const std::vector<std::string> designs = writeDesigns();
    for (const int signal : {SIGABRT, SIGSEGV})
        std::signal(signal, printScriptAndDie);

    // Sessions are rounded up: 3000 gestures from seed 1 make seeds 1 to 12, and 300 make two.
    // Seed 7 with one gesture repeats just the session of seed 7.
    for (unsigned seed = firstSeed; (seed - firstSeed) * gesturesPerSession < gestures; ++seed) {
        script = "# BREVANTA_SEED=" + std::to_string(seed) + "\n";
        RandomUser user(seed, designs);
        Session session;
        // Counted by line but tested between scripts, so a session may run a few lines over.
        for (unsigned made = 0; made < gesturesPerSession;) {
            for (const std::string& line : user.nextLines()) {
                session.run(line);
                ++made;
                ASSERT_FALSE(HasFailure()) << script;
            }
        }
    }
}

} // namespace

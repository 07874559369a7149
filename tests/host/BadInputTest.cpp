/*
 * Hands malformed design files and command lines to the program and checks that a refusal carries
 * a reason and leaves the open design as it was. Two tests run fixed tables of faults and pin the
 * wording of the reasons; the third makes random faults from a seeded Mutator and asks only for
 * some reason, or for success. Design text goes through a ScratchFile on disk, command lines go
 * straight to StandIn. The address from openDesign(), taken before a file is opened and compared
 * afterwards, shows whether the design was replaced.
 */
#include "AddInTest.h"

#include "Console.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Result = Zs::TextCommandResult;
using namespace std::string_literals;

std::string contentsOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A file of this run's own, rewritten for each case. It outlives only a run that dies, to show what broke it.
class ScratchFile {
public:
    // The process id keeps runs that go on at the same time apart. Within one run only the
    // extension tells two of these objects apart, so two alive together need different ones, or
    // they would overwrite each other.
    explicit ScratchFile(const std::string& extension)
        : path((fs::temp_directory_path() / ("brevanta-bad-input-" + std::to_string(getpid()) + extension)).string())
    {}
    // A copy would share the path, and whichever object died first would delete the other's file.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { fs::remove(path); }

    const std::string& holding(const std::string& text) const
    {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a caller gets the path. Opening truncates, so nothing of the last case remains.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    /// A named pipe that no one writes to, which blocks whoever opens it to read.
    const std::string& asPipe() const
    {
        fs::remove(path);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    }

private:
    std::string path;
};

// The valid sample with one value set, as file text. The pointer may also name a member that the
// sample lacks, which is then added: "/rules/" ends in an empty key and so adds a rule with no
// name.
std::string edited(const char* pointer, const Json& value)
{
    Json description = enclosure();
    description[Json::json_pointer(pointer)] = value;
    return description.dump();
}

/// Components within components.
std::string nested(int depth)
{
    // The root holds a chain of depth components, the innermost with a box for a body. For depth 3
    // the first loop opens two wrappers, the box component follows, and the second loop closes the
    // two; the last "]}" closes the root.
    std::string text = R"({"name": "Deep", "components": [)";
    for (int level = 1; level < depth; ++level)
        text += R"({"name": "C", "components": [)";
    text +=
        R"({"name": "C", "bodies": [{"name": "Body", "shape": {"kind": "box", "from": [0, 0, 0], "to": [1, 1, 1]}}]})";
    for (int level = 1; level < depth; ++level)
        text += "]}";
    return text + "]}";
}

const void* openDesign()
{
    return Zu::ActiveAssetUtils::assetAdapter();
}

/// Every line, as if it began with "-".
std::vector<Result> runAll(const std::vector<std::string>& lines)
{
    std::vector<Result> results;
    for (const std::string& line : lines) {
        // A line without a result adds nothing, so the results can be fewer than the lines. A
        // failed line does not end the loop.
        if (const std::optional<Result> result = StandIn::runLine(line))
            results.push_back(*result);
    }
    return results;
}

class BadInput : public AddInTest {};

TEST_F(BadInput, EachBadFileIsRefusedWithItsFieldAndChangesNothing)
{
    Json twoBodies = enclosure();
    twoBodies["components"][0]["bodies"].push_back(twoBodies["components"][0]["bodies"][0]);
    // Most rows spoil one value of the sample. The outline that crosses itself runs from (30, 18)
    // to (50, 32) and later from (50, 18) to (30, 40), which meet near (42.2, 26.6). In the row
    // for holes[1], the first hole spans y from 20 to 25 at x = 40, so the triangle that starts at
    // (40, 22) lies within it.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {nested(20'000), ".components[0]: nests deeper than 100 levels"},
        {edited("/name", std::string(17 << 20, 'x')), "is larger than 16 MB"},
        {R"({"name": "A", "components": [{"name": "Base", "rule": "ABS", "rule": "PP"}]})",
         "components[0].rule: is given twice"},
        {edited("/rules/ABS/thickness", "0 mm"), "rules.ABS.thickness: The rule's thickness must be more than 0 mm"},
        {edited("/rules/ABS/minThickness", "4 mm"), "rules.ABS.minThickness: The rule's minThickness must not be"},
        {edited("/rules/ABS/draftAngle", "1e308 deg"),
         "draftAngle: The value must lie within a million deg either way."},
        {edited("/parameters/Gap", "3 mmm"), "parameters.Gap: does not evaluate: There is no unit \"mmm\"."},
        {edited("/parameters/Gap", "2 mm * 2 mm"), "parameters.Gap: does not evaluate: The expression gives an area"},
        {edited("/rules/ABS/draftAngle", "100 deg"), "rules.ABS.draftAngle: The rule's draftAngle must be"},
        {edited("/rules/", {{"thickness", "1 mm"}}), "rules.\"\": A rule needs a name."},
        {edited("/rules/ABS/lengthUnits", "deg"), "rules.ABS.lengthUnits: The rule's lengthUnits must be a unit"},
        {edited("/sketches/0/points/", {1, 2}), "sketches[0].points.\"\": must be a name, not empty"},
        {edited("/sketches/0/points/A\nB", {1, 2}), "sketches[0].points.\"A\\nB\": must be a name"},
        {edited("/components/0/bodies/0/name", "A/B"), "components[0].bodies[0].name: must be a name"},
        {twoBodies.dump(), "components[0].bodies[1].name: is taken"},
        {edited("/sketches/1/name", "Mounts"), "sketches[1].name: is taken"},
        {edited("/workAxes/XY", {{"origin", {0, 0, 0}}, {"direction", {0, 0, 1}}}), "workAxes.XY: is taken"},
        {edited("/sketches/0/lines/P1", {{"from", {0, 0}}, {"to", {1, 1}}}), "sketches[0].lines.P1: is taken"},
        {edited("/sketches/1/profiles/Outline/outline", {{30, 18}, {50, 32}, {50, 18}, {30, 40}}),
         "profiles.Outline.outline: must not meet or cross itself"},
        {edited("/sketches/1/profiles/Outline/holes", {{{60, 20}, {61, 20}, {61, 21}}}),
         "profiles.Outline.holes[0]: must lie inside the outline"},
        {edited("/sketches/1/profiles/Outline/holes", {{{40, 20}, {60, 20}, {60, 30}}}),
         "profiles.Outline.holes[0]: must not meet the outline"},
        {edited("/sketches/1/profiles/Outline/holes", {{{35, 20}, {45, 20}, {45, 30}}, {{40, 22}, {41, 22}, {41, 23}}}),
         "profiles.Outline.holes[1]: must not lie inside holes[0]"},
        {edited("/components/2/bodies/0/shape/outline/1", {100, 0, 12}),
         "components[2].bodies[0].shape.outline: must not meet or cross itself"},
    };
    const void* open = openDesign();
    const ScratchFile scratch(".json");
    for (const auto& [text, reason] : cases) {
        const std::string& file = scratch.holding(text);
        EXPECT_THAT([&] { user.openFile(file); },
                    testing::ThrowsMessage<Refusal>(AllOf(testing::StartsWith(file + ": "), HasSubstr(reason))));
        EXPECT_EQ(openDesign(), open);
    }

    // What is no regular file is refused before it is opened, since no one might ever write to a pipe.
    const ScratchFile pipe(".fifo");
    EXPECT_THAT([&] { user.openFile(pipe.asPipe()); },
                testing::ThrowsMessage<Refusal>(testing::EndsWith(".fifo: cannot be read")));
    EXPECT_EQ(openDesign(), open);

    // Nesting well within the bound opens and shows.
    user.openFile(scratch.holding(nested(45)));
    EXPECT_EQ(StandIn::runLine("Show.Scene")->code, Result::Succeeded);
}

TEST_F(BadInput, EachBadLineFailsWithItsReasonAndChangesNothing)
{
    const std::string manage = "Commands.Start QuorvinManagePlasticRuleCommand\n";
    // A script may need several lines to reach its fault, which sits in the last one. The s suffix
    // on the row with \0 makes a std::string of full length; a plain literal would be cut at the
    // NUL and lose the garbage behind it.
    const std::pair<std::string, const char*> cases[] = {
        {manage + "Rules.Add POM \"thickness=2 deg\"", "\"2 deg\" is no value for thickness"},
        {manage + "Rules.Add POM \"thickness=1e400 mm\"", "is no value for thickness"},
        {manage + "Rules.Add POM colour=red", "a rule has no value named colour"},
        {"Design.Reshape Clip/Body 0 0 0 1e308 1 1", "must be a number of at most a million either way"},
        {"Design.Reshape Clip/Body 0 0 0 0 1 1", "must lie beyond"},
        {"Design.Open /", "/: cannot be read"},
        {"Design.Open examples/enclosure.json\0garbage"s, "the line holds a NUL character"},
        {"Legend.Drag Halo 2147483647 0", "argument 2 must lie between -10000 and 10000"},
        {"Commands.Start QuorvinBossCommand\nInputs.Select infoBossSketchPoints Mounts/P1\n"
         "Inputs.Set infoTabBar infoRibsTab\nInputs.Set infoRibsSide2 true\nInputs.Set infoRibs2Extent true\n"
         "Commands.SetCyclicStateInput infoBossExtentStateInput -1 -7 99 2147483647",
         "has no state"},
    };
    const Json before = design();
    for (const auto& [script, reason] : cases) {
        std::istringstream lines(script);
        std::ostringstream output, errors;
        EXPECT_FALSE(StandIn::runScript(lines, "script", StandIn::OutputFormat::Text, output, errors)) << script;
        EXPECT_THAT(errors.str(), HasSubstr(reason)) << script;
        // Ends a command that the script left running, so that the next row starts without one.
        runAll({"Commands.Cancel"});
    }
    EXPECT_EQ(design(), before);
}

unsigned setting(const char* variable, unsigned fallback)
{
    const char* text = std::getenv(variable);
    return text ? unsigned(std::stoul(text)) : fallback;
}

/// Turns a sample into the faulty input that a person might hand over: a value replaced, an element repeated or lost,
/// a character changed.
class Mutator {
public:
    // One seed gives the same draws again as long as the standard library is the same, because the
    // standard leaves the algorithm of uniform_int_distribution open.
    explicit Mutator(unsigned seed) : random(seed) {}

    std::string file(const Json& sample)
    {
        Json description = sample;
        for (std::size_t change = pick(3) + 1; change > 0; --change) {
            // Lists pointers to the values at all depths, the root first: {"a": [1, 2]} gives
            // four. The loop goes by index because the list grows while it is walked. It is built
            // anew for each change, since adding or erasing elements can leave old pointers
            // dangling.
            std::vector<Json*> nodes{&description};
            for (std::size_t next = 0; next < nodes.size(); ++next) {
                if (nodes[next]->is_structured()) {
                    for (Json& child : *nodes[next])
                        nodes.push_back(&child);
                }
            }
            Json& node = *nodes[pick(nodes.size())];
            const Json& another = *nodes[pick(nodes.size())];
            // A branch whose draw fails passes the node on to the next that fits. So a filled
            // array has an element repeated half the time, loses its first a quarter of the time,
            // and is otherwise replaced by an entry of values.
            if (node.is_array() && !node.empty() && pick(2) == 0)
                node.push_back(node[pick(node.size())]);
            else if (node.is_structured() && !node.empty() && pick(2) == 0)
                node.erase(node.begin());
            else if (node.is_number() && pick(4) > 0)
                node = std::array{-node.get<double>(), node.get<double>() + 1e-7, 0.0,
                                  another.is_number() ? another.get<double>() : 1.0}[pick(4)];
            else if (node.is_string() && another.is_string() && pick(2) == 0)
                node = another;
            else
                node = values[pick(values.size())];
        }
        std::string text = description.dump();
        // One text in four also has a character overwritten with a mark, which can break the JSON
        // syntax itself and not only the content.
        if (constexpr std::string_view marks = "{}[],:\"0-.e \\"; pick(4) == 0)
            text[pick(text.size())] = marks[pick(marks.size())];
        return text;
    }

    std::vector<std::string> script(std::vector<std::string> lines, const std::vector<std::string>& others)
    {
        for (std::size_t change = pick(3) + 1; change > 0 && !lines.empty(); --change) {
            const auto at = lines.begin() + std::ptrdiff_t(pick(lines.size()));
            switch (pick(4)) {
            case 0: lines.erase(at); break;
            case 1: lines.insert(at, withWordReplaced(others[pick(others.size())], others)); break;
            case 2: *at = withWordReplaced(*at, others); break;
            default: std::iter_swap(at, lines.begin() + std::ptrdiff_t(pick(lines.size())));
            }
        }
        return lines;
    }

private:
    // An index from 0 to count - 1, so pick(4) == 0 holds one time in four. The count must not be
    // 0, for count - 1 would wrap round to the largest size_t.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    // Splits at blanks and takes no notice of quotes: "1 mm + 2 mm" in quotes becomes five words,
    // the first and last with a quote mark each. Replacing one of these can leave a quote
    // unclosed.
    static std::vector<std::string> wordsOf(const std::string& line)
    {
        std::vector<std::string> words;
        std::istringstream split(line);
        for (std::string word; split >> word;)
            words.push_back(word);
        return words;
    }

    /// By a word of another line, or by one that few lines expect; mostly an argument, seldom the command.
    std::string withWordReplaced(const std::string& line, const std::vector<std::string>& others)
    {
        std::vector<std::string> words = wordsOf(line);
        const std::vector<std::string> other = wordsOf(others[pick(others.size())]);
        if (words.empty())
            return line;
        // With arguments present, three draws in four pick among them alone and the fourth picks
        // among all words. In a line of four words the command is thus hit once in sixteen times.
        const std::size_t at = words.size() > 1 && pick(4) > 0 ? 1 + pick(words.size() - 1) : pick(words.size());
        words[at] =
            other.empty() || pick(2) == 0 ? texts[pick(texts.size())].get<std::string>() : other[pick(other.size())];
        std::string joined;
        for (const std::string& each : words)
            joined += (joined.empty() ? "" : " ") + each;
        return joined;
    }

    // Shared by file() and script(), so the number of files made first shifts the draws that the
    // scripts get.
    std::mt19937 random;
    /// What a field or an argument seldom expects.
    inline static const Json values = Json::parse(
        R"([null, true, 0, -1, 1e308, -1e-308, 0.5, 1e6, "", "/", "A\nB", "x", "0 mm", "1e308 deg", [], {}, [0, 0]])");
    inline static const Json texts = Json::parse(
        R"(["", "\"\"", "0", "-1", "1e308", "-1e308", "nan", "inf", "99999", "1/0", "\"a b\"", "/", "Base/Body/Nothing",
            "true", "x=1 mm", "2147483647", "-2147483648", "a\u0000b"])");
};

std::vector<std::string> linesOf(const fs::path& script)
{
    std::vector<std::string> lines;
    std::istringstream text(contentsOf(script));
    for (std::string line; std::getline(text, line);) {
        // Puts the source directory before the first "examples/" of a line, so that the path does
        // not start at the working directory. A length of 0 replaces nothing and only inserts.
        if (const auto at = line.find("examples/"); at != std::string::npos)
            line.replace(at, 0, BREVANTA_SOURCE_DIR "/");
        lines.push_back(line);
    }
    return lines;
}

// BREVANTA_SEED, BREVANTA_FILES and BREVANTA_SCRIPTS make a longer or another run.
TEST(MutatedInput, IsRefusedWithAReasonOrRunsCleanly)
{
    const unsigned seed = setting("BREVANTA_SEED", 1);
    std::cout << "BREVANTA_SEED=" << seed << '\n';
    Mutator mutator(seed);

    const Json sample = enclosure();
    const ScratchFile designFile(".json"), scriptFile(".txt");
    {
        StandIn::Workplace workplace;
        for (unsigned made = setting("BREVANTA_FILES", 2000); made > 0; --made) {
            const std::string text = mutator.file(sample), &file = designFile.holding(text);
            const void* open = openDesign();
            const std::vector<Result> results = runAll({"Design.Open " + file});
            if (results[0].code == Result::Failed) {
                EXPECT_THAT(Zs::ToHString(results[0].message), testing::StartsWith(file + ": ")) << text;
                EXPECT_GT(results[0].message.size(), file.size() + 2) << text;
                EXPECT_EQ(openDesign(), open) << text;
            } else {
                for (const Result& result : runAll({"Show.Design", "Show.Scene", "Design.Close"}))
                    EXPECT_EQ(result.code, Result::Succeeded) << Zs::ToHString(result.message) << '\n' << text;
            }
            // The checks above let a pass finish; this then stops at the first file that failed
            // one, with its text in the log.
            ASSERT_FALSE(testing::Test::HasFailure());
        }
    }

    std::vector<std::vector<std::string>> scripts;
    std::vector<std::string> everyLine;
    for (const auto& entry : fs::directory_iterator(BREVANTA_SOURCE_DIR "/examples")) {
        if (entry.path().extension() == ".txt") {
            scripts.push_back(linesOf(entry.path()));
            std::ranges::copy(scripts.back(), std::back_inserter(everyLine));
        }
    }
    // A directory is listed in no set order; sorting by content fixes which script a pass starts
    // from.
    std::ranges::sort(scripts);
    for (unsigned made = 0; made < setting("BREVANTA_SCRIPTS", 25); ++made) {
        const std::vector<std::string> lines = mutator.script(scripts[made % scripts.size()], everyLine);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        // Written only as a trace: the lines run from memory, and the file stays behind if the run
        // dies in the middle of them.
        scriptFile.holding(text);
        StandIn::Workplace workplace;
        for (const Result& result : runAll(lines))
            EXPECT_TRUE(result.code == Result::Succeeded || !result.message.empty()) << text;
        ASSERT_FALSE(testing::Test::HasFailure());
    }
}

} // namespace

/*
 * Turns text lines into text commands and runs them, singly or as a script. A line goes from
 * runLine to execute, which splits it into words, looks up the command by the first and hands it
 * the rest; for a command that is not a Gesture, the words are cut at blanks and held to the
 * format first. A Refusal thrown on that path becomes a Failed result in runLine, so runScript
 * judges a line by its result code alone. runScript also keeps the line's place in a file-wide
 * variable, which lineBeingRun gives out while the line runs.
 */
#include "Console.h"

#include "Gesture.h"
#include "model/Names.h"
#include "ui/Prompts.h"

#include <iomanip>
#include <sstream>

namespace StandIn {

using Result = Zs::TextCommandResult;

namespace {

constexpr std::string_view blanks = " \t\r";

// Set by runScript for the length of one line and put back after it.
std::string placeOfLine;

/// Double quotes hold blanks together; inside them a backslash takes the next character as it is.
std::vector<std::wstring> splitWords(std::string_view line)
{
    std::vector<std::wstring> words;
    // Unset between words, which is not the same as empty: a quote sets it, so "" yields an empty
    // word while a run of blanks yields none.
    std::optional<std::string> word;
    bool inQuotes = false;
    // Goes one step past the end, so that a word running to the end of the line is stored by the
    // same branch as one before a blank.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (!inQuotes && blanks.find(line[i]) != std::string_view::npos)) {
            if (word)
                words.push_back(Zs::ToIString(*std::exchange(word, std::nullopt)));
            continue;
        }
        if (!word)
            word.emplace();
        // A quote switches the mode without ending the word: a"b c"d is the one word ab cd.
        if (line[i] == '"')
            inQuotes = !inQuotes;
        else
            *word += inQuotes && line[i] == '\\' && i + 1 < line.size() ? line[++i] : line[i];
    }
    if (inQuotes)
        throw Refusal("a quotation is not closed");
    return words;
}

/// The host's own, as against the add-in's.
bool isGesture(const Zs::TextCommand& command)
{
    return dynamic_cast<const Gesture*>(&command) != nullptr;
}

/// The conversions of an add-in command's format, "%s%d", in order.
std::wstring conversions(const std::wstring& format)
{
    std::wstring letters;
    // Goes on two characters past each "%", so "%s%d" gives "sd"; a "%" that ends the format gives
    // nothing.
    for (std::size_t at = format.find(L'%'); at != std::wstring::npos && at + 1 < format.size();
         at = format.find(L'%', at + 2))
        letters += format[at + 1];
    return letters;
}

/// A command's usage. An add-in command's is its format in words: "%f%f" is "NUMBER NUMBER", and a last "%s" is
/// followed by whatever the command reads on.
std::wstring argumentsOf(const Zs::TextCommand& command)
{
    if (isGesture(command))
        return command.parameterFormat;
    std::vector<std::wstring> words;
    for (const wchar_t letter : conversions(command.parameterFormat))
        words.emplace_back(letter == L'f' ? L"NUMBER" : letter == L'd' ? L"INTEGER" : L"WORD");
    // There is one word for each letter, so a format that ends in "s" has a last word to extend:
    // "%d%s" becomes "INTEGER WORD...".
    if (conversions(command.parameterFormat).ends_with(L's'))
        words.back() += L"...";
    return join(words, L" ");
}

/// Holds an add-in command's words to its format before it runs: "%f" takes a number and "%d" a whole number, within
/// the console's bounds, and "%s" any word.
void requireFormat(const Zs::TextCommand& command, const Zs::TextCommandParameters& parameters)
{
    const std::wstring letters = conversions(command.parameterFormat);
    const std::string usage = "usage: " + usageOf(command.fullName, argumentsOf(command));
    // With "%f%s", one word is too few while two or five will do; with "%f%f", three are too many.
    if (parameters.size() < letters.size() || (parameters.size() > letters.size() && !letters.ends_with(L's')))
        throw Refusal(usage);
    const Words words(parameters);
    // A refusal from Words names only the bad word, so it is thrown again with the usage behind
    // it.
    try {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (letters[i] == L'f')
                words.number(i);
            else if (letters[i] == L'd')
                words.integer(i, -int(largestNumber), int(largestNumber));
        }
    } catch (const Refusal& refusal) {
        throw Refusal(refusal.what() + ("; " + usage));
    }
}

/// The add-in's own commands read words without blanks, one for each conversion of their format ("%s%d"), so quotes
/// only group their words, and each still counts on its own.
std::vector<std::wstring> argumentsFor(const Zs::TextCommand& command, std::vector<std::wstring> words)
{
    if (isGesture(command))
        return words;
    std::vector<std::wstring> split;
    for (const std::wstring& word : words) {
        // For "%f%f", a quoted "10 20" arrives as one word and leaves as two; an empty quoted word
        // leaves as none.
        std::wistringstream parts(word);
        for (std::wstring part; parts >> part;)
            split.push_back(part);
    }
    return split;
}

// All its own checks come before User::perform, so a line that they refuse has not started its
// command.
Result execute(const std::string& line)
{
    if (line.find('\0') != std::string::npos)
        throw Refusal("the line holds a NUL character");
    const std::vector<std::wstring> words = splitWords(line);
    if (words.empty())
        throw Refusal("the line has no command");
    Zs::TextCommand* command = Zs::TextCommand::find(words.front());
    if (!command)
        throw Refusal("there is no text command " + Zs::ToHString(words.front()));
    const Zs::TextCommandParameters parameters(argumentsFor(*command, {words.begin() + 1, words.end()}));
    if (!isGesture(*command))
        requireFormat(*command, parameters);
    Result result;
    User::perform([&] { result = command->onExecute(parameters); });
    return result;
}

void print(const Result& result, OutputFormat format, std::ostream& output)
{
    const std::string message = Zs::ToHString(result.message);
    if (format == OutputFormat::Json) {
        // Data takes the place of the message: where there is data, "message" goes out empty.
        const bool hasData = !result.data.empty();
        output << Json{{"code", result.code},
                       {"message", hasData ? "" : message},
                       {"data", hasData ? Json::parse(result.data) : Json()}}
               << std::endl;
    } else if (result.code == Result::Succeeded && !message.empty()) {
        // A failed line prints nothing in text form, as runScript writes its message to the
        // errors.
        output << message << (message.ends_with('\n') ? "" : "\n") << std::flush;
    }
}

} // namespace

std::optional<Result> runLine(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(blanks);
    if (start == std::string::npos || line[start] == '#')
        return std::nullopt;
    try {
        // Drops the blanks before the command and a leading "-": "  -A.B 1" runs as "A.B 1".
        return execute(line.substr(start + (mayFail(line) ? 1 : 0)));
    } catch (const Refusal& refusal) {
        return Result{Result::Failed, Zs::ToIString(refusal.what())};
    }
}

bool mayFail(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(blanks);
    return start != std::string::npos && line[start] == '-';
}

std::string asWord(const std::string& word)
{
    // An empty word has to be quoted, or splitWords would lose it. std::quoted puts a backslash
    // before each quote and backslash inside, which splitWords takes off again.
    if (!word.empty() && word.find_first_of(" \t\r\"") == std::string::npos)
        return word;
    return (std::ostringstream() << std::quoted(word)).str();
}

const std::string& lineBeingRun()
{
    return placeOfLine;
}

bool runScript(std::istream& script, const std::string& name, OutputFormat format, std::ostream& output,
               std::ostream& errors)
{
    Zs::TranscriptMgr::get()->replaying(true);
    // Ends the replay on every way out, the early return at a failed line included.
    const Zs::Cleanup endReplay([] { Zs::TranscriptMgr::get()->replaying(false); });
    Prompts::get().takeUnused(); // the answers of an earlier script are not this one's
    std::string line;
    // Blank lines and comments are counted too, so the number is the line's own in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        const Zs::ScopedValue place(placeOfLine, name + ':' + std::to_string(number));
        const std::optional<Result> result = runLine(line);
        if (!result)
            continue;
        print(*result, format, output);
        if (result->code == Result::Succeeded)
            continue;
        errors << name << ':' << number << ": " << (mayFail(line) ? "passed over: " : "")
               << Zs::ToHString(result->message) << '\n';
        // Leaves the answers not yet taken in Prompts, unreported; the next script clears them as
        // it begins.
        if (!mayFail(line))
            return false;
    }
    const std::deque<Prompts::Answer> unused = Prompts::get().takeUnused();
    for (const Prompts::Answer& answer : unused)
        errors << answer.givenAt << ": no prompt took the answer " << Zs::ToHString(answer.label) << '\n';
    return unused.empty();
}

std::string consoleHelp()
{
    // Collected first, as the width of the usage column is known only after the last command.
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t width = 0;
    for (const Zs::TextCommand* command : Zs::TextCommand::all()) {
        lines.emplace_back(usageOf(command->fullName, argumentsOf(*command)), Zs::ToHString(command->help));
        width = std::max(width, lines.back().first.size());
    }
    std::ostringstream help;
    help << "Text commands:\n";
    for (const auto& [usage, text] : lines)
        help << "  " << std::left << std::setw(int(width) + 1) << usage << ' ' << text << '\n';
    return help.str();
}

} // namespace StandIn

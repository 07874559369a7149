#include "Console.h"

#include "Gesture.h"

#include <iomanip>
#include <sstream>

namespace StandIn {

using Result = Zs::TextCommandResult;

namespace {

constexpr std::string_view blanks = " \t\r";

/// Double quotes hold blanks together; inside them a backslash takes the next character as it is.
std::vector<std::wstring> splitWords(std::string_view line)
{
    std::vector<std::wstring> words;
    std::optional<std::string> word;
    bool inQuotes = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (!inQuotes && blanks.find(line[i]) != std::string_view::npos)) {
            if (word)
                words.push_back(Zs::ToIString(*std::exchange(word, std::nullopt)));
            continue;
        }
        if (!word)
            word.emplace();
        if (line[i] == '"')
            inQuotes = !inQuotes;
        else
            *word += inQuotes && line[i] == '\\' && i + 1 < line.size() ? line[++i] : line[i];
    }
    if (inQuotes)
        throw Refusal("a quotation is not closed");
    return words;
}

/// The add-in's own commands read words without blanks, one for each conversion of their format ("%s%d"), so quotes
/// only group their words, and each still counts on its own.
std::vector<std::wstring> argumentsFor(const Zs::TextCommand& command, std::vector<std::wstring> words)
{
    if (dynamic_cast<const Gesture*>(&command))
        return words;
    std::vector<std::wstring> split;
    for (const std::wstring& word : words) {
        std::wistringstream parts(word);
        for (std::wstring part; parts >> part;)
            split.push_back(part);
    }
    return split;
}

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
    Result result;
    User::perform([&] { result = command->onExecute(parameters); });
    return result;
}

void print(const Result& result, OutputFormat format, std::ostream& output)
{
    const std::string message = Zs::ToHString(result.message);
    if (format == OutputFormat::Json) {
        const bool hasData = !result.data.empty();
        output << Json{{"code", result.code},
                       {"message", hasData ? "" : message},
                       {"data", hasData ? Json::parse(result.data) : Json()}}
               << std::endl;
    } else if (result.code == Result::Succeeded && !message.empty()) {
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
        return execute(line.substr(start + (mayFail(line) ? 1 : 0)));
    } catch (const Refusal& refusal) {
        return Result{Result::Failed, Zs::ToIString(refusal.what())};
    }
}

bool mayFail(const std::string& line)
{
    return line.starts_with('-');
}

std::string asWord(const std::string& word)
{
    if (!word.empty() && word.find_first_of(" \t\r\"") == std::string::npos)
        return word;
    return (std::ostringstream() << std::quoted(word)).str();
}

bool runScript(std::istream& script, const std::string& name, OutputFormat format, std::ostream& output,
               std::ostream& errors)
{
    Zs::TranscriptMgr::get()->replaying(true);
    const Zs::Cleanup endReplay([] { Zs::TranscriptMgr::get()->replaying(false); });
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::optional<Result> result = runLine(line);
        if (!result)
            continue;
        print(*result, format, output);
        if (result->code == Result::Succeeded)
            continue;
        errors << name << ':' << number << ": " << (mayFail(line) ? "passed over: " : "")
               << Zs::ToHString(result->message) << '\n';
        if (!mayFail(line))
            return false;
    }
    return true;
}

std::string consoleHelp()
{
    std::ostringstream help;
    help << "Text commands:\n";
    for (const Zs::TextCommand* command : Zs::TextCommand::all()) {
        help << "  " << std::left << std::setw(46) << Zs::ToHString(command->fullName + L" " + command->parameterFormat)
             << ' ' << Zs::ToHString(command->help) << '\n';
    }
    return help.str();
}

} // namespace StandIn

/*
 * Registers text commands by full name, parses their arguments and writes the transcript. Commands
 * enter and leave the register with their own lifetime, and the register doesn't own them. Bad
 * arguments throw a Refusal, whereas a duplicate command name is fatal.
 */
#include <Zs/TextCommand.h>

#include "base/Run.h"

#include <Zs/Strict.h>
#include <Zs/Strings.h>

#include <charconv>
#include <cmath>

namespace Zs {

namespace {

std::map<std::wstring, TextCommand*>& textCommands()
{
    static std::map<std::wstring, TextCommand*> commands;
    return commands;
}

template <class Number>
Number parse(const std::wstring& word, const char* expected)
{
    const std::string text = ToHString(word);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole word must be used up, so "12abc" is refused, as is "1.5" for an integer.
    // from_chars accepts "inf" and "nan" for a double, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw StandIn::Refusal("\"" + text + "\" is not " + expected);
    return number;
}

// A count and not a flag, so that the end of an inner silence doesn't lift an outer one.
int silencedTriggers = 0;

Cleanup silenceTriggers()
{
    ++silencedTriggers;
    return Cleanup([] { --silencedTriggers; });
}

} // namespace

const std::wstring& TextCommandParameters::parameter(std::size_t index) const
{
    // Indexes start at 0 but the message counts from 1: a missing index 0 is reported as argument
    // 1.
    if (index >= words.size())
        throw StandIn::Refusal("argument " + std::to_string(index + 1) + " is missing");
    return words[index];
}

int TextCommandParameters::parameterAsInt(std::size_t index) const
{
    return parse<int>(parameter(index), "an integer");
}

double TextCommandParameters::parameterAsDouble(std::size_t index) const
{
    return parse<double>(parameter(index), "a number");
}

TextCommand::TextCommand(const std::wstring& category, const std::wstring& name, std::wstring help, std::wstring format)
    : fullName(category + L"." + name), help(std::move(help)), parameterFormat(std::move(format))
{
    if (!textCommands().emplace(fullName, this).second)
        fail("two text commands are named " + ToHString(fullName));
}

TextCommand::~TextCommand()
{
    textCommands().erase(fullName);
}

std::vector<TextCommand*> TextCommand::all()
{
    std::vector<TextCommand*> commands;
    for (const auto& [name, command] : textCommands())
        commands.push_back(command);
    return commands;
}

TextCommand* TextCommand::find(const std::wstring& fullName)
{
    const auto entry = textCommands().find(fullName);
    return entry == textCommands().end() ? nullptr : entry->second;
}

TranscriptMgr* TranscriptMgr::get()
{
    return &StandIn::runState<TranscriptMgr>();
}

// The count must be read before this trigger raises it, or one that ignores nested triggers would
// silence itself. The order in which the class declares the two members decides this.
TranscriptTrigger::TranscriptTrigger(bool ignoreNested)
    : silenced(silencedTriggers > 0), silence(ignoreNested ? silenceTriggers() : Cleanup())
{}

void TranscriptTrigger::writeTranscriptEntry() const
{
    // What counts is whether the trigger was silenced when constructed, not whether others are
    // silenced now.
    if (auto* transcript = TranscriptMgr::get(); transcript->recording() && !silenced)
        transcript->lines.push_back(transcriptEntry());
}

DisableNestedTranscriptTrigger::DisableNestedTranscriptTrigger() : silence(silenceTriggers()) {}

} // namespace Zs

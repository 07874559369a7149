/*
 * Runs a console line as a call of the driver: `onExecute` counts the arguments against the usage,
 * hands them as `Words` to the stored query, and returns its text along with its data dumped as
 * JSON. An action is stored as a query that shows nothing, so both kinds take the same path. The
 * count comes first, so a gesture may index the arguments that its usage requires without a check
 * of its own.
 */
#include "Gesture.h"

#include <sstream>

namespace StandIn {

namespace {

/// Nothing when the count fits the usage, else why not.
std::optional<std::string> misfit(const std::wstring& usage, std::size_t count)
{
    // "KEY [VALUE]" gives required 1 and listed 2: no argument is too few, three are too many.
    std::size_t required = 0, listed = 0;
    std::wistringstream words(usage);
    for (std::wstring word; words >> word; ++listed)
        required += word.starts_with(L'[') ? 0 : 1;
    if (count < required)
        return "";
    // Where no argument is listed, quoting would not help, so the hint is empty. An empty hint is
    // still a misfit; only nullopt means that the count fits.
    if (count > listed && usage.find(L"...") == std::wstring::npos)
        return listed == 0 ? "" : "; an argument that holds blanks goes in double quotes";
    return std::nullopt;
}

} // namespace

std::string usageOf(const std::wstring& name, const std::wstring& arguments)
{
    return Zs::ToHString(arguments.empty() ? name : name + L" " + arguments);
}

int Words::integer(std::size_t index, int lowest, int highest) const
{
    const int value = parameters.parameterAsInt(index);
    if (value < lowest || value > highest) {
        throw Refusal("argument " + std::to_string(index + 1) + " must lie between " + std::to_string(lowest) +
                      " and " + std::to_string(highest));
    }
    return value;
}

double Words::number(std::size_t index) const
{
    const double value = parameters.parameterAsDouble(index);
    if (!withinBounds(value))
        throw Refusal("argument " + std::to_string(index + 1) + " must be " + boundedNumber);
    return value;
}

std::vector<std::string> Words::from(std::size_t first) const
{
    std::vector<std::string> words;
    for (std::size_t i = first; i < size(); ++i)
        words.push_back((*this)[i]);
    return words;
}

Gesture::Gesture(const wchar_t* category, const wchar_t* name, const wchar_t* usage, const wchar_t* help, Action action)
    : Gesture(category, name, usage, help, Query([action = std::move(action)](const Words& words) {
                  action(User(), words);
                  return Shown();
              }))
{}

// The base takes the help before the usage. Both are plain strings, so a swap would compile
// unnoticed.
Gesture::Gesture(const wchar_t* category, const wchar_t* name, const wchar_t* usage, const wchar_t* help, Query query)
    : TextCommand(category, name, help, usage), run(std::move(query))
{}

Zs::TextCommandResult Gesture::onExecute(const Zs::TextCommandParameters& parameters)
{
    if (const auto hint = misfit(parameterFormat, parameters.size()))
        throw Refusal("usage: " + usageOf(fullName, parameterFormat) + *hint);
    const Shown shown = run(Words(parameters));
    // Null data becomes an empty text, not the word null.
    return {.message = Zs::ToIString(shown.text), .data = shown.data.is_null() ? "" : shown.data.dump()};
}

} // namespace StandIn

/*
 * Declares console gestures as a static table: an entry pairs its usage with a lambda that
 * forwards to one method of `User`. An index such as words[0] is in range because `Gesture` has
 * checked the count against the usage.
 */
#include "Gesture.h"

namespace StandIn {

namespace {

User::Place placeNamed(const std::string& name)
{
    // The match is exact, so "Document" is refused. Past this check, whatever is not the document
    // is the environment.
    if (name != "document" && name != "environment")
        throw Refusal("\"" + name + "\" is neither document nor environment");
    return name == "document" ? User::Place::Document : User::Place::Environment;
}

// clang-format off
Gesture gestures[] = {
    {L"Design", L"Leave", L"PLACE", L"Switches to another document or environment, and back",
     [](const User& user, const Words& words) { user.leave(placeNamed(words[0])); }},
    {L"Inputs", L"Hover", L"[KEY]", L"Moves the pointer onto an input of the panel, or off it",
     [](const User& user, const Words& words) { user.hover(words.size() > 0 ? words[0] : ""); }},
    {L"Panel", L"Close", L"", L"Clicks the panel's close button",
     [](const User& user, const Words&) { user.closePanel(); }},
    {L"Tasks", L"Wait", L"", L"Waits for a running analysis",
     [](const User& user, const Words&) { user.wait(); }},
};
// clang-format on

} // namespace

} // namespace StandIn

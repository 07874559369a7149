/*
 * Ties the words of a script line to what they do, through one table of gestures. Each entry holds
 * a group, a name, its arguments, a help text and a function. The entries that act get a user and
 * the words, and mostly pass them on to one call of the user; the few for the host's own state go
 * to its singletons instead. The entries under Show get the words alone and return the same facts
 * twice, as JSON data and as text. Words that do not fit are refused by throwing a Refusal, which
 * the helpers above the table do before they change anything.
 */
#include "Console.h"
#include "Gesture.h"

#include "model/Names.h"
#include "ui/Entries.h"
#include "ui/Settle.h"

#include <Zs/Application.h>

namespace StandIn {

namespace {

// Reads the words after the first, which is the rule's name. Each is split at its first equals
// sign, so "A=B=C" gives the value A the text "B=C", and "A=" gives it an empty text. The pairs
// keep their order, and a value named twice stays in the list twice. One word without an equals
// sign refuses the whole gesture, as the values are handed on only once all are read.
User::RuleValues ruleValues(const Words& words)
{
    User::RuleValues values;
    for (const std::string& word : words.from(1)) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw Refusal("\"" + word + "\" is not of the form VALUE=TEXT");
        values.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return values;
}

Zu::Key keyNamed(const std::string& name)
{
    // The names are matched exactly, case included. Since others are refused here, whatever is not
    // Escape below must be Enter.
    if (name != "Escape" && name != "Enter")
        throw Refusal("there is no key " + name);
    return name == "Escape" ? Zu::Key::Escape : Zu::Key::Enter;
}

void setSwitch(const std::string& name, bool on, const std::optional<std::string>& kind)
{
    // Checked before the switches, so that a stray third word is refused while everything is still
    // as it was.
    if (kind && name != "failRequests")
        throw Refusal("only failRequests takes a kind of request");
    // For failRequests the setting has three states: no value when it is off, a value without a
    // kind when it is on for every request, and the kind's text when it is on for some. A kind
    // given while switching off is accepted and dropped.
    if (name == "online")
        Zs::Application::get()->online(on);
    else if (name == "testingContext")
        Zs::Test::TestMgr::get()->inTestingContext(on);
    else if (name == "testsRunning")
        Zs::Test::TestMgr::get()->testing(on);
    else if (name == "failRequests")
        Circumstances::get().failingRequests = on ? std::optional(kind.value_or("")) : std::nullopt;
    else if (name == "holdSettling")
        holdSettling(on);
    else
        throw Refusal("there is no switch " + name);
}

// Gives the lines as a JSON list and as text in which each line, the last included, ends with a
// line break. No lines give an empty text.
Shown showLines(const std::vector<std::string>& lines)
{
    Shown shown{Json(lines)};
    for (const std::string& line : lines)
        shown.text += line + "\n";
    return shown;
}

// Reports each execution as an object in the data and as one line of text, such as "K commit:
// failed: first; second" for a request of kind K with two messages. Locks, if there were some,
// follow in brackets.
Shown showRequests()
{
    // Made an array explicitly, so that an empty journal shows as an empty list and not as null.
    Shown shown{Json::array()};
    // The exchange takes the executions out and leaves the journal empty, so the next call shows
    // only what ran in between. The list taken out lives until the loop ends, which keeps the
    // references into it valid.
    for (const auto& [kind, isPreview, outcome, locks] : std::exchange(Journal::get().executions, {})) {
        Json messages = Json::array(), lockData = Json::array();
        for (const Zs::Status::Entry& entry : outcome.entries())
            messages.push_back(Zs::ToHString(entry.text));
        // The locks are gathered a second time as wide strings, because the text joins them before
        // it converts them, while the data wants source and document apart.
        std::vector<std::wstring> lockTexts;
        for (const auto& [source, document] : locks) {
            lockData.push_back({{"source", source}, {"document", Zs::ToHString(document)}});
            lockTexts.push_back(Zs::ToIString(source) + L" on " + document);
        }
        const char* result = outcome.isOK() ? "succeeded" : "failed";
        shown.data.push_back(
            {{"kind", kind}, {"preview", isPreview}, {"outcome", result}, {"messages", messages}, {"locks", lockData}});
        shown.text += kind + (isPreview ? " preview: " : " commit: ") + result;
        // Messages are shown whatever the outcome, so a request that succeeded can still carry
        // some.
        for (std::size_t i = 0; i < messages.size(); ++i)
            shown.text += (i == 0 ? ": " : "; ") + messages[i].get<std::string>();
        // The parentheses keep the line break outside the choice, so a request without locks ends
        // its line too.
        shown.text += (locks.empty() ? "" : " [locks: " + Zs::ToHString(join(lockTexts)) + "]") + "\n";
    }
    return shown;
}

// Copies the lines and leaves the transcript as it is, so unlike the requests they show again on
// the next call.
Shown showTranscript()
{
    std::vector<std::string> lines;
    std::ranges::transform(Zs::TranscriptMgr::get()->lines, std::back_inserter(lines), Zs::ToHString);
    return showLines(lines);
}

// clang-format off
Gesture gestures[] = {
    {L"Design", L"Open", L"FILE", L"Opens a JSON design file",
     [](const User& user, const Words& words) { user.openFile(words[0]); }},
    {L"Design", L"Close", L"", L"Closes the design",
     [](const User& user, const Words&) { user.close(); }},
    {L"Design", L"Activate", L"PATH", L"Edits an occurrence in place",
     [](const User& user, const Words& words) { user.activate(words[0]); }},
    {L"Design", L"Delete", L"PATH", L"Deletes a body, a sketch or its geometry, or work geometry",
     [](const User& user, const Words& words) { user.erase(words[0]); }},
    {L"Design", L"Reshape", L"PATH X1 Y1 Z1 X2 Y2 Z2", L"Makes a body the box between two corners, in mm",
     [](const User& user, const Words& words) {
         // Word 0 is the path, words 1 to 3 are one corner and words 4 to 6 the opposite one: "P 0
         // 0 0 10 20 5" asks for a box of 10 by 20 by 5 mm at the origin.
         user.reshape(words[0], {{"kind", "box"},
                                 {"from", {words.number(1), words.number(2), words.number(3)}},
                                 {"to", {words.number(4), words.number(5), words.number(6)}}});
     }},
    {L"Selection", L"Set", L"[PATH...]", L"Selects in the view, outside any dialog",
     [](const User& user, const Words& words) { user.selectInView(words.from(0)); }},

    {L"Commands", L"Start", L"ID", L"Chooses a command's button or menu entry",
     [](const User& user, const Words& words) { user.start(words[0]); }},
    {L"Commands", L"Edit", L"FEATURE", L"Chooses Edit Feature on a stored feature",
     [](const User& user, const Words& words) { user.edit(words[0]); }},
    {L"Commands", L"Commit", L"", L"Clicks OK",
     [](const User& user, const Words&) { user.commit(); }},
    {L"Commands", L"Cancel", L"", L"Clicks Cancel",
     [](const User& user, const Words&) { user.cancel(); }},
    {L"Dialog", L"Resize", L"WIDTH HEIGHT", L"Resizes the dialog",
     [](const User& user, const Words& words) { user.resizeDialog(words.integer(0, 1, screenPixels), words.integer(1, 1, screenPixels)); }},

    {L"Inputs", L"Select", L"KEY PATH...", L"Picks into a selection input",
     [](const User& user, const Words& words) { user.selectAll(words[0], words.from(1)); }},
    {L"Inputs", L"Unselect", L"KEY PATH...", L"Unpicks",
     [](const User& user, const Words& words) { user.unselectAll(words[0], words.from(1)); }},
    {L"Inputs", L"Set", L"KEY VALUE", L"Enters an expression, a text, true or false, an item's or tab's key, a rule's name",
     [](const User& user, const Words& words) { user.set(words[0], words[1]); }},
    {L"Inputs", L"Click", L"KEY", L"Clicks a button, a check box or a group's title",
     [](const User& user, const Words& words) { user.click(words[0]); }},
    {L"Inputs", L"Drag", L"KEY QUANTITY", L"Drags an input's manipulator",
     [](const User& user, const Words& words) { user.drag(words[0], words[1]); }},
    {L"Markers", L"Click", L"KEY INDEX", L"Clicks one of an input's markers in the view, counted from 0",
     [](const User& user, const Words& words) { user.clickMarker(words[0], words.integer(1, 0, Words::anyCount)); }},

    {L"Rules", L"Add", L"NAME [VALUE=TEXT...]", L"Adds a rule to the design, starting from the active rule",
     [](const User& user, const Words& words) { user.addRule(words[0], ruleValues(words)); }},
    {L"Rules", L"Update", L"NAME VALUE=TEXT...", L"Changes a rule",
     [](const User& user, const Words& words) { user.updateRule(words[0], ruleValues(words)); }},
    {L"Rules", L"Delete", L"NAME", L"Deletes a rule",
     [](const User& user, const Words& words) { user.deleteRule(words[0]); }},
    {L"Rules", L"Activate", L"NAME", L"Makes a rule the one that applies where none is assigned",
     [](const User& user, const Words& words) { user.activateRule(words[0]); }},
    {L"Rules", L"SaveToLibrary", L"NAME", L"Copies a rule of the design to the library",
     [](const User& user, const Words& words) { user.saveRuleToLibrary(words[0]); }},

    {L"Prompts", L"Answer", L"LABEL [TICK]", L"Chooses the button for the next prompt, or Close; true ticks its check box",
     [](const User& user, const Words& words) {
         // The size is tested first, so a missing TICK counts as false and words[1] is not read.
         // The line being run goes along with the answer.
         user.answer(words[0], words.size() > 1 && parseFlag(Zs::ToIString(words[1])), lineBeingRun());
     }},
    {L"Keys", L"Press", L"KEY", L"Presses Escape or Enter",
     [](const User& user, const Words& words) { user.press(keyNamed(words[0])); }},
    {L"Host", L"Set", L"SWITCH ON [KIND]",
     L"Sets online, testingContext, testsRunning, failRequests (of every kind, or those whose class holds KIND) or holdSettling to true or false",
     [](const User&, const Words& words) {
         // A missing KIND is passed as no value, not as an empty text, since setSwitch refuses a
         // kind that is present for the switches that take none.
         setSwitch(words[0], parseFlag(Zs::ToIString(words[1])), words.size() > 2 ? std::optional(words[2]) : std::nullopt);
     }},
    {L"Transcript", L"Record", L"ON", L"Starts (true) or stops (false) recording the lines that the add-in writes to the transcript",
     [](const User&, const Words& words) { Zs::TranscriptMgr::get()->recording(parseFlag(Zs::ToIString(words[0]))); }},

    {L"Show", L"Commands", L"", L"The commands, in the order registered", [](const Words&) { return showCommands(); }},
    {L"Show", L"Menu", L"", L"The selection's context menu", [](const Words&) { return showLines(User().contextMenu()); }},
    {L"Show", L"Input", L"KEY", L"One input: its value, items, state, error, prompt, tooltip, image and manipulator", [](const Words& words) { return showInput(words[0]); }},
    {L"Show", L"Dialog", L"", L"The dialog as the user would read it", [](const Words&) { return showDialog(); }},
    {L"Show", L"Design", L"", L"Components, rules and features", [](const Words&) { return showDesign(); }},
    {L"Show", L"Scene", L"", L"The scene tree", [](const Words&) { return showScene(); }},
    {L"Show", L"Messages", L"", L"Prompts, warnings and errors so far", [](const Words&) { return showMessages(); }},
    {L"Show", L"Requests", L"", L"The requests executed since the last Show.Requests: kind, preview or commit, outcome, locks held",
     [](const Words&) { return showRequests(); }},
    {L"Show", L"Transcript", L"", L"The lines recorded so far", [](const Words&) { return showTranscript(); }},
};
// clang-format on

} // namespace

} // namespace StandIn

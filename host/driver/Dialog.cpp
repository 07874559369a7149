/*
 * Reads the inputs of the open dialog and the shown panel by key, for callers that work with
 * narrow strings. The methods ask runningDialog and shownPanel afresh each time, and find, which
 * the readers of single inputs share, picks one input out of both. What cannot be answered is
 * thrown as a Refusal.
 */
#include "Dialog.h"

#include "ui/Settle.h"

#include <Zu/LayoutInputs.h>

namespace StandIn {

namespace {

std::vector<std::string> narrowed(const std::vector<std::wstring>& texts)
{
    std::vector<std::string> narrow;
    std::ranges::transform(texts, std::back_inserter(narrow), Zs::ToHString);
    return narrow;
}

// Refuses an input whose reading holds another type instead of converting it, so asking for a tick
// on a text input fails with the input's key.
template <class T>
T valueAs(const Zu::CommandInputBase& input)
{
    const Zu::Reading reading = input.read();
    if (!std::holds_alternative<T>(reading.value))
        throw Refusal(Zs::ToHString(input.key()) + " has no value of that kind");
    return std::get<T>(reading.value);
}

bool answersTo(const Zu::CommandInputBase& input, const std::wstring& key)
{
    // A key matches either plainly or, inside a table, with its row counted from 1: "width@2" is
    // the "width" in the row of index 1, while plain "width" matches in every row. The prefix test
    // comes first, as no key that fails it can match either way.
    const auto* table = key.starts_with(input.key()) ? Zs::query<Zu::TableCommandInput>(input.parent()) : nullptr;
    return key == input.key() || (table && key == input.key() + L"@" + std::to_wstring(table->cellOf(&input)->row + 1));
}

} // namespace

bool Dialog::isOpen() const
{
    return runningDialog() != nullptr;
}

Zu::InteractiveCommand& Dialog::command() const
{
    if (!isOpen())
        throw Refusal("no dialog is open");
    return *runningDialog();
}

bool Dialog::hasPanel() const
{
    return shownPanel() != nullptr;
}

Zu::DesignAdvicePanel& Dialog::panel() const
{
    if (!hasPanel())
        throw Refusal("no panel is open");
    return *shownPanel();
}

// The dialog's inputs come before the panel's, so find prefers the dialog where both have a key.
// Empty when neither is open.
std::vector<Zu::CommandInputBase*> Dialog::inputs() const
{
    std::vector<Zu::CommandInputBase*> all;
    if (isOpen())
        all = command().commandInputSet()->inputs();
    if (hasPanel())
        std::ranges::copy(panel().commandInputSet()->inputs(), std::back_inserter(all));
    return all;
}

Zu::CommandInputBase& Dialog::find(const std::string& key) const
{
    std::vector<Zu::CommandInputBase*> matches = inputs();
    std::erase_if(matches, [wide = Zs::ToIString(key)](const auto* input) { return !answersTo(*input, wide); });
    // With no inputs at all the key is not to blame, so the message says that nothing is open.
    if (matches.empty())
        throw Refusal(inputs().empty() ? "no dialog is open" : "the dialog has no input " + key);
    // Several inputs may share a key, such as the cells of a table's column. The first reachable
    // one wins; if none is, the first match is still returned, so that it can be read.
    const auto reachable = std::ranges::find_if(matches, &Zu::CommandInputBase::isReachable);
    return reachable == matches.end() ? *matches.front() : **reachable;
}

// The counterpart of answersTo: an input in a table gets its row, so the key leads back to that
// cell and not to the first of its column.
std::string Dialog::keyOf(const Zu::CommandInputBase& input) const
{
    const auto* table = Zs::query<Zu::TableCommandInput>(input.parent());
    return Zs::ToHString(input.key()) + (table ? "@" + std::to_string(table->cellOf(&input)->row + 1) : "");
}

double Dialog::value(const std::string& key) const
{
    const Zu::CommandInputBase& input = find(key);
    // A whole number is widened to a double; anything that is neither is refused by valueAs.
    return std::holds_alternative<int>(input.read().value) ? valueAs<int>(input) : valueAs<double>(input);
}

bool Dialog::ticked(const std::string& key) const
{
    return valueAs<bool>(find(key));
}

std::string Dialog::choice(const std::string& key) const
{
    return Zs::ToHString(valueAs<std::wstring>(find(key)));
}

std::vector<std::string> Dialog::selected(const std::string& key) const
{
    return narrowed(valueAs<std::vector<std::wstring>>(find(key)));
}

// The keys of all the items on offer, where selected gives the chosen ones.
std::vector<std::string> Dialog::items(const std::string& key) const
{
    return narrowed(find(key).read().itemKeys);
}

// Works for an input of any kind, as the text stands beside the typed value in a reading.
std::string Dialog::text(const std::string& key) const
{
    return Zs::ToHString(find(key).read().text);
}

// Concerns the dialog alone: it goes through command, which refuses when only a panel is open.
std::vector<std::string> Dialog::problems() const
{
    std::vector<std::string> ids;
    std::ranges::transform(command().reportedStatus().entries(), std::back_inserter(ids), &Zs::Status::Entry::id);
    return ids;
}

} // namespace StandIn

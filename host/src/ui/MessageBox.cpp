#include <Zu/MessageBox.h>

#include "base/Run.h"
#include "model/Names.h"
#include "ui/Prompts.h"

namespace StandIn {

Prompts& Prompts::get()
{
    return runState<Prompts>();
}

Prompts::Outcome Prompts::ask(const std::wstring& title, const std::wstring& text,
                              const std::vector<std::wstring>& buttons, std::optional<std::size_t> defaultButton)
{
    Zs::requireUiThread("a prompt");
    Journal::get().messages.push_back({"prompt", title, text, buttons, defaultButton});
    const std::wstring prompt = L"the prompt \"" + (title.empty() ? text : title) + L"\"";
    if (answers.empty()) {
        unanswered = Zs::ToHString(L"no answer to " + prompt + L" (" + join(buttons) + L")");
        return {};
    }
    const Answer answer = answers.front();
    answers.pop_front();
    if (const auto button = std::ranges::find(buttons, answer.label); button != buttons.end())
        return {int(button - buttons.begin()), answer.ticksCheckBox};
    if (answer.label == L"Close")
        return {std::nullopt, answer.ticksCheckBox};
    const std::wstring givenAt = answer.givenAt.empty() ? L"" : L", which " + Zs::ToIString(answer.givenAt) + L" gave";
    unanswered = Zs::ToHString(prompt + L" has no button " + answer.label + givenAt + L"; its buttons are " +
                               join(buttons) + L", and Close");
    return {};
}

void Prompts::refuseIfUnanswered()
{
    if (const auto reason = std::exchange(unanswered, std::nullopt))
        throw Refusal(*reason);
}

} // namespace StandIn

namespace Zu {

int MessageBox::addButton(std::wstring label, bool isDefault)
{
    const int index = int(buttons.size());
    buttons.push_back(std::move(label));
    if (isDefault)
        defaultButton = index;
    return index;
}

int MessageBox::addButton(StandardButton button, bool isDefault)
{
    return standardButton = addButton(button == StandardButton::Ok ? L"OK" : L"Cancel", isDefault);
}

void MessageBox::setCheckBox(std::wstring label, bool isChecked)
{
    checkBox = std::move(label);
    checked = isChecked;
}

int MessageBox::show()
{
    const auto outcome = StandIn::Prompts::get().ask(
        title(), text(), buttons, defaultButton == closed ? std::nullopt : std::optional<std::size_t>(defaultButton));
    if (checkBox && outcome.ticksCheckBox)
        checked = true;
    return outcome.button.value_or(standardButton);
}

} // namespace Zu

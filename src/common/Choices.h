#pragma once

#include <Zu/ValueInputs.h>

#include <array>
#include <optional>

namespace Za {

/// An item of a drop-down, with the code that it stands for.
template <class Code>
struct Choice {
    Zu::Info* (*info)();
    Code code;
};

/// The items of a drop-down in the order shown. One table serves building, reading and restoring it.
template <class Code, std::size_t size>
using Choices = std::array<Choice<Code>, size>;

template <class Code, std::size_t size>
std::vector<Zu::Info*> itemsOf(const Choices<Code, size>& choices)
{
    std::vector<Zu::Info*> items;
    for (const auto& choice : choices)
        items.push_back(choice.info());
    return items;
}

/// Nothing for a key that is not in the table.
template <class Code, std::size_t size>
std::optional<Code> codeOf(const Choices<Code, size>& choices, const std::wstring& key)
{
    const auto match = std::ranges::find_if(choices, [&](const auto& choice) { return choice.info()->key() == key; });
    return match == choices.end() ? std::nullopt : std::optional(match->code);
}

/// Null for a code that is not in the table.
template <class Code, std::size_t size>
Zu::Info* itemOf(const Choices<Code, size>& choices, Code code)
{
    const auto match = std::ranges::find(choices, code, &Choice<Code>::code);
    return match == choices.end() ? nullptr : match->info();
}

/// Selects the code's item. A code that is not in the table, as a stored feature of another version may hold, leaves
/// the drop-down as it is.
template <class Code, std::size_t size>
void selectKnownItem(Zu::DropDownValueCommandInput* input, const Choices<Code, size>& choices, Code code)
{
    if (Zu::Info* item = itemOf(choices, code))
        input->selectedItem(item);
}

/// A drop-down that shows its items as a row of icons, and is stored with presets.
template <class Code, std::size_t size>
Zu::DropDownValueCommandInput* makeChoiceInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                                               const Choices<Code, size>& choices, Code initial)
{
    auto* input = Zu::DropDownValueCommandInput::make(inputs, id, info);
    input->items(itemsOf(choices));
    input->selectedItem(itemOf(choices, initial));
    input->storeWithPresets(true);
    Zu::DropDownValueCommandInputUIData::make(input)->presentationStyle(
        Zu::CommandInputUIData::EPresentationStyle::Icons);
    return input;
}

} // namespace Za

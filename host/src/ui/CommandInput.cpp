#include <Zu/CommandInput.h>

#include "base/Run.h"

#include <Zu/Command.h>
#include <Zu/LayoutInputs.h>
#include <Zu/PanelInputs.h>
#include <Zu/SelectionInput.h>

namespace Zu {

CommandInputUIData* CommandInputUIData::make(CommandInputBase* input)
{
    return &input->presentation;
}

CommandInputBase::CommandInputBase(CommandInputSet* set, InputId id, Info* info) : set(set), number(id), givenInfo(info)
{
    Zs::requireUiThread("making an input");
    if (!info)
        Zs::fail("an input was made without an Info");
}

Info& CommandInputBase::ownInfo()
{
    if (!updatedInfo)
        updatedInfo = std::make_unique<Info>(*givenInfo);
    return *updatedInfo;
}

void CommandInputBase::info(Info* newInfo)
{
    updatedInfo.reset();
    if (newInfo != givenInfo.get())
        givenInfo.reset(newInfo);
}

void CommandInputBase::updateInfo(std::wstring name)
{
    ownInfo().name(std::move(name));
}

void CommandInputBase::updateInfo(const Zs::ImageSetResource* icon)
{
    ownInfo().icon(icon);
}

void CommandInputBase::destroy()
{
    for (CommandInputBase* child : children())
        child->destroy();
    if (container)
        std::exchange(container, nullptr)->removeChild(*this);
    set->retire(this);
}

bool CommandInputBase::inPanel() const
{
    return set->command()->isPanel();
}

bool CommandInputBase::isSwitchedOff() const
{
    return container && (container->switchesContentsOff() || container->isSwitchedOff());
}

bool CommandInputBase::inUse() const
{
    return shown && !isLocked() && (!container || (!container->switchesContentsOff() && container->inUse()));
}

bool CommandInputBase::isReachable() const
{
    for (const CommandInputBase* input = this; input->container; input = input->container) {
        if (input->container->coversChild(*input))
            return false;
    }
    return inUse();
}

void CommandInputBase::requireReachable() const
{
    if (!isReachable())
        refuse(!shown ? "is hidden" : isLocked() ? "is disabled" : "is on a tab or in a group that is not open");
    if (readOnly())
        refuse("is read-only");
}

void CommandInputBase::refuse(const std::string& reason) const
{
    throw StandIn::Refusal(Zs::ToHString(key()) + " " + reason);
}

void CommandInputBase::enter(const std::wstring& text)
{
    requireReachable();
    const auto hold = set->command()->holdWhileCalling();
    const bool wasEdited = editedByUI();
    editedByUI(true);
    try {
        onEnter(text);
    } catch (const StandIn::Refusal&) {
        editedByUI(wasEdited);
        throw;
    }
}

void CommandInputBase::hover()
{
    if (!isReachable())
        refuse("is out of sight");
    set->hover(this);
}

void CommandInputBase::click()
{
    if (auto* table = Zs::query<TableCommandInput>(container); table && inPanel() && readOnly() && isReachable())
        return table->clickCell(*this);
    requireReachable();
    const auto hold = set->command()->holdWhileCalling();
    onClick();
}

void CommandInputBase::onEnter(const std::wstring&)
{
    refuse("takes no value");
}

void CommandInputBase::onClick()
{
    refuse("is no button");
}

void CommandInputBase::fireValueChange()
{
    errorMessage({});
    wasValid = wasValid || !holdsValidValue(); // a value that is invalid again needs its reason again
    checkValidity();
    CommandInputValueChangeEvent event(this);
    event.needsPreview(requiresExecution());
    set->fire(event);
}

void CommandInputBase::checkValidity()
{
    const bool valid = holdsValidValue();
    if (std::exchange(wasValid, valid) == valid)
        return;
    if (reportValidityChanges()) {
        CommandInputValidityChangedEvent event(this);
        set->fire(event);
        return;
    }
    // The command hears nothing of it, and the field still shows why, as it does in the application.
    if (const std::wstring reason = fault(); !valid && !reason.empty())
        errorMessage(reason);
}

CommandInputSet* CommandInputSet::make(InteractiveCommandBase* command)
{
    command->inputSet = std::make_unique<CommandInputSet>(command);
    return command->inputSet.get();
}

std::vector<CommandInputBase*> CommandInputSet::inputs() const
{
    std::vector<CommandInputBase*> list(members.size());
    std::ranges::transform(members, list.begin(), &std::unique_ptr<CommandInputBase>::get);
    return list;
}

CommandInputBase* CommandInputSet::getInputMatchingKey(const std::wstring& key) const
{
    auto match = std::ranges::find(members, key, &CommandInputBase::key);
    if (match == members.end())
        match = std::ranges::find_if(members, [&](const auto& input) { return input->info()->name() == key; });
    return match == members.end() ? nullptr : match->get();
}

void CommandInputSet::retire(CommandInputBase* input)
{
    const auto entry = std::ranges::find(members, input, &std::unique_ptr<CommandInputBase>::get);
    if (entry == members.end())
        return;
    if (focused == input)
        focused = nullptr;
    retired.push_back(std::move(*entry));
    members.erase(entry);
}

void CommandInputSet::fire(CommandInputEvent& event)
{
    Zs::requireUiThread("changing an input");
    if (building)
        return;
    const auto hold = owner->holdWhileCalling();
    owner->deliver(event);
    CommandInputEventSource::get()->fire(&CommandInputEventSite::onCommandInputEventSink, &event);
}

void CommandInputSet::hover(CommandInputBase* input)
{
    using Type = CommandInputHoverEvent::Type;
    CommandInputBase* former = std::exchange(hovered, input).get();
    for (auto event : {CommandInputHoverEvent(former, Type::Leave), CommandInputHoverEvent(input, Type::Enter)}) {
        if (event.input() && former != input)
            fire(event);
    }
}

void CommandInputSet::focus(SelectionCommandInput* input)
{
    if (focused == input)
        return;
    if (SelectionCommandInput* former = std::exchange(focused, nullptr)) {
        CommandInputActivateChangeEvent event(former, /*activated=*/false);
        fire(event);
    }
    focused = input;
    if (input) {
        CommandInputActivateChangeEvent event(input, /*activated=*/true);
        fire(event);
    }
}

} // namespace Zu

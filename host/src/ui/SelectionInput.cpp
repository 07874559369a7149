/*
 * Holds the picks of a selection input and keeps the session's selection set in step with them. A
 * user's pick runs through pick, offer and admit, which test reachability, the filters, the
 * quantity and the command's permission before anything held changes. Admitted picks and changes
 * made by code end in tellOfChange, which mirrors them to the selection set and fires the value
 * change; unpick does both steps itself.
 */
#include <Zu/SelectionInput.h>

#include "model/Names.h"

#include <Zu/SelectCmd.h>

namespace Zu {

namespace {

std::string nameOf(const Zs::Selection& selection)
{
    return Zs::ToHString(StandIn::join(StandIn::pathNames(selection)));
}

/// Null while another command is active.
Commands::SelectCmd* activeSelect(const CommandInputBase& input)
{
    const CommandMgr* manager = input.commandInputSet()->command()->assetSession()->commandManager();
    return Zs::query<Commands::SelectCmd>(manager->activeCommand());
}

} // namespace

bool CompositeSelectionFilter::accepts(const Zs::Selection& selection) const
{
    // Without filters everything is accepted; any_of alone would be false for an empty list.
    return filters.empty() || std::ranges::any_of(filters, [&](const auto* each) { return each->accepts(selection); });
}

std::string CompositeSelectionFilter::takes() const
{
    if (filters.empty())
        return "anything";
    std::vector<std::string> kinds;
    for (const Zs::SelectionFilter* filter : filters) {
        if (std::ranges::count(kinds, filter->takes()) == 0)
            kinds.push_back(filter->takes());
    }
    // Filters that take "face", "edge", "face" and "body" give "face, edge or body": the repeat
    // was dropped above, and only the last kind is joined with "or".
    std::string text = kinds.front();
    for (std::size_t i = 1; i < kinds.size(); ++i)
        text += (i + 1 == kinds.size() ? " or " : ", ") + kinds[i];
    return text;
}

SelectionMgrUIData* SelectionMgrUIData::make(SelectionCommandInput* input)
{
    return &input->adornment;
}

SelectionCommandInput* SelectionCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<SelectionCommandInput>(id, info);
}

// A member of a held group counts as held even though the set has no entry of its own for it.
bool SelectionCommandInput::holds(const Zs::Selection& selection) const
{
    if (held.contains(selection))
        return true;
    if (!held.holdsGroups())
        return false;
    const auto isSame = [&](const auto& other) { return other->compare(selection) == 0; };
    return std::ranges::any_of(held.selections(), [&](const auto& each) {
        const auto* group = Zs::query<Zs::GroupSelection>(each);
        return group && std::ranges::any_of(group->members(), isSame);
    });
}

void SelectionCommandInput::addSelections(const Zs::Selections& selections)
{
    bool added = false;
    // add stands before the || so that it runs for every selection. The other way round, the first
    // success would short-circuit all later adds.
    for (const auto& selection : selections)
        added = held.add(selection) || added;
    tellOfChange(added, {});
}

void SelectionCommandInput::removeSelections(const Zs::Selections& selections)
{
    Zs::Selections removed;
    for (const auto& selection : selections) {
        if (held.remove(*selection))
            removed.push_back(selection);
    }
    tellOfChange(!removed.empty(), removed);
}

void SelectionCommandInput::clearSelections()
{
    // Works from a snapshot because removeSelections changes held while it walks the list it was
    // given.
    removeSelections(held.snapshot());
}

void SelectionCommandInput::dropInvalidSelections()
{
    if (held.allValid())
        return;
    // Gathered before removeInvalid drops them, since tellOfChange must know which ones to take
    // out of the selection set.
    Zs::Selections invalid;
    std::ranges::copy_if(held.selections(), std::back_inserter(invalid),
                         [](const auto& selection) { return !selection->isValid(); });
    tellOfChange(held.removeInvalid(), invalid);
}

void SelectionCommandInput::tellOfChange(bool changed, const Zs::Selections& removed)
{
    // With the ignore flag set, held has already changed by now, but the change is neither
    // mirrored nor announced.
    if (!changed || ignoreSelectionAddRemove())
        return;
    if (mirrorsSelectionSet()) {
        for (const auto& selection : removed) {
            // A removed selection can still be held through a group. If face A makes way for a
            // group that contains A, then A stays selected.
            if (!holds(*selection))
                SelectionMgr::activeSessionSelectionSet()->remove(*selection);
        }
        addInputSelectionsToDefaultSessionSelSet();
    }
    fireValueChange();
}

Zs::Cleanup SelectionCommandInput::ignoringAddRemove()
{
    // The former value is captured before the flag is set, so a guard nested in another restores
    // true and leaves the outer one in force.
    Zs::Cleanup restore([this, former = ignoreSelectionAddRemove()] { ignoreSelectionAddRemove(former); });
    ignoreSelectionAddRemove(true);
    return restore;
}

bool SelectionCommandInput::mirrorsSelectionSet() const
{
    // Mirroring needs all three: a panel, changes not being ignored, and the select command
    // active.
    return inPanel() && !ignoreSelectionAddRemove() && activeSelect(*this);
}

void SelectionCommandInput::addInputSelectionsToDefaultSessionSelSet()
{
    for (const auto& selection : held.snapshot())
        SelectionMgr::activeSessionSelectionSet()->add(selection);
}

void SelectionCommandInput::setInactive()
{
    if (active())
        commandInputSet()->focus(nullptr);
}

void SelectionCommandInput::enable()
{
    enabled(true);
    // In a panel, enabling one selection input disables and locks the others, so that picks have
    // one place to go.
    for (SelectionCommandInput* other : commandInputSet()->inputsOfKind<SelectionCommandInput>()) {
        if (inPanel() && other != this)
            other->disable();
    }
    commandInputSet()->focus(this);
}

void SelectionCommandInput::disable()
{
    enabled(false);
    // Sets disable apart from a plain enabled(false), which leaves this flag alone; enabled(true)
    // clears it.
    locked = true;
}

void SelectionCommandInput::enabled(bool isEnabled)
{
    CommandInputBase::enabled(isEnabled);
    if (isEnabled)
        locked = false;
    else
        setInactive();
}

bool SelectionCommandInput::holdsValidValue() const
{
    return held.size() >= requiredMinimumQuantity() && held.size() <= requiredMaximumQuantity() && held.allValid();
}

bool SelectionCommandInput::isReachable() const
{
    return CommandInputBase::isReachable() || (active() && inUse());
}

void SelectionCommandInput::requirePickedBySelect(const Zs::Selection& selection) const
{
    if (!activeSelect(*this))
        refuse("takes no picks while another command runs");
    if (!enabled())
        refuse("is disabled");
    // This is the select command's own filter. The filter of this input is tested later, in offer.
    if (!activeSelect(*this)->selectionCommandInput()->requiredFilter()->accepts(selection))
        refuse("refuses " + nameOf(selection) + ": it takes " +
               activeSelect(*this)->selectionCommandInput()->requiredFilter()->takes());
}

void SelectionCommandInput::pick(const Zs::StrongRef<Zs::Selection>& selection)
{
    requireReachable();
    if (inPanel())
        requirePickedBySelect(*selection);
    const auto hold = commandInputSet()->command()->holdWhileCalling();
    setActive();
    if (const std::string reason = offer(selection); !reason.empty())
        refuse("refuses " + nameOf(*selection) + ": " + reason);
}

std::string SelectionCommandInput::offer(const Zs::StrongRef<Zs::Selection>& selection)
{
    // An empty string means success. Offering what is already held therefore succeeds without a
    // change or an event.
    if (holds(*selection))
        return {};
    if (!filter.accepts(*selection))
        return "it takes " + filter.takes();
    return admit(selection);
}

std::string SelectionCommandInput::admit(const Zs::StrongRef<Zs::Selection>& selection)
{
    // In a panel a full input replaces its picks instead of refusing. With a maximum of 1 and A
    // held, picking B makes removed {A} and held {B}; outside a panel B is refused.
    const bool full = held.size() >= requiredMaximumQuantity();
    if (full && !inPanel())
        return "the input is full";
    // Asked before held is cleared, so a pick the command forbids leaves the former picks in
    // place.
    if (!commandPermits<SelectionInputQuerySelectPermittedEvent>(*selection))
        return "the command does not permit it";
    editedByUI(true);
    const Zs::Selections removed = full ? held.snapshot() : Zs::Selections();
    if (full)
        held.clear();
    const bool added = held.add(selection);
    tellOfChange(added || !removed.empty(), removed);
    return {};
}

void SelectionCommandInput::unpick(const Zs::StrongRef<Zs::Selection>& selection)
{
    requireReachable();
    const auto hold = commandInputSet()->command()->holdWhileCalling();
    if (!holds(*selection))
        refuse("does not hold " + nameOf(*selection));
    if (!allowRemoveSel() || !commandPermits<SelectionInputQueryUnSelectPermittedEvent>(*selection))
        refuse("keeps " + nameOf(*selection) + ": the command does not permit removing it");
    editedByUI(true);
    takeOut(*selection);
    if (mirrorsSelectionSet())
        SelectionMgr::activeSessionSelectionSet()->remove(*selection);
    fireValueChange();
}

Reading SelectionCommandInput::read() const
{
    std::vector<std::wstring> names;
    for (const auto& selection : held.selections())
        std::ranges::move(StandIn::pathNames(*selection), std::back_inserter(names));
    return {names, StandIn::join(names)};
}

} // namespace Zu

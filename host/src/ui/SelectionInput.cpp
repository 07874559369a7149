#include <Zu/SelectionInput.h>

#include "model/Names.h"

#include <Zu/Command.h>

namespace Zu {

namespace {

std::string nameOf(const Zs::Selection& selection)
{
    return Zs::ToHString(StandIn::join(StandIn::pathNames(selection)));
}

} // namespace

bool CompositeSelectionFilter::accepts(const Zs::Selection& selection) const
{
    return filters.empty() || std::ranges::any_of(filters, [&](const auto* each) { return each->accepts(selection); });
}

SelectionMgrUIData* SelectionMgrUIData::make(SelectionCommandInput* input)
{
    return &input->adornment;
}

SelectionCommandInput* SelectionCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<SelectionCommandInput>(id, info);
}

bool SelectionCommandInput::holds(const Zs::Selection& selection) const
{
    const auto isSame = [&](const auto& other) { return other->compare(selection) == 0; };
    return std::ranges::any_of(held.selections(), [&](const auto& each) {
        const auto* group = Zs::query<Zs::GroupSelection>(each);
        return isSame(each) || (group && std::ranges::any_of(group->members(), isSame));
    });
}

void SelectionCommandInput::addSelections(const Zs::Selections& selections)
{
    bool changed = false;
    for (const auto& selection : selections)
        changed = held.add(selection) || changed;
    if (changed)
        fireValueChange();
}

void SelectionCommandInput::clearSelections()
{
    if (held.clear())
        fireValueChange();
}

void SelectionCommandInput::dropInvalidSelections()
{
    if (held.removeInvalid())
        fireValueChange();
}

void SelectionCommandInput::setInactive()
{
    if (active())
        commandInputSet()->focus(nullptr);
}

void SelectionCommandInput::enable()
{
    enabled(true);
    commandInputSet()->focus(this);
}

void SelectionCommandInput::disable()
{
    enabled(false);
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
    return held.size() >= requiredMinimumQuantity() && held.size() <= requiredMaximumQuantity() &&
           std::ranges::all_of(held.selections(), [](const auto& selection) { return selection->isValid(); });
}

bool SelectionCommandInput::isReachable() const
{
    return CommandInputBase::isReachable() || (active() && inUse());
}

void SelectionCommandInput::pick(const Zs::StrongRef<Zs::Selection>& selection)
{
    requireReachable();
    const auto hold = commandInputSet()->command()->holdWhileCalling();
    setActive();
    if (const std::string reason = offer(selection); !reason.empty())
        refuse("refuses " + nameOf(*selection) + ": " + reason);
}

std::string SelectionCommandInput::offer(const Zs::StrongRef<Zs::Selection>& selection)
{
    if (holds(*selection))
        return {};
    if (!filter.accepts(*selection))
        return "it is not of the right kind";
    return admit(selection);
}

std::string SelectionCommandInput::admit(const Zs::StrongRef<Zs::Selection>& selection)
{
    if (held.size() >= requiredMaximumQuantity())
        return "the input is full";
    if (!commandPermits<SelectionInputQuerySelectPermittedEvent>(*selection))
        return "the command does not permit it";
    editedByUI(true);
    addSelections({selection});
    return {};
}

void SelectionCommandInput::unpick(const Zs::StrongRef<Zs::Selection>& selection)
{
    requireReachable();
    const auto hold = commandInputSet()->command()->holdWhileCalling();
    if (!holds(*selection))
        refuse("does not hold " + nameOf(*selection));
    if (!commandPermits<SelectionInputQueryUnSelectPermittedEvent>(*selection))
        refuse("keeps " + nameOf(*selection) + ": the command does not permit removing it");
    editedByUI(true);
    takeOut(*selection);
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

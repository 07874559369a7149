#pragma once

#include <Zs/Selection.h>
#include <Zu/CommandInput.h>

namespace Zu {

/// Accepts what any of its filters accepts; without one, everything.
class CompositeSelectionFilter : public Zs::SelectionFilter {
public:
    void add(const Zs::SelectionFilter* filter) { filters.push_back(filter); }
    void clear() { filters.clear(); }
    void replace(std::vector<const Zs::SelectionFilter*> newFilters) { filters = std::move(newFilters); }
    bool accepts(const Zs::Selection& selection) const override;
    /// "a face or an edge"; "anything" without a filter.
    std::string takes() const override;

private:
    std::vector<const Zs::SelectionFilter*> filters;
};

class CommandInputActivateChangeEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::CommandInputActivateChangeEvent, CommandInputEvent)

    CommandInputActivateChangeEvent(CommandInputBase* input, bool activated)
        : CommandInputEvent(input), gained(activated)
    {}

    bool activated() const { return gained; }

private:
    bool gained;
};

/// Asks the command about a pick or an unpick of the user's.
class SelectionInputQueryEvent : public CommandInputEvent {
public:
    SelectionInputQueryEvent(CommandInputBase* input, Zs::Selection& selection)
        : CommandInputEvent(input), candidate(selection)
    {}

    Zs::Selection* selection() const { return &candidate; }

    Zs::Property<bool> permitted{true};

private:
    Zs::Selection& candidate;
};

class SelectionInputQuerySelectPermittedEvent : public SelectionInputQueryEvent {
    ZS_INTERFACE(Zu::SelectionInputQuerySelectPermittedEvent, CommandInputEvent)
    using SelectionInputQueryEvent::SelectionInputQueryEvent;
};

class SelectionInputQueryUnSelectPermittedEvent : public SelectionInputQueryEvent {
    ZS_INTERFACE(Zu::SelectionInputQueryUnSelectPermittedEvent, CommandInputEvent)
    using SelectionInputQueryEvent::SelectionInputQueryEvent;
};

struct SelectionMgrUIData {
    static SelectionMgrUIData* make(SelectionCommandInput* input);

    /// What the input holds is highlighted in the view.
    Zs::Property<bool> changeSelectionAdornment{true};
};

/// Holds what the user picks in the view. The user's picks pass its filter, its limits and the command's query; what
/// code adds passes none of them.
class SelectionCommandInput : public CommandInputBase {
    ZS_INTERFACE(Zu::SelectionCommandInput, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    static SelectionCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    const Zs::SelectionSet& selectionSet() const { return held; }
    bool hasAnySelections() const { return !held.empty(); }
    /// Directly, or as a member of a group.
    bool holds(const Zs::Selection& selection) const;
    void addSelections(const Zs::Selections& selections);
    void clearSelections();
    void dropInvalidSelections();
    void removeSelections(const Zs::Selections& selections);

    /// While the result is kept, what the input holds changes without events and without mirroring.
    Zs::Cleanup ignoringAddRemove();
    /// In a panel, and while Select is active, the input and the session's selection set follow each other.
    bool mirrorsSelectionSet() const;
    void addInputSelectionsToDefaultSessionSelSet();

    /// The input has the focus.
    bool active() const { return commandInputSet()->focus() == this; }
    void setActive() { enable(); }
    void setInactive();
    /// Unlocks the input and gives it the focus. In a panel, the others are disabled first.
    void enable() override;
    /// Locks the input. In a panel the user may still unpick, or click it to enable it.
    void disable() override;
    using CommandInputBase::enabled;
    /// False only takes the focus away: the user may still pick and unpick.
    void enabled(bool isEnabled) override;

    CompositeSelectionFilter* requiredFilter() { return &filter; }
    void explicitlyPreventWindowsSelection() { windowSelection(false); }

    Zs::Property<std::size_t> requiredMinimumQuantity;
    Zs::Property<std::size_t> requiredMaximumQuantity{std::numeric_limits<std::size_t>::max()};
    /// The command is asked about each pick and unpick.
    Zs::Property<bool> needCommandLevelFiltering;
    /// What the user had selected before the command is offered to the input.
    Zs::Property<bool> allowInitializationFromDefaultSessionSelSet{true};
    Zs::Property<bool> windowSelection{true};
    Zs::Property<bool> ignoreSelectionAddRemove;
    /// The user may unpick.
    Zs::Property<bool> allowRemoveSel{true};
    /// Of Select's input: a pick takes the place of what was selected.
    Zs::Property<bool> replacesCurrentSelection{true};

    // The user's side.
    bool isReachable() const override;
    void pick(const Zs::StrongRef<Zs::Selection>& selection);
    void unpick(const Zs::StrongRef<Zs::Selection>& selection);
    /// A pick that may be turned down; the answer is the reason, or empty.
    virtual std::string offer(const Zs::StrongRef<Zs::Selection>& selection);
    Reading read() const override;

protected:
    bool holdsValidValue() const override;
    bool isLocked() const override { return locked && !inPanel(); }
    void onClick() override { setActive(); }
    /// The rest of `offer`, for what has passed the filter.
    std::string admit(const Zs::StrongRef<Zs::Selection>& selection);
    /// Takes out what the user has unpicked.
    virtual void takeOut(const Zs::Selection& selection) { held.remove(selection); }

    template <class Query>
    bool commandPermits(Zs::Selection& selection)
    {
        Query query(this, selection);
        if (needCommandLevelFiltering())
            commandInputSet()->fire(query);
        return query.permitted();
    }

    Zs::SelectionSet held;

private:
    friend struct SelectionMgrUIData;

    /// Mirrors a change that took out `removed`, and fires; nothing without a change.
    void tellOfChange(bool changed, const Zs::Selections& removed);
    /// Refuses a pick that Select would not hand to the panel.
    void requirePickedBySelect(const Zs::Selection& selection) const;

    CompositeSelectionFilter filter;
    SelectionMgrUIData adornment;
    bool locked = false;
};

} // namespace Zu

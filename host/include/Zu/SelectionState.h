#pragma once

#include <Zs/Selection.h>

namespace Zu {

/// What steers picking in the view.
class SelectionState : public Zs::Object {
    ZS_INTERFACE(Zu::SelectionState, Zs::Object)

    virtual bool accepts(const Zs::Selection& selection) const = 0;
};

/// The state while a command runs, as one always does.
class CommandSelectionState : public SelectionState {
    ZS_INTERFACE(Zu::CommandSelectionState, SelectionState)

    /// The topmost filter alone decides what can be picked.
    void pushOverlayedPriorityFilter(std::shared_ptr<const Zs::SelectionFilter> filter)
    {
        filters.push_back(std::move(filter));
    }
    /// Harmless without one.
    void popOverlayedPriorityFilter()
    {
        if (!filters.empty())
            filters.pop_back();
    }

    bool accepts(const Zs::Selection& selection) const override
    {
        return filters.empty() || filters.back()->accepts(selection);
    }

private:
    std::vector<std::shared_ptr<const Zs::SelectionFilter>> filters;
};

} // namespace Zu

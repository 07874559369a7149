#pragma once

#include "base/Run.h"

#include <Zu/Panel.h>

namespace StandIn {

/// What the user sees of the open dialog and of the panel. A key is an Info key; "KEY@2" is the cell of that key in a
/// table's second row. Everything refuses an unknown key, or the lack of a dialog.
class Dialog {
public:
    bool isOpen() const;
    Zu::InteractiveCommand& command() const;
    bool hasPanel() const;
    Zu::DesignAdvicePanel& panel() const;
    /// Those of the open dialog, then those of the panel, in the order made.
    std::vector<Zu::CommandInputBase*> inputs() const;

    /// Where a key repeats, the input that the user can reach.
    Zu::CommandInputBase& find(const std::string& key) const;

    /// What `find` needs to find it.
    std::string keyOf(const Zu::CommandInputBase& input) const;

    template <class Input>
    Input& input(const std::string& key) const
    {
        if (auto* found = Zs::query<Input>(&find(key)))
            return *found;
        throw Refusal(key + " is no " + Input::interfaceId().name());
    }

    /// In internal units.
    double value(const std::string& key) const;
    /// A check box's or a group's.
    bool ticked(const std::string& key) const;
    /// The key of the chosen item or tab.
    std::string choice(const std::string& key) const;
    /// The paths that a selection input holds, or the ticked items of a menu.
    std::vector<std::string> selected(const std::string& key) const;
    std::vector<std::string> items(const std::string& key) const;
    /// What stands in the field.
    std::string text(const std::string& key) const;
    bool visible(const std::string& key) const { return find(key).visible(); }
    bool enabled(const std::string& key) const { return find(key).enabled(); }
    bool valid(const std::string& key) const { return find(key).valid(); }

    bool canCommit() const { return command().canCommit(); }
    /// The ids of the errors and warnings that the dialog shows.
    std::vector<std::string> problems() const;
};

} // namespace StandIn

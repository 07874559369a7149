#pragma once

#include <Zs/Property.h>
#include <Zs/Resources.h>
#include <Zs/Status.h>

#include <map>
#include <vector>

namespace Zu {

struct ToolbarItem {
    std::string id;
    /// The user has pinned its fly-out open.
    Zs::Property<bool> pinned = {};
    /// Its fly-out is open.
    Zs::Property<bool> expanded = {};
};

/// A command's heads-up display: a toolbar, and named places for the controls of inputs that have a manipulator.
class HUD {
public:
    std::size_t size() const { return items.size(); }
    ToolbarItem* itemAt(std::size_t index) { return index < items.size() ? &items[index] : nullptr; }
    /// Puts the control of the input of that key in its place, or takes it away. An unknown place shows nothing.
    void showDynamicControl(const std::string& id, const std::wstring& key, bool shown);
    void clearDynamicControls(const std::string& id);

    std::vector<ToolbarItem> items;
    /// By dynamic-controls id, the keys of the inputs shown there.
    std::map<std::string, std::vector<std::wstring>> dynamicControls;
};

class HUDManager {
public:
    static HUDManager* get();

    HUD* hudById(const std::string& id);

private:
    friend class HUDPersister;
    std::map<std::string, HUD> huds;
};

class HUDPersister {
public:
    /// Adds the file's HUDs to the manager; none when the file is faulty.
    bool loadHUDs(const Zs::Path& file, Zs::Status& status);
};

/// Loads a module's further descriptions of its commands.
class ExtendedInfoLoader {
public:
    ExtendedInfoLoader(Zs::Path directory, std::string stringTable)
        : directory(std::move(directory)), stringTable(std::move(stringTable))
    {}

    bool load() const;

private:
    Zs::Path directory;
    std::string stringTable;
};

} // namespace Zu

#pragma once

#include <Zs/Property.h>
#include <Zu/Events.h>

#include <optional>

/// What a command needs of the application while a thread of its own works.
namespace Zs::OS {

/// Also makes the calling thread known to the host, until it ends.
void platformThreadSetName(const std::string& name);

} // namespace Zs::OS

namespace Zu {

class ProgressBar {
public:
    static ProgressBar* get();

    bool isEnabled() const { return shown.has_value(); }
    /// A worker thread is about to start.
    void enable();
    void disable() { shown.reset(); }
    void showBusy(bool isBusy) { busy = isBusy; }
    void setFormat(std::wstring text) { format = std::move(text); }

    /// Runs to and fro instead of filling up.
    bool busy = true;
    std::wstring format;

private:
    std::optional<Zs::Tally> shown;
};

/// Which command a key starts. At first Escape starts Cancel.
class HotKeyMgr {
public:
    static HotKeyMgr* get();

    HotKeyMgr();

    void registerHotKey(const std::wstring& commandId, Key key);
    void unregisterHotKey(const std::wstring& commandId, Key key);
    bool escapeCancels() const;

private:
    std::map<Key, std::wstring> commandIds;
    std::map<Key, Zs::Tally> withheld;
};

} // namespace Zu

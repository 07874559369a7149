#include <Zu/BackgroundWork.h>

#include "base/Run.h"
#include "ui/Workers.h"

#include <Zu/SelectCmd.h>

#include <condition_variable>
#include <pthread.h>

namespace {

class Workers {
public:
    static Workers& get() { return StandIn::runState<Workers>(); }

    void announce()
    {
        const std::scoped_lock lock(mutex);
        announced = true;
    }

    /// Counts the calling thread until the result is dropped.
    Zs::Cleanup enter()
    {
        const std::scoped_lock lock(mutex);
        announced = false;
        ++running;
        return Zs::Cleanup([this] {
            const std::scoped_lock leaving(mutex);
            --running;
            ended.notify_all();
        });
    }

    bool wait(bool forAnnounced)
    {
        std::unique_lock lock(mutex);
        return ended.wait_for(lock, std::chrono::minutes(2),
                              [&] { return running == 0 && !(forAnnounced && announced); });
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    bool announced = false;
};

} // namespace

void Zs::OS::platformThreadSetName(const std::string& name)
{
    constexpr std::size_t longestName = 15;
    pthread_setname_np(pthread_self(), name.substr(0, longestName).c_str());
    thread_local const Cleanup known = Workers::get().enter();
}

void StandIn::waitForWorkers()
{
    if (!Workers::get().wait(/*forAnnounced=*/Zu::ProgressBar::get()->isEnabled()))
        throw Refusal("a worker thread does not end");
}

namespace Zu {

ProgressBar* ProgressBar::get()
{
    return &StandIn::runState<ProgressBar>();
}

void ProgressBar::enable()
{
    Zs::requireUiThread("ProgressBar::enable");
    shown.emplace("progress bar");
    Workers::get().announce();
}

HotKeyMgr* HotKeyMgr::get()
{
    return &StandIn::runState<HotKeyMgr>();
}

HotKeyMgr::HotKeyMgr() : commandIds{{Key::Escape, Commands::CancelCmdDef::info()->key()}} {}

void HotKeyMgr::registerHotKey(const std::wstring& commandId, Key key)
{
    commandIds[key] = commandId;
    withheld.erase(key);
}

void HotKeyMgr::unregisterHotKey(const std::wstring& commandId, Key key)
{
    if (std::erase_if(commandIds, [&](const auto& entry) { return entry.first == key && entry.second == commandId; }))
        withheld.emplace(key, "withheld hot key");
}

bool HotKeyMgr::escapeCancels() const
{
    return commandIds.contains(Key::Escape) && commandIds.at(Key::Escape) == Commands::CancelCmdDef::info()->key();
}

} // namespace Zu

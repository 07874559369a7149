/*
 * Queues tasks from any thread for the UI thread to run, collects log lines, and hands out the
 * host's singletons, which last for one run. The mutex guards only the queue itself: tasks and
 * predicates are called without it, so they may use the queue in turn.
 */
#include <Zs/Application.h>

#include "base/Run.h"

namespace Zs {

void Tasks::add(std::unique_ptr<Task> task)
{
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(task));
}

void Tasks::remove(const Task* task)
{
    // The task that take() returns is destroyed here, after the lock is released, so its
    // destructor may use the queue.
    take(task);
}

void Tasks::removeIf(const std::function<bool(const Task&)>& unwanted)
{
    for (const auto& task : queued()) {
        if (task && unwanted(*task.get()))
            remove(task.get());
    }
}

std::vector<PassiveRef<Task>> Tasks::queued() const
{
    const std::scoped_lock lock(mutex);
    std::vector<PassiveRef<Task>> tasks;
    for (const auto& task : queue)
        tasks.emplace_back(task.get());
    return tasks;
}

std::unique_ptr<Task> Tasks::take(const Task* task)
{
    const std::scoped_lock lock(mutex);
    const auto entry = std::ranges::find(queue, task, &std::unique_ptr<Task>::get);
    if (entry == queue.end())
        return nullptr;
    auto taken = std::move(*entry);
    queue.erase(entry);
    return taken;
}

bool Tasks::executeAll()
{
    requireUiThread("Tasks::executeAll");
    // Works on a snapshot: a task added by a running one waits for the next call, and one removed
    // meanwhile is no longer found by take() and is skipped. The result is true if anything was
    // queued at the start.
    const auto due = queued();
    for (const auto& entry : due) {
        if (const auto task = take(entry.get()))
            task->onExecute();
    }
    return !due.empty();
}

bool Tasks::empty() const
{
    const std::scoped_lock lock(mutex);
    return queue.empty();
}

void AppLog::log(Level level, std::string text)
{
    const std::scoped_lock lock(mutex);
    written.push_back({level, std::move(text)});
}

std::vector<AppLog::Line> AppLog::lines() const
{
    const std::scoped_lock lock(mutex);
    return written;
}

Application* Application::get()
{
    return &StandIn::runState<Application>();
}

GeneralOptionGroup* GeneralOptionGroup::get()
{
    return &StandIn::runState<GeneralOptionGroup>();
}

AppLogMgr* AppLogMgr::get()
{
    return &StandIn::runState<AppLogMgr>();
}

Test::TestMgr* Test::TestMgr::get()
{
    return &StandIn::runState<TestMgr>();
}

} // namespace Zs

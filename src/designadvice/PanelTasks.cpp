/*
 * Queues work for the panel on the host's task list and keeps its own list of what is pending, so
 * that a command can withdraw its tasks. A task leaves that list when it runs or is destroyed,
 * whichever comes first.
 */
#include "PanelTasks.h"

#include "DesignAdviceCmd.h"

namespace Za {

namespace {

std::mutex pendingMutex;
std::vector<const PanelTask*> pending;

const Zs::InterfaceRegister registrations[] = {
    {"Za::DelayedDisplayResultsTask", DelayedDisplayResultsTask::queryInterfaceOrGetInterfaces},
    {"Za::DelayedUpdateSelectionFiltersTask", DelayedUpdateSelectionFiltersTask::queryInterfaceOrGetInterfaces},
    {"Za::DelayedUpdateSelectionInputsTask", DelayedUpdateSelectionInputsTask::queryInterfaceOrGetInterfaces},
    {"Za::DelayedUpdateStatusDropdownTask", DelayedUpdateStatusDropdownTask::queryInterfaceOrGetInterfaces},
};

} // namespace

void PanelTask::post(std::unique_ptr<PanelTask> task)
{
    {
        // Recorded before the host gets the task, which it may run and destroy at once; recording
        // it afterwards could leave a dangling pointer.
        const std::scoped_lock lock(pendingMutex);
        pending.push_back(task.get());
    }
    Zs::Application::get()->tasks().add(std::move(task));
}

void PanelTask::withdrawAll(const DesignAdviceCmd& command)
{
    // Removing a task destroys it, which takes the lock.
    std::unique_lock lock(pendingMutex);
    // A copy, because each removal erases its task from pending during the loop.
    const std::vector<const PanelTask*> tasks = pending;
    lock.unlock();
    for (const PanelTask* task : tasks) {
        if (&task->command == &command)
            Zs::Application::get()->tasks().remove(task);
    }
}

bool PanelTask::onExecute()
{
    leavePendingList();
    run();
    return true;
}

void PanelTask::leavePendingList() const
{
    const std::scoped_lock lock(pendingMutex);
    // Does nothing the second time, when the destructor follows a run.
    std::erase(pending, this);
}

void DelayedDisplayResultsTask::run()
{
    command.showOutcome(number, error);
}

void DelayedUpdateSelectionFiltersTask::run()
{
    command.updateSelectionFilters();
}

void DelayedUpdateSelectionInputsTask::run()
{
    command.restoreFromDesignAdvice();
}

void DelayedUpdateStatusDropdownTask::run()
{
    command.updateStatusDropdown(statusInput.get());
}

} // namespace Za

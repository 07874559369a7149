/*
 * Passes analysis outcomes and gate states between a test's thread and the worker under one mutex.
 * `hold` closes a gate, `pass` makes the worker wait there and wakes `waitUntilHeld`, and `open`
 * releases it.
 */
#include "analysis/AnalysisControl.h"

#include "base/Run.h"

namespace StandIn {

AnalysisControl& AnalysisControl::get()
{
    return runState<AnalysisControl>();
}

void AnalysisControl::supply(std::optional<Outcome> newOutcome)
{
    const std::scoped_lock lock(mutex);
    outcome = std::move(newOutcome);
}

std::optional<AnalysisControl::Outcome> AnalysisControl::supplied() const
{
    const std::scoped_lock lock(mutex);
    return outcome;
}

void AnalysisControl::hold(Gate gate)
{
    const std::scoped_lock lock(mutex);
    closed.insert(gate);
}

void AnalysisControl::waitUntilHeld(Gate gate)
{
    constexpr std::chrono::seconds patience(60);
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, patience, [&] { return reached.contains(gate); }))
        Zs::fail("no analysis came to the gate");
}

void AnalysisControl::open()
{
    const std::scoped_lock lock(mutex);
    closed.clear();
    // Emptying this set is what ends the wait in `pass`.
    reached.clear();
    changed.notify_all();
}

int AnalysisControl::runCount() const
{
    const std::scoped_lock lock(mutex);
    return runs;
}

void AnalysisControl::pass(Gate gate, const std::atomic<bool>& cancelled)
{
    std::unique_lock lock(mutex);
    if (gate == Gate::Started)
        ++runs;
    // Tested under the lock: a cancellation sets the flag before it calls `open`, so the worker
    // either sees it here or is already waiting when `open` clears `reached`.
    if (cancelled || !closed.contains(gate))
        return;
    reached.insert(gate);
    changed.notify_all();
    // Not for `closed`: the test may have closed the gate again, for the next run, before this thread wakes.
    changed.wait(lock, [&] { return !reached.contains(gate); });
}

} // namespace StandIn

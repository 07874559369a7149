#pragma once

#include <Za/DesignAdvice.h>
#include <Zu/Events.h>

#include <future>
#include <thread>

namespace Za {

/// Runs the analysis on a worker thread, one run at a time. While a run is under way the progress bar shows and Escape
/// goes to the listener instead of the host's Cancel. For the UI thread, which must leave the request alone from
/// `start` until `finish` or `stop`.
class AnalysisRun {
public:
    using Number = unsigned;
    /// Called on the worker thread, unless the run was cancelled or ended with an exception.
    using Report = std::function<void(Number, DesignAdviceErrorType)>;

    explicit AnalysisRun(Zu::KeyEventSite& escapeListener) : escapeListener(escapeListener) {}
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;
    ~AnalysisRun() { stop(); }

    /// Started, and neither cancelled nor finished.
    bool analysing() const { return request != nullptr; }
    /// That run's report is still wanted.
    bool isCurrent(Number run) const { return run == number; }

    /// Stops the former run first. False, with nothing left of the attempt, when there is no thread to be had.
    bool start(DesignAdviceRequest& filledRequest, Report report);
    /// Waits for the worker.
    void join();
    /// For when the report has arrived.
    void finish();

    /// Does not wait. A report that is already on its way is complete, and stays wanted.
    void cancel();
    /// Cancels, and wants no report.
    void discard();
    /// Discards, and waits for the worker.
    void stop();

private:
    void becomeIdle();

    Zu::KeyEventSite& escapeListener;
    DesignAdviceRequest* request = nullptr;
    Number number = 0;
    std::promise<void> cancelPromise;
    std::thread worker;
    std::vector<Zs::Cleanup> whileAnalysing;
};

} // namespace Za

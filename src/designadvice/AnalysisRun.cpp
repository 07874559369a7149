/*
 * Runs a request's rules on one worker thread and keeps track of whether the outcome is still
 * wanted. On the UI side, a set request means that a run is under way, and number tells which
 * run's report counts: cancel clears the first, and discard also moves the second on. A cancelled
 * worker may still be running, so finish and stop join it before the thread object is used again.
 */
#include "AnalysisRun.h"

#include "Texts.h"

#include <Zs/Application.h>
#include <Zu/BackgroundWork.h>
#include <Zu/SelectCmd.h>

#include <boost/format.hpp>

namespace Za {

namespace {

using Level = Zs::AppLog::Level;

constexpr const char* threadName = "DesignAdviceCmd::executeRules";

void log(Level level, const char* format)
{
    Zs::AppLogMgr::get()->appLog().log(level, (boost::format(format) % threadName).str());
}

void runAnalysisWorker(DesignAdviceRequest& request, const std::future<void>& cancelled, AnalysisRun::Number run,
                       const AnalysisRun::Report& report)
{
    Zs::OS::platformThreadSetName(threadName);
    try {
        log(Level::Info, "Thread %1% has been started");
        auto error = DesignAdviceErrorType::NoError;
        request.executeRules(error);
        // The wait is short enough to serve as a poll: the future becomes ready only through
        // cancel, and then nothing is reported.
        if (cancelled.wait_for(std::chrono::microseconds(1)) != std::future_status::ready)
            report(run, error);
        log(Level::Info, "Thread %1% has been ended");
    } catch (...) {
        // An exception that left the thread's function would terminate the program.
        log(Level::Error, "Thread %1% ended with exception");
    }
}

Zs::Cleanup takeEscapeFromCancel()
{
    const std::wstring& cancel = Zu::Commands::CancelCmdDef::info()->key();
    Zu::HotKeyMgr::get()->unregisterHotKey(cancel, Zu::Key::Escape);
    return Zs::Cleanup([&cancel] { Zu::HotKeyMgr::get()->registerHotKey(cancel, Zu::Key::Escape); });
}

Zs::Cleanup showProgress()
{
    Zu::ProgressBar* bar = Zu::ProgressBar::get();
    if (!bar->isEnabled())
        bar->enable();
    bar->showBusy(false);
    bar->setFormat(localized({"DAAnalyzingBody", "Analyzing Solid Body..."}));
    return Zs::Cleanup([bar] { bar->disable(); });
}

} // namespace

bool AnalysisRun::start(DesignAdviceRequest& filledRequest, Report report)
{
    // The former worker must be joined first, since assigning to a joinable std::thread terminates
    // the program. This also moves number on, so the new run does not share one with the last.
    stop();
    request = &filledRequest;
    request->clearResults();
    // A promise can be set only once, so each run needs a new one.
    cancelPromise = {};
    whileAnalysing.push_back(takeEscapeFromCancel());
    whileAnalysing.push_back(Zu::KeyEventSource::get()->subscription(&escapeListener));
    whileAnalysing.push_back(showProgress());
    try {
        // The number is copied into the thread, so a later discard does not change what this
        // worker reports.
        worker =
            std::thread(runAnalysisWorker, std::ref(*request), cancelPromise.get_future(), number, std::move(report));
    } catch (const std::system_error&) {
        becomeIdle();
    }
    return analysing();
}

void AnalysisRun::join()
{
    if (worker.joinable())
        worker.join();
}

void AnalysisRun::finish()
{
    join();
    becomeIdle();
}

void AnalysisRun::cancel()
{
    if (!analysing())
        return;
    // In this order, or the worker could stop half-way and report that as a whole run.
    cancelPromise.set_value();
    request->executionCancelled();
    becomeIdle();
}

void AnalysisRun::discard()
{
    cancel();
    ++number;
}

void AnalysisRun::stop()
{
    discard();
    // Also joins a worker that was cancelled earlier, for which cancel returns at once.
    finish();
}

void AnalysisRun::becomeIdle()
{
    request = nullptr;
    whileAnalysing.clear();
}

} // namespace Za

#include "base/Run.h"

#include <Zs/Strict.h>
#include <Zs/Strings.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

std::atomic<std::thread::id> uiThread;
std::vector<std::function<void()>> endActions;

std::mutex censusMutex;

Zs::Tally::Census& liveThings()
{
    static Zs::Tally::Census census;
    return census;
}

} // namespace

namespace StandIn {

namespace {

std::string withVisibleNul(std::string text)
{
    for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at))
        text.replace(at, 1, "\\0");
    return text;
}

} // namespace

Refusal::Refusal(const std::string& reason) : runtime_error(withVisibleNul(reason)) {}

Run::Run()
{
    if (uiThread.exchange(std::this_thread::get_id()) != std::thread::id())
        Zs::fail("the host is already running");
}

Run::~Run()
{
    while (!endActions.empty()) {
        const auto action = std::move(endActions.back());
        endActions.pop_back();
        action();
    }
    uiThread = std::thread::id();
}

void Run::atEnd(std::function<void()> action)
{
    endActions.push_back(std::move(action));
}

std::recursive_mutex& Run::mutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

Journal& Journal::get()
{
    return runState<Journal>();
}

void Journal::show(const Zs::Status& status)
{
    for (const auto& [severity, id, text] : status.entries())
        messages.push_back({severity == Zs::Status::Severity::Error ? "error" : "warning", Zs::ToIString(id), text});
}

void Journal::refuse(const Zs::Status& status)
{
    std::wstring errors;
    for (const auto& [severity, id, text] : status.entries()) {
        if (severity == Zs::Status::Severity::Error)
            errors += (errors.empty() ? L"" : L" ") + text;
    }
    if (!errors.empty())
        refusal = errors;
}

Circumstances& Circumstances::get()
{
    return runState<Circumstances>();
}

} // namespace StandIn

namespace Zs {

void fail(const std::string& reason)
{
    std::cerr << "fatal misuse of the host: " << reason << '\n';
    std::abort();
}

void requireUiThread(const char* operation)
{
    if (std::this_thread::get_id() != uiThread)
        fail(std::string(operation) + " called outside the UI thread");
}

Tally::Tally(std::string kind) : kind(std::move(kind))
{
    const std::scoped_lock lock(censusMutex);
    ++liveThings()[this->kind];
}

Tally::~Tally()
{
    const std::scoped_lock lock(censusMutex);
    if (--liveThings()[kind] == 0)
        liveThings().erase(kind);
}

Tally::Census Tally::census()
{
    const std::scoped_lock lock(censusMutex);
    return liveThings();
}

} // namespace Zs

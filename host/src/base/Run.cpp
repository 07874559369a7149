/*
 * Starts and ends a run of the host, and holds what the rest relies on: the identity of the UI
 * thread, the journal of messages, the fatal stop and a census of live objects. Run records its
 * thread first, and runState registers an end action for each state it makes. The census is
 * separate from this and outlasts a run.
 */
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

std::string withVisibleControls(std::string_view text)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A plain char may be signed, which would put the bytes of UTF-8 text below 0x20.
        const auto byte = static_cast<unsigned char>(text[at]);
        // In UTF-8, U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0U;
        const bool isC1 = byte == 0xc2 && next >= 0x80 && next <= 0x9f;
        if (byte >= 0x20 && byte != 0x7f && !isC1) {
            shown += text[at];
            continue;
        }
        const unsigned code = isC1 ? static_cast<unsigned char>(text[++at]) : byte;
        switch (code) {
        case 0: shown += "\\0"; break;
        case '\t': shown += "\\t"; break;
        case '\n': shown += "\\n"; break;
        case '\r': shown += "\\r"; break;
        default: shown.append("\\u00").append(1, digits[code >> 4]).append(1, digits[code & 0xf]);
        }
    }
    return shown;
}

Refusal::Refusal(const std::string& reason) : runtime_error(withVisibleControls(reason)) {}

Run::Run()
{
    if (uiThread.exchange(std::this_thread::get_id()) != std::thread::id())
        Zs::fail("the host is already running");
}

Run::~Run()
{
    while (!endActions.empty()) {
        const auto action = std::move(endActions.back());
        // Removed before it is called, because an action may register others, which this loop then
        // runs too.
        endActions.pop_back();
        action();
    }
    // Cleared last, since what the actions destroy may still require the UI thread, as event
    // sources do when they unsubscribe.
    uiThread = std::thread::id();
}

void Run::atEnd(std::function<void()> action)
{
    endActions.push_back(std::move(action));
}

std::recursive_mutex& Run::mutex()
{
    // Recursive, because constructing one state may ask runState for another. The inner one
    // registers its end first and so outlives the outer.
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
    // A status with warnings alone leaves an earlier refusal standing.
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
    // Between runs the stored id matches no thread, so this fails everywhere.
    if (std::this_thread::get_id() != uiThread)
        fail(std::string(operation) + " called outside the UI thread");
}

Tally::Tally(std::string kind) : kind(std::move(kind))
{
    const std::scoped_lock lock(censusMutex);
    // The parameter has been moved from by now, hence the member.
    ++liveThings()[this->kind];
}

Tally::~Tally()
{
    const std::scoped_lock lock(censusMutex);
    // Kinds that reach zero are dropped, so the census names only what is still alive.
    if (--liveThings()[kind] == 0)
        liveThings().erase(kind);
}

Tally::Census Tally::census()
{
    const std::scoped_lock lock(censusMutex);
    return liveThings();
}

} // namespace Zs

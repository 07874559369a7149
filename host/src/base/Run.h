#pragma once

#include <Zs/Analytics.h>
#include <Zs/Asset.h>
#include <Zs/Resources.h>
#include <Zs/Status.h>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What only the stand-in has: the means to play the user and to see what the user would see.
namespace StandIn {

/// The text with each control character written out (`\0`, `\n`, `\u001b`, `\u0085`), so that it shows on one line
/// as it is and no terminal acts on it.
std::string withVisibleControls(std::string_view text);

/// A gesture that no user could make, or a line or file that makes no sense.
class Refusal : public std::runtime_error {
public:
    /// Control characters in the reason are written out, a NUL among them, since `what()` would end at the first one.
    explicit Refusal(const std::string& reason);
};

/// One start of the host, on the constructing thread. Everything that `runState` made ends with it, last made first,
/// so the next run starts afresh.
class Run {
public:
    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    static void atEnd(std::function<void()> action);
    static std::recursive_mutex& mutex();
};

/// The run's one `T`, made on first use. For the host library alone: another binary would get a `T` of its own.
template <class T, class... Arguments>
T& runState(const Arguments&... arguments)
{
    static std::optional<T> state;
    const std::scoped_lock lock(Run::mutex());
    if (!state) {
        state.emplace(arguments...);
        Run::atEnd([] { state.reset(); });
    }
    return *state;
}

/// What the user was told and what was reported about them.
struct Journal {
    struct Message {
        std::string kind; ///< "prompt", "warning" or "error"
        std::wstring title;
        std::wstring text;
        std::vector<std::wstring> buttons = {};
        /// The button that Enter would choose, by its place among them.
        std::optional<std::size_t> defaultButton = {};
    };

    /// An execution of a request by `Zs::RequestProcessor`.
    struct Execution {
        std::string kind; ///< the request's class: "Za::RestRequest"
        bool isPreview;
        Zs::Status outcome;
        /// Those held on documents while it ran.
        std::vector<Zs::Document::Lock> locks;
    };

    static Journal& get();

    void show(const Zs::Status& status);
    /// The errors of a status that refuses what the user did. The gesture that led to it fails with their texts once
    /// the host has settled, as a user reads them in place of a result; `show` shows them.
    void refuse(const Zs::Status& status);

    std::vector<Message> messages;
    /// What the latest refusal said, until a gesture fails with it.
    std::optional<std::wstring> refusal;
    std::vector<Zs::Analytics::ReportV2> usageReports;
    /// The latest of those that no one has taken yet.
    std::deque<Execution> executions;
    static constexpr std::size_t keptExecutions = 1000;
    /// Calls into the host that leave no other trace: "ExtendedInfoLoader::load", ...
    std::vector<std::string> calls;
};

/// The circumstances of the run, for a test to change.
struct Circumstances {
    static Circumstances& get();

    /// Translations by table and id.
    std::map<std::string, std::map<std::string, std::wstring>> strings;
    /// In place of the installed localization directory.
    std::optional<Zs::Path> localizationDirectory;
    /// Requests whose class name contains this text fail.
    std::optional<std::string> failingRequests;

    bool fails(std::string_view requestClass) const
    {
        return failingRequests && requestClass.find(*failingRequests) != std::string_view::npos;
    }
};

} // namespace StandIn

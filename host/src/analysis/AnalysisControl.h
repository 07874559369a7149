#pragma once

#include <Za/DesignAdvice.h>

#include <condition_variable>
#include <variant>

namespace StandIn {

/// Lets a test decide how the analyses of this run end, and hold their worker on the way.
class AnalysisControl {
public:
    enum class Gate {
        /// Before any work.
        Started,
        /// The outcome is known, but nothing is stored.
        Analysed,
        /// Any results are stored, and `executeRules` is about to return.
        Finished,
    };

    /// The analysis throws a `std::runtime_error`, after `Gate::Analysed`.
    struct Exception {};
    using Outcome = std::variant<Za::DesignAdviceResults, Za::DesignAdviceErrorType, Exception>;

    static AnalysisControl& get();

    /// What every analysis yields from now on, whatever its body; with none, they are computed again.
    void supply(std::optional<Outcome> outcome);

    /// Closes the gate until `open` is called or an analysis is cancelled.
    void hold(Gate gate);
    /// Returns once a worker waits at the gate; it is fatal if none comes.
    void waitUntilHeld(Gate gate);
    /// Opens every gate.
    void open();
    /// How many analyses have begun.
    int runCount() const;

    // For the request.
    std::optional<Outcome> supplied() const;
    void pass(Gate gate, const std::atomic<bool>& cancelled);

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<Outcome> outcome;
    std::set<Gate> closed;
    /// The closed gates at which a worker waits.
    std::set<Gate> reached;
    int runs = 0;
};

} // namespace StandIn

#pragma once

#include <string>

namespace Zs {

/// Asks another part of the application to act. The stand-in records the action among the journal's calls.
struct AppInteropEventSource {
    static void fireApplicationAction(const std::string& action);
};

/// What the application is in the middle of.
struct OperationContext {
    enum class Kind { None = 0, ClosingDocument = 2 };

    static bool isOperationActive(Kind kind) { return current() == kind; }
    static Kind& current();
};

} // namespace Zs

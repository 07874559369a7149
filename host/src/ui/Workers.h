#pragma once

namespace StandIn {

/// Returns once the worker that the progress bar announced has started and every named thread has ended. Refuses when
/// that takes minutes.
void waitForWorkers();

} // namespace StandIn

#pragma once

namespace Za {

/// Waits until the threads of the parallel loops have ended. They linger after a loop, and would otherwise be running
/// in code that is being unloaded.
void endParallelThreads();

} // namespace Za

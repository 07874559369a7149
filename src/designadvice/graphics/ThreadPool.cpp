/*
 * Finalizes TBB's scheduler, where a failed wait returns false instead of throwing.
 */
#include "ThreadPool.h"

#include <tbb/global_control.h>

void Za::endParallelThreads()
{
    tbb::task_scheduler_handle scheduler{tbb::attach{}};
    tbb::finalize(scheduler, std::nothrow);
}

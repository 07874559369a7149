/*
 * Builds a wait cursor from the shared Hourglass flag and true.
 */
#include <Zu/WaitCursor.h>

#include "base/Run.h"

namespace Zu {

namespace {

struct Hourglass {
    bool shown = false;
};

} // namespace

WaitCursor::WaitCursor() : shown(StandIn::runState<Hourglass>().shown, true) {}

} // namespace Zu

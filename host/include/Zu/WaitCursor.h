#pragma once

#include <Zs/Scoped.h>

namespace Zu {

/// Shows the hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor();

private:
    Zs::ScopedValue<bool> shown;
};

} // namespace Zu

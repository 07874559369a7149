#pragma once

#include <Zu/LayoutInputs.h>

namespace Za {

/// Has a dialog's rules widget follow the dialog's size.
class RulesWidgetSizer {
public:
    /// False when the event was swallowed, and nobody else is to see it.
    bool follow(const Zu::CommandInputEvent* event, Zu::WidgetCommandInput& widget);

private:
    /// The first comes before the dialog is laid out.
    bool skipFirstHeight = true;
};

} // namespace Za

#pragma once

namespace Zu {
class DesignAdvicePanel;
class InteractiveCommand;
} // namespace Zu

namespace StandIn {

/// Null when no dialog is open.
Zu::InteractiveCommand* runningDialog();
/// Null when no panel is shown.
Zu::DesignAdvicePanel* shownPanel();

/// Does all that is due, as the application would before it next waits for the user, then draws.
void settle();

/// While held, `settle` does nothing: gestures follow each other faster than the application can react.
void holdSettling(bool held);

} // namespace StandIn

/*
 * Fits the rules widget to the width and height that the dialog's adjust events report.
 */
#include "RulesWidgetSizer.h"

namespace Za {

bool RulesWidgetSizer::follow(const Zu::CommandInputEvent* event, Zu::WidgetCommandInput& widget)
{
    constexpr int bottomMargin = 5;
    if (const auto* size = Zs::query<Zu::WidgetCommandInputAdjustWidgetSizeEvent>(event))
        widget.width(size->maxWidth());
    if (const auto* height = Zs::query<Zu::WidgetCommandInputAdjustWidgetHeightEvent>(event)) {
        // The exchange clears the flag as it reads it, so one height event is swallowed and later
        // ones count.
        if (std::exchange(skipFirstHeight, false))
            return false;
        // A widget 200 high with 50 remaining becomes 245; with 5 remaining it keeps its height.
        widget.height(widget.height() - bottomMargin + height->remainingHeight());
    }
    return true;
}

} // namespace Za

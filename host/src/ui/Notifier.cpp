#include <Zu/Notifier.h>

#include "base/Run.h"

#include <ranges>

namespace Zu {

ScNotifier::ScNotifier()
{
    ActiveNotifiers::get()->addNotifier(this);
}

ScNotifier::~ScNotifier()
{
    ActiveNotifiers::get()->deleteNotifier(this);
    preDelete.notify();
    companions.clear();
}

void ScNotifier::finishCreation()
{
    ActiveNotifiers::get()->deleteNotifier(this);
    const auto actions = std::exchange(deferredActions, {});
    for (const auto& action : std::views::reverse(actions))
        action();
    postCreation.notify();
}

ActiveNotifiers* ActiveNotifiers::get()
{
    return &StandIn::runState<ActiveNotifiers>();
}

bool ActiveNotifiers::finishAll()
{
    const bool any = !unfinished.empty();
    while (!unfinished.empty())
        unfinished.front()->finishCreation();
    return any;
}

ScCompanionBase::ScCompanionBase(ScNotifier* notifier)
{
    if (!notifier)
        return;
    listen(notifier->preDelete, [this] { onPreDeleteNotifier(); });
    listen(notifier->postCreation, [this] {
        if (!std::exchange(created, true))
            onPostCreationCompanion();
    });
}

} // namespace Zu

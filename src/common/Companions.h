#pragma once

#include <Zu/Notifier.h>

namespace Za {

/// The shape of every companion creator: a new `Companion`, unless the notifier already has one of that class.
template <class Companion, class Notifier>
Zs::StrongRef<Zu::ScCompanionBase> createCompanionOnce(Notifier* notifier)
{
    const auto isOurs = [](const auto& companion) { return dynamic_cast<Companion*>(companion.get()) != nullptr; };
    if (std::ranges::any_of(notifier->companions, isOurs))
        return {};
    return Zs::makeRef<Companion>(notifier);
}

} // namespace Za

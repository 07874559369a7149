#include <Zu/Interaction.h>

#include "base/Run.h"

namespace Zu {

InteractionEventSource* InteractionEventSource::get()
{
    return &StandIn::runState<InteractionEventSource>("the interaction events");
}

} // namespace Zu

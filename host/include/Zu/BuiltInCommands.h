#pragma once

#include <Zu/CommandDefinition.h>

/// The application's own commands, which an add-in may run.
namespace Zu::Commands {

/// Goes offline, or online when the number argument "goOffline" is 0.
struct WorkOfflineCmdDef {
    static Info* info();
};

/// Saves the design to the cloud.
struct VarnoxSaveAsCmdDef {
    static Info* info();
};

} // namespace Zu::Commands

/*
 * Starts the add-in on loading and stops it before its library is released.
 */
#include "Workplace.h"

#include <Zu/Command.h>

namespace StandIn {

Workplace::~Workplace()
{
    Zu::SessionMgr::get()->close();
    unload();
}

void Workplace::load()
{
    library.emplace().addIn().start();
}

void Workplace::unload()
{
    // A second call does nothing, so the destructor may follow an explicit unload().
    if (!library)
        return;
    if (Zu::CommandMgr* commands = Zu::CommandMgr::getActiveCommandManager())
        commands->endActiveCommand();
    library->addIn().stop();
    library.reset();
}

} // namespace StandIn

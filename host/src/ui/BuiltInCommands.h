#pragma once

#include <Zu/CommandDefinition.h>

/// The definitions of the application's own commands, which are not listed among an add-in's.
namespace StandIn {

Zu::CommandDefinition* selectDefinition();
/// Null when the application has no command of that id.
Zu::CommandDefinition* builtInDefinition(const std::wstring& id);

} // namespace StandIn

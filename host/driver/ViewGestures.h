#pragma once

#include <WbGe/Geometry.h>

namespace StandIn {

/// The user turns the view until it looks along `direction`.
void orbitView(const WbGeVector3d& direction);

} // namespace StandIn

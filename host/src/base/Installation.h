#pragma once

#include <Zs/Resources.h>

namespace StandIn {

/// The folder that holds the host library and the add-in, in the build tree as after installing.
Zs::Path libraryDirectory();

} // namespace StandIn

#pragma once

#include <Za/Design.h>

namespace Za::ET {

/// A stored reference to something that gives a position.
using DRPoint = ModelDataRef;

/// A stored reference to something that gives a direction.
struct DRVector : ModelDataRef {
    enum class Sense : std::uint32_t { Forward = 0, Reversed = 16 };

    Sense sense = Sense::Forward;
};

} // namespace Za::ET

#pragma once

#include <cmath>

namespace StandIn {

/// The largest number, either way, that a design file, a console line or an expression may give. No sensible design
/// comes near it, and what the host computes from one stays finite.
constexpr double largestNumber = 1e6;

/// What a number beyond `largestNumber` is refused as not being.
constexpr const char* boundedNumber = "a number of at most a million either way";

/// Within `largestNumber` either way; not NaN.
inline bool withinBounds(double value)
{
    return std::abs(value) <= largestNumber;
}

} // namespace StandIn

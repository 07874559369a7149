#include "ScrewSeat.h"

#include <cmath>

namespace Za {

namespace {

/// A cone with a smaller half angle counts as a cylinder.
constexpr double leastHalfAngle = 1e-6;

} // namespace

std::optional<double> countersinkDepthAt(const Side1Hole& hole, double radius)
{
    const double halfAngle = hole.countersinkAngle / 2;
    if (std::abs(halfAngle) < leastHalfAngle)
        return std::nullopt;
    return hole.shoulderDepth + (radius - hole.diameter / 2) / std::tan(halfAngle);
}

std::optional<double> countersunkSeatDepth(const Side1Hole& hole, const CountersunkHead& head)
{
    if (head.halfAngle < leastHalfAngle)
        return std::nullopt;
    // A head that is blunter than the countersink touches it with its rim; any other rests on the edge of the hole.
    const bool onRim = head.halfAngle > hole.countersinkAngle / 2;
    const double contactRadius = onRim ? head.radius : hole.diameter / 2;
    const std::optional<double> contactDepth = onRim ? countersinkDepthAt(hole, contactRadius) : hole.shoulderDepth;
    return contactDepth ? std::optional(*contactDepth - contactRadius / std::tan(head.halfAngle)) : std::nullopt;
}

} // namespace Za

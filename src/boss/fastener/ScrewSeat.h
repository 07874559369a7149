#pragma once

#include <optional>

/// Where a screw sits in side 1 of a boss. Depths are measured along side 1's axis, from the offset sketch plane.
namespace Za {

struct Side1Hole {
    double diameter;
    /// To the far end of the inner hole, where a counterbore or countersink begins.
    double shoulderDepth;
    double countersinkAngle;
};

/// Both are 0 for a head that is not countersunk.
struct CountersunkHead {
    double halfAngle = 0;
    double radius = 0;
};

/// Where the countersink is as wide as `radius`; nothing when it does not open at all.
std::optional<double> countersinkDepthAt(const Side1Hole& hole, double radius);

/// Of the apex of the head's cone, when the head rests in the countersink; nothing when it cannot.
std::optional<double> countersunkSeatDepth(const Side1Hole& hole, const CountersunkHead& head);

} // namespace Za

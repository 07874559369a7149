#pragma once

#include "geometry/Polyhedron.h"
#include "requests/FeatureStore.h"

namespace StandIn {

/// Finds the body that lies in a direction from a point, for features that grow from sketch points. It places the
/// design's visible solids once, so make one for all the points of an execution.
class BodyFinder {
public:
    struct Hit {
        PlacedBody target;
        /// To where the ray enters the body; 0 when it starts inside.
        double distance;
        /// From there to where it leaves the body again.
        double depth;
    };

    explicit BodyFinder(Zs::Asset& asset) : BodyFinder(visibleSolids(asset)) {}
    explicit BodyFinder(const std::vector<PlacedBody>& candidates);

    /// The first body that the ray runs through, in world coordinates. One that it only leaves at its start is passed.
    std::optional<Hit> firstAlong(const WbGePoint3d& origin, const WbGeVector3d& direction) const;

private:
    struct Candidate {
        PlacedBody placed;
        WbGeMatrix3d fromWorld;
    };

    std::vector<Candidate> candidates;
};

} // namespace StandIn

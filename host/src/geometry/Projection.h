#pragma once

#include "geometry/Queries.h"

/// Questions that are answered by looking at faces along one direction.
namespace Hxl {

/// A face's sides as seen in a plane, each running from the lower v to the higher. Those along u are left out.
class Outline {
public:
    struct Side {
        double fromU, fromV, toU, toV;

        double uAt(double v) const { return fromU + (toU - fromU) * (v - fromV) / (toV - fromV); }
        /// Without the upper end, so that a line through a corner meets only one of the sides that pass it.
        bool spans(double v) const { return fromV <= v && v < toV; }
    };

    Outline(const Face& face, const WbGeVector3d& uAxis, const WbGeVector3d& vAxis);

    /// A point on a side that two neighbours share lies in just one of them.
    bool contains(double u, double v) const;

    std::vector<Side> sides;
};

/// Casts many parallel lines through a body, far faster than `castRay` would, and meets no edge twice.
class ParallelLines {
public:
    /// `direction` is a unit vector.
    ParallelLines(const Body& body, const WbGeVector3d& direction);

    /// The faces that the line through `point` crosses, in order. Those behind the point have negative distances.
    std::vector<RayHit> crossings(const WbGePoint3d& point) const;

private:
    struct Target {
        const Face* face;
        Outline outline;
        /// The cosine between the face's normal and the direction.
        double approach;
    };

    WbGeVector3d uAxis;
    WbGeVector3d vAxis;
    std::vector<Target> targets;
};

/// Triangles that cover the face and spare its holes, anticlockwise seen from outside.
std::vector<std::array<WbGePoint3d, 3>> triangulate(const Face& face);

} // namespace Hxl

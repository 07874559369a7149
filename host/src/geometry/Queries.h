#pragma once

#include "geometry/Polyhedron.h"

/// Every geometric question of the stand-in comes down to these. Touching counts as meeting.
namespace Hxl {

WbGePoint3d closestPoint(const WbGePoint3d& point, const WbGePoint3d& segmentStart, const WbGePoint3d& segmentEnd);

/// Two loops of the polygon, the outline being 0, where sides meet other than neighbours at their common corner; alike
/// where a loop meets itself. The loops lie in one plane.
std::optional<std::pair<std::size_t, std::size_t>> meetingLoops(const Polygon& polygon);

/// For each loop of a polygon whose loops do not meet, the one that holds it most closely: the outline (0), a hole, or
/// none. The outline's own entry is empty. In time n log n in the corners.
std::vector<std::optional<std::size_t>> holdingLoops(const Polygon& polygon);

/// Whether the point lies on the face, its boundary included.
bool contains(const Face& face, const WbGePoint3d& point);
/// Whether the point lies in the solid or on its surface.
bool contains(const Body& body, const WbGePoint3d& point);

struct RayHit {
    double distance;
    const Face* face;
};

/// The faces that the ray crosses at or after its origin, nearest first. `direction` is a unit vector.
std::vector<RayHit> castRay(const Body& body, const WbGePoint3d& origin, const WbGeVector3d& direction);

/// The least distance between two bodies: 0 when they touch, overlap, or one holds the other.
double separation(const Body& a, const Body& b);
bool meet(const Body& a, const Body& b);

} // namespace Hxl

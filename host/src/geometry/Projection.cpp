/*
 * Flattens faces into sides measured along two axes, u and v, and answers questions by following
 * lines along u across those sides. `ParallelLines` prepares the outlines once for a direction, so
 * that each point costs only a crossing count per face. `triangulate` cuts a single face into rows
 * with the same outlines. Targets and hits point to the body's faces, so the body must outlive
 * them.
 */
#include "geometry/Projection.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Hxl {

Outline::Outline(const Face& face, const WbGeVector3d& uAxis, const WbGeVector3d& vAxis)
{
    for (const Loop& loop : face.loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            WbGeVector3d from = loop[i].asVector(), to = loop[(i + 1) % loop.size()].asVector();
            if (from.dotProduct(vAxis) > to.dotProduct(vAxis))
                std::swap(from, to);
            const Side side{from.dotProduct(uAxis), from.dotProduct(vAxis), to.dotProduct(uAxis), to.dotProduct(vAxis)};
            // A level side would make `uAt` divide by zero.
            if (side.fromV < side.toV)
                sides.push_back(side);
        }
    }
}

bool Outline::contains(double u, double v) const
{
    bool inside = false;
    for (const Side& side : sides) {
        // Counts the sides at greater u; an odd number means inside, however the loops wind. In a
        // square from 0 to 10 with a hole from 2 to 4, u = 3 has sides at 4 and 10 beyond it, and
        // so lies outside.
        if (side.spans(v) && side.uAt(v) > u)
            inside = !inside;
    }
    return inside;
}

ParallelLines::ParallelLines(const Body& body, const WbGeVector3d& direction)
    : uAxis(direction.perpVector()), vAxis(direction.crossProduct(uAxis))
{
    // Generous, because a direction may have come through single precision.
    constexpr double edgeOn = 1e-6;
    // Faces seen edge-on cover no area in this view, and their approach would be a divisor near
    // zero in `crossings`.
    for (const Face& face : body.faces()) {
        if (const double approach = face.plane.normal().dotProduct(direction); std::abs(approach) > edgeOn)
            targets.push_back({&face, Outline(face, uAxis, vAxis), approach});
    }
}

std::vector<RayHit> ParallelLines::crossings(const WbGePoint3d& point) const
{
    const double u = point.asVector().dotProduct(uAxis), v = point.asVector().dotProduct(vAxis);
    std::vector<RayHit> hits;
    for (const Target& target : targets) {
        // A point 5 above an upward face, looking straight down, has approach -1 and distance -5 /
        // -1 = 5.
        if (target.outline.contains(u, v))
            hits.push_back({-target.face->plane.signedDistanceTo(point) / target.approach, target.face});
    }
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<std::array<WbGePoint3d, 3>> triangulate(const Face& face)
{
    constexpr double tolerance = Zs::HxlInterface::getResabs();
    const WbGeVector3d& normal = face.plane.normal();
    const WbGeVector3d uAxis = normal.perpVector(), vAxis = normal.crossProduct(uAxis);
    // The sides' u and v are measured from the world origin, so its foot on the plane is the point
    // to add them to.
    const WbGePoint3d origin = WbGePoint3d::kOrigin - normal * face.plane.signedDistanceTo(WbGePoint3d::kOrigin);
    const auto pointOn = [&](const Outline::Side& side, double v) { return origin + uAxis * side.uAt(v) + vAxis * v; };

    const Outline outline(face, uAxis, vAxis);
    std::set<double> levels;
    for (const Outline::Side& side : outline.sides)
        levels.insert({side.fromV, side.toV});

    // Between the levels of two successive corners the face is a row of trapezoids.
    std::vector<std::array<WbGePoint3d, 3>> triangles;
    double low = *levels.begin();
    for (const double high : levels) {
        // Skips the first level, which equals `low`, and slivers thinner than the tolerance; `low`
        // stays put, so the next row takes those in.
        if (high - low < tolerance)
            continue;
        const double middle = (low + high) / 2;
        std::vector<Outline::Side> row = outline.sides;
        std::erase_if(row, [&](const Outline::Side& side) { return !side.spans(middle); });
        std::ranges::sort(row, {}, [&](const Outline::Side& side) { return side.uAt(middle); });
        // No corner lies at the middle of a full row, so the sorted sides pair up as entry and
        // exit, and the gaps between pairs are holes or outside.
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            const Outline::Side &left = row[i], &right = row[i + 1];
            // Where a trapezoid tapers to a point at one level, the triangle with its base there
            // is left out. Both triangles run anticlockwise because u, v and the normal are
            // right-handed.
            if (right.uAt(low) - left.uAt(low) > tolerance)
                triangles.push_back({pointOn(left, low), pointOn(right, low), pointOn(right, high)});
            if (right.uAt(high) - left.uAt(high) > tolerance)
                triangles.push_back({pointOn(left, low), pointOn(right, high), pointOn(left, high)});
        }
        low = high;
    }
    return triangles;
}

} // namespace Hxl

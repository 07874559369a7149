#include "geometry/Queries.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Hxl {

namespace {

constexpr double tolerance = Zs::HxlInterface::getResabs();
constexpr double parallel = 1e-12;

template <class Visit>
void forEachSide(const Face& face, Visit visit)
{
    for (const Loop& loop : face.loops) {
        for (std::size_t i = 0; i < loop.size(); ++i)
            visit(loop[i], loop[(i + 1) % loop.size()]);
    }
}

/// Whether the point's foot on the face's plane lies on the face.
bool liesOver(const Face& face, const WbGePoint3d& point)
{
    const WbGeVector3d& normal = face.plane.normal();
    const WbGePoint3d foot = point - normal * face.plane.signedDistanceTo(point);
    const WbGeVector3d u = normal.perpVector(), v = normal.crossProduct(u);
    bool inside = false, onBoundary = false;
    forEachSide(face, [&](const WbGePoint3d& from, const WbGePoint3d& to) {
        onBoundary = onBoundary || closestPoint(foot, from, to).distanceTo(foot) <= tolerance;
        const double fromV = (from - foot).dotProduct(v), toV = (to - foot).dotProduct(v);
        if ((fromV > 0) != (toV > 0) && (from + (to - from) * (fromV / (fromV - toV)) - foot).dotProduct(u) > 0)
            inside = !inside;
    });
    return inside || onBoundary;
}

/// The distance between two segments where they pass each other; their ends are measured elsewhere.
double passingDistance(const WbGePoint3d& p, const WbGePoint3d& pEnd, const WbGePoint3d& q, const WbGePoint3d& qEnd)
{
    const WbGeVector3d alongA = pEnd - p, alongB = qEnd - q;
    const WbGeVector3d across = alongA.crossProduct(alongB);
    const double scale = across.dotProduct(across);
    const double t = scale > parallel ? (q - p).crossProduct(alongB).dotProduct(across) / scale : 0;
    const WbGePoint3d onA = p + alongA * std::clamp(t, 0.0, 1.0);
    return closestPoint(onA, q, qEnd).distanceTo(onA);
}

double passingDistance(const Edge& a, const Edge& b)
{
    return passingDistance(a.start->position, a.end->position, b.start->position, b.end->position);
}

struct Side {
    std::size_t loop;
    std::size_t index;
    WbGePoint3d from, to;
    /// Along the axis by which the sides are sorted.
    double low, high;
};

bool meet(const Side& a, const Side& b, std::size_t corners)
{
    const auto near = [](const WbGePoint3d& point, const Side& side) {
        return closestPoint(point, side.from, side.to).distanceTo(point) <= tolerance;
    };
    // Neighbours share a corner, and meet elsewhere only where one folds back onto the other.
    if (a.loop == b.loop && (a.index + 1) % corners == b.index)
        return near(a.from, b) || near(b.to, a);
    if (a.loop == b.loop && (b.index + 1) % corners == a.index)
        return near(b.from, a) || near(a.to, b);
    return near(a.from, b) || near(a.to, b) || near(b.from, a) ||
           passingDistance(a.from, a.to, b.from, b.to) <= tolerance;
}

bool pierces(const Edge& edge, const Face& face)
{
    const WbGePoint3d &from = edge.start->position, &to = edge.end->position;
    const double before = face.plane.signedDistanceTo(from), after = face.plane.signedDistanceTo(to);
    return before * after < 0 && liesOver(face, from + (to - from) * (before / (before - after)));
}

/// The least distance from the vertices and edges of `a` to `b`.
double reach(const Body& a, const Body& b)
{
    double least = std::numeric_limits<double>::infinity();
    for (const Vertex& vertex : a.vertices()) {
        const WbGePoint3d& point = vertex.position;
        for (const Face& face : b.faces()) {
            const double height = std::abs(face.plane.signedDistanceTo(point));
            if (height < least && liesOver(face, point))
                least = height;
        }
        for (const Edge& edge : b.edges())
            least = std::min(least, closestPoint(point, edge.start->position, edge.end->position).distanceTo(point));
    }
    for (const Edge& edge : a.edges()) {
        if (std::ranges::any_of(b.faces(), [&](const Face& face) { return pierces(edge, face); }))
            return 0;
        for (const Edge& other : b.edges())
            least = std::min(least, passingDistance(edge, other));
    }
    return !a.vertices().empty() && contains(b, a.vertices().front().position) ? 0 : least;
}

} // namespace

WbGePoint3d closestPoint(const WbGePoint3d& point, const WbGePoint3d& segmentStart, const WbGePoint3d& segmentEnd)
{
    const WbGeVector3d along = segmentEnd - segmentStart;
    const double scale = along.dotProduct(along);
    return segmentStart +
           along * (scale > 0 ? std::clamp((point - segmentStart).dotProduct(along) / scale, 0.0, 1.0) : 0);
}

std::optional<std::pair<std::size_t, std::size_t>> meetingLoops(const Polygon& polygon)
{
    const WbGeVector3d axis = areaVector(polygon.front()).perpVector().normal();
    std::vector<Side> sides;
    for (std::size_t loop = 0; loop < polygon.size(); ++loop) {
        const Loop& corners = polygon[loop];
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const WbGePoint3d &from = corners[i], &to = corners[(i + 1) % corners.size()];
            const double start = from.asVector().dotProduct(axis), end = to.asVector().dotProduct(axis);
            sides.push_back({loop, i, from, to, std::min(start, end), std::max(start, end)});
        }
    }
    // Only sides whose spans along the axis overlap can meet.
    std::ranges::sort(sides, {}, &Side::low);
    for (auto a = sides.begin(); a != sides.end(); ++a) {
        for (auto b = a + 1; b != sides.end() && b->low <= a->high + tolerance; ++b) {
            if (meet(*a, *b, polygon[a->loop].size()))
                return std::pair(std::min(a->loop, b->loop), std::max(a->loop, b->loop));
        }
    }
    return std::nullopt;
}

bool contains(const Face& face, const WbGePoint3d& point)
{
    return std::abs(face.plane.signedDistanceTo(point)) <= tolerance && liesOver(face, point);
}

bool contains(const Body& body, const WbGePoint3d& point)
{
    if (!body.isSolid())
        return false;
    // Askew to anything that people draw, so that the ray grazes no edge.
    static const WbGeVector3d askew = WbGeVector3d{0.5377, 0.3188, 0.7805}.normal();
    const std::vector<RayHit> hits = castRay(body, point, askew);
    return !hits.empty() &&
           (hits.front().distance <= tolerance || hits.front().face->plane.normal().dotProduct(askew) > 0);
}

std::vector<RayHit> castRay(const Body& body, const WbGePoint3d& origin, const WbGeVector3d& direction)
{
    std::vector<RayHit> hits;
    for (const Face& face : body.faces()) {
        const double approach = face.plane.normal().dotProduct(direction);
        if (std::abs(approach) < parallel)
            continue;
        const double distance = -face.plane.signedDistanceTo(origin) / approach;
        if (distance >= -tolerance && liesOver(face, origin + direction * distance))
            hits.push_back({std::max(distance, 0.0), &face});
    }
    // A ray through an edge crosses its faces at one distance; the face that the body lists first comes first.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.face->index); });
    return hits;
}

double separation(const Body& a, const Body& b)
{
    const double distance = std::min(reach(a, b), reach(b, a));
    return distance <= tolerance ? 0 : distance;
}

bool meet(const Body& a, const Body& b)
{
    return separation(a, b) == 0;
}

} // namespace Hxl

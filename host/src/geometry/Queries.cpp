#include "geometry/Queries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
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

/// A side of a loop as the sweeps see it, in axes of the loop's plane that lie askew to anything that people draw, so
/// that hardly any side runs along u.
struct Side {
    std::size_t loop;
    std::size_t index;
    /// As its loop runs.
    WbGePoint3d from, to;
    /// Its lower end and its higher one, along v.
    double lowU, lowV, highU, highV;
    /// Whether its loop runs along it from the lower end to the higher.
    bool upwards;

    bool isLevel() const { return lowV == highV; }
    /// Of a side that is not level.
    double uAt(double v) const { return lowU + (highU - lowU) * (v - lowV) / (highV - lowV); }
    double slope() const { return (highU - lowU) / (highV - lowV); }
};

struct Axes {
    WbGeVector3d u, v;

    explicit Axes(const Polygon& polygon)
    {
        // In radians, from an axis square to the plane's normal.
        constexpr double askew = 0.5377;
        const WbGeVector3d normal = areaVector(polygon.front()).normal();
        const WbGeVector3d square = normal.perpVector().normal();
        u = square * std::cos(askew) + normal.crossProduct(square) * std::sin(askew);
        v = normal.crossProduct(u);
    }
    std::pair<double, double> seen(const WbGePoint3d& point) const
    {
        return {point.asVector().dotProduct(u), point.asVector().dotProduct(v)};
    }
};

std::vector<Side> sidesOf(const Polygon& polygon, const Axes& axes)
{
    std::vector<Side> sides;
    for (std::size_t loop = 0; loop < polygon.size(); ++loop) {
        const Loop& corners = polygon[loop];
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const WbGePoint3d &from = corners[i], &to = corners[(i + 1) % corners.size()];
            const auto [fromU, fromV] = axes.seen(from);
            const auto [toU, toV] = axes.seen(to);
            const bool upwards = std::pair(fromV, fromU) < std::pair(toV, toU);
            sides.push_back(upwards ? Side{loop, i, from, to, fromU, fromV, toU, toV, true}
                                    : Side{loop, i, from, to, toU, toV, fromU, fromV, false});
        }
    }
    return sides;
}

/// The sides that a line along u meets at the sweep's height, none of them level, in order along u. Sides that do not
/// meet keep their order while the sweep holds them. Those that share a corner at its height part as they do just
/// below it if they end there, or else just above it.
class Sweep {
    struct ByU {
        using is_transparent = void;
        const Sweep* sweep;

        bool operator()(std::size_t a, std::size_t b) const
        {
            const Side &first = sweep->sides[a], &second = sweep->sides[b];
            const double height = sweep->height;
            if (const double firstU = first.uAt(height), secondU = second.uAt(height); firstU != secondU)
                return firstU < secondU;
            const bool firstEnds = first.highV == height, secondEnds = second.highV == height;
            if (firstEnds != secondEnds)
                return firstEnds;
            if (first.slope() != second.slope())
                return firstEnds ? first.slope() > second.slope() : first.slope() < second.slope();
            // Sides that overlap meet, and are found so; until then, each keeps a place of its own.
            return a < b;
        }
        bool operator()(double u, std::size_t side) const { return u < sweep->sides[side].uAt(sweep->height); }
        bool operator()(std::size_t side, double u) const { return sweep->sides[side].uAt(sweep->height) < u; }
    };

public:
    using Place = std::set<std::size_t, ByU>::const_iterator;

    explicit Sweep(const std::vector<Side>& sides) : sides(sides), held(ByU{this}), places(sides.size()) {}
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;

    void moveTo(double v) { height = v; }
    Place enter(std::size_t side) { return places[side] = held.insert(side).first; }
    /// Where the side was, which its neighbours now share.
    Place leave(std::size_t side) { return held.erase(places[side]); }
    /// The first side at greater u.
    Place beyond(double u) const { return held.upper_bound(u); }
    Place from(double u) const { return held.lower_bound(u); }
    Place begin() const { return held.begin(); }
    Place end() const { return held.end(); }

private:
    const std::vector<Side>& sides;
    double height = 0;
    std::set<std::size_t, ByU> held;
    std::vector<Place> places;
};

enum class Step { Enter, Level, Leave, Probe };

struct Event {
    double v;
    Step step;
    std::size_t index;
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
    // One sweep towards greater v, in which sides that meet are neighbours at some height before they meet, unless
    // others between them meet first: each side is checked against its neighbours when it enters, and those become
    // neighbours when it leaves. A side holds its ends: at one height, sides enter before any leaves.
    const std::vector<Side> sides = sidesOf(polygon, Axes(polygon));
    std::vector<Event> events;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (sides[side].isLevel()) {
            events.push_back({sides[side].lowV, Step::Level, side});
        } else {
            events.push_back({sides[side].lowV, Step::Enter, side});
            events.push_back({sides[side].highV, Step::Leave, side});
        }
    }
    std::ranges::sort(events, {}, [](const Event& event) { return std::pair(event.v, event.step); });
    Sweep sweep(sides);
    std::optional<std::pair<std::size_t, std::size_t>> found;
    const auto check = [&](std::size_t a, std::size_t b) {
        if (!found && meet(sides[a], sides[b], polygon[sides[a].loop].size()))
            found = std::pair(std::min(sides[a].loop, sides[b].loop), std::max(sides[a].loop, sides[b].loop));
    };
    // A side along u, of which there are hardly any, meets the sides that the sweep holds within its span at its
    // height. One that overlaps another along u has a corner within the other's span, or holds one of the other's, and
    // at that corner a side that the sweep holds begins or ends.
    for (auto event = events.begin(); event != events.end() && !found; ++event) {
        sweep.moveTo(event->v);
        if (event->step == Step::Enter) {
            const Sweep::Place place = sweep.enter(event->index);
            if (place != sweep.begin())
                check(*std::prev(place), event->index);
            if (std::next(place) != sweep.end())
                check(event->index, *std::next(place));
        } else if (event->step == Step::Level) {
            const Side& side = sides[event->index];
            for (auto other = sweep.from(side.lowU - tolerance);
                 other != sweep.end() && sides[*other].uAt(event->v) <= side.highU + tolerance; ++other)
                check(event->index, *other);
        } else {
            const Sweep::Place place = sweep.leave(event->index);
            if (place != sweep.begin() && place != sweep.end())
                check(*std::prev(place), *place);
        }
    }
    return found;
}

std::vector<std::optional<std::size_t>> holdingLoops(const Polygon& polygon)
{
    // Each loop is probed from its corner of greatest u, along a line towards greater u a little above that corner.
    // What the sweep holds there is what it holds at the corner's height once the sides that end there have left and
    // before those that start there enter; sides along u are left out.
    const Axes axes(polygon);
    const std::vector<Side> sides = sidesOf(polygon, axes);
    std::vector<std::pair<double, double>> probes(polygon.size(), {-std::numeric_limits<double>::infinity(), 0});
    std::vector<bool> anticlockwise;
    for (const Loop& loop : polygon)
        anticlockwise.push_back(areaVector(loop).dotProduct(axes.u.crossProduct(axes.v)) > 0);
    std::vector<Event> events;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        probes[side.loop] =
            std::max({probes[side.loop], std::pair(side.lowU, side.lowV), std::pair(side.highU, side.highV)});
        if (!side.isLevel()) {
            events.push_back({side.lowV, Step::Enter, index});
            events.push_back({side.highV, Step::Leave, index});
        }
    }
    for (std::size_t loop = 1; loop < polygon.size(); ++loop)
        events.push_back({probes[loop].second, Step::Probe, loop});
    std::ranges::sort(events, {}, [](const Event& event) {
        return std::pair(event.v, event.step == Step::Leave ? 0 : event.step == Step::Enter ? 1 : 2);
    });

    // The side that each probe meets first, and whether its loop holds the probe.
    struct Met {
        std::size_t loop;
        bool inside;
    };
    std::vector<std::optional<Met>> met(polygon.size());
    Sweep sweep(sides);
    for (const Event& event : events) {
        sweep.moveTo(event.v);
        if (event.step == Step::Leave) {
            sweep.leave(event.index);
        } else if (event.step == Step::Enter) {
            sweep.enter(event.index);
        } else {
            auto first = sweep.beyond(probes[event.index].first);
            // The probing loop's own sides lie at lesser u, but may reach the probe's.
            while (first != sweep.end() && sides[*first].loop == event.index)
                ++first;
            if (first != sweep.end()) {
                const Side& side = sides[*first];
                // An anticlockwise loop holds what lies to the left of each side.
                met[event.index] = Met{side.loop, side.upwards == anticlockwise[side.loop]};
            }
        }
    }

    // A loop met from outside lies beside the probing one, which is then held by what holds it. That loop reaches
    // further along u, so taking the loops from the furthest first settles it beforehand.
    std::vector<std::size_t> order;
    for (std::size_t loop = 1; loop < polygon.size(); ++loop)
        order.push_back(loop);
    std::ranges::sort(order, std::greater<>(), [&](std::size_t loop) { return probes[loop]; });
    std::vector<std::optional<std::size_t>> holders(polygon.size());
    for (const std::size_t loop : order) {
        if (const std::optional<Met>& first = met[loop]; first && first->inside)
            holders[loop] = first->loop;
        else if (first && first->loop != 0)
            holders[loop] = holders[first->loop];
    }
    return holders;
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

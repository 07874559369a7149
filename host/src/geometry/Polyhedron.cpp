/*
 * Builds bodies out of polygons, makes the polygons of simple shapes, and hands out copies of
 * bodies and faces. The constructor merges corners into shared vertices, pairs the opposite runs
 * of neighbouring faces into edges, and calls the body solid if every edge found its second face.
 * Copies go through the same constructor, from `polygons()`, so that their pointers refer to their
 * own elements. The shapes must therefore wind their loops consistently, or their edges would not
 * pair.
 */
#include "geometry/Polyhedron.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Hxl {

namespace {

Loop reversed(Loop loop)
{
    std::ranges::reverse(loop);
    return loop;
}

Loop moved(Loop loop, const WbGeVector3d& offset)
{
    for (WbGePoint3d& point : loop)
        point = point + offset;
    return loop;
}

/// The walls that a loop sweeps; they face to the right of the loop, seen against the sweep.
void addWalls(std::vector<Polygon>& polygons, const Loop& loop, const WbGeVector3d& sweep)
{
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const WbGePoint3d &from = loop[i], &to = loop[(i + 1) % loop.size()];
        polygons.push_back({{from, to, to + sweep, from + sweep}});
    }
}

/// Anticlockwise seen from above.
Loop rectangle(const Zs::BBox& box, double inset, double z)
{
    const double left = box.minimum().x + inset, right = box.maximum().x - inset;
    const double front = box.minimum().y + inset, back = box.maximum().y - inset;
    return {{left, front, z}, {right, front, z}, {right, back, z}, {left, back, z}};
}

} // namespace

Body::Body(std::vector<Polygon> polygons)
{
    VertexIndex index;
    std::vector<Vertex*> corners;
    for (Polygon& polygon : polygons) {
        // Taken before the polygon is moved from. It needs an outer loop with a corner, and that
        // loop's winding decides which way the normal points.
        const WbGePlane plane(polygon.front().front(), areaVector(polygon.front()));
        // Faces, edges and vertices point to one another. They live in deques because appending to
        // a deque leaves the addresses of earlier elements valid.
        const Face& face =
            faceList.emplace_back(Face{static_cast<int>(faceList.size()), std::move(polygon), plane, this});
        for (const Loop& loop : face.loops) {
            // A corner's vertex stays the same as later ones are made, so each is looked up once.
            corners.clear();
            for (const WbGePoint3d& corner : loop)
                corners.push_back(&vertexAt(corner, index));
            for (std::size_t i = 0; i < corners.size(); ++i)
                link(face, *corners[i], *corners[(i + 1) % corners.size()]);
        }
    }
    closed = !edgeList.empty() && std::ranges::all_of(edgeList, [](const Edge& edge) { return edge.faces[1]; });
}

Vertex& Body::vertexAt(const WbGePoint3d& position, VertexIndex& index)
{
    // Askew to the axes, so that the corners of boxes seldom share a projection. A vertex within the tolerance projects
    // within it too; the window is wider still, so that rounding loses none. The first vertex made is the one taken.
    static const WbGeVector3d axis = WbGeVector3d(1, 1.618034, 2.718282).normal();
    constexpr double tolerance = Zs::HxlInterface::getResabs();
    const double key = axis.dotProduct(position.asVector());
    // One past the last index means that nothing was found, and is also the index that a new
    // vertex will get.
    std::size_t found = vertexList.size();
    for (auto near = index.lower_bound(key - 2 * tolerance); near != index.end() && near->first <= key + 2 * tolerance;
         ++near) {
        const WbGeVector3d gap = vertexList[near->second].position - position;
        if (near->second < found && gap.dotProduct(gap) < tolerance * tolerance)
            found = near->second;
    }
    if (found < vertexList.size())
        return vertexList[found];
    bounds.add(position);
    index.emplace(key, found);
    Vertex& vertex = vertexList.emplace_back(Vertex{position});
    vertex.edges.reserve(4); // most have three or four
    return vertex;
}

void Body::link(const Face& face, Vertex& start, Vertex& end)
{
    // Neighbours that wind alike run along their common edge in opposite directions, so the
    // partner is an edge from `end` to `start` whose second place is free. A run in the same
    // direction, or a third face, starts an edge of its own, and the body stays open.
    for (const Edge* edge : start.edges) {
        if (edge->start == &end && !edge->faces[1]) {
            edgeList[edge->index].faces[1] = &face;
            return;
        }
    }
    const Edge& edge = edgeList.emplace_back(Edge{static_cast<int>(edgeList.size()), &start, &end, {&face, nullptr}});
    start.edges.push_back(&edge);
    end.edges.push_back(&edge);
}

std::vector<Polygon> Body::polygons() const
{
    std::vector<Polygon> polygons;
    for (const Face& face : faceList)
        polygons.push_back(face.loops);
    return polygons;
}

void Body::transform(const WbGeMatrix3d& rigid)
{
    bounds = {};
    // Edges refer to the vertices and follow them, but each face holds its own plane and corner
    // points, which must be moved as well.
    for (Vertex& vertex : vertexList)
        bounds.add(vertex.position.transformBy(rigid));
    for (Face& face : faceList) {
        face.plane.transformBy(rigid);
        for (Loop& loop : face.loops) {
            for (WbGePoint3d& point : loop)
                point.transformBy(rigid);
        }
    }
}

WbGeVector3d areaVector(const Loop& loop)
{
    WbGeVector3d sum;
    // Sums a fan of triangles from the first corner; parts outside a concave loop cancel out. A
    // unit square gives 1 + 1 = 2 along its normal, and fewer than three corners give zero.
    for (std::size_t i = 1; i + 1 < loop.size(); ++i)
        sum = sum + (loop[i] - loop[0]).crossProduct(loop[i + 1] - loop[0]);
    return sum;
}

Body transformed(const Body& body, const WbGeMatrix3d& rigid)
{
    Body copy(body);
    copy.transform(rigid);
    return copy;
}

Loop octagon(const WbGeMatrix3d& frame, double radius)
{
    Loop loop;
    loop.reserve(8);
    for (int corner = 0; corner < 8; ++corner) {
        // The radius reaches the corners, the first of which lies on the frame's X axis. The flats
        // are nearer: about 9.24 from the centre for a radius of 10.
        const double angle = corner * std::numbers::pi / 4;
        loop.push_back(frame * WbGePoint3d{radius * std::cos(angle), radius * std::sin(angle), 0});
    }
    return loop;
}

std::vector<Polygon> prism(Polygon base, const WbGeVector3d& sweep)
{
    std::vector<Polygon> polygons(2);
    std::size_t walls = 0;
    for (const Loop& loop : base)
        walls += loop.size();
    polygons.reserve(2 + walls);
    polygons[0].reserve(base.size());
    polygons[1].reserve(base.size());
    for (Loop& loop : base) {
        const bool isOuter = &loop == &base.front();
        // Makes the outer loop anticlockwise about the sweep and the holes clockwise, which
        // `addWalls` needs for walls that face outwards. An outer loop that is anticlockwise from
        // above stays so for an upward sweep and is reversed for a downward one.
        if ((areaVector(loop).dotProduct(sweep) > 0) != isOuter)
            std::ranges::reverse(loop);
        // The starting face looks against the sweep, so its loops run the other way from those of
        // the far face.
        polygons[0].push_back(reversed(loop));
        polygons[1].push_back(moved(loop, sweep));
        addWalls(polygons, loop, sweep);
    }
    return polygons;
}

std::vector<Polygon> cuboid(const Zs::BBox& box)
{
    return prism({rectangle(box, 0, box.minimum().z)}, {0, 0, box.size().z});
}

std::vector<Polygon> tray(const Zs::BBox& box, double wall, bool openUpwards)
{
    const double rimHeight = (openUpwards ? box.maximum() : box.minimum()).z;
    const WbGeVector3d opening{0, 0, openUpwards ? 1.0 : -1.0};
    // Makes the loops anticlockwise as seen from the opening, whichever way it faces, so that the
    // steps below serve both cases.
    const auto aboutOpening = [&](const Loop& loop) { return openUpwards ? loop : reversed(loop); };
    const Loop outerRim = aboutOpening(rectangle(box, 0, rimHeight));
    const Loop innerRim = aboutOpening(rectangle(box, wall, rimHeight));
    // The hollow stops one wall short of the far side: a box 10 high with walls of 2 is 8 deep
    // inside.
    const WbGeVector3d outerWall = opening * box.size().z, innerWall = opening * (box.size().z - wall);
    const Loop bottom = moved(outerRim, -outerWall), floor = moved(innerRim, -innerWall);

    std::vector<Polygon> polygons{{outerRim, reversed(innerRim)}, {floor}, {reversed(bottom)}};
    addWalls(polygons, bottom, outerWall);
    // The inner walls face into the hollow, hence the reversed loop.
    addWalls(polygons, reversed(floor), innerWall);
    return polygons;
}

} // namespace Hxl

namespace Zs::HxlInterface {

namespace {

EntityCopy handOut(const std::vector<Hxl::Polygon>& polygons)
{
    auto copy = std::make_unique<Hxl::Body>(polygons);
    // Only copies made here carry a tally, as copying a body does not copy it. The unique pointer
    // holds the body until `EntityCopy` takes over.
    copy->tally.emplace("kernel copy");
    return EntityCopy(copy.release());
}

} // namespace

void deleteEntity(Hxl::Body* copy)
{
    std::default_delete<Hxl::Body>()(copy);
}

EntityCopy copyBody(const Hxl::Body& body)
{
    return handOut(body.polygons());
}

EntityCopy copyEntity(const Hxl::Face& face)
{
    // The copy is a body of one face, which stays a sheet for want of neighbours on its edges.
    return handOut({face.loops});
}

Status transformBody(Hxl::Body& body, const WbGeMatrix3d& matrix)
{
    WbGePoint3d origin;
    WbGeVector3d x, y, z;
    matrix.getCoordSystem(origin, x, y, z);
    // Zero for a right-handed set of perpendicular unit axes. A mirrored z gives 2 and a uniform
    // scale of 2 gives 2 + 1 + 1 = 4, so both are refused.
    const double distortion = (x.crossProduct(y) - z).length() + std::abs(x.length() - 1) + std::abs(y.length() - 1) +
                              std::abs(x.dotProduct(y));

    Status status;
    // A NaN fails the comparison and is refused too. The origin needs a test of its own, as the
    // axes say nothing of it; on refusal the body is left untouched.
    if (distortion < getResabs() && std::isfinite(origin.asVector().length()))
        body.transform(matrix);
    else
        status.addError("TRANSFORM_NOT_RIGID", L"The transform is not rigid.");
    return status;
}

bool isSolidBody(const Hxl::Body* body)
{
    return body && body->isSolid();
}

BBox boundingBox(const Hxl::Body& body)
{
    return body.box();
}

} // namespace Zs::HxlInterface

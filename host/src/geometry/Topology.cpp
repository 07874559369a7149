/*
 * Answers geometric queries about kernel edges, vertices and faces by reading their stored links
 * and positions. Edges are straight and faces planar, so middles, directions and normals come
 * straight from end points and planes. Tests for containment and for meeting bodies are passed on
 * to the functions in Queries.h.
 */
#include <Zs/HxlTopology.h>

#include "geometry/Queries.h"

#include <cmath>

namespace Zs::HxlInterface {

const Hxl::Vertex* getEdgeStartVertex(const Hxl::Edge& edge)
{
    return edge.start;
}

const Hxl::Vertex* getEdgeEndVertex(const Hxl::Edge& edge)
{
    return edge.end;
}

std::vector<const Hxl::Vertex*> getVerticesFromEdge(const Hxl::Edge& edge)
{
    return {edge.start, edge.end};
}

std::vector<const Hxl::Edge*> getEdgesFromVertex(const Hxl::Vertex& vertex)
{
    return vertex.edges;
}

// The side is the index into the edge's faces; at() throws for a value outside them.
const Hxl::Face* getFaceFromEdge(const Hxl::Edge& edge, EdgeSide side)
{
    return edge.faces.at(std::size_t(side));
}

WbGePoint3d getPosFromVertex(const Hxl::Vertex& vertex)
{
    return vertex.position;
}

WbGePoint3d getEdgeMiddlePosition(const Hxl::Edge& edge)
{
    return edge.start->position + (edge.end->position - edge.start->position) * 0.5;
}

WbGePoint3d getCoedgeStartPos(const Hxl::Edge& edge)
{
    return edge.start->position;
}

WbGePoint3d getCoedgeEndPos(const Hxl::Edge& edge)
{
    return edge.end->position;
}

WbGeVector3d getEdgeStartDirection(const Hxl::Edge& edge)
{
    return (edge.end->position - edge.start->position).normal();
}

WbGePlane getFacePlane(const Hxl::Face& face)
{
    return face.plane;
}

// The normal is the same all over a planar face, so the point only decides whether there is an
// answer.
std::optional<WbGeVector3d> getFaceNormal(const Hxl::Face& face, const WbGePoint3d& point)
{
    return Hxl::contains(face, point) ? std::optional(face.plane.normal()) : std::nullopt;
}

std::vector<WbGePoint3d> intersectCurvePlane(const Hxl::Edge& edge, const WbGePlane& plane)
{
    const WbGePoint3d &from = edge.start->position, &to = edge.end->position;
    const double before = plane.signedDistanceTo(from), after = plane.signedDistanceTo(to);
    const bool startsOnPlane = std::abs(before) <= getResabs(), endsOnPlane = std::abs(after) <= getResabs();
    // One end within tolerance of the plane is itself the answer, which avoids interpolating from
    // a distance near zero.
    if (startsOnPlane != endsOnPlane)
        return {startsOnPlane ? from : to};
    // An edge lying in the plane has no single crossing point and gives none, as does one with
    // both ends on the same side.
    if (startsOnPlane || before * after > 0)
        return {};
    // Distances of 2 and -6 give 2 / 8, a quarter of the way along. The signs differ here, so the
    // divisor cannot be zero.
    return {from + (to - from) * (before / (before - after))};
}

bool doesToolIntersectWithBlank(const Hxl::Body& tool, const WbGeMatrix3d& toolTransform, const Hxl::Body& blank,
                                const WbGeMatrix3d& blankTransform)
{
    // Only the tool is moved, into the blank's own coordinates, so the blank is used as it is.
    return Hxl::meet(Hxl::transformed(tool, blankTransform.inverse() * toolTransform), blank);
}

} // namespace Zs::HxlInterface

/*
 * Reads a plane, a direction or a position off a body's elements, an edge's unit direction running
 * from start to end.
 */
#include <Zs/HxlInterface.h>

#include "geometry/Polyhedron.h"

namespace Zs::HxlInterface {

WbGePlane getFacePlane(const Hxl::Face& face)
{
    return face.plane;
}

WbGeVector3d getEdgeStartDirection(const Hxl::Edge& edge)
{
    return (edge.end->position - edge.start->position).normal();
}

WbGePoint3d getPosFromVertex(const Hxl::Vertex& vertex)
{
    return vertex.position;
}

} // namespace Zs::HxlInterface

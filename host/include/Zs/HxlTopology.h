#pragma once

#include <Zs/HxlInterface.h>

#include <optional>
#include <vector>

/// The kernel's faces, edges and vertices: what joins what, and where. All is in the coordinates of their body.
namespace Zs::HxlInterface {

/// A point closer than this to a curve lies on it.
constexpr double getResfit()
{
    return 1e-3;
}

/// Of the two faces at an edge, the one whose boundary runs along it and the one whose boundary runs against it.
enum class EdgeSide { Forward = 0, Reversed = 1 };

/// Both are the same vertex for a closed edge.
const Hxl::Vertex* getEdgeStartVertex(const Hxl::Edge& edge);
const Hxl::Vertex* getEdgeEndVertex(const Hxl::Edge& edge);
std::vector<const Hxl::Vertex*> getVerticesFromEdge(const Hxl::Edge& edge);
std::vector<const Hxl::Edge*> getEdgesFromVertex(const Hxl::Vertex& vertex);
/// Null on the open side of a sheet's edge.
const Hxl::Face* getFaceFromEdge(const Hxl::Edge& edge, EdgeSide side);

WbGePoint3d getPosFromVertex(const Hxl::Vertex& vertex);
WbGePoint3d getEdgeMiddlePosition(const Hxl::Edge& edge);
/// Of the edge as the boundary of its first face runs.
WbGePoint3d getCoedgeStartPos(const Hxl::Edge& edge);
WbGePoint3d getCoedgeEndPos(const Hxl::Edge& edge);
/// A unit vector.
WbGeVector3d getEdgeStartDirection(const Hxl::Edge& edge);
WbGePlane getFacePlane(const Hxl::Face& face);
/// Out of the solid; nothing for a point that is not on the face.
std::optional<WbGeVector3d> getFaceNormal(const Hxl::Face& face, const WbGePoint3d& point);

/// The edge's ends count. An edge that lies in the plane gives nothing.
std::vector<WbGePoint3d> intersectCurvePlane(const Hxl::Edge& edge, const WbGePlane& plane);

/// Whether the bodies, each placed by its transform, touch or overlap.
bool doesToolIntersectWithBlank(const Hxl::Body& tool, const WbGeMatrix3d& toolTransform, const Hxl::Body& blank,
                                const WbGeMatrix3d& blankTransform);

} // namespace Zs::HxlInterface

#pragma once

#include <Zs/HxlInterface.h>
#include <Zs/Strict.h>

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Hxl {

/// The corners of a polygon, in order.
using Loop = std::vector<WbGePoint3d>;
/// A planar face: its outer loop, anticlockwise seen from outside, then its holes, clockwise.
using Polygon = std::vector<Loop>;

struct Vertex {
    WbGePoint3d position;
    std::vector<const Edge*> edges = {};
};

struct Edge {
    int index;
    const Vertex* start;
    const Vertex* end;
    /// The first runs along the edge from start to end, the second against it. A sheet's edge has only the first.
    std::array<const Face*, 2> faces = {};
};

struct Face {
    int index;
    Polygon loops;
    /// The normal points out of the solid.
    WbGePlane plane;
    /// The one that holds it; null for a face on its own.
    const Body* body;
};

/// A polyhedron with planar faces: a solid when every edge has two, else a sheet.
class Body {
public:
    /// Joins the polygons where their corners coincide.
    explicit Body(std::vector<Polygon> polygons);
    Body(const Body& other) : Body(other.polygons()) {}
    Body& operator=(const Body&) = delete;

    const std::deque<Face>& faces() const { return faceList; }
    const std::deque<Edge>& edges() const { return edgeList; }
    const std::deque<Vertex>& vertices() const { return vertexList; }
    const Zs::BBox& box() const { return bounds; }
    bool isSolid() const { return closed; }
    std::vector<Polygon> polygons() const;

    void transform(const WbGeMatrix3d& rigid);

    /// Held by the copies that are handed out, which their receiver must delete.
    std::optional<Zs::Tally> tally;

private:
    /// The vertices by their projections on a fixed axis, to find a corner's without a scan, and to add one without
    /// moving the others.
    using VertexIndex = std::multimap<double, std::size_t>;

    Vertex& vertexAt(const WbGePoint3d& position, VertexIndex& index);
    void link(const Face& face, Vertex& start, Vertex& end);

    std::deque<Face> faceList;
    std::deque<Edge> edgeList;
    std::deque<Vertex> vertexList;
    Zs::BBox bounds;
    bool closed = false;
};

/// Normal to the loop by the right-hand rule, and twice as long as its area.
WbGeVector3d areaVector(const Loop& loop);

Body transformed(const Body& body, const WbGeMatrix3d& rigid);

/// What stands for a circle about the origin of the frame, in its XY plane.
Loop octagon(const WbGeMatrix3d& frame, double radius);

// Shapes, as the polygons of a body.

/// The solid that `base` sweeps along `sweep`. The loops of `base` may run either way.
std::vector<Polygon> prism(Polygon base, const WbGeVector3d& sweep);
std::vector<Polygon> cuboid(const Zs::BBox& box);
/// A box hollowed out to walls and a floor of one thickness, open at its top or its bottom.
std::vector<Polygon> tray(const Zs::BBox& box, double wall, bool openUpwards);

} // namespace Hxl

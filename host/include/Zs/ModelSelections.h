/*
 * Wraps paths through the assembly in typed selections, one class for each kind of thing that can
 * be picked, and gives the filters that go with these kinds. A selection holds no model data of
 * its own here: its accessors look up the leaf of the path as the expected type on each call, so
 * callers test the result for null. Selections of faces, edges and vertices have the body as their
 * leaf and find the kernel entity in a further step. The classes register their names and bases
 * through `ZS_INTERFACE`, so a derived selection also answers queries for its base kinds.
 */
#pragma once

#include <Zs/Component.h>
#include <Zs/Selection.h>

/// The kinds of `LogicalSelection`, each with its filter.
namespace Zs::Comp {

class ComponentInstanceSelection : public LogicalSelection {
    // The macro leaves the access public, which is why the constructors and members below need no
    // label. Its first argument is turned into the text of the interface's name, so it is spelled
    // with all its namespaces.
    ZS_INTERFACE(Zs::Comp::ComponentInstanceSelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    /// Empty unless the path ends in an instance.
    static StrongRef<ComponentInstanceSelection> make(const ObjectPath& path);

    ComponentInstance* componentInstance() const { return leafAs<ComponentInstance>(); }
};

struct ComponentInstanceSelectionFilter {
    static const SelectionFilter* leafInstance() { return KindFilter<ComponentInstanceSelection>::get(); }
};

} // namespace Zs::Comp

namespace Zs::BREP {

/// A body, or a face, edge or vertex of one. The kernel entities are null once they have gone.
class EntitySelection : public LogicalSelection {
    // The listed base brings its own ids along: a `FaceSelection` answers for its own name, for
    // this one and for `LogicalSelection`.
    ZS_INTERFACE(Zs::BREP::EntitySelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    // Serves the face, edge and vertex selections too, because their paths also end in the body.
    Body* body() const { return leafAs<Body>(); }
    // False, not an error, when there is no body to ask.
    bool isPreviewEntity() const { return body() && body()->isPreview(); }
};

class BodySelection : public EntitySelection {
    ZS_INTERFACE(Zs::BREP::BodySelection, EntitySelection)
    using EntitySelection::EntitySelection;

    /// Empty unless the path ends in a body.
    static StrongRef<BodySelection> make(const ObjectPath& path);
};

class FaceSelection : public EntitySelection {
    ZS_INTERFACE(Zs::BREP::FaceSelection, EntitySelection)
    using EntitySelection::EntitySelection;

    /// `path` ends in the face's body.
    static StrongRef<FaceSelection> make(ObjectPath path, const Hxl::Face& face);

    // A plain pointer into the kernel's body, which does not keep the face alive. Fetch it again
    // after the model may have changed.
    const Hxl::Face* face() const;
    // The path can be intact while the face has gone from its body, so both are tested. The face
    // is looked up only when the base test has passed.
    bool isValid() const override { return EntitySelection::isValid() && face(); }
};

class EdgeSelection : public EntitySelection {
    ZS_INTERFACE(Zs::BREP::EdgeSelection, EntitySelection)
    using EntitySelection::EntitySelection;

    const Hxl::Edge* edge() const;
    bool isValid() const override { return EntitySelection::isValid() && edge(); }
};

class VertexSelection : public EntitySelection {
    ZS_INTERFACE(Zs::BREP::VertexSelection, EntitySelection)
    using EntitySelection::EntitySelection;

    const Hxl::Vertex* vertex() const;
    bool isValid() const override { return EntitySelection::isValid() && vertex(); }
};

// Inherits `get()`, which goes by the selection's kind alone, and adds a narrower choice beside
// it.
struct BodySelectionFilter : KindFilter<BodySelection> {
    static const SelectionFilter* solidBodies();
};

/// Every face of the stand-in is planar, and every edge straight.
struct FaceSelectionFilter {
    static const SelectionFilter* anyFaces() { return KindFilter<FaceSelection>::get(); }
    // Hands on the filter of `anyFaces()`, so the two accept the same faces.
    static const SelectionFilter* planarFaces() { return anyFaces(); }
    static const SelectionFilter* solidFaces();
    static const SelectionFilter* cylindricalFaces();
};

struct EdgeSelectionFilter {
    static const SelectionFilter* anyEdges() { return KindFilter<EdgeSelection>::get(); }
    static const SelectionFilter* linearEdges() { return anyEdges(); }
};

using VertexSelectionFilter = KindFilter<VertexSelection>;

} // namespace Zs::BREP

namespace Zs::Geometry {

class SketchSelection : public LogicalSelection {
    ZS_INTERFACE(Zs::Geometry::SketchSelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    Sketch* sketch() const { return leafAs<Sketch>(); }
};

class Geometry3DSelection : public LogicalSelection {
    ZS_INTERFACE(Zs::Geometry::Geometry3DSelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    Geometry3D* geometry() const { return leafAs<Geometry3D>(); }
    // Inherited by the point, curve and profile selections. Without geometry the result is null.
    Sketch* sketch() const { return geometry() ? geometry()->sketch() : nullptr; }
};

class SketchPointSelection : public Geometry3DSelection {
    ZS_INTERFACE(Zs::Geometry::SketchPointSelection, Geometry3DSelection)
    using Geometry3DSelection::Geometry3DSelection;

    /// Empty unless the path ends in a sketch point.
    static StrongRef<SketchPointSelection> make(const ObjectPath& path);

    // Reads the same leaf as `geometry()`, but as the narrower type.
    Point3D* point() const { return leafAs<Point3D>(); }
};

// Adds no accessor: the separate type lets a filter tell curves from points, and the curve itself
// comes from `geometry()`.
class SketchCurveSelection : public Geometry3DSelection {
    ZS_INTERFACE(Zs::Geometry::SketchCurveSelection, Geometry3DSelection)
    using Geometry3DSelection::Geometry3DSelection;
};

class WorkPlaneSelection : public LogicalSelection {
    ZS_INTERFACE(Zs::Geometry::WorkPlaneSelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    WorkPlane* workPlane() const { return leafAs<WorkPlane>(); }
};

class WorkAxisSelection : public LogicalSelection {
    ZS_INTERFACE(Zs::Geometry::WorkAxisSelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    WorkAxis* workAxis() const { return leafAs<WorkAxis>(); }
};

class WorkPointSelection : public LogicalSelection {
    ZS_INTERFACE(Zs::Geometry::WorkPointSelection, LogicalSelection)
    using LogicalSelection::LogicalSelection;

    WorkPoint* workPoint() const { return leafAs<WorkPoint>(); }
};

struct SketchSelectionFilter {
    static const SelectionFilter* logicalSketch() { return KindFilter<SketchSelection>::get(); }
};

struct SketchCurveSelectionFilter {
    static const SelectionFilter* lines() { return KindFilter<SketchCurveSelection>::get(); }
};

using SketchPointSelectionFilter = KindFilter<SketchPointSelection>;
using WorkPlaneSelectionFilter = KindFilter<WorkPlaneSelection>;
using WorkAxisSelectionFilter = KindFilter<WorkAxisSelection>;
using WorkPointSelectionFilter = KindFilter<WorkPointSelection>;

} // namespace Zs::Geometry

namespace ZaQuillax {

/// For the edges of free-form bodies. The stand-in has no more of those than it has cylinders.
struct CfEdgeSelectionFilter {
    // Shares the cylinder filter, so a change to what that one accepts reaches this one as well.
    static const Zs::SelectionFilter* instance() { return Zs::BREP::FaceSelectionFilter::cylindricalFaces(); }
};

} // namespace ZaQuillax

namespace SKs::Geometry {

// The inherited `sketch()` tells whose coordinates `face()` uses. Unlike the body's face selection
// this class does not extend `isValid()`, so test `face()` itself for null.
class ProfileSelection : public Zs::Geometry::Geometry3DSelection {
    // The base can be named without its namespace because a class inherits the name of its base.
    ZS_INTERFACE(SKs::Geometry::ProfileSelection, Geometry3DSelection)
    using Geometry3DSelection::Geometry3DSelection;

    /// In the sketch's coordinates.
    const Hxl::Face* face() const;
};

using ProfileSelectionFilter = Zs::KindFilter<ProfileSelection>;

} // namespace SKs::Geometry

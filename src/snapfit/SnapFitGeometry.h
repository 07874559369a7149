#pragma once

#include <Zs/ModelSelections.h>

#include <optional>

/// What Snap Fit reads from sketches and from the objects that it aligns with.
namespace Za::SnapFit {

/// The point may carry a snap fit without being picked: it was drawn for its own sake.
bool isFreeSketchPoint(const Zs::StrongRef<Zs::Geometry::Point3D>& point);
bool hasFreeSketchPoint(const Zs::Geometry::Sketch& sketch);

/// From the selection's sketch to its component; the identity without a sketch.
WbGeMatrix3d sketchTransform(const Zs::Geometry::Geometry3DSelection& selection);
WbGeMatrix3d sketchToWorld(const Zs::Geometry::Geometry3DSelection& selection);
WbGePoint3d worldPosition(const Zs::Geometry::SketchPointSelection& selection);

/// In world coordinates: a plane's normal, a line's direction, or the way from a point to `firstPoint`. Nothing for
/// any other object, for a preview, and for a point that lies at `firstPoint`.
std::optional<WbGeVector3d> directionOf(Zs::LogicalSelection& object, const WbGePoint3d& firstPoint);

/// The angle about Z that turns the frame's Y axis towards the direction, in [0, 2π).
double angleTowards(const WbGeVector3d& direction, const WbGeMatrix3d& frame);

} // namespace Za::SnapFit

/*
 * Supplies the vector arithmetic for placing and aligning snap fits: which sketch points count as
 * free, where a point lies in the world, and which way a reference object points. Positions and
 * directions are first found in the object's component and then taken to the world by its
 * transform. directionOf yields a vector that angleTowards can turn into a rotation about the
 * frame's Z axis.
 */
#include "SnapFitGeometry.h"

#include "Selections.h"

#include <Zs/HxlTopology.h>

namespace Za::SnapFit {

using namespace Zs::Geometry;

namespace {

// These two answer in the coordinates of the object's component.

std::optional<WbGeVector3d> ownDirection(Zs::LogicalSelection* object)
{
    if (const auto* face = Zs::query<Zs::BREP::FaceSelection>(object))
        return Zs::HxlInterface::getFacePlane(*face->face()).normal();
    if (const auto edge = resolveEdgeSelection(object))
        return Zs::HxlInterface::getEdgeStartDirection(*edge->edge());
    if (const auto* plane = Zs::query<WorkPlaneSelection>(object))
        return plane->workPlane()->plane().normal();
    if (const auto* axis = Zs::query<WorkAxisSelection>(object))
        return axis->workAxis()->direction();
    const auto curve = resolveSketchCurveSelection(object);
    // Only straight sketch lines give a direction; an arc or other curve falls through to nothing.
    // The sketch transform is needed since the end points are in sketch coordinates.
    if (const auto* line = curve ? Zs::query<Line3D>(curve->geometry()) : nullptr)
        return sketchTransform(*curve) * (line->endPoint()->point() - line->startPoint()->point()).normal();
    return std::nullopt;
}

std::optional<WbGePoint3d> ownPosition(Zs::LogicalSelection* object)
{
    if (const auto vertex = resolveVertexSelection(object))
        return Zs::HxlInterface::getPosFromVertex(*vertex->vertex());
    if (const auto* workPoint = Zs::query<WorkPointSelection>(object))
        return workPoint->workPoint()->point();
    if (const auto sketchPoint = resolveSketchPointSelection(object))
        return SelectionDIUtils::getSketchPointPoint(*sketchPoint);
    return std::nullopt;
}

} // namespace

bool isFreeSketchPoint(const Zs::StrongRef<Point3D>& point)
{
    // A point that ends a curve, comes from a projection or marks the centre exists for another
    // reason, so one such use rules it out.
    return point->curveUses().empty() && !point->isProjected() && !point->isCenterPoint();
}

bool hasFreeSketchPoint(const Sketch& sketch)
{
    return std::ranges::any_of(sketch.points(), isFreeSketchPoint);
}

WbGeMatrix3d sketchTransform(const Geometry3DSelection& selection)
{
    return selection.sketch() ? selection.sketch()->transform() : WbGeMatrix3d::kIdentity;
}

WbGeMatrix3d sketchToWorld(const Geometry3DSelection& selection)
{
    // The right-hand factor applies first: sketch to component, then component to world.
    return selection.localToWorldTransform() * sketchTransform(selection);
}

WbGePoint3d worldPosition(const SketchPointSelection& selection)
{
    // No sketchTransform here, because getSketchPointPoint already answers in component
    // coordinates.
    return selection.localToWorldTransform() * SelectionDIUtils::getSketchPointPoint(selection);
}

std::optional<WbGeVector3d> directionOf(Zs::LogicalSelection& object, const WbGePoint3d& firstPoint)
{
    const auto* entity = Zs::query<Zs::BREP::EntitySelection>(&object);
    if (!object.isValid() || (entity && entity->isPreviewEntity()))
        return std::nullopt;

    const WbGeMatrix3d toWorld = object.localToWorldTransform();
    // An object with a direction of its own wins; its position is looked at only when there is
    // none.
    if (const auto direction = ownDirection(&object))
        return toWorld * *direction;
    const auto position = ownPosition(&object);
    // Two equal points would give a zero vector, which has no direction to normalise.
    if (!position || firstPoint.isEqualTo(toWorld * *position))
        return std::nullopt;
    return (firstPoint - toWorld * *position).normal();
}

double angleTowards(const WbGeVector3d& direction, const WbGeMatrix3d& frame)
{
    const WbGeVector3d x = frame * WbGeVector3d::kXAxis, y = frame * WbGeVector3d::kYAxis;
    // A direction along the frame's Y gives (1, 0) and so 0. One along -X gives (0, 1) and so π/2,
    // the quarter turn that takes Y to -X. The length of the direction does not matter.
    return WbGeVector2d{direction.dotProduct(y), -direction.dotProduct(x)}.angle();
}

} // namespace Za::SnapFit

/*
 * Turns a selected face, edge, work plane or work axis into a direction and a point in world
 * coordinates. A helper first reads both in the coordinates of the selection's component, and the
 * entry point then checks them and applies the component's transform. On failure only the flag is
 * written, so a caller must look at it before using the direction or the point.
 */
#include <Za/DirectionalAnalysis.h>

#include "geometry/Polyhedron.h"

#include <Zs/ModelSelections.h>

namespace Za::DirectionalAnalysisBase {

namespace {

struct Ray {
    WbGePoint3d origin;
    WbGeVector3d direction;
};

WbGePoint3d middleOf(const Hxl::Loop& loop)
{
    // Points cannot be added, so the corners are summed as vectors from the origin. The loop needs
    // at least one corner, as the sum is divided by their number.
    WbGeVector3d sum;
    for (const WbGePoint3d& corner : loop)
        sum = sum + corner.asVector();
    return WbGePoint3d::kOrigin + sum * (1.0 / double(loop.size()));
}

/// In the coordinates of the selection's component.
std::optional<Ray> rayOf(const Zs::LogicalSelection* selection)
{
    if (const auto* face = Zs::query<Zs::BREP::FaceSelection>(selection))
        return Ray{middleOf(face->face()->loops.front()), face->face()->plane.normal()};
    if (const auto* edge = Zs::query<Zs::BREP::EdgeSelection>(selection))
        return Ray{edge->edge()->start->position, edge->edge()->end->position - edge->edge()->start->position};
    if (const auto* plane = Zs::query<Zs::Geometry::WorkPlaneSelection>(selection))
        return Ray{plane->workPlane()->plane().pointOnPlane(), plane->workPlane()->plane().normal()};
    if (const auto* axis = Zs::query<Zs::Geometry::WorkAxisSelection>(selection))
        return Ray{axis->workAxis()->origin(), axis->workAxis()->direction()};
    return std::nullopt;
}

} // namespace

void calculateDirectionAndPoint(const Zs::StrongRef<Zs::LogicalSelection>& selection, Zs::Vector3f& direction,
                                Zs::Point3f& point, bool& ok)
{
    const std::optional<Ray> ray = selection && selection->isValid() ? rayOf(selection.get()) : std::nullopt;
    // An edge whose ends coincide gives a zero vector, which has no direction to normalise, so it
    // counts as a failure just like an unsupported or invalid selection.
    ok = ray && !ray->direction.isZeroLength();
    if (!ok)
        return;
    const WbGeMatrix3d toWorld = selection->localToWorldTransform();
    // Normalised before it is narrowed, so that no component exceeds 1 and its arc cosine exists.
    const WbGeVector3d unit = (toWorld * ray->direction).normal();
    const WbGePoint3d origin = toWorld * ray->origin;
    direction = {float(unit.x), float(unit.y), float(unit.z)};
    point = {float(origin.x), float(origin.y), float(origin.z)};
}

} // namespace Za::DirectionalAnalysisBase

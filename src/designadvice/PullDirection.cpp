/*
 * Turns a selection into a pull direction with a place for its arrow, and draws that arrow.
 * PullDirection::of gives the world vector and location; arrowPlacement turns them into the matrix
 * that DesignAdviceCmdPreview puts on its node, and resultsTransform into the rotation that lays
 * the results on the body.
 */
#include "PullDirection.h"

#include "Resources.h"

#include <Za/DirectionalAnalysis.h>
#include <Zs/ModelSelections.h>
#include <Zu/SceneUtilitiesDI.h>

#include <cmath>

#include <Zs/HxlTopology.h>

namespace Za {

namespace {

const Zs::InterfaceRegister registration("Za::DesignAdviceCmdPreview",
                                         DesignAdviceCmdPreview::queryInterfaceOrGetInterfaces);

/// Within the box, once that has been enlarged on every side by a fifth of its diagonal.
bool isNear(const WbGePoint3d& point, const Zs::BBox& box)
{
    // A box of 30 by 40 by 0 has a diagonal of 50 and so a margin of 10: if it ends at x = 30, a
    // point at x = 38 is near and one at x = 41 is not.
    const double margin = 0.2 * box.size().length();
    const WbGeVector3d below = box.minimum() - point, above = point - box.maximum();
    return std::max({below.x, below.y, below.z, above.x, above.y, above.z}) <= margin;
}

WbGePoint3d arrowLocation(const Zs::LogicalSelection& selection, const WbGePoint3d& point, bool flipped)
{
    namespace Kernel = Zs::HxlInterface;
    const WbGeMatrix3d toWorld = selection.localToWorldTransform();
    // On an edge the arrow stands at the end, and flipping moves it to the start.
    if (const auto* picked = Zs::query<Zs::BREP::EdgeSelection>(&selection))
        return toWorld * (flipped ? Kernel::getCoedgeStartPos : Kernel::getCoedgeEndPos)(*picked->edge());
    if (const auto* picked = Zs::query<Zs::BREP::FaceSelection>(&selection)) {
        // The point is in world coordinates, so the body's box must be too: in its own it misses a moved occurrence.
        const Zs::BBox box = Kernel::boundingBox(*picked->body()->kernelBody()).transformedBy(toWorld);
        // A point far from the body is given up for the world origin.
        return isNear(point, box) ? point : WbGePoint3d::kOrigin;
    }
    return point;
}

} // namespace

std::optional<PullDirection> PullDirection::of(const Zs::StrongRef<Zs::LogicalSelection>& selection, bool flipped)
{
    Zs::Vector3f direction;
    Zs::Point3f point;
    // Stays false for an empty selection, which therefore gives no direction.
    bool ok = false;
    if (selection)
        DirectionalAnalysisBase::calculateDirectionAndPoint(selection, direction, point, ok);
    if (!ok)
        return std::nullopt;
    const WbGeVector3d vector{direction.x, direction.y, direction.z};
    return PullDirection{flipped ? -vector : vector, arrowLocation(*selection, {point.x, point.y, point.z}, flipped)};
}

WbGeMatrix3d PullDirection::arrowPlacement() const
{
    const WbGeVector3d xAxis = vector.perpVector();
    // The arrow's own Z axis lies along the direction, which is also the axis its billboard turns
    // about.
    return WbGeMatrix3d().setCoordSystem(location, xAxis, xAxis.crossProduct(vector), vector);
}

Trelium::Math3D::Matrix PullDirection::resultsTransform() const
{
    using namespace Trelium::Math3D;
    constexpr double degreesPerRadian = 57.2957795131;
    const Vector pull{vector.x, vector.y, vector.z}, up{0, 0, 1};
    // The dot product is the cosine of the angle only if the vector has unit length. For (1, 0, 0)
    // it is 0, giving 90 degrees about the axis (0, -1, 0).
    const double degrees = std::acos(dot(pull, up)) * degreesPerRadian;
    // Near 0 and near 180 degrees the cross product shrinks to nothing and gives no axis to
    // normalise, so both cases are handled apart.
    if (degrees < 0.0001)
        return identityMatrix();

    Matrix rotation = identityMatrix();
    if (std::abs(180 - degrees) < 0.001) {
        rotation[0] = rotation[10] = -1; // a half turn about Y
    } else {
        const Vector normal = cross(pull, up);
        const Trelium::Vertex axis = Trelium::Vertex{normal[0], normal[1], normal[2]}.normalise();
        rotation = rotateMatrix(degrees, axis.X, axis.Y, axis.Z);
    }
    // The rotation stands between two opposite shifts, so that the location stays where it is.
    const Matrix toOrigin = translateMatrix({-location.x, -location.y, -location.z}, identityMatrix());
    const Matrix back = translateMatrix({location.x, location.y, location.z}, identityMatrix());
    return multiplyMatrix(multiplyMatrix(toOrigin, rotation), back);
}

WbGeMatrix3d toMatrix3d(const std::vector<double>& values)
{
    WbGeMatrix3d matrix;
    // Any other count, such as 15, leaves the matrix as constructed.
    if (values.size() == matrix.entries.size())
        std::ranges::copy(values, matrix.entries.begin());
    return matrix;
}

void DesignAdviceCmdPreview::onActivate()
{
    using namespace Zu::SceneUtilitiesDI;
    Zs::Scene::NodeChange change;
    directionNode = change.createGeometryNode(nullptr);
    createTexture2(directionNode.get(), Brevanta::Resources::designAdviceDirectionImage(), MANIPULATOR_VISIBLE_OPACITY,
                   MANIPULATOR_OCCLUDED_OPACITY);
    change.billBoard(WbGePoint3d::kOrigin, Vrx::Scene::BillboardStyle::TurnsAboutAxis, WbGeVector3d::kZAxis);
    change.transform(placement);
    change.pixelScale(1.0);
    Zs::Scene::NodeChange(getActiveEditNode()).addChild(directionNode.get());
}

void DesignAdviceCmdPreview::onDeactivate()
{
    // Undoes the addChild in onActivate, so the arrow does not outlast the preview.
    Zs::Scene::NodeChange(Zu::SceneUtilitiesDI::getActiveEditNode()).removeChild(directionNode.get());
}

} // namespace Za

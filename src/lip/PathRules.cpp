/*
 * Answers the geometric questions behind the picking rules: which faces border an edge, which of
 * them can guide the path, and where extents cut it. Extents are first reduced to points on the
 * path, and the later tests work on those points alone.
 */
#include "PathRules.h"

#include <Za/LipRequest.h>

#include <cmath>

namespace Za {

using namespace Zs::HxlInterface;

namespace {

std::array<const Hxl::Face*, 2> facesAt(const Hxl::Edge& edge)
{
    return {getFaceFromEdge(edge, EdgeSide::Forward), getFaceFromEdge(edge, EdgeSide::Reversed)};
}

} // namespace

bool borders(const Hxl::Face* face, const Hxl::Edge* edge)
{
    // The null check on the face keeps it from matching a side of the edge that has no face.
    return face && edge && std::ranges::count(facesAt(*edge), face) > 0;
}

const Hxl::Face* guideFaceFor(const Hxl::Edge& edge, const WbGeVector3d& pullDirection)
{
    const auto squareness = [&](const Hxl::Face* face) {
        // The normal is taken at the middle of the edge. The absolute value makes opposite pull
        // directions give the same result.
        const auto normal = face ? getFaceNormal(*face, getEdgeMiddlePosition(edge)) : std::nullopt;
        return normal ? std::optional(std::abs(normal->dotProduct(pullDirection))) : std::nullopt;
    };
    const auto [forward, reversed] = facesAt(edge);
    const std::optional<double> ofForward = squareness(forward), ofReversed = squareness(reversed);
    if (!ofForward || !ofReversed)
        return nullptr;
    // The margin keeps a tie a tie when the direction has come through a rotation.
    return *ofForward > *ofReversed + WbGeContext::gTol.equalVector ? forward : reversed;
}

bool mayJoinGuideFaces(const Hxl::Face* face, const Faces& held, const Edges& path)
{
    // Only the first path edge that the face borders is examined. If one of its two faces is held,
    // the other is refused, as it lies on the other side; a face already held does not block
    // itself.
    const auto edge = std::ranges::find_if(path, [&](const Hxl::Edge* each) { return borders(face, each); });
    if (edge == path.end())
        return path.empty();
    return std::ranges::none_of(held, [&](const Hxl::Face* other) { return other != face && borders(other, *edge); });
}

Points pointsOnPath(const Edges& path, const WbGePlane& extent)
{
    Points points;
    for (const Hxl::Edge* edge : path)
        std::ranges::copy(intersectCurvePlane(*edge, extent), std::back_inserter(points));
    return points;
}

Points pointsOnPath(const Edges& path, const WbGePoint3d& extent)
{
    const bool onPath = std::ranges::any_of(path, [&](const Hxl::Edge* edge) {
        return LipPathUtil::findClosestPoint(*edge, extent).distanceTo(extent) < getResfit();
    });
    // The given point itself is returned, not the nearest point on the edge.
    return onPath ? Points{extent} : Points();
}

bool cutsPath(const Points& extent, const Edges& path)
{
    // A plane through an inner vertex yields two points, one for each edge there, and passes at
    // once. Through an end vertex it yields one, which is then refused.
    if (extent.size() != 1)
        return !extent.empty();
    return std::ranges::none_of(validateEdgeChain(path).ends, [&](const Hxl::Vertex* end) {
        return extent.front().isEqualTo(getPosFromVertex(*end), {.equalPoint = getResabs()});
    });
}

bool areExtentsApart(const Points& first, const Points& second)
{
    // Counts coincident pairs. {P, Q} and {P, R} share one and pass; {P, Q} and {P, Q} share two
    // and fail; {P} and {P, R} fail because the first has no other point.
    std::ptrdiff_t shared = 0;
    for (const WbGePoint3d& point : first)
        shared +=
            std::ranges::count_if(second, [&](const auto& other) { return point.distanceTo(other) < getResfit(); });
    return shared == 0 || (shared == 1 && first.size() > 1 && second.size() > 1);
}

} // namespace Za

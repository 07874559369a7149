#include "PickedGeometry.h"

namespace Za {

namespace {

template <class Kind>
const Kind* asValid(const Zs::Selection* selection)
{
    return selection && selection->isValid() ? Zs::query<Kind>(selection) : nullptr;
}

std::optional<WbGePlane> worldPlane(const Zs::Selection* selection)
{
    if (const auto* face = asValid<Zs::BREP::FaceSelection>(selection))
        return SelectionDIUtils::getFacePlane(*face).transformBy(face->localToWorldTransform());
    if (const auto* work = asValid<Zs::Geometry::WorkPlaneSelection>(selection))
        return WbGePlane(work->workPlane()->plane()).transformBy(work->localToWorldTransform());
    return std::nullopt;
}

std::optional<WbGePoint3d> worldPoint(const Zs::Selection* selection)
{
    if (const auto* vertex = asValid<Zs::BREP::VertexSelection>(selection))
        return vertex->localToWorldTransform() * Zs::HxlInterface::getPosFromVertex(*vertex->vertex());
    if (const auto* work = asValid<Zs::Geometry::WorkPointSelection>(selection))
        return work->localToWorldTransform() * work->workPoint()->point();
    return std::nullopt;
}

} // namespace

Edges edgesOf(const EdgeSelections& selections)
{
    Edges edges;
    for (const auto& selection : selections)
        edges.push_back(selection->edge());
    std::erase(edges, nullptr);
    return edges;
}

Faces facesOf(const Refs<Zs::BREP::FaceSelection>& selections)
{
    Faces faces;
    for (const auto& selection : selections)
        faces.push_back(selection->face());
    std::erase(faces, nullptr);
    return faces;
}

WbGeVector3d directionFromSelection(const Zs::Selection* selection)
{
    const auto plane = worldPlane(selection);
    return plane ? plane->normal() : WbGeVector3d::kIdentity;
}

std::vector<Zs::ObjectPath> guideSurfacesAlong(const EdgeSelections& path, const WbGeVector3d& pullDirection)
{
    std::vector<Zs::ObjectPath> surfaces;
    if (pullDirection.isZeroLength())
        return surfaces;
    for (const auto& picked : path) {
        const WbGeVector3d localPull = picked->localToWorldTransform().inverse() * pullDirection;
        const Hxl::Face* face = picked->edge() ? guideFaceFor(*picked->edge(), localPull) : nullptr;
        if (!face)
            continue;
        Zs::ObjectPath surface = picked->logicalPath();
        surface.qualifyLeaf(Zs::LeafClientType::Face, Zs::BREP::Body::qualifierOf(*face));
        if (std::ranges::count(surfaces, surface) == 0)
            surfaces.push_back(surface);
    }
    return surfaces;
}

Points extentPoints(const Zs::Selection* extent, const EdgeSelections& path)
{
    if (path.empty())
        return {};
    const WbGeMatrix3d worldToPath = path.front()->localToWorldTransform().inverse();
    if (auto plane = worldPlane(extent))
        return pointsOnPath(edgesOf(path), plane->transformBy(worldToPath));
    if (const auto point = worldPoint(extent))
        return pointsOnPath(edgesOf(path), worldToPath * *point);
    return {};
}

} // namespace Za

/*
 * Turns the settings of a lip into tool bodies and, unless the run is a preview, into stored
 * features. onExecute first brings the parameters up to date, then makes one bar for each path
 * edge of each side in use: bars to join for a lip, bars to cut for a groove. An error drops all
 * the tools and nothing is stored. Lip and groove are stored as separate, associated features, and
 * an edit replaces them as a group. findOtherSideEntities stands apart from that run and carries a
 * path from one body over to the matching edges of another.
 */
#include <Za/LipRequest.h>

#include "geometry/Queries.h"
#include "requests/LipFeature.h"

namespace Za {

using namespace DesignCapture;
using Zs::BREP::Body;
using Zs::Comp::OccurrencePath;
using Zs::HxlInterface::getResabs;

namespace {

/// Null unless the path names an edge of that body.
const Hxl::Edge* edgeOf(const Body& body, const Zs::ObjectPath& path)
{
    // A qualifier has meaning only within its own body, so the leaf is compared first.
    return path.leaf() == &body ? body.edge(path.leafQualifier()) : nullptr;
}

/// The first of the guide surfaces that borders the edge, or null.
const Hxl::Face* guideAt(const Hxl::Edge& edge, const Body& body, const LipRequest::Paths& guideSurfaces)
{
    // Paths on another body are passed over without an error. When both faces of the edge are
    // listed, the order of the list decides.
    for (const Zs::ObjectPath& path : guideSurfaces) {
        const Hxl::Face* face = path.leaf() == &body ? body.face(path.leafQualifier()) : nullptr;
        if (face && std::ranges::count(edge.faces, face) > 0)
            return face;
    }
    return nullptr;
}

// Compares only the end points, within the modelling tolerance, and both ways round, because two
// bodies may run a shared edge in opposite directions. A partial overlap is no match: an edge from
// 0 to 10 does not pair with one from 0 to 8. Null when none fits; otherwise the result points
// into `body`.
const Hxl::Edge* edgeBetween(const Hxl::Body& body, const WbGePoint3d& a, const WbGePoint3d& b)
{
    const auto runs = [](const Hxl::Edge& edge, const WbGePoint3d& from, const WbGePoint3d& to) {
        return edge.start->position.distanceTo(from) <= getResabs() && edge.end->position.distanceTo(to) <= getResabs();
    };
    const auto match =
        std::ranges::find_if(body.edges(), [&](const Hxl::Edge& edge) { return runs(edge, a, b) || runs(edge, b, a); });
    return match == body.edges().end() ? nullptr : &*match;
}

/// Of a solid's two faces at the edge, the one that looks most against `normal`; null when neither does.
const Hxl::Face* opposingFace(const Hxl::Edge& edge, const WbGeVector3d& normal)
{
    // For a normal of (0, 0, 1), faces that look along (0, 0, -1) and (1, 0, 0) score -1 and 0, so
    // the first wins. The score must be below zero by more than the tolerance, so a perpendicular
    // face does not pass through rounding.
    const auto agreement = [&](const Hxl::Face* face) { return face->plane.normal().dotProduct(normal); };
    const Hxl::Face* face = std::ranges::min(edge.faces, {}, agreement);
    return agreement(face) < -getResabs() ? face : nullptr;
}

/// A bar that lies on the guide face beside the edge; one of negative height is sunk into the face.
Hxl::Body bar(const Hxl::Edge& edge, const Hxl::Face& guide, double offset, double width, double height)
{
    const WbGeVector3d along = edge.end->position - edge.start->position;
    // The edge runs forward for faces[0] and backward for the other face, so reversing it there
    // keeps the cross product pointing onto the guide. With an edge along +x and a guide at
    // faces[0] that looks along +z, it points along +y: offset 1, width 2 and height 3 then fill y
    // from 1 to 3 and z from 0 to 3, and height -3 fills z from 0 down to -3.
    const WbGeVector3d ontoFace = guide.plane.normal().crossProduct(edge.faces[0] == &guide ? along : -along).normal();
    const WbGeVector3d across = ontoFace * width, up = guide.plane.normal() * height;
    const WbGePoint3d foot = edge.start->position + ontoFace * offset;
    return Hxl::Body(Hxl::prism({{foot, foot + across, foot + across + up, foot + up}}, along));
}

/// The edited feature and its live partner.
std::vector<DcLipFeature*> groupOf(DcLipFeature* edited)
{
    // A new lip has no group, which makes storeFeatures create every feature.
    if (!edited)
        return {};
    std::vector<DcLipFeature*> group{edited};
    // Erased partners are left out, so that they are neither replaced nor erased again.
    for (const auto& partner : edited->getAssociationFeaturesWithSameType()) {
        if (!partner->isZombieFeature())
            group.push_back(Zs::query<DcLipFeature>(partner));
    }
    return group;
}

} // namespace

Zs::RequestPtr<LipRequest> LipRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<LipRequest>(new LipRequest(asset));
}

Zs::RequestPtr<ParametricLipRequest> ParametricLipRequest::make(Zs::Asset* asset, DcLipFeature* stored)
{
    Zs::RequestPtr<ParametricLipRequest> request(new ParametricLipRequest(asset));
    request->setEditingFeature(stored);
    return request;
}

// Every edge needs a twin on the other body, but an edge without a guide surface is accepted and
// adds no face. The outputs are cleared before the inputs are read, so they must be different
// objects; they are filled only after the last edge has passed, so a false result leaves them
// empty.
bool LipRequest::findOtherSideEntities(const OccurrencePath& occurrence, const OccurrencePath& otherOccurrence,
                                       const Body& body, Body& otherBody, const ProfilePaths& paths,
                                       ProfilePaths& otherPaths, const Paths& guideSurfaces, Paths& otherGuideSurfaces)
{
    otherPaths.clear();
    otherGuideSurfaces.clear();
    if (paths.size() != 1 || !Zs::HxlInterface::isSolidBody(otherBody.kernelBody()))
        return false;

    // From this body's space to the common one and on into the other body's. With the occurrences
    // moved by 5 and 2 along x, a point at x = 1 lies at 6 in common and at 4 for the other body.
    const WbGeMatrix3d toOther = otherOccurrence.transform().inverse() * occurrence.transform();
    // This one path serves for all results: only its leaf qualifier changes, and each push_back
    // stores a copy.
    Zs::ObjectPath element = StandIn::PlacedBody{otherOccurrence, &otherBody}.path();
    Paths edges, faces;
    for (const Zs::ObjectPath& path : paths.front()) {
        const Hxl::Edge* edge = edgeOf(body, path);
        if (!edge)
            return false;
        const Hxl::Edge* twin =
            edgeBetween(*otherBody.kernelBody(), toOther * edge->start->position, toOther * edge->end->position);
        if (!twin)
            return false;
        element.qualifyLeaf(Zs::LeafClientType::Edge, Body::qualifierOf(*twin));
        edges.push_back(element);

        const Hxl::Face* guide = guideAt(*edge, body, guideSurfaces);
        if (!guide)
            continue;
        // Where the bodies meet, their faces look at each other, so the twin's guide is sought
        // against the turned normal.
        const Hxl::Face* opposing = opposingFace(*twin, toOther * guide->plane.normal());
        if (!opposing)
            return false;
        element.qualifyLeaf(Zs::LeafClientType::Face, Body::qualifierOf(*opposing));
        // Several edges of the chain can border the same face, which is listed once.
        if (std::ranges::count(faces, element) == 0)
            faces.push_back(element);
    }
    otherPaths = {edges};
    otherGuideSurfaces = faces;
    return true;
}

void LipRequest::setExtentData(LipExtentData first, LipExtentData second)
{
    extents = {std::move(first), std::move(second)};
}

std::span<const LipRequest::SideData> LipRequest::sidesInUse() const
{
    // With any other kind the second side is neither checked, built nor stored, whatever it holds.
    return std::span(sides).first(lipData.lipKind == LipKind::LipAndGroove ? 2 : 1);
}

void LipRequest::onExecute(Zs::Status& status)
{
    // The fields point into lipData, so the evaluation updates the very numbers that are read
    // below.
    const StandIn::ParameterFields fields = StandIn::lipParameters(lipData);
    StandIn::defineParameters(*asset(), fields, lipData);
    StandIn::evaluateParameters(*asset(), fields);
    // Two results for each extent with a path: 0, 2 or 4.
    extentResultCount = 2 * std::ranges::count_if(extents, [](const auto& extent) { return !extent.path.empty(); });

    clearBodies();
    // Testing the smaller one covers both: a height of 2 with a width of 0 is refused.
    if (std::min(lipData.height.value(), lipData.width.value()) <= getResabs())
        return status.addError("LIP_BAD_SIZE", L"The height and the width must be positive.");
    for (const SideData& side : sidesInUse()) {
        makeTools(side, status);
        if (status.isError())
            return clearBodies();
    }
    if (!isPreview())
        storeFeatures();
}

// A failure at a later edge leaves the bars of earlier ones in the lists; onExecute clears them.
void LipRequest::makeTools(const SideData& side, Zs::Status& status)
{
    if (!side.body || side.paths.size() != 1)
        return status.addError("LIP_BAD_PATH", L"Each side needs one chain of edges on its body.");
    if (!StandIn::checkTargetBody(*asset(), StandIn::PlacedBody{side.occurrence, side.body}.path(), status))
        return;

    // Only the groove grows by the clearance, and a negative clearance counts as 0. With width 2,
    // height 3 and clearance 0.1, the lip's bar measures 2 by 3 and the groove's 2.1 by 3.1.
    const double gap = side.isLip ? 0 : std::max(lipData.clearance.value(), 0.0);
    const double width = lipData.width.value() + gap, height = lipData.height.value() + gap;
    for (const Zs::ObjectPath& path : side.paths.front()) {
        const Hxl::Edge* edge = edgeOf(*side.body, path);
        const Hxl::Face* guide = edge ? guideAt(*edge, *side.body, side.guideSurfaces) : nullptr;
        if (!guide)
            return status.addError("LIP_NO_GUIDE_SURFACE", L"An edge of the path borders no guide surface.");
        // The bar is built in the body's own space and then moved with its occurrence, so the
        // tools of both sides end up in one common space.
        const Hxl::Body tool = bar(*edge, *guide, lipData.shoulderWidth.value(), width, side.isLip ? height : -height);
        (side.isLip ? joinTools : cutTools)
            .push_back(std::make_shared<Hxl::Body>(Hxl::transformed(tool, side.occurrence.transform())));
    }
}

void LipRequest::storeFeatures()
{
    // An edit's features are replaced in place, the lip first, and what is left over goes.
    std::vector<DcLipFeature*> former = groupOf(edited.get());
    std::ranges::sort(former, {}, &DcLipFeature::sideKind);

    std::vector<DcFeature*> stored;
    for (const SideData& side : sidesInUse()) {
        // Matched by position. Two former features and one side: the first is replaced and the
        // second erased below. One former feature and two sides: the second gets null here, so
        // storeFeature makes a new one.
        DcLipFeature* replaced = stored.size() < former.size() ? former[stored.size()] : nullptr;
        stored.push_back(StandIn::storeFeature(*asset(), replaced, {{side.occurrence, side.body}},
                                               StandIn::lipParameters(lipData), settings(side)));
    }
    for (std::size_t i = stored.size(); i < former.size(); ++i)
        StandIn::eraseFeature(*asset(), *former[i]);
    StandIn::associateFeatures(*asset(), stored);
}

// Relies on makeTools having refused a side without exactly one chain. A pull direction is stored
// only if it is the guide in use, so an abandoned choice does not linger.
DcLipFeature::Settings LipRequest::settings(const SideData& side) const
{
    const auto references = [](const Paths& paths) {
        return std::vector<ET::ModelDataRef>(paths.begin(), paths.end());
    };
    const bool pulled = lipData.guideKind == LipGuideKind::PullDirection;
    return {.sideKind = side.isLip ? LipSideKind::Lip : LipSideKind::Groove,
            .guideKind = lipData.guideKind,
            .grooveShoulderKind = lipData.grooveShoulderKind,
            .edges = references(side.paths.front()),
            .guideSurfaces = references(side.guideSurfaces),
            .pullDirectionEntity = pulled ? ET::DRVector{ET::ModelDataRef(pullDirectionEntity)} : ET::DRVector(),
            .pullDirection = pulled ? pullDirection : WbGeVector3d(),
            .extents = extents};
}

WbGePoint3d LipPathUtil::findClosestPoint(const Hxl::Edge& edge, const WbGePoint3d& point)
{
    return Hxl::closestPoint(point, edge.start->position, edge.end->position);
}

} // namespace Za

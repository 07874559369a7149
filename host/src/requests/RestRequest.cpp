/*
 * Makes the tools of a rest from its profiles and landing faces and, unless the run is a preview,
 * stores the feature. onExecute updates the parameters, checks the values and then the target
 * body, and only then builds: a slab to join for each profile and a slab to cut for each landing
 * face, all placed where the target's occurrence stands. An error at any stage leaves no tools and
 * stores nothing. The stored feature finds its parameters by the names that onExecute gave them.
 * The compute helpers at the end keep no state and take no part in the run.
 */
#include <Za/RestRequest.h>

#include "geometry/Queries.h"
#include "model/Names.h"
#include "requests/FeatureStore.h"

namespace Za {

using namespace DesignCapture;
using Zs::Units::Dimension;

namespace {

constexpr const wchar_t* thicknessName = L"Thickness(RT)";
constexpr const wchar_t* offsetName = L"Offset Position(O)";
constexpr const wchar_t* side1DraftName = L"Draft Angle(DA1)";
constexpr const wchar_t* side2DraftName = L"Draft Angle(DA2)";

/// The prism that a face sweeps from `from` to `to` along `direction`.
Hxl::Body slab(Hxl::Polygon face, const WbGeVector3d& direction, double from, double to)
{
    // The face is a copy, so the caller's loops stay where they are. With a `direction` of length
    // 1, `from` and `to` are distances: -2 and 3 shift the face back by 2 and sweep it over 5.
    // Equal values would sweep nothing.
    for (Hxl::Loop& loop : face) {
        for (WbGePoint3d& point : loop)
            point = point + direction * from;
    }
    return Hxl::Body(Hxl::prism(face, direction * (to - from)));
}

Hxl::Polygon placed(const Hxl::Face& face, const WbGeMatrix3d& transform)
{
    // Wraps the face in a body of one polygon to reuse the transformation of bodies, then takes
    // that polygon out again.
    return Hxl::transformed(Hxl::Body({face.loops}), transform).polygons().front();
}

std::wstring directionName(RestDirection direction)
{
    constexpr std::array names{L"inside", L"outside", L"symmetric"};
    return StandIn::codeName(names, static_cast<long long>(direction));
}

std::wstring extentName(RestExtent extent)
{
    switch (extent) {
    case RestExtent::ToObject: return L"to object";
    case RestExtent::ThroughAll: return L"through all";
    }
    // Reached by a value without a name above; the empty list leaves the wording to codeName.
    return StandIn::codeName({}, static_cast<long long>(extent));
}

} // namespace

DcDoubleParameter* DcRestFeature::thickness() const
{
    return parameter(thicknessName);
}

DcDoubleParameter* DcRestFeature::offset() const
{
    return parameter(offsetName);
}

DcDoubleParameter* DcRestFeature::clearanceSideDraftAngle() const
{
    return parameter(side1DraftName);
}

DcDoubleParameter* DcRestFeature::platformSideDraftAngle() const
{
    return parameter(side2DraftName);
}

// One list for each stored profile, in the stored order. A profile that yields no objects leaves
// an empty list instead of being dropped, so the positions still match.
ProfilePaths DcRestFeature::getProfilePathsForEditing() const
{
    ProfilePaths lists;
    for (const ET::ModelDataRef& profile : settings.profiles)
        lists.push_back(profile.getTargetObjectsForEditing());
    return lists;
}

DcFeature::Description DcRestFeature::describe() const
{
    const RestChoices& chosen = choices();
    return {{"profiles", StandIn::pathNames(settings.profiles)},
            {"body", StandIn::pathName(settings.targetBody)},
            {"flip", chosen.flip ? L"on" : L"off"},
            {"direction", directionName(chosen.direction)},
            {"side1", chosen.side1Selected ? L"on" : L"off"},
            {"side1Direction", directionName(chosen.side1Direction)},
            {"side2", chosen.side2Selected ? L"on" : L"off"},
            {"side2Direction", directionName(chosen.side2Direction)},
            {"side2Extent", extentName(chosen.side2Extent)},
            {"side2Object", StandIn::pathName(settings.side2Object)},
            {"landingFaces", StandIn::pathNames(settings.landingFaces)},
            {"trim", chosen.trim ? L"on" : L"off"}};
}

Zs::RequestPtr<RestRequest> RestRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<RestRequest>(new RestRequest(asset));
}

Zs::RequestPtr<ParametricRestRequest> ParametricRestRequest::make(Zs::Asset* asset, DcRestFeature* stored)
{
    Zs::RequestPtr<ParametricRestRequest> request(new ParametricRestRequest(asset));
    request->setEditingFeature(stored);
    return request;
}

// The z axis of the sketch that holds the profile; an object that is no sketch geometry gets the
// plain z axis.
WbGeVector3d RestRequest::GetProfileNormal(const Zs::ObjectPath& profile)
{
    const auto* geometry = Zs::query<Zs::Geometry::Geometry3D>(profile.leaf());
    return geometry && geometry->sketch() ? geometry->sketch()->transform() * WbGeVector3d::kZAxis
                                          : WbGeVector3d::kZAxis;
}

std::vector<WbGePoint3d> RestRequest::GetProfileBoxCornerPoints(const SKs::Geometry::ProfileSelection& profile)
{
    if (!profile.face() || !profile.sketch())
        return {};
    // The sketch's own transform acts first, then the one to the world. The corners belong to the
    // box around the placed face, so they may lie off the face itself.
    const Hxl::Body sheet({placed(*profile.face(), profile.localToWorldTransform() * profile.sketch()->transform())});
    const auto corners = sheet.box().corners();
    return {corners.begin(), corners.end()};
}

void RestRequest::onExecute(Zs::Status& status)
{
    // The entries point into restData, so evaluating them updates the numbers that checkValues and
    // makeTools read.
    const StandIn::ParameterFields fields{{thicknessName, Dimension::Length, &restData.thickness},
                                          {offsetName, Dimension::Length, &restData.offset},
                                          {side1DraftName, Dimension::Angle, &restData.side1DraftAngle},
                                          {side2DraftName, Dimension::Angle, &restData.side2DraftAngle}};
    StandIn::defineParameters(*asset(), fields, restData);
    StandIn::evaluateParameters(*asset(), fields);

    clearBodies();
    checkValues(status);
    // The order matters: the body is looked at only when the values are good, and once
    // checkTargetBody has passed, the leaf is a live solid that can be dereferenced below.
    if (status.isError() || !StandIn::checkTargetBody(*asset(), restData.targetBodyPath, status))
        return;
    const StandIn::PlacedBody target{targetOccurrence, Zs::query<Zs::BREP::Body>(restData.targetBodyPath.leaf())};
    makeTools(Hxl::transformed(*target.body->kernelBody(), targetOccurrence.transform()), status);
    // makeTools may have added some tools before it failed.
    if (status.isError())
        clearBodies();
    else if (!isPreview())
        StandIn::storeFeature(*asset(), edited.get(), {target}, fields, settings());
}

// Reports only the first thing that is wrong.
void RestRequest::checkValues(Zs::Status& status) const
{
    if (profileFaces.empty())
        status.addError("REST_NO_PROFILE", L"The rest needs a profile.");
    else if (restData.thickness.value() <= 0)
        status.addError("REST_BAD_THICKNESS", L"The thickness must be positive.");
    else if (!restData.side1Selected && !restData.side2Selected)
        status.addError("REST_NO_SIDE", L"The rest needs at least one side.");
}

void RestRequest::makeTools(const Hxl::Body& target, Zs::Status& status)
{
    Zs::BBox everything = target.box();
    for (const WbGePoint3d& corner : profileCorners)
        everything.add(corner);
    // The diagonal of a box around the body and the profile corners, 13 for a box of 3 by 4 by 12.
    // No two points in the box are further apart, so a sweep this long passes the whole body.
    const double reach = everything.size().length();

    const double thickness = restData.thickness.value();
    // The part of the thickness that lies behind the offset, listed in the order of the
    // enumerators: all of it for inside, none for outside, half for symmetric. at() throws for any
    // other value.
    const double share = std::array{1.0, 0.0, 0.5}.at(std::size_t(restData.direction));
    // With offset 5 and thickness 2, a share of 1 fills 3 to 5, a share of 0 fills 5 to 7 and a
    // half fills 4 to 6. Flipping swaps the first two and leaves the third as it is.
    const double from = restData.offset.value() - thickness * (restData.flip ? 1 - share : share);
    for (const auto& [face, transform] : profileFaces) {
        const Hxl::Polygon profile = placed(*face, transform);
        const WbGeVector3d normal = transform * WbGeVector3d::kZAxis;
        // This long slab is only a test. It runs both ways, so a profile is refused only if the
        // target lies neither before nor behind it.
        if (!Hxl::meet(slab(profile, normal, -reach, reach), target))
            return status.addError("REST_MISSES_BODY", L"The profile does not lie over the target body.");
        joinTools.push_back(std::make_shared<Hxl::Body>(slab(profile, normal, from, from + thickness)));
    }
    for (const auto& [key, path] : restData.landingFaces) {
        const auto* body = Zs::query<Zs::BREP::Body>(path.leaf());
        const Hxl::Face* face = body ? body->face(path.leafQualifier()) : nullptr;
        // The face must belong to the target itself, compared by address. That also lets
        // settings() sort by qualifier alone, since all the faces come from one body.
        if (!face || body != restData.targetBodyPath.leaf())
            return status.addError("REST_BAD_LANDING_FACE", L"A top face is not on the target body.");
        const WbGeMatrix3d transform = targetOccurrence.transform();
        // The cut starts on the face and follows its normal for the rest's thickness.
        cutTools.push_back(std::make_shared<Hxl::Body>(
            slab(placed(*face, transform), transform * face->plane.normal(), 0, thickness)));
    }
}

DcRestFeature::Settings RestRequest::settings() const
{
    const bool toObject = restData.side2Extent == RestExtent::ToObject;
    // The object for side 2 is stored only while the extent runs to an object, so a path left from
    // an earlier choice is not kept.
    DcRestFeature::Settings settings{restData, ET::ModelDataRef(restData.targetBodyPath),
                                     toObject ? ET::ModelDataRef(restData.side2ObjectPath) : ET::ModelDataRef()};
    // The chains are flattened and their borders are not stored.
    for (const auto& chain : profileObjects) {
        for (const Zs::ObjectPath& profile : chain)
            settings.profiles.emplace_back(profile);
    }
    // In the body's order: the map's is that of addresses.
    std::map<std::uintptr_t, Zs::ObjectPath> faces;
    // Sorting by qualifier gives the same order for the same faces in every run. A second entry
    // with the same qualifier is ignored by emplace.
    for (const auto& [face, path] : restData.landingFaces)
        faces.emplace(path.leafQualifier(), path);
    for (const auto& [qualifier, path] : faces)
        settings.landingFaces.emplace_back(path);
    return settings;
}

Zs::HxlInterface::EntityCopy RestComputeUtil::extrudeThroughScene(const Hxl::Body& sheet, double length,
                                                                  const WbGeVector3d& direction, Zs::Status& status)
{
    const Hxl::Face& face = sheet.faces().front();
    // The product is the height that the sweep gains over the face. With length 10 and a direction
    // 60 degrees off the normal it is 5; a direction within the face gives 0 and is refused, as is
    // a length of zero or less.
    if (std::abs(face.plane.normal().dotProduct(direction.normal())) * length <= Zs::HxlInterface::getResabs()) {
        status.addError("EXTRUSION_FAILED", L"The extrusion has no volume.");
        return nullptr;
    }
    // Sweeps to both sides, so the body is twice `length` long. Only the sheet's first face is
    // used.
    return Zs::HxlInterface::copyBody(slab(face.loops, direction.normal(), -length, length));
}

// `distance` is set in either case; true means that nothing separates the bodies.
bool RestComputeUtil::getEntityToEntityDistance(const Hxl::Body& a, const Hxl::Body& b, double& distance)
{
    distance = Hxl::separation(a, b);
    return distance == 0;
}

bool ToolBodyBasedComputeUtil::doesIntersect(const Hxl::Body& tool, const Hxl::Body& blank)
{
    return Hxl::meet(tool, blank);
}

} // namespace Za

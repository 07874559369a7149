/*
 * Builds the tools of a snap fit at each chosen point and, outside a preview, stores one feature
 * for each side that is built. detectTargetBodies gives every origin its bodies and leaves one
 * target per side in detectedTargets, which onExecute then checks and uses. onExecute defines and
 * evaluates the parameters first, since the tools are sized from snapFitData afterwards. The
 * parameter fields point into the request itself, so its data must stay in place from
 * parameterFields until store is done.
 */
#include <Za/SnapFitRequest.h>

#include "requests/BodyHit.h"
#include "requests/SnapFitJoints.h"

#include <numbers>

namespace Za {

using namespace DesignCapture;
using StandIn::PlacedBody;
using Zs::Units::Dimension;
using Target = DcSnapFitFeature::Target;

namespace {

constexpr const wchar_t* wallThicknessName = L"Thickness(T1)";

PlacedBody placed(const Target& target)
{
    return {target.occurrence, target.body};
}

/// Each once, in the order of the origins.
std::vector<PlacedBody> bodiesOf(const SnapFitRequest::Origins& origins, SnapFitSide side)
{
    std::vector<PlacedBody> bodies;
    for (const auto& origin : origins) {
        const PlacedBody body = placed(origin.targets[side]);
        if (body.body && std::ranges::count(bodies, body.path(), &PlacedBody::path) == 0)
            bodies.push_back(body);
    }
    return bodies;
}

// Side 1 is the body found against the beam's direction, side 2 the one found along it. When both
// searches meet the same body, side 2 stays empty, so that a body is not joined to itself.
PerSnapFitSide<Target> bodiesAround(const StandIn::BodyFinder& finder, const WbGePoint3d& point,
                                    const WbGeVector3d& beamDirection)
{
    const auto firstAlong = [&](const WbGeVector3d& direction) {
        const auto hit = finder.firstAlong(point, direction);
        return hit ? Target{hit->target.occurrence, hit->target.body} : Target();
    };
    const Target behind = firstAlong(-beamDirection), ahead = firstAlong(beamDirection);
    return {behind, ahead == behind ? Target() : ahead};
}

// The thinnest extent decides, so a box of 10 by 5 by 0 has no volume.
bool hasVolume(const Zs::BBox& box)
{
    const WbGeVector3d size = box.maximum() - box.minimum();
    return std::min({size.x, size.y, size.z}) > Zs::HxlInterface::getResabs();
}

} // namespace

Zs::RequestPtr<SnapFitRequest> SnapFitRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<SnapFitRequest>(new SnapFitRequest(asset));
}

Zs::RequestPtr<ParametricSnapFitRequest> ParametricSnapFitRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<ParametricSnapFitRequest>(new ParametricSnapFitRequest(asset));
}

std::vector<Zs::Comp::OccurrencePath> SnapFitRequest::findAllOccurrences() const
{
    return QuorvinRequestUtil::findAllOccurences(asset());
}

void SnapFitRequest::detectTargetBodies()
{
    const DetectTargetDataPacket& packet = detectTargetDataPacket();
    const WbGeVector3d normal = placement() * WbGeVector3d::kZAxis;
    const StandIn::BodyFinder finder(*asset());
    Origins all = origins();
    for (auto& origin : all) {
        // Flipping reverses the search just as makeTools turns the beam over, so side 2 stays the
        // body that the beam points at.
        origin.targets = packet.automatic
                             ? bodiesAround(finder, origin.position, snapFitData.flipped ? -normal : normal)
                             : chosenTargets;
        if (packet.automatic && packet.side2SwitchedOff)
            origin.targets.side2 = {};
    }

    // Fills the gaps: the first origin with a body on a side lends it to the origins that found
    // none. If only the second of three points meets a body on side 2, all three get that body.
    for (const Side side : snapFitSides) {
        const auto first = std::ranges::find_if(all, [&](const auto& each) { return bool(each.targets[side].body); });
        detectedTargets[side] = first == all.end() ? Target() : first->targets[side];
        for (auto& origin : all) {
            if (!origin.targets[side].body)
                origin.targets[side] = detectedTargets[side];
        }
    }
    origins(std::move(all));
}

std::optional<ParametricSnapFitRequest::TargetInfos> ParametricSnapFitRequest::targetInfos() const
{
    if (origins().empty())
        return std::nullopt;
    TargetInfos infos;
    for (const Side side : snapFitSides) {
        for (const auto& origin : origins()) {
            const Zs::StrongRef component(
                Zs::query<QuorvinComponent>(origin.targets[side].occurrence.targetComponent()));
            if (!component)
                continue;
            // Origins on the same component share one entry, in the order in which components
            // first turn up. An origin whose side has no component is left out.
            const auto known = std::ranges::find(infos[side], component, &TargetInfo::component);
            TargetInfo& info = known == infos[side].end() ? infos[side].emplace_back(TargetInfo{component}) : *known;
            info.origins.push_back(origin);
        }
    }
    return infos;
}

void SnapFitRequest::onExecute(Zs::Status& status)
{
    // Has to run before anything reads the rotations, as it refills pointRotations, and before the
    // checks, which leave early.
    const Fields fields = parameterFields();
    StandIn::defineParameters(*asset(), fields, snapFitData);
    StandIn::evaluateParameters(*asset(), fields);

    if (!targetOccurrence.valid())
        return status.addError("SNAPFIT_NO_POINT", L"The snap fit needs a sketch point.");
    for (const Side side : snapFitSides) {
        if (builds(side) && !StandIn::checkTargetBody(*asset(), placed(detectedTargets[side]).path(), status))
            return;
    }
    for (const auto& origin : origins()) {
        makeTools(origin, status);
        // One failed origin undoes the tools of those before it, so no partly built snap fit
        // remains.
        if (status.isError()) {
            clearPreviewBodies();
            return clearBodies();
        }
    }
    if (!isPreview())
        store(fields);
}

SnapFitRequest::Fields SnapFitRequest::parameterFields()
{
    Fields fields;
    updateWallThickness();
    // Absent until a rule or an edited feature has supplied a value; it goes in ahead of the
    // dimensions whose expressions may name it.
    if (wallThickness)
        fields.push_back({wallThicknessName, Dimension::Length, &*wallThickness});

    const bool aligned = snapFitData.rotationTypeCode == SnapFitRotationCode::Direction;
    for (const auto& [name, field, dimension] : StandIn::snapFitParameters(snapFitData.typeCode))
        fields.push_back({name, dimension, &(snapFitData.*field), aligned && field == &SnapFitData::rotation});

    // The fields keep pointers to the names and values in this map, so clearing it makes earlier
    // fields unusable. Origins with the same name share one entry, which holds the rotation of the
    // first.
    pointRotations.clear();
    for (const auto& origin : hasIndependentRotation() ? origins() : Origins()) {
        if (const auto [entry, isNew] = pointRotations.emplace(rotationName(origin), origin.rotation); isNew)
            fields.push_back({entry->first.c_str(), Dimension::Angle, &entry->second});
    }
    return fields;
}

/// Expressions go on naming the thickness when side 1 has no rule any more, so it then keeps the value that it had.
void SnapFitRequest::updateWallThickness()
{
    Zs::Comp::Component* component = detectedTargets.side1.occurrence.targetComponent();
    if (const auto ofRule = StandIn::ruleReference(component, FeatRuleData::thicknessName))
        wallThickness = ofRule;
    else if (const DcParameter* stored = edited && !wallThickness ? edited->parameter(wallThicknessName) : nullptr)
        wallThickness = stored->value();
}

bool SnapFitRequest::hasIndependentRotation() const
{
    return snapFitData.rotationTypeCode == SnapFitRotationCode::Independent;
}

// An edited point keeps the name of its stored parameter, even if the point has been renamed
// since. A new point called Point 3 gives "Rotation at Point 3".
std::wstring SnapFitRequest::rotationName(const Feature::OriginInfo& origin) const
{
    const auto* point = Zs::query<Zs::Geometry::Point3D>(origin.pointPath.leaf());
    if (const auto stored = storedRotations.find(point); stored != storedRotations.end() && stored->second)
        return stored->second->systemName();
    return point ? L"Rotation at " + point->name() : L"Rotation";
}

// Checking, building and storing all ask this, so they agree on whether side 2 takes part. Side 1
// always does, and its missing body is left to the target check.
bool SnapFitRequest::builds(Side side) const
{
    return side == Side::One || (snapFitData.side2Enabled && detectedTargets.side2.body);
}

void SnapFitRequest::makeTools(const Feature::OriginInfo& origin, Zs::Status& status)
{
    // The lookup needs rotationName to give the same name as it did in parameterFields, or at()
    // throws.
    const Value& rotation = hasIndependentRotation() ? pointRotations.at(rotationName(origin)) : snapFitData.rotation;
    // Read from right to left: turn the beam about its own axis, flip it by half a turn about Y,
    // place it, then shift it to the point. The flip leaves Y alone, so the hook keeps facing the
    // same way. With the placement's origin at (5, 0, 0) and the point at (8, 2, 0), the shift is
    // (3, 2, 0).
    const WbGeMatrix3d toWorld =
        WbGeMatrix3d::translation(origin.position - placement() * WbGePoint3d::kOrigin) * placement() *
        WbGeMatrix3d::rotation(snapFitData.flipped ? std::numbers::pi : 0, WbGeVector3d::kYAxis) *
        WbGeMatrix3d::rotation(rotation.value(), WbGeVector3d::kZAxis);

    for (const auto& [side, operation, box] : StandIn::snapFitBlocks(snapFitData)) {
        if (!builds(side))
            continue;
        if (!hasVolume(box))
            return status.addError("SNAPFIT_NO_VOLUME", L"These dimensions leave nothing to build.");
        const auto tool = std::make_shared<Hxl::Body>(Hxl::cuboid(box));
        tool->transform(toWorld);
        auto& tools = operation == PreviewBody::Operation::Join ? joinTools : cutTools;
        previewList.push_back({tools.emplace_back(tool), side == Side::One, operation, origin.position});
    }
}

void SnapFitRequest::store(Fields fields)
{
    // Leaves out parameters that have no effect: the depth unless the extent is Distance, and the
    // common rotation when each point has its own. Fields are recognised by the address of their
    // value.
    std::erase_if(fields, [this](const StandIn::ParameterField& field) {
        return (field.value == &snapFitData.extendDist && snapFitData.extentCode != SnapFitExtentCode::Distance) ||
               (field.value == &snapFitData.rotation && hasIndependentRotation());
    });

    // Both are looked up before anything is stored or erased, because the second side may be
    // reached only through the edited one.
    PerSnapFitSide<Feature*> features{editedSide(Side::One), editedSide(Side::Two)};
    for (const Side side : snapFitSides) {
        Feature*& feature = features[side];
        // A side that is no longer built loses its stored feature, and its pointer is cleared so
        // that the association below does not receive an erased feature.
        if (builds(side))
            feature = StandIn::storeFeature(*asset(), feature, bodiesOf(origins(), side), fields, settings(side));
        else if (feature)
            StandIn::eraseFeature(*asset(), *std::exchange(feature, nullptr));
    }
    StandIn::associateFeatures(*asset(), {features.side1, features.side2});
}

// The other side is found through its association with the edited one. Null means that there is
// nothing to update and store has to make a new feature.
DcSnapFitFeature* SnapFitRequest::editedSide(Side side) const
{
    if (!edited || edited->settings.side == side)
        return edited.get();
    const auto others = edited->getAssociationFeaturesWithSameType();
    return others.empty() ? nullptr : Zs::query<Feature>(others.front());
}

DcSnapFitFeature::Settings SnapFitRequest::settings(Side side) const
{
    Feature::Settings settings{snapFitData, side};
    if (snapFitData.rotationTypeCode == SnapFitRotationCode::Direction) {
        settings.alignment = {ET::ModelDataRef(snapFitData.alignmentReference),
                              snapFitData.alignmentFlip ? ET::DRVector::Sense::Reversed : ET::DRVector::Sense::Forward};
    }
    // Names and origins are added in step, so the two lists match by position.
    for (const auto& origin : origins()) {
        settings.origins.emplace_back(origin.pointPath);
        if (hasIndependentRotation())
            settings.rotationNames.push_back(rotationName(origin));
    }
    for (const PlacedBody& body : bodiesOf(origins(), side))
        settings.targets.emplace_back(body.path());
    return settings;
}

} // namespace Za

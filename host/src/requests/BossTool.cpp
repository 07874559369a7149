/*
 * Builds the solid that previews a boss at one origin, and lets its faces pass for faces of the
 * target body. A BossTool consists of prisms, the tube first and the ribs after it, and tagOf and
 * isRibFace rely on that face order. imprintBossTools files the faces in the FaceTags of the run,
 * where forEachFace and isRibFace find them until the returned cleanup removes them.
 */
#include "requests/BossTool.h"

#include "base/Run.h"
#include "requests/BodyHit.h"

#include <unordered_map>

namespace StandIn {

using FeatureInfo::FeatureFaceTagType;

namespace {

enum RibState : std::uint8_t { Extended = 1, Suppressed = 2 };

// A rib is a prism over a quadrilateral, which has four sides and two ends.
constexpr std::size_t facesPerRib = 6;

/// The faces that previews have put on bodies.
struct FaceTags {
    struct Feature {
        const Hxl::Body* target;
        const Hxl::Body* tool;
        std::vector<std::pair<const Hxl::Face*, FeatureFaceTagType>> faces = {};
    };

    std::map<std::uint64_t, Feature> features;
    /// The index of each tool's first rib face.
    std::unordered_map<const Hxl::Body*, std::size_t> ribsFrom;
    std::uint64_t lastId = 0;
};

/// From the boss's axis to the end of a rib.
double ribReach(const BossTool::HitInfo& hit, std::size_t rib, const WbGePoint3d& onAxis, double length)
{
    if (hit.ribStates[rib] != Extended)
        return length;
    // Looks for the wall of the target body from the axis. With a length of 5, a wall at 12 takes
    // the rib to 12, while a wall at 3, or none, leaves it at 5.
    const auto wall = BodyFinder({{hit.occurrence, hit.body}}).firstAlong(onAxis, hit.ribDirections[rib]);
    return wall ? std::max(length, wall->distance) : length;
}

FeatureFaceTagType tagOf(const Hxl::Face& face, const BossTool& tool)
{
    const auto index = std::size_t(face.index);
    // A face that looks along the axis is the end towards the target, so it gets no tag, whether
    // it is the tube's or a rib's.
    if (face.plane.normal().dotProduct(tool.axis) > 0.5)
        return FeatureFaceTagType::Untagged;
    if (index < tool.tubeFaceCount)
        return FeatureFaceTagType::BossFace;
    // The faces of every rib repeat the same six tags. With 18 tube faces, face 25 belongs to the
    // second rib: (25 - 18) % 6 = 1, so its tag is one past FirstRibFace.
    return FeatureFaceTagType(int(FeatureFaceTagType::FirstRibFace) + (index - tool.tubeFaceCount) % facesPerRib);
}

} // namespace

double BossTool::startOf(const Za::BossRequest& request, Za::BossSide side)
{
    const auto& data = request.sides[side].data;
    // The offset follows the normal, so its sign turns on a side whose axis runs against it, while
    // the clearance keeps its sign. An offset of 2 and a clearance of 0.1 give 2.1 on one side and
    // -1.9 on the other.
    return data.offset.value() * request.axis(side).dotProduct(request.normal) + data.offsetClearance.value();
}

BossTool::BossTool(const Za::BossRequest& request, Za::BossSide side, const Za::BossRequest::OriginInfo& origin)
    : axis(request.axis(side))
{
    const auto& data = request.sides[side].data;
    const HitInfo& hit = origin.hits[side];
    const WbGePoint3d start = origin.point + axis * startOf(request, side);
    // depth runs from the origin, so the start is taken off: 10 to the body and a start at 2.1
    // leave a height of 7.9.
    const double height = hit.depth - startOf(request, side), radius = data.diameter.value() / 2;
    placement.setCoordSystem(start, request.xDirection, axis.crossProduct(request.xDirection), axis);

    Hxl::Polygon section{Hxl::octagon(placement, radius)};
    if (data.holeDiameter.value() > Zs::HxlInterface::getResabs())
        section.push_back(Hxl::octagon(placement, data.holeDiameter.value() / 2));
    std::vector<Hxl::Polygon> polygons = Hxl::prism(std::move(section), axis * height);
    // Counted before any rib is added, since it marks where the rib faces begin.
    tubeFaceCount = polygons.size();

    const WbGePoint3d ribTop = start + axis * data.ribOffset.value();
    const WbGeVector3d ribSweep = axis * (height - data.ribOffset.value());
    for (std::size_t rib = 0; rib < hit.ribDirections.size(); ++rib) {
        const double reach = ribReach(hit, rib, ribTop + ribSweep * 0.5, data.ribLength.value());
        // A plate must reach beyond the tube and begin before its end, or it would have no volume.
        // A skipped rib adds no faces, so a rib's place among the faces is not its index in
        // ribStates.
        if (hit.ribStates[rib] == Suppressed || reach <= radius || data.ribOffset.value() >= height)
            continue;
        const WbGeVector3d& outwards = hit.ribDirections[rib];
        const WbGeVector3d across = axis.crossProduct(outwards) * (data.ribThickness.value() / 2);
        const WbGePoint3d inner = ribTop + outwards * radius, outer = ribTop + outwards * reach;
        std::ranges::move(Hxl::prism({{inner - across, outer - across, outer + across, inner + across}}, ribSweep),
                          std::back_inserter(polygons));
    }
    body = std::make_shared<Hxl::Body>(std::move(polygons));
}

Zs::Cleanup imprintBossTools(Zs::BREP::Body& target, const std::vector<std::pair<BossTool, BossTool::HitInfo*>>& tools)
{
    FaceTags& tags = runState<FaceTags>();
    std::vector<std::pair<const Hxl::Face*, std::wstring_view>> names;
    std::vector<std::uint64_t> ids;
    for (const auto& [tool, hit] : tools) {
        // The ids count up from 1 for the whole run, so a new preview does not take over the id of
        // an earlier one.
        hit->featureId = ids.emplace_back(++tags.lastId);
        FaceTags::Feature& feature = tags.features[hit->featureId] = {target.kernelBody(), tool.body.get()};
        feature.faces.reserve(tool.body->faces().size());
        for (const Hxl::Face& face : tool.body->faces()) {
            // These are plain pointers, so the caller has to keep the tool's body for as long as
            // it keeps the result.
            feature.faces.emplace_back(&face, tagOf(face, tool));
            names.emplace_back(&face, std::size_t(face.index) >= tool.tubeFaceCount ? L"RibFace" : L"BossFace");
        }
        tags.ribsFrom[tool.body.get()] = tool.tubeFaceCount;
    }
    return Zs::Cleanup([&tags, ids, shown = std::make_shared<Zs::Cleanup>(target.addPreviewFaces(names))] {
        for (const std::uint64_t id : ids) {
            // The tool is read from the entry that the next line erases, so the order of the two
            // matters.
            tags.ribsFrom.erase(tags.features.at(id).tool);
            tags.features.erase(id);
        }
    });
}

} // namespace StandIn

void TaggingInterface::PlasticTagUtil::forEachFace(const Hxl::Body* body, FeatureInfo::FeatureType type,
                                                   std::uint64_t featureId, const FaceVisitor& visit)
{
    const auto& features = StandIn::runState<StandIn::FaceTags>().features;
    const auto feature = features.find(featureId);
    // An id counts only together with its own target, so asking for it on another body visits
    // nothing.
    if (type != FeatureInfo::FeatureType::Boss || feature == features.end() || feature->second.target != body)
        return;
    for (const auto& [face, tag] : feature->second.faces)
        visit(*face, tag);
}

bool Za::BossComputeContext::isRibFace(const Hxl::Face& face)
{
    const auto& ribsFrom = StandIn::runState<StandIn::FaceTags>().ribsFrom;
    const auto tool = ribsFrom.find(face.body);
    return tool != ribsFrom.end() && std::size_t(face.index) >= tool->second;
}

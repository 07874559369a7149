/*
 * Builds what the command draws in the scene: cut-open bosses, see-through bodies and coloured
 * faces, followed by the fastener's own previews. addBossPreviews() decides for each side between
 * sections and faces, gathers the faces and bodies over the request's origins, and adds one
 * adorner for the bodies and one for each side that has faces. Drawing also brings the input for
 * the single ribs up to date, because its states come from the same request.
 */
#include "BossCommand.h"

#include "PlasticBodyPreview.h"
#include "RibsFacesAdorner.h"

#include <Za/FaceTags.h>
#include <Zs/TextCommand.h>

namespace Za {

using FeatureInfo::FeatureFaceTagType;
using HitInfo = BossRequest::OriginInfo::HitInfo;

namespace {

// Used for sections and face highlights alike, so that a side keeps its colour when the view
// changes.
constexpr PerSide<Zs::Color> sideColors{{1.0F, 0.79F, 0.52F, 1.0F}, {0.52F, 0.79F, 1.0F, 1.0F}};
constexpr PerSide<BossRequest::DisplayFlag> transparencyFlags{BossRequest::Side1Transparent,
                                                              BossRequest::Side2Transparent};

/// Cut along its axis, so that the cut faces the viewer as nearly as it can.
Zs::StrongRef<PlasticBodyPreview> sectionOf(const BossRequest::PreviewBody& tool, BossSide side,
                                            const WbGeVector3d& viewer)
{
    WbGePoint3d origin;
    WbGeVector3d x, y, z;
    tool.placement.getCoordSystem(origin, x, y, z);
    // Taking away the part along the axis leaves a normal at right angles to it, so the cutting
    // plane contains the axis. With z as the axis, a viewer at (3, 0, 4) gives (3, 0, 0).
    WbGeVector3d normal = viewer.orthoProject(z);
    // Looking straight down the axis leaves nothing of the vector, and a plane needs a normal.
    if (normal.isZeroLength())
        normal = side == BossSide::One ? y : -y; // the sides' frames face each other

    auto preview = PlasticBodyPreview::make(tool.body);
    preview->color(sideColors[side]);
    preview->occludedOpacity(0.0F);
    preview->setSection(WbGePlane(origin, normal), sideColors[side]);
    return preview;
}

bool isRib(const Hxl::Face& face, FeatureFaceTagType tag)
{
    // Without a tag the face itself has to be examined; a tagged face is judged by the range, both
    // ends included.
    if (tag == FeatureFaceTagType::Untagged)
        return BossComputeContext::isRibFace(face);
    return tag >= FeatureFaceTagType::FirstRibFace && tag <= FeatureFaceTagType::LastRibFace;
}

void collectSideFaces(const HitInfo& hit, const Zs::Scene::NodePath& bodyPath, bool ribsOnly, NodePaths& faces)
{
    // An id of 0 stands for no feature, so there are no faces to look for.
    if (hit.featureId == 0)
        return;
    const auto keepFace = [&](const Hxl::Face& face, FeatureFaceTagType tag) {
        // A face without a scene node is passed over. The others get the body's path with the
        // face's node at its end.
        if (Zs::Scene::GeometryNode* node = hit.body->faceNode(face); node && (!ribsOnly || isRib(face, tag)))
            faces.emplace_back(bodyPath).push(node);
    };
    TaggingInterface::PlasticTagUtil::forEachFace(hit.body->kernelBody(), FeatureInfo::FeatureType::Boss, hit.featureId,
                                                  keepFace);
}

void addBossPreviews(const BossRequest& request, bool onRibsTab, const WbGeVector3d& viewer,
                     Zu::CommandPreviews& previews)
{
    // The Ribs tab shows no section even when the option is on; its ribs are highlighted instead.
    const bool sectionActive = !onRibsTab && (request.displayFlags & BossRequest::Section);
    PerSide<bool> transparent, sectioned;
    for (const BossSide side : bossSides) {
        // A see-through side shows its bosses cut open, in place of their faces.
        transparent[side] = (request.displayFlags & transparencyFlags[side]) != 0;
        sectioned[side] = transparent[side] && sectionActive;
        if (sectioned[side]) {
            for (const BossRequest::PreviewBody& tool : request.previewBodies(side))
                previews.emplace_back(sectionOf(tool, side, viewer));
        }
    }

    NodePaths transparentBodies;
    PerSide<NodePaths> faces;
    for (const BossRequest::OriginInfo& origin : request.origins()) {
        for (const BossSide side : bossSides) {
            const HitInfo& hit = origin.hits[side];
            const Zs::Scene::NodePath body = bodyNodePath(hit.occurrence, hit.body.get());
            if (body.empty())
                continue;
            // Several origins, or both sides, may hit the same body, which must be listed once.
            if (transparent[side] && std::ranges::count(transparentBodies, body) == 0)
                transparentBodies.push_back(body);
            if (!sectioned[side])
                collectSideFaces(hit, body, /*ribsOnly=*/onRibsTab, faces[side]);
        }
    }

    if (!transparentBodies.empty())
        previews.emplace_back(
            TransparentBodiesAdorner::make(transparentBodies, sectionActive, TransparentBodiesAdorner::seeThrough));
    for (const BossSide side : bossSides) {
        // The paths are moved out, so faces must not be read after this loop.
        if (!faces[side].empty())
            previews.emplace_back(Zs::makeRef<RibsFacesAdorner>(std::move(faces[side]), sideColors[side]));
    }
}

} // namespace

void BossCommand::createCommandPreviewGraphics(Zu::CommandPreviews& previews)
{
    // The calls below rely on this check, updateRibExtentStates() among them, which uses the
    // request unchecked.
    if (!request)
        return;
    addBossPreviews(*request, onRibsTab(), towardsViewer(assetSession()), previews);
    if (createsFastener()) {
        // The panel gets the request before it is asked for previews, so that they follow the
        // current placement.
        fastenerPanel->setPlacementRequest(request.get());
        fastenerPanel->createPreviews(previews);
    }
    updateRibExtentStates();
}

void BossCommand::updateRibExtentStates()
{
    const Zs::DisableNestedTranscriptTrigger silence;
    ribExtentRanges.clear();
    DesignCapture::RibStates states;
    for (const BossSide side : bossSides) {
        if (!managesEachRib(side))
            continue;
        for (const BossRequest::OriginInfo& origin : request->origins())
            appendRibStates(side, origin.path, origin.hits[side].ribStates, states);
    }

    // Has to be worked out before the states are moved into the input on the next line.
    const bool shown = onRibsTab() && !states.empty();
    extentStateInput->value(std::move(states));
    extentStateInput->enabled(shown);
    if (extentStateInput->enabled())
        extentStateInput->requeryManipulatorPlacementData();
}

void BossCommand::appendRibStates(BossSide side, const Zs::ObjectPath& origin, const DesignCapture::RibStates& states,
                                  DesignCapture::RibStates& all)
{
    // The range is taken before the states are appended, while the size of the list is still their
    // first index. With 4 states present and 3 to add, it is {4, 3}.
    ribExtentRanges[{side, origin}] = {all.size(), states.size()};
    all.insert(all.end(), states.begin(), states.end());
}

} // namespace Za

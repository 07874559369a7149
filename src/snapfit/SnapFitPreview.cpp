/*
 * Builds the preview graphics from the bodies that the current request has computed. Transparent
 * sides are drawn first, as a see-through copy of the selected body plus an adorner for the bodies
 * at all origins. The preview bodies follow, coloured by their role, and the beam is cut open when
 * the section option is on. Apart from the selection highlight, everything here needs a request.
 */
#include "SnapFitCommand.h"

#include "PlasticBodyPreview.h"
#include "TransparentBodiesAdorner.h"

namespace Za {

using DesignCapture::snapFitSides;
using Zu::Components::BodyPreview;

namespace {

constexpr Zs::Color seeThroughBlue{0.517F, 0.788F, 1.0F, 0.2F};
constexpr Zs::Color previewBlue{0.517F, 0.788F, 1.0F, 0.8F};
constexpr Zs::Color previewOrange{1.0F, 0.788F, 0.517F, 0.8F};

bool isTransparent(const SnapFitRequest& request, SnapFit::Side side)
{
    const auto option =
        side == SnapFit::Side::One ? SnapFitRequest::Side1Transparent : SnapFitRequest::Side2Transparent;
    // The preview options are bit flags, so both sides and the section can be on at the same time.
    return (request.previewOptions() & option) != 0;
}

Zs::StrongRef<BodyPreview> wholePreview(const Zs::HxlInterface::SafeEntityPtr& body, const Zs::Color& color)
{
    auto preview = BodyPreview::make(body);
    preview->color(color);
    preview->showsEdges(true);
    preview->showsThroughModel(true);
    return preview;
}

Zs::StrongRef<BodyPreview> sectionPreview(const Zs::HxlInterface::SafeEntityPtr& body, const WbGePlane& plane)
{
    const auto preview = PlasticBodyPreview::make(body);
    preview->color(previewOrange);
    preview->showsEdges(true);
    // Hidden parts are drawn with no opacity, unlike in wholePreview, which shows them through the
    // model.
    preview->occludedOpacity(0);
    preview->setSection(plane, previewOrange);
    return preview;
}

/// The bodies of the transparent sides, each once.
NodePaths transparentBodies(const SnapFitRequest& request)
{
    NodePaths paths;
    for (const auto& origin : request.origins()) {
        for (const SnapFit::Side side : snapFitSides) {
            const auto& [occurrence, body] = origin.targets[side];
            if (!isTransparent(request, side))
                continue;
            // Several points often land on one body: three origins on the same body give one path.
            // Bodies without nodes are skipped.
            if (const auto nodes = bodyNodePath(occurrence, body.get());
                !nodes.empty() && std::ranges::count(paths, nodes) == 0)
                paths.push_back(nodes);
        }
    }
    return paths;
}

} // namespace

// The highlight is set before the test for a request, so that it returns to normal when the
// request is gone. The two helpers called further down dereference the request without a test and
// have to stay behind it.
void SnapFitCommand::createCommandPreviewGraphics(Zu::CommandPreviews& previews)
{
    // The highlight of a selection would hide that its body is transparent.
    for (const Side side : snapFitSides)
        Zu::SelectionMgrUIData::make(sideGroup(side).body)
            ->changeSelectionAdornment(!request || !isTransparent(*request, side));
    if (!request)
        return;
    previewTransparentSides(previews);

    const bool section = (request->previewOptions() & SnapFitRequest::Section) != 0;
    const Zs::Color matingColor =
        snapFitType == SnapFitType::HookAndLoop ? previewBlue : Zs::Scene::IEnvironment::TbCutPreviewColor;
    for (const auto& [body, onSide1, operation, origin] : request->previewBodies()) {
        // A body may have been deleted since the request stored it.
        if (!body.isAlive())
            continue;
        // What is joined on side 1 is the beam. Everything else, including cuts on side 1, takes
        // the mating colour and is never sectioned.
        const bool isBeam = onSide1 && operation == SnapFitRequest::PreviewBody::Operation::Join;
        if (isBeam && section)
            previews.emplace_back(sectionPreview(body, {origin, sectionNormal(origin)}));
        else
            previews.emplace_back(wholePreview(body, isBeam ? previewOrange : matingColor));
    }
}

void SnapFitCommand::previewTransparentSides(Zu::CommandPreviews& previews) const
{
    for (const Side side : snapFitSides) {
        if (!isTransparent(*request, side) || !sideBody(side))
            continue;
        const auto preview = wholePreview(sideBody(side)->safeKernelBody(), seeThroughBlue);
        // The kernel body comes without its place in the assembly, so the transform of its
        // occurrence is applied to the preview.
        preview->nodeTransform(sideOccurrencePath(side).transform());
        previews.emplace_back(preview);
    }
    if (isTransparent(*request, Side::One) || isTransparent(*request, Side::Two)) {
        previews.emplace_back(TransparentBodiesAdorner::make(transparentBodies(*request), /*clientTypeMode=*/false,
                                                             TransparentBodiesAdorner::seeThrough));
    }
}

/// Across the snap fit at that origin, so that the half nearer the viewer is cut away.
WbGeVector3d SnapFitCommand::sectionNormal(const WbGePoint3d& origin) const
{
    // Starts from the x axis of the placement and turns it about the placement's z axis by the
    // angle of the snap fit.
    WbGeVector3d normal = request->placement() * WbGeVector3d::kXAxis;
    double angle = request->snapFitData.rotation.value();
    if (rotationType == RotationType::Independent) {
        // Independent angles differ from point to point, so the angle is looked up by the position
        // of the preview body. If no picked point lies there, the unturned axis has to do.
        const auto index = pointRotationIndexAt(origin);
        if (!index)
            return normal;
        angle = pointRotations[*index].input->value();
    }
    // A flip reverses the sense of the angle: 30 degrees turn the normal by 30, or by -30 when
    // flipped.
    normal.rotateBy(request->snapFitData.flipped ? -angle : angle, request->placement() * WbGeVector3d::kZAxis);
    return normal.dotProduct(towardsViewer(Zu::ActiveAssetUtils::assetSession())) < 0 ? -normal : normal;
}

} // namespace Za

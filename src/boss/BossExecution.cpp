/*
 * Turns the command's inputs into a boss request and runs it, as a preview or as the final commit.
 * fillRequest makes the request once and refills it on each run with origins, flip and side data,
 * and it stops the run if no usable point or no ticked side is left. On commit with a fastener,
 * the boss runs first and commitFastener then runs a bolt request that refers to the boss feature.
 * A failed preview is remembered and blocks the commit until another run clears it.
 */
#include "BossCommand.h"

#include "HeldRequest.h"
#include "Selections.h"
#include "Texts.h"

#include <Za/Resources.h>

namespace Za {

namespace {

/// The first point's sketch also gives the request its directions. Points whose sketch has gone are skipped; without
/// any left, the request keeps its former origins.
bool fillOrigins(const Refs<Zs::Geometry::SketchPointSelection>& points, BossRequest& request)
{
    BossRequest::Origins origins;
    for (const auto& selection : points) {
        if (!selection->sketch())
            continue;
        // Read from right to left: sketch coordinates first go through the sketch's own transform
        // and then through the selection's transform to world space.
        const WbGeMatrix3d toWorld = selection->localToWorldTransform() * selection->sketch()->transform();
        if (origins.empty()) {
            request.normal = toWorld * WbGeVector3d::kZAxis;
            request.xDirection = toWorld * WbGeVector3d::kXAxis;
        }
        origins.push_back({toWorld * selection->point()->point(), selection->logicalPath()});
    }
    if (origins.empty())
        return false;
    request.origins(std::move(origins));
    return true;
}

void tellBoltFolderIsMissing()
{
    Zu::MessageBox box;
    box.text(localized({"BCCannotCreateCloudFolder",
                        "<b>Bolt folder cannot be created in offline mode.</b><p>Bolt component is not created.</p>"}));
    box.addButton(Zu::MessageBox::StandardButton::Ok, /*isDefault=*/true);
    box.image(Resources::plasticFeaturesBoss());
    box.show();
}

} // namespace

bool BossCommand::onAreCommandInputsValid(bool forPreview)
{
    // Only the commit is blocked by a failed preview. A new preview must stay possible, since it
    // is what clears the flag once the inputs have been corrected.
    return (isTicked(BossSide::One) || isTicked(BossSide::Two)) && allInputsAcceptable() &&
           (forPreview || !lastPreviewFailed);
}

void BossCommand::releaseCommandRequest(bool cancel)
{
    releaseRequest(request, cancel);
    if (fastenerPanel)
        fastenerPanel->releaseRequest(cancel);
}

void BossCommand::onExecuteCommandRequest(bool isPreview, Zs::Status& status)
{
    // Cleared before filling, so a run that stops for lack of points also forgets the earlier
    // failure.
    lastPreviewFailed = false;
    if (!fillRequest(isPreview))
        return;

    // The bolt request needs the feature that the boss request creates, so the two run one after
    // the other, and a failed boss gets no bolt. Previews take the other branch and show the boss
    // alone.
    if (!isPreview && fastenerPanel && fastenerPanel->ensureRequest()) {
        executeRequest(request.get(), isPreview, Zu::ExecutionOptions::ShowProgress, status);
        if (status.isOK())
            commitFastener(status);
    } else {
        executeRequestWithUpdate(request.get(), isPreview, Zu::ExecutionOptions::ShowProgress, status);
        lastPreviewFailed = isPreview && warnOfFailedPreview(status);
    }
    suppressPreviewError = false;
    handlePresetsPostRequestExecute(isPreview, status);
}

bool BossCommand::fillRequest(bool isPreview)
{
    const auto points = collectSketchPointSelections(sketchPointsInput);
    if (points.empty())
        return false;
    // The request is kept from one run to the next, so the parameters it has gained stay available
    // to the translator. Later runs only refill it.
    if (!request) {
        request = isDirectModeling() ? BossRequest::make(asset())
                                     : ParametricBossRequest::make(asset(), Zs::query<DcBossFeature>(editingFeature()),
                                                                   useCustomTargets);
    }
    // Drops the bodies of the previous run before the request is filled again.
    request->clearBodies();
    request->isPreview(isPreview);
    setTargetInfo(sketchPointsInput);
    if (!fillOrigins(points, *request))
        return false;
    request->flip = flipDirectionInput->value();
    // The ticks are stored before the check below can end the run, so hasEnabledSide sees the
    // current state even if both sides are off.
    for (const BossSide side : bossSides)
        request->sides[side].enabled = isTicked(side);
    if (!isTicked(BossSide::One) && !isTicked(BossSide::Two))
        return false;

    for (const BossSide side : bossSides) {
        if (isTicked(side))
            fillSideData(side);
        request->sides[side].data.clearParameters();
    }
    request->displayFlags = previewDisplayFlags();
    request->needUpdateScene(true);
    return true;
}

void BossCommand::fillSideData(BossSide side)
{
    const SideLayout& layout = layoutOf(side);
    const SideTypes types = typesOf(side);
    BossData& data = request->sides[side].data;
    writeTypes(types, hasRibs(side), data);
    data.side = side;
    data.fastenerWanted = createsFastener();
    // Without a panel the screw fields are not written here.
    if (fastenerPanel) {
        data.screwDiameter.setValue(fastenerPanel->getThreadDiameter());
        data.screwHeadDiameter.setValue(fastenerPanel->getHeadDiameter());
        data.screwHeadAngle.setValue(fastenerPanel->getHeadAngle());
    }

    // Until the host has made the parameters, there is nothing for an expression to name.
    const bool writePlainValues = data.parameters.empty() && previewInProgress() && !editingFeature();
    const auto valueOf = [=](Real input) { return writePlainValues ? Value(input->value()) : input->parameterValue(); };
    const auto copy = [&](const BossDimension& row) {
        if (row.isSentFor(types))
            data.*row.field = valueOf(inputOf(row));
    };
    data.offset = valueOf(offsetInput);
    data.holeDepth.setValue(0); // a hole through the body has no row for it
    // Runs after the depth has been set to zero, so a depth row that applies to these types
    // replaces the zero.
    std::ranges::for_each(layout.dimensions(), copy);
    if (hasRibs(side)) {
        std::ranges::for_each(layout.ribs.rows, copy);
        data.ribCount.setValue(inputOf(layout.ribs.quantity)->value());
    }
}

void BossCommand::copyRibStatesToRequest()
{
    // A view of the flat list that holds the rib states of all points on both sides; each origin
    // below copies its own part.
    const std::span<const std::uint8_t> states = extentStateInput->value();
    for (const BossSide side : bossSides) {
        if (!managesEachRib(side) || !request->sides[side].enabled)
            continue;
        for (BossRequest::OriginInfo& origin : request->origins()) {
            const auto range = ribExtentRanges.find({side, origin.path});
            // An origin without a recorded range keeps the states it has.
            if (range == ribExtentRanges.end())
                continue;
            // A script can shorten the list under the ranges.
            const auto rest = states.subspan(std::min(range->second.first, states.size()));
            // Both cuts are clamped because a span must not be read past its end. With 10 states,
            // a range that starts at 8 and counts 4 yields the last 2, and one that starts at 12
            // yields none.
            const auto own = rest.first(std::min(range->second.count, rest.size()));
            origin.hits[side].ribStates.assign(own.begin(), own.end());
        }
    }
}

void BossCommand::commitFastener(Zs::Status& status)
{
    const auto* parametric = Zs::query<ParametricBossRequest>(request.get());
    if (!parametric)
        return;
    const auto& created = parametric->getCreatedDCFeatures();
    // An edit refers to the edited feature, a new boss to the first feature created. If a new boss
    // has created none, the reference is null and no bolt request is run.
    DesignCapture::DcFeature* reference =
        editingFeature() || created.empty() ? editingFeature() : created.front().get();
    if (!reference)
        return;

    // One seat for each origin, in the same order, taken from the occurrence hit on side 1.
    std::vector<Zs::Comp::OccurrencePath> seats;
    for (const BossRequest::OriginInfo& origin : request->origins())
        seats.push_back(origin.hits.side1.occurrence);
    ParametricBoltConnRequest* bolt = fastenerPanel->getBoltConnRequest();
    bolt->setTargetOccurrencePath(targetOccurrencePath);
    bolt->origins(std::move(seats));
    fastenerPanel->prepareRequestForCommit();
    bolt->setReferenceFeature(reference);

    // Offline counts only if the panel was online before, the library cannot continue now and no
    // bolt folder is available.
    const bool wentOffline = fastenerPanel->getAvailability() == FastenerAvailability::Online &&
                             !LibraryUtils::canContinue() && !boltFolderAvailable(nullptr);
    if (createsFastener() && wentOffline)
        tellBoltFolderIsMissing();
    // Going offline gives up only the component; the bolt request is still executed.
    bolt->createComponent = createsFastener() && !wentOffline;
    executeRequestWithUpdate(bolt, /*isPreview=*/false, Zu::ExecutionOptions::Quiet, status);
}

} // namespace Za

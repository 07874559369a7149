/*
 * Works out where the screw sits in the boss, for the manipulators and for the preview bodies. The
 * manipulators are placed from the owner's current inputs, the previews from a BossRequest that
 * has to be set before each run. Both measure the offset along the unflipped normal and the depth
 * along the axis, which may be flipped. A screw without a seat is left out.
 */
#include "BossFastenerPanel.h"

#include "BossCommand.h"

#include <Zu/WaitCursor.h>

namespace Za {

using DesignCapture::BossHoleType;

namespace {

std::optional<CountersunkHead> countersunkHeadOf(const Zs::JSONNode& record)
{
    const auto halfAngle = ParametricBoltConnRequest::getCountersinkHalfAngle(record);
    const auto radius = ParametricBoltConnRequest::getScrewHeadRadius(record);
    // Both values are needed; one alone gives no head.
    return halfAngle && radius ? std::optional(CountersunkHead{*halfAngle, *radius}) : std::nullopt;
}

/// Nothing where the screw finds no seat.
std::optional<WbGePoint3d> seatAt(const BossRequest& request, const BossRequest::OriginInfo& origin,
                                  const CountersunkHead& head)
{
    const DesignCapture::BossData& data = request.sides.side1.data;
    const WbGeVector3d axis = request.axis(BossSide::One);
    // Without a recess the hit distance alone gives the seat, measured from the origin itself, so
    // no offset is added.
    if (data.holeType == BossHoleType::Simple)
        return origin.point + axis * origin.hits.side1.distance;

    const Side1Hole hole{data.holeDiameter.value(), data.holeMajorDepth.value() + data.offsetClearance.value(),
                         data.holeCSinkAngle.value()};
    // The head matters only for a countersink, where its angle and radius decide how deep it
    // sinks.
    const std::optional<double> depth =
        data.holeType == BossHoleType::Counterbore ? hole.shoulderDepth : countersunkSeatDepth(hole, head);
    if (!depth)
        return std::nullopt;
    return origin.point + request.normal * data.offset.value() + axis * *depth; // the offset is not flipped
}

} // namespace

void BossFastenerPanel::placeManipulator(Zu::LinearManipulatorPlacementData& placement) const
{
    const auto origin = owner->originInfo();
    // The placement is then left just as it was passed in.
    if (!origin)
        return;
    const bool isDiameter = placement.input == diameterInput;
    const std::optional<double> distance = (isDiameter ? diameterInput : lengthInput)->getCurrentItemDistance();
    const Side1Hole hole{owner->side1InnerHoleDiameter(), owner->side1OffsetClearance() + owner->side1InnerHoleDepth(),
                         owner->side1CountersinkAngle()};

    // In a countersink, the diameter is shown where the thread would touch it, and the length from the top of the head.
    std::optional<double> depth = hole.shoulderDepth;
    if (distance && isCountersunkHead()) {
        // The distance of the diameter input is already a radius, while the head's diameter has to
        // be halved: 0.8 looks for the depth at which the cone has radius 0.4.
        depth = countersinkDepthAt(hole, isDiameter ? *distance : headDiameter / 2);
        if (depth && !isDiameter)
            *depth += headHeight;
    }
    placement.valid = distance && depth;
    if (!placement.valid)
        return;

    const WbGeVector3d axis = owner->isDirectionFlipped() ? -origin->normal : origin->normal;
    placement.nodePath = origin->nodePath;
    // With offset 0.5, depth 0.3 and a normal along +Z, the origin lies at 0.8, or at 0.2 when the
    // direction is flipped.
    placement.origin = origin->point + origin->normal * owner->offset() + axis * *depth;
    // The diameter's handle runs sideways for one radius; the length's runs against the axis, as
    // the screw does.
    placement.direction = isDiameter ? origin->normal.perpVector() : -axis;
    placement.endPoint = placement.origin + placement.direction * *distance;
}

void BossFastenerPanel::createPreviews(Zu::CommandPreviews& previews)
{
    const Zu::WaitCursor waiting;
    // The record read below is filled by this call, so it has to come first.
    if (!familyData || !fillSelectionRecord())
        return;

    const Zs::JSONNode& record = getBoltItemData()->record;
    TemplateData data = BoltConnUtils::jsonToData(record);
    data.setSubType(false);
    Zs::Status ignored;
    if (!hydrator.hydrate(BoltConnUtils::getTemplateFilePath(record), data, ignored))
        return;
    const auto bodies = hydrator.getPreviewBodies();
    // Other heads get a default value, so the test below stops only a countersunk head whose
    // record lacks its angle or radius.
    const auto head = isCountersunkHead() ? countersunkHeadOf(record) : CountersunkHead();
    if (bodies.empty() || !head)
        return;

    // Only the first body is shown. One copy serves all previews, which differ by their
    // transforms.
    previewBody = Zs::HxlInterface::copyBody(*bodies.front());
    for (const WbGeMatrix3d& transform : computeBoltTransforms(*head, -WbGeVector3d::kZAxis)) {
        const auto preview = Zu::Components::BodyPreview::make(previewBody);
        preview->id("previewKey");
        preview->color(Zs::Scene::IEnvironment::JointBaseColor);
        preview->nodeTransform(transform);
        previews.emplace_back(preview);
    }
}

std::vector<WbGeMatrix3d> BossFastenerPanel::computeBoltTransforms(const CountersunkHead& head,
                                                                   const WbGeVector3d& axisReference)
{
    // Takes the request and clears the member, so a second call without a new request returns no
    // transforms.
    const BossRequest* request = std::exchange(placementRequest, nullptr);
    std::vector<WbGeMatrix3d> transforms;
    if (!request || !request->sides.side1.enabled)
        return transforms;
    for (const BossRequest::OriginInfo& origin : request->origins()) {
        // Origins without a seat are skipped, so a transform's index need not match that of its
        // origin.
        if (const auto seat = origin.hasSeat ? seatAt(*request, origin, head) : std::nullopt)
            transforms.push_back(LibraryUtils::makeBoltTransform(*seat, -request->axis(BossSide::One), axisReference));
    }
    return transforms;
}

} // namespace Za

/*
 * Holds two things for each type of joint: the table that ties parameter names to data fields, and
 * the boxes that serve as its tools. Callers come in through snapFitParameters and snapFitBlocks,
 * which choose by type code. The boxes are laid out in the joint's own frame, and SnapFitRequest
 * turns and moves them to each point. They follow lengths, widths and depths; the fields for
 * angles and radii leave them unchanged.
 */
#include "requests/SnapFitJoints.h"

#include <span>

namespace StandIn {

using Data = Za::DesignCapture::SnapFitData;
using Type = Za::DesignCapture::SnapFitTypeCode;
using Side = Za::DesignCapture::SnapFitSide;
using Operation = Za::SnapFitRequest::PreviewBody::Operation;

namespace {

constexpr auto angle = Zs::Units::Dimension::Angle;

// Leads the list of every type. An entry that names no dimension is a length, so an angle has to
// say so.
constexpr SnapFitParameter common[] = {
    {L"Rotation (RR)", &Data::rotation, angle},
    {L"Depth (DD)", &Data::extendDist},
    {L"Root Blend Radius (RBR)", &Data::rootBlendRadius},
};

constexpr SnapFitParameter hook[] = {
    {L"Base Depth (A)", &Data::beamThicknessAtWall},
    {L"Beam Length (B)", &Data::beamLength},
    {L"Transition Depth (C)", &Data::beamThicknessAtRetention},
    {L"Base Width (D)", &Data::beamWidthAtWall},
    {L"Transition Width (E)", &Data::beamWidthAtRetention},
    {L"Hook Depth (F)", &Data::retentionUndercut},
    {L"Tip Length (G)", &Data::retentionHookTip},
    {L"Hook Length (H)", &Data::retentionLength},
    {L"Exit Angle (a1)", &Data::retentionAngle, angle},
    {L"Entry Angle (a2)", &Data::insertionAngle, angle},
};

constexpr SnapFitParameter parallelGroove[] = {
    {L"Groove Depth (J)", &Data::parallelGrooveDepth},
    {L"Deflection Clearance (K)", &Data::parallelGrooveBackClearance},
    {L"Groove Width (L)", &Data::parallelGrooveWidth},
    {L"Length Clearance (M)", &Data::parallelGrooveLengthClearance},
    {L"Corner Radius (R)", &Data::parallelGrooveCornerRadius},
};

// Listed for a perpendicular hook even while its undercut is switched off; the switch affects only
// the box in hookBlocks.
constexpr SnapFitParameter undercut[] = {
    {L"Undercut Width (U)", &Data::undercutWidth},
    {L"Undercut Length (V)", &Data::undercutLength},
    {L"Undercut Corner Radius (RU)", &Data::undercutCornerRadius},
};

constexpr SnapFitParameter perpendicularGroove[] = {
    {L"Beam Clearance (J)", &Data::perpendicularGrooveHookClearance},
    {L"Ramp Depth (K)", &Data::perpendicularGrooveRampSize},
    {L"Groove Width (L)", &Data::perpendicularGrooveWidth},
    {L"Groove Length (M)", &Data::perpendicularGrooveLength},
    {L"Corner Radius (R)", &Data::perpendicularGrooveRadius},
    {L"Ramp Angle (a3)", &Data::perpendicularGrooveRampAngle, angle},
};

constexpr SnapFitParameter loop[] = {
    {L"Base Depth (A)", &Data::clipThicknessAtWall}, {L"Beam Length (B)", &Data::clipLength},
    {L"Loop Depth (C)", &Data::clipThicknessAtTop},  {L"Base Width (D)", &Data::clipWidth},
    {L"Loop Length (E)", &Data::catchLength},        {L"Tip Length (F)", &Data::catchWidthAtTop},
    {L"Side Width (G)", &Data::catchWidthAtSide},
};

constexpr SnapFitParameter loopHook[] = {
    {L"Hook Depth (J)", &Data::loopHookRetentionDepth},
    {L"Hook Tip Length (K)", &Data::loopHookRetentionTip},
    {L"Hook Clearance (L)", &Data::loopHookRetentionClearance},
    {L"Rib Width (M)", &Data::loopHookRetentionRibThickness},
    {L"Entry Angle (a1)", &Data::loopHookRetentionAngle, angle},
};

std::vector<SnapFitParameter> joined(std::initializer_list<std::span<const SnapFitParameter>> lists)
{
    std::vector<SnapFitParameter> all;
    for (const auto& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

struct Interval {
    double from, to;
};

/// Centred on the plane X = 0.
Zs::BBox block(double width, Interval y, Interval z)
{
    return {{-width / 2, y.from, z.from}, {width / 2, y.to, z.to}};
}

// How far the beam reaches below the origin. Unless the extent is Distance this is 0, whatever
// value extendDist still holds.
double footDepth(const Data& data)
{
    return data.extentCode == Za::DesignCapture::SnapFitExtentCode::Distance ? data.extendDist.value() : 0;
}

std::vector<SnapFitBlock> hookBlocks(const Data& data)
{
    // Y = 0 separates the beam's thickness, behind, from the hook's depth, in front. Thickness 2,
    // undercut 1, beam length 10 and retention length 3 give one box with Y from -2 to 1 and its
    // top at Z = 13.
    const double back = -data.beamThicknessAtWall.value(), nose = data.retentionUndercut.value();
    const double neck = data.beamLength.value(), tip = neck + data.retentionLength.value();
    std::vector<SnapFitBlock> blocks{
        {Side::One, Operation::Join, block(data.beamWidthAtWall.value(), {back, nose}, {-footDepth(data), tip})}};

    if (data.typeCode == Type::ParallelHook) {
        // The groove begins at the neck rather than at the wall, and reaches past the hook at the
        // back, the front and the top.
        blocks.push_back(
            {Side::Two, Operation::Cut,
             block(data.parallelGrooveWidth.value(),
                   {back - data.parallelGrooveBackClearance.value(), nose + data.parallelGrooveDepth.value()},
                   {neck, tip + data.parallelGrooveLengthClearance.value()})});
        return blocks;
    }
    // The groove is measured back from its front edge: clearance 1 and length 5 give Y from -4 to
    // 1, over the height of the beam below the hook.
    const double front = data.perpendicularGrooveHookClearance.value();
    blocks.push_back({Side::Two, Operation::Cut,
                      block(data.perpendicularGrooveWidth.value(),
                            {front - data.perpendicularGrooveLength.value(), front}, {0, neck})});
    if (data.undercut) {
        // Goes below Z = 0 into side 1, as deep as the beam is thick.
        blocks.push_back({Side::One, Operation::Cut,
                          block(data.undercutLength.value(), {0, data.undercutWidth.value()}, {back, 0})});
    }
    return blocks;
}

std::vector<SnapFitBlock> loopBlocks(const Data& data)
{
    const double width = data.clipWidth.value(), tip = data.clipLength.value();
    // Side 2 fills the loop's opening less a clearance at each side: width 10, side width 2 and
    // clearance 0.5 leave 10 - 2 * 2.5 = 5. The opening is placed from the tip down: length 12,
    // top 2 and catch length 4 put it between Z = 6 and Z = 10.
    const double window = width - 2 * (data.catchWidthAtSide.value() + data.loopHookRetentionClearance.value());
    const double windowTop = tip - data.catchWidthAtTop.value();
    return {
        {Side::One, Operation::Join, block(width, {-data.clipThicknessAtWall.value(), 0}, {-footDepth(data), tip})},
        {Side::Two, Operation::Join,
         block(window, {-data.loopHookRetentionDepth.value(), 0}, {windowTop - data.catchLength.value(), windowTop})}};
}

} // namespace

std::vector<SnapFitParameter> snapFitParameters(Type type)
{
    if (type == Type::ParallelHook)
        return joined({common, hook, parallelGroove});
    if (type == Type::PerpendicularHook)
        return joined({common, hook, undercut, perpendicularGroove});
    // Any type that is not one of the two hooks ends up here, so a new type needs its own branch.
    return joined({common, loop, loopHook});
}

std::vector<SnapFitBlock> snapFitBlocks(const Data& data)
{
    return data.typeCode == Type::HookAndLoop ? loopBlocks(data) : hookBlocks(data);
}

} // namespace StandIn

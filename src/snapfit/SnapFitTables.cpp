/*
 * Holds the tables that drive the snap fit command: the choices of its lists, the groups of each
 * joint type, and every dimension with its input id, its field in the data, its default and its
 * range. The groups refer to the dimension tables, and allDimensions joins these into one list
 * that is searched by id. The functions at the end translate between types and codes. Those that
 * take a type expect a row for it, while those that take a code report an unlisted one.
 */
#include "SnapFitTables.h"

#include "SnapFitInfos.h"
#include "SnapIncrements.h"

namespace Za::SnapFit {

using DesignCapture::SnapFitRotationCode;
using DesignCapture::SnapFitTypeCode;
using Diagram = Brevanta::Resources::SnapFitDiagram;

// Each row pairs the getter of an option's Info with the value it stands for. The number in the
// type is the number of rows, so a new option changes both.
const Choices<SnapFitType, 3> typeChoices{{
    {SnapFitTypeOptionParallelHookInfo, SnapFitType::ParallelHook},
    {SnapFitTypeOptionPerpendicularHookInfo, SnapFitType::PerpendicularHook},
    {SnapFitTypeOptionLoopInfo, SnapFitType::HookAndLoop},
}};

const Choices<RotationType, 3> rotationChoices{{
    {SnapFitRotationOptionUnifiedInfo, RotationType::Unified},
    {SnapFitRotationOptionIndependentInfo, RotationType::Independent},
    {SnapFitRotationOptionDirectionInfo, RotationType::Direction},
}};

const Choices<BottomExtentType, 2> extentChoices{{
    {SnapFitBottomExtentOptionToNextInfo, BottomExtentType::ToNext},
    {SnapFitBottomExtentOptionDistanceInfo, BottomExtentType::Distance},
}};

// The point filter translates the chosen option back through this table, so the wording of an
// option can change without touching the logic.
const Choices<SelectionMode, 2> selectionModeChoices{{
    {SnapFitSelectSketchInfo, SelectionMode::Automatic},
    {SnapFitSelectPointsInfo, SelectionMode::Manual},
}};

namespace {

using RotationCodes = std::pair<RotationType, SnapFitRotationCode>;

// The one place where rotation types and their codes are paired. Both directions search it, so
// each type and each code may appear only once.
constexpr RotationCodes rotationCodes[] = {
    {RotationType::Unified, SnapFitRotationCode::Unified},
    {RotationType::Independent, SnapFitRotationCode::Independent},
    {RotationType::Direction, SnapFitRotationCode::Direction},
};

// Each row ties a type to its code, its name and its groups, side 1 first. The undercut is a flag
// because it is a third group that belongs to neither side; only the perpendicular hook sets it.
constexpr Joint joints[] = {
    {SnapFitType::ParallelHook, SnapFitTypeCode::ParallelHook, "ParallelHook", {Group::Hook, Group::ParallelGroove}},
    {SnapFitType::PerpendicularHook,
     SnapFitTypeCode::PerpendicularHook,
     "PerpendicularHook",
     {Group::Hook, Group::PerpendicularGroove},
     /*hasUndercut=*/true},
    {SnapFitType::HookAndLoop, SnapFitTypeCode::HookAndLoop, "HookAndLoop", {Group::Loop, Group::LoopHook}},
};

// Without limits, so negative lengths pass as well. Only the clearance of the loop hook uses it.
constexpr Range anyLength{Zs::Units::Dimension::Length};
// Zero is excluded here but allowed in the next range. Use this one where a size of zero would
// leave no shape, and the other where zero simply means that a feature or a gap is absent.
constexpr Range positive{Zs::Units::Dimension::Length, above(0)};
constexpr Range zeroOrMore{Zs::Units::Dimension::Length, atLeast(0)};

// The upper limit is given in degrees and converted here, while the lower one arrives as a
// finished limit. A lower limit other than zero therefore has to be converted by the caller, as
// the rotation does with -360.
constexpr Range angles(Limit minimum, double belowDegrees)
{
    return {Zs::Units::Dimension::Angle, minimum, below(degrees(belowDegrees))};
}

// Gives the last column of a row a readable name. Rows that leave it out take the default of the
// member.
constexpr bool draggable = true;

// Columns are the id, the Info getter, the field as a pointer to member, the default, the range
// and the drag flag. The rotation may take any angle between -360 and 360 degrees, both ends
// excluded, so a full turn is not accepted.
constexpr Dimension common[] = {
    {RotationId, SnapFitRotationInputInfo, &Data::rotation, 0, angles(above(degrees(-360)), 360), draggable},
    {DepthId, SnapFitBottomExtentDistanceInputInfo, &Data::extendDist, 0, zeroOrMore},
    {RootBlendRadiusId, SnapFitRootBlendRadiusInputInfo, &Data::rootBlendRadius, 0, zeroOrMore},
};

// Thickness and width start out equal at the wall and at the retention, at 0.075 and 0.3, so the
// default beam does not taper. The exit angle must be greater than zero, but the entry angle may
// be zero; both stay below 180 degrees.
constexpr Dimension hook[] = {
    {HookBaseDepthId, SnapFitHookBeamThicknessAtWallInfo, &Data::beamThicknessAtWall, 0.075, positive},
    {HookBeamLengthId, SnapFitHookBeamLengthInfo, &Data::beamLength, 0.5, positive, draggable},
    {HookTransitionDepthId, SnapFitHookBeamThicknessAtRetentionInfo, &Data::beamThicknessAtRetention, 0.075, positive},
    {HookBaseWidthId, SnapFitHookBeamWidthAtWallInfo, &Data::beamWidthAtWall, 0.3, positive},
    {HookTransitionWidthId, SnapFitHookBeamWidthAtRetentionInfo, &Data::beamWidthAtRetention, 0.3, positive},
    {HookDepthId, SnapFitHookRetentionUndercutInfo, &Data::retentionUndercut, 0.05, positive},
    {HookTipLengthId, SnapFitHookRetentionHookTipInfo, &Data::retentionHookTip, 0.075, zeroOrMore},
    {HookLengthId, SnapFitHookRetentionLengthInfo, &Data::retentionLength, 0.15, positive},
    {HookExitAngleId, SnapFitHookRetentionAngleInfo, &Data::retentionAngle, degrees(50), angles(above(0), 180)},
    {HookEntryAngleId, SnapFitHookInsertionAngleInfo, &Data::insertionAngle, degrees(50), angles(atLeast(0), 180)},
};

constexpr Dimension parallelGroove[] = {
    {ParallelDepthId, SnapFitParallelGrooveDepthInfo, &Data::parallelGrooveDepth, 0.015, zeroOrMore},
    {ParallelDeflectionId, SnapFitParallelGrooveBackClearanceInfo, &Data::parallelGrooveBackClearance, 0.05,
     zeroOrMore},
    {ParallelWidthId, SnapFitParallelGrooveWidthInfo, &Data::parallelGrooveWidth, 0.4, positive},
    {ParallelLengthClearanceId, SnapFitParallelGrooveLengthClearanceInfo, &Data::parallelGrooveLengthClearance, 0.05,
     zeroOrMore},
    {ParallelRadiusId, SnapFitParallelGrooveCornerRadiusInfo, &Data::parallelGrooveCornerRadius, 0, zeroOrMore},
};

// Only the corner radius may be zero, which leaves the corners sharp. Width and length have to
// stay positive.
constexpr Dimension undercut[] = {
    {UndercutWidthId, SnapFitUndercutWidthInfo, &Data::undercutWidth, 0.05, positive},
    {UndercutLengthId, SnapFitUndercutLengthInfo, &Data::undercutLength, 0.4, positive},
    {UndercutRadiusId, SnapFitUndercutCornerRadiusInfo, &Data::undercutCornerRadius, 0.025, zeroOrMore},
};

// The default length works out at 0.215. Its 0.015 is a literal of its own and does not follow the
// clearance or the ramp size, which start at the same number. The ramp angle may be zero but stays
// below 90 degrees.
constexpr Dimension perpendicularGroove[] = {
    {PerpendicularClearanceId, SnapFitPerpendicularGrooveHookClearanceInfo, &Data::perpendicularGrooveHookClearance,
     0.015, zeroOrMore},
    {PerpendicularRampDepthId, SnapFitPerpendicularGrooveRampSizeInfo, &Data::perpendicularGrooveRampSize, 0.015,
     zeroOrMore},
    {PerpendicularWidthId, SnapFitPerpendicularGrooveWidthInfo, &Data::perpendicularGrooveWidth, 0.4, positive},
    {PerpendicularLengthId, SnapFitPerpendicularGrooveLengthInfo, &Data::perpendicularGrooveLength, 0.2 + 0.015,
     positive},
    {PerpendicularRadiusId, SnapFitPerpendicularGrooveRadiusInfo, &Data::perpendicularGrooveRadius, 0, zeroOrMore},
    {PerpendicularRampAngleId, SnapFitPerpendicularGrooveRampAngleInfo, &Data::perpendicularGrooveRampAngle,
     degrees(45), angles(atLeast(0), 90)},
};

// The thickness may run down to zero at the top, but not at the wall, where the clip has to be
// attached. The clip length is draggable, like the beam length of the hook, and onManipulatorEvent
// lists both.
constexpr Dimension loop[] = {
    {LoopBaseDepthId, SnapFitLoopClipThicknessAtWallInfo, &Data::clipThicknessAtWall, 0.075, positive},
    {LoopBeamLengthId, SnapFitLoopClipLengthInfo, &Data::clipLength, 0.5, positive, draggable},
    {LoopDepthId, SnapFitLoopClipThicknessAtTopInfo, &Data::clipThicknessAtTop, 0.075, zeroOrMore},
    {LoopBaseWidthId, SnapFitLoopClipWidthInfo, &Data::clipWidth, 0.3, positive},
    {LoopLengthId, SnapFitLoopCatchLengthInfo, &Data::catchLength, 0.15, positive},
    {LoopTipLengthId, SnapFitLoopCatchWidthAtTopInfo, &Data::catchWidthAtTop, 0.05, positive},
    {LoopSideWidthId, SnapFitLoopCatchWidthAtSideInfo, &Data::catchWidthAtSide, 0.05, positive},
};

// The rib thickness starts at 0.17 / 3, about 0.0567. The clearance may be negative, which makes
// the parts overlap instead of leaving a gap.
constexpr Dimension loopHook[] = {
    {LoopHookDepthId, SnapFitLoopHookRetentionDepthInfo, &Data::loopHookRetentionDepth, 0.075, positive},
    {LoopHookTipLengthId, SnapFitLoopHookRetentionTipInfo, &Data::loopHookRetentionTip, 0.05, zeroOrMore},
    {LoopHookClearanceId, SnapFitLoopHookRetentionClearanceInfo, &Data::loopHookRetentionClearance, 0.015, anyLength},
    {LoopHookRibWidthId, SnapFitLoopHookRetentionRibThicknessInfo, &Data::loopHookRetentionRibThickness, 0.17 / 3,
     positive},
    {LoopHookEntryAngleId, SnapFitLoopHookRetentionAngleInfo, &Data::loopHookRetentionAngle, degrees(30),
     angles(above(0), 90)},
};

} // namespace

// Makes the table visible outside the unnamed namespace. A span copies nothing and stays valid
// because the array lives as long as the program.
const std::span<const Dimension> commonDimensions = common;

// Describes each group of the dialog once, with spans into the tables above. The undercut has
// neither side nor body input, so code that reads those members has to allow for empty ones. The
// loop hook starts with the diagram without ribs, and updateGroups replaces it when ribs are on.
// The order of the groups is also the order of their rows in allDimensions.
const std::array<GroupDescription, 6> groupDescriptions{{
    {.group = Group::Hook,
     .side = Side::One,
     .frame = {HookGroupId, SnapFitHookGroupInfo},
     .body = {{HookBodyId, SnapFitHookBodyInputInfo}},
     .table = {HookTableId, SnapFitHookTableInfo},
     .image = {HookImageId, SnapFitHookImageInfo},
     .diagram = Diagram::Hook,
     .dimensions = hook},
    {.group = Group::ParallelGroove,
     .side = Side::Two,
     .frame = {ParallelGroupId, SnapFitParallelGrooveGroupInfo},
     .body = {{ParallelBodyId, SnapFitParallelGrooveBodyInputInfo}},
     .table = {ParallelTableId, SnapFitParallelGrooveTableInfo},
     .image = {ParallelImageId, SnapFitParallelGrooveImageInfo},
     .diagram = Diagram::ParallelGroove,
     .dimensions = parallelGroove},
    {.group = Group::Undercut,
     .side = std::nullopt,
     .frame = {UndercutGroupId, SnapFitUndercutGroupInfo},
     .body = std::nullopt,
     .table = {UndercutTableId, SnapFitUndercutTableInfo},
     .image = {UndercutImageId, SnapFitUndercutImageInfo},
     .diagram = Diagram::Undercut,
     .dimensions = undercut},
    {.group = Group::PerpendicularGroove,
     .side = Side::Two,
     .frame = {PerpendicularGroupId, SnapFitPerpendicularGrooveGroupInfo},
     .body = {{PerpendicularBodyId, SnapFitPerpendicularGrooveBodyInputInfo}},
     .table = {PerpendicularTableId, SnapFitPerpendicularGrooveTableInfo},
     .image = {PerpendicularImageId, SnapFitPerpendicularGrooveImageInfo},
     .diagram = Diagram::PerpendicularGroove,
     .dimensions = perpendicularGroove},
    {.group = Group::Loop,
     .side = Side::One,
     .frame = {LoopGroupId, SnapFitLoopGroupInfo},
     .body = {{LoopBodyId, SnapFitLoopBodyInputInfo}},
     .table = {LoopTableId, SnapFitLoopTableInfo},
     .image = {LoopImageId, SnapFitLoopImageInfo},
     .diagram = Diagram::Loop,
     .dimensions = loop},
    {.group = Group::LoopHook,
     .side = Side::Two,
     .frame = {LoopHookGroupId, SnapFitLoopHookGroupInfo},
     .body = {{LoopHookBodyId, SnapFitLoopHookBodyInputInfo}},
     .table = {LoopHookTableId, SnapFitLoopHookTableInfo},
     .image = {LoopHookImageId, SnapFitLoopHookImageInfo},
     .diagram = Diagram::LoopHookNoRibs,
     .dimensions = loopHook},
}};

const std::vector<Dimension>& allDimensions()
{
    // Built at the first call and kept from then on, so references to its rows stay valid. The
    // common rows come first, followed by the rows of each group.
    static const auto all = [] {
        std::vector<Dimension> rows(commonDimensions.begin(), commonDimensions.end());
        for (const GroupDescription& group : groupDescriptions)
            rows.insert(rows.end(), group.dimensions.begin(), group.dimensions.end());
        return rows;
    }();
    return all;
}

const Dimension& dimension(InputId id)
{
    // The id must belong to a row, because the result of the search is dereferenced without a
    // test. The ids of inputs that are no dimension, such as groups or tables, do not qualify. The
    // first match wins, so an id may not occur in two tables.
    return *std::ranges::find(allDimensions(), id, &Dimension::id);
}

SnapFitRotationCode rotationCodeOf(RotationType type)
{
    // Counts on a row for each rotation type, so a new type needs its row in rotationCodes before
    // it is passed in here.
    return std::ranges::find(rotationCodes, type, &RotationCodes::first)->second;
}

// A code may be one that the table does not list. It then gives an empty result, which the caller
// has to handle.
std::optional<RotationType> rotationTypeOf(SnapFitRotationCode code)
{
    const auto match = std::ranges::find(rotationCodes, code, &RotationCodes::second);
    return match == std::ranges::end(rotationCodes) ? std::nullopt : std::optional(match->first);
}

bool Joint::uses(Group group) const
{
    // For the perpendicular hook, Hook, PerpendicularGroove and Undercut give true. For the
    // parallel hook, Undercut gives false, as its row does not set the flag.
    return group == groups.side1 || group == groups.side2 || (group == Group::Undercut && hasUndercut);
}

// Needs a row for the type, as rotationCodeOf does. The reference leads into the static table and
// never expires.
const Joint& jointOf(SnapFitType type)
{
    return *std::ranges::find(joints, type, &Joint::type);
}

const Joint* jointOf(SnapFitTypeCode code)
{
    const auto match = std::ranges::find(joints, code, &Joint::code);
    // Searching a plain array yields a pointer, so the match can be returned as it is. An unlisted
    // code gives null and not the end of the array, which the caller could not recognise.
    return match == std::ranges::end(joints) ? nullptr : match;
}

} // namespace Za::SnapFit

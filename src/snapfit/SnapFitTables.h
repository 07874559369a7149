#pragma once

#include "Choices.h"
#include "Inputs.h"
#include "Resources.h"

#include <Za/SnapFitFeature.h>

#include <span>

/// The Snap Fit dialog as data: its dimensions, its groups and its types of joint.
namespace Za::SnapFit {

using Data = DesignCapture::SnapFitData;
using Side = DesignCapture::SnapFitSide;

// The command's own numberings, which are not those of the request.
enum class SnapFitType : std::uint32_t { ParallelHook = 1, PerpendicularHook = 2, HookAndLoop = 3 };
enum class RotationType : std::uint32_t { Unified = 1, Independent = 2, Direction = 3 };
enum class BottomExtentType : std::uint32_t { ToNext = 1, Distance = 2 };

enum class SelectionMode { Automatic, Manual };

extern const Choices<SnapFitType, 3> typeChoices;
extern const Choices<RotationType, 3> rotationChoices;
extern const Choices<BottomExtentType, 2> extentChoices;
extern const Choices<SelectionMode, 2> selectionModeChoices;

DesignCapture::SnapFitRotationCode rotationCodeOf(RotationType type);
/// Nothing for a code that is not the request's, as a stored feature may hold.
std::optional<RotationType> rotationTypeOf(DesignCapture::SnapFitRotationCode code);

// clang-format off
enum InputId : Zu::InputId {
    PreviewOptionsId = 1, SelectionModeId, TypeId, SketchPointsId, FlipId, RotationTypeId, RotationId, AlignmentId,
    AlignmentFlipId, ExtentTypeId, DepthId, RootBlendRadiusId,

    HookGroupId, HookBodyId, HookTableId, HookImageId, HookBaseDepthId, HookBeamLengthId, HookTransitionDepthId,
    HookBaseWidthId, HookTransitionWidthId, HookDepthId, HookTipLengthId, HookLengthId, HookExitAngleId,
    HookEntryAngleId,

    ParallelGroupId, ParallelBodyId, ParallelTableId, ParallelImageId, ParallelDepthId, ParallelDeflectionId,
    ParallelWidthId, ParallelLengthClearanceId, ParallelRadiusId,

    PerpendicularGroupId, PerpendicularBodyId, PerpendicularTableId, PerpendicularImageId, PerpendicularClearanceId,
    PerpendicularRampDepthId, PerpendicularWidthId, PerpendicularLengthId, PerpendicularRadiusId,
    PerpendicularRampAngleId,

    UndercutGroupId, UndercutTableId, UndercutImageId, UndercutWidthId, UndercutLengthId, UndercutRadiusId,

    LoopGroupId, LoopBodyId, LoopTableId, LoopImageId, LoopBaseDepthId, LoopBeamLengthId, LoopDepthId, LoopBaseWidthId,
    LoopLengthId, LoopTipLengthId, LoopSideWidthId,

    LoopHookGroupId, LoopHookBodyId, LoopHookTableId, LoopHookRibsId, LoopHookImageId, LoopHookDepthId,
    LoopHookTipLengthId, LoopHookClearanceId, LoopHookRibWidthId, LoopHookEntryAngleId, Dummy1Id, Dummy2Id, Dummy3Id,

    LastFixedId = Dummy3Id
};
// clang-format on

struct Range {
    Zs::Units::Dimension quantity;
    Limit minimum = {};
    Limit maximum = {};
};

/// A value input. Its row feeds the dialog, the request, the edit and the plain defaults.
struct Dimension {
    InputId id;
    Zu::Info* (*info)();
    Data::Field field;
    double initial;
    Range range;
    bool hasManipulator = false;
};

/// The rotation, the depth and the base fillet, which stand above the groups.
extern const std::span<const Dimension> commonDimensions;

/// Those, then every group's.
const std::vector<Dimension>& allDimensions();
const Dimension& dimension(InputId id);

enum class Group { Hook, ParallelGroove, Undercut, PerpendicularGroove, Loop, LoopHook };

/// A group of the dialog: a body input, and a table of dimensions beside a diagram.
struct GroupDescription {
    struct Input {
        InputId id;
        Zu::Info* (*info)();
    };

    Group group;
    /// None for the undercut, which is an option of the hook and has no body.
    std::optional<Side> side;
    Input frame;
    std::optional<Input> body;
    Input table;
    Input image;
    Brevanta::Resources::SnapFitDiagram diagram;
    std::span<const Dimension> dimensions;
};

/// In the order shown.
extern const std::array<GroupDescription, 6> groupDescriptions;

struct Joint {
    bool uses(Group group) const;

    SnapFitType type;
    DesignCapture::SnapFitTypeCode code;
    const char* reportName;
    DesignCapture::PerSnapFitSide<Group> groups;
    bool hasUndercut = false;
};

const Joint& jointOf(SnapFitType type);
/// Null for a code that is not the request's, as a stored feature may hold.
const Joint* jointOf(DesignCapture::SnapFitTypeCode code);

constexpr Side opposite(Side side)
{
    return side == Side::One ? Side::Two : Side::One;
}

} // namespace Za::SnapFit

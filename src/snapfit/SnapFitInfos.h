#pragma once

#include <Zu/Info.h>

/// The texts and images of the Snap Fit dialog.
namespace Za {

// SnapFitInfos.cpp: the inputs above the groups, and their items.
Zu::Info* SnapFitPreviewOptionsInfo();
Zu::Info* SnapFitPreviewOptionsTransparentSide1Info();
Zu::Info* SnapFitPreviewOptionsTransparentSide2Info();
Zu::Info* SnapFitPreviewOptionsSectionInfo();
Zu::Info* SnapFitTypeOptionInfo();
Zu::Info* SnapFitTypeOptionParallelHookInfo();
Zu::Info* SnapFitTypeOptionPerpendicularHookInfo();
Zu::Info* SnapFitTypeOptionLoopInfo();
Zu::Info* SnapFitSelectOptionInfo();
Zu::Info* SnapFitSelectSketchInfo();
Zu::Info* SnapFitSelectPointsInfo();
Zu::Info* SnapFitSketchPointInputInfo();
Zu::Info* SnapFitFlipDirectionInputInfo();
Zu::Info* SnapFitRotationOptionInfo();
Zu::Info* SnapFitRotationOptionUnifiedInfo();
Zu::Info* SnapFitRotationOptionIndependentInfo();
Zu::Info* SnapFitRotationOptionDirectionInfo();
Zu::Info* SnapFitRotationInputInfo();
Zu::Info* SnapFitHorizontalDirectionInputInfo();
Zu::Info* SnapFitAlignmentFlipInputInfo();
Zu::Info* SnapFitBottomExtentOptionInfo();
Zu::Info* SnapFitBottomExtentOptionToNextInfo();
Zu::Info* SnapFitBottomExtentOptionDistanceInfo();
Zu::Info* SnapFitBottomExtentDistanceInputInfo();
Zu::Info* SnapFitRootBlendRadiusInputInfo();

// SnapFitHookInfos.cpp
Zu::Info* SnapFitHookGroupInfo();
Zu::Info* SnapFitHookBodyInputInfo();
Zu::Info* SnapFitHookTableInfo();
Zu::Info* SnapFitHookImageInfo();
Zu::Info* SnapFitHookBeamThicknessAtWallInfo();
Zu::Info* SnapFitHookBeamLengthInfo();
Zu::Info* SnapFitHookBeamThicknessAtRetentionInfo();
Zu::Info* SnapFitHookBeamWidthAtWallInfo();
Zu::Info* SnapFitHookBeamWidthAtRetentionInfo();
Zu::Info* SnapFitHookRetentionUndercutInfo();
Zu::Info* SnapFitHookRetentionHookTipInfo();
Zu::Info* SnapFitHookRetentionLengthInfo();
Zu::Info* SnapFitHookRetentionAngleInfo();
Zu::Info* SnapFitHookInsertionAngleInfo();

Zu::Info* SnapFitUndercutGroupInfo();
Zu::Info* SnapFitUndercutTableInfo();
Zu::Info* SnapFitUndercutImageInfo();
Zu::Info* SnapFitUndercutWidthInfo();
Zu::Info* SnapFitUndercutLengthInfo();
Zu::Info* SnapFitUndercutCornerRadiusInfo();

// SnapFitGrooveInfos.cpp
Zu::Info* SnapFitParallelGrooveGroupInfo();
Zu::Info* SnapFitParallelGrooveBodyInputInfo();
Zu::Info* SnapFitParallelGrooveTableInfo();
Zu::Info* SnapFitParallelGrooveImageInfo();
Zu::Info* SnapFitParallelGrooveDepthInfo();
Zu::Info* SnapFitParallelGrooveBackClearanceInfo();
Zu::Info* SnapFitParallelGrooveWidthInfo();
Zu::Info* SnapFitParallelGrooveLengthClearanceInfo();
Zu::Info* SnapFitParallelGrooveCornerRadiusInfo();

Zu::Info* SnapFitPerpendicularGrooveGroupInfo();
Zu::Info* SnapFitPerpendicularGrooveBodyInputInfo();
Zu::Info* SnapFitPerpendicularGrooveTableInfo();
Zu::Info* SnapFitPerpendicularGrooveImageInfo();
Zu::Info* SnapFitPerpendicularGrooveHookClearanceInfo();
Zu::Info* SnapFitPerpendicularGrooveRampSizeInfo();
Zu::Info* SnapFitPerpendicularGrooveWidthInfo();
Zu::Info* SnapFitPerpendicularGrooveLengthInfo();
Zu::Info* SnapFitPerpendicularGrooveRadiusInfo();
Zu::Info* SnapFitPerpendicularGrooveRampAngleInfo();

// SnapFitLoopInfos.cpp
Zu::Info* SnapFitLoopGroupInfo();
Zu::Info* SnapFitLoopBodyInputInfo();
Zu::Info* SnapFitLoopTableInfo();
Zu::Info* SnapFitLoopImageInfo();
Zu::Info* SnapFitLoopClipThicknessAtWallInfo();
Zu::Info* SnapFitLoopClipLengthInfo();
Zu::Info* SnapFitLoopClipThicknessAtTopInfo();
Zu::Info* SnapFitLoopClipWidthInfo();
Zu::Info* SnapFitLoopCatchLengthInfo();
Zu::Info* SnapFitLoopCatchWidthAtTopInfo();
Zu::Info* SnapFitLoopCatchWidthAtSideInfo();

Zu::Info* SnapFitLoopHookGroupInfo();
Zu::Info* SnapFitLoopHookBodyInputInfo();
Zu::Info* SnapFitLoopHookTableInfo();
Zu::Info* SnapFitLoopHookRibs();
Zu::Info* SnapFitLoopHookImageInfo();
Zu::Info* SnapFitLoopHookRetentionDepthInfo();
Zu::Info* SnapFitLoopHookRetentionTipInfo();
Zu::Info* SnapFitLoopHookRetentionClearanceInfo();
Zu::Info* SnapFitLoopHookRetentionRibThicknessInfo();
Zu::Info* SnapFitLoopHookRetentionAngleInfo();
Zu::Info* SnapFitDummyInfo();

/// The cursor prompts, looked up while the library loads.
namespace SnapFitPrompts {

extern const std::wstring selectSketch;
extern const std::wstring selectPoints;
extern const std::wstring selectMorePoints;
extern const std::wstring selectBody;
extern const std::wstring selectAlignment;

} // namespace SnapFitPrompts

} // namespace Za

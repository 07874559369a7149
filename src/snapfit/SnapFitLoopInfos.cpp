#include "SnapFitInfos.h"

#include "InfoBuilder.h"

namespace Za {

Zu::Info* SnapFitLoopGroupInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopGroupInfo", .name = {"SnapFitCmdLoopGroup", "Loop"}});
    return &info;
}

Zu::Info* SnapFitLoopBodyInputInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitLoopBodyInputInfo",
         .name = {"SnapFitLoopBody", "Body"},
         .tooltip = {"SnapFitLoopBody", "Body"},
         .description = {"SnapFitLoopBodyToolTip", "Select a body for the loop side of the snap fit feature."}});
    return &info;
}

Zu::Info* SnapFitLoopTableInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopTableInfo", .name = {"SnapFitCmdLoopTable", "LoopTable"}});
    return &info;
}

Zu::Info* SnapFitLoopImageInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopImageInfo", .name = {"SnapFitCmdLoopImage", "LoopImage"}});
    return &info;
}

Zu::Info* SnapFitLoopClipThicknessAtWallInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitLoopClipThicknessAtWallInfo",
         .name = {"SnapFitLoopClipThicknessAtWall", "A"},
         .tooltip = {"SnapFitLoopClipThicknessAtWallToolTipL0", "Base Depth"},
         .description = {"SnapFitLoopClipThicknessAtWallToolTipL1", "Specify the depth at the base of the loop."},
         .parameter = L"Base Depth (A)"});
    return &info;
}

Zu::Info* SnapFitLoopClipLengthInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitLoopClipLengthInfo",
         .name = {"SnapFitLoopClipLength", "B"},
         .tooltip = {"SnapFitLoopClipLengthToolTipL0", "Beam Length"},
         .description = {"SnapFitLoopClipLengthToolTipL1", "Specify the overall length of the beam for the loop."},
         .parameter = L"Beam Length (B)"});
    return &info;
}

Zu::Info* SnapFitLoopClipThicknessAtTopInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopClipThicknessAtTopInfo",
                  .name = {"SnapFitLoopClipThicknessAtTop", "C"},
                  .tooltip = {"SnapFitLoopClipThicknessAtTopToolTipL0", "Loop Depth"},
                  .description = {"SnapFitLoopClipThicknessAtTopToolTipL1", "Specify the depth of the tip of the loop"},
                  .parameter = L"Loop Depth (C)"});
    return &info;
}

Zu::Info* SnapFitLoopClipWidthInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopClipWidthInfo",
                  .name = {"SnapFitLoopClipWidth", "D"},
                  .tooltip = {"SnapFitLoopClipWidthToolTipL0", "Base Width"},
                  .description = {"SnapFitLoopClipWidthToolTipL1", "Specify the width at the base of the loop."},
                  .parameter = L"Base Width (D)"});
    return &info;
}

Zu::Info* SnapFitLoopCatchLengthInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopCatchLengthInfo",
                  .name = {"SnapFitLoopCatchLength", "E"},
                  .tooltip = {"SnapFitLoopCatchLengthToolTipL0", "Loop Length"},
                  .description = {"SnapFitLoopCatchLengthToolTipL1", "Specify the length of the opening of the loop."},
                  .parameter = L"Loop Length (E)"});
    return &info;
}

Zu::Info* SnapFitLoopCatchWidthAtTopInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopCatchWidthAtTopInfo",
                                 .name = {"SnapFitLoopCatchWidthAtTop", "F"},
                                 .tooltip = {"SnapFitLoopCatchWidthAtTopToolTipL0", "Tip Length"},
                                 .description = {"SnapFitLoopCatchWidthAtTopToolTipL1",
                                                 "Specify the length of the edge at the tip of the loop."},
                                 .parameter = L"Tip Length (F)"});
    return &info;
}

Zu::Info* SnapFitLoopCatchWidthAtSideInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopCatchWidthAtSideInfo",
                                 .name = {"SnapFitLoopCatchWidthAtSide", "G"},
                                 .tooltip = {"SnapFitLoopCatchWidthAtSideToolTipL0", "Side Width"},
                                 .description = {"SnapFitLoopCatchWidthAtSideToolTipL1",
                                                 "Specify the width of the edges on the sides of the loop."},
                                 .parameter = L"Side Width (G)"});
    return &info;
}

Zu::Info* SnapFitLoopHookGroupInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopHookGroupInfo", .name = {"SnapFitCmdHookGroup", "Hook"}});
    return &info;
}

Zu::Info* SnapFitLoopHookBodyInputInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitLoopHookBodyInputInfo",
         .name = {"SnapFitLoopHookBody", "Body"},
         .tooltip = {"SnapFitLoopHookBody", "Body"},
         .description = {"SnapFitLoopHookBodyToolTip", "Select a body for the hook side of the snap fit feature."}});
    return &info;
}

Zu::Info* SnapFitLoopHookTableInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopHookTableInfo", .name = {"SnapFitCmdLoopHookTable", "LoopHookTable"}});
    return &info;
}

Zu::Info* SnapFitLoopHookRibs()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopHookRibs",
                  .name = {"SnapFitLoopHookRibsInput", "Ribs"},
                  .tooltip = {"SnapFitLoopHookRibsInput", "Ribs"},
                  .description = {"SnapFitLoopHookRibsInputToolTip", "Adds ribs to the hook side of the snap fit."}});
    return &info;
}

Zu::Info* SnapFitLoopHookImageInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopHookImageInfo", .name = {"SnapFitCmdLoopHookImage", "LoopHookImage"}});
    return &info;
}

Zu::Info* SnapFitLoopHookRetentionDepthInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopHookRetentionDepthInfo",
                  .name = {"SnapFitLoopHookRetentionDepth", "J"},
                  .tooltip = {"SnapFitLoopHookRetentionDepthToolTipL0", "Hook Depth"},
                  .description = {"SnapFitLoopHookRetentionDepthToolTipL1",
                                  "Specify the depth of the hook, measured from the edge where it enters the loop."},
                  .parameter = L"Hook Depth (J)"});
    return &info;
}

Zu::Info* SnapFitLoopHookRetentionTipInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopHookRetentionTipInfo",
                  .name = {"SnapFitLoopHookRetentionTip", "K"},
                  .tooltip = {"SnapFitLoopHookRetentionTipToolTipL0", "Hook Tip Length"},
                  .description = {"SnapFitLoopHookRetentionTipToolTipL1", "Specify length of the tip of the hook."},
                  .parameter = L"Hook Tip Length (K)"});
    return &info;
}

Zu::Info* SnapFitLoopHookRetentionClearanceInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitLoopHookRetentionClearanceInfo",
                  .name = {"SnapFitLoopHookRetentionClearance", "L"},
                  .tooltip = {"SnapFitLoopHookRetentionClearanceToolTipL0", "Hook Clearance"},
                  .description = {"SnapFitLoopHookRetentionClearanceToolTipL1",
                                  "Specify the clearance to maintain between the the hook and the edge of the loop."},
                  .parameter = L"Hook Clearance (L)"});
    return &info;
}

Zu::Info* SnapFitLoopHookRetentionRibThicknessInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopHookRetentionRibThicknessInfo",
                                 .name = {"SnapFitLoopHookRetentionRibThickness", "M"},
                                 .tooltip = {"SnapFitLoopHookRetentionRibThicknessToolTipL0", "Rib Width"},
                                 .description = {"SnapFitLoopHookRetentionRibThicknessToolTipL1",
                                                 "Specify the width of the ribs for the hook."},
                                 .parameter = L"Rib Width (M)"});
    return &info;
}

Zu::Info* SnapFitLoopHookRetentionAngleInfo()
{
    static auto info = makeInfo({.key = L"SnapFitLoopHookRetentionAngleInfo",
                                 .name = {"SnapFitLoopHookRetentionAngle", "α1"},
                                 .tooltip = {"SnapFitLoopHookRetentionAngleToolTipL0", "Entry Angle"},
                                 .description = {"SnapFitLoopHookRetentionAngleToolTipL1",
                                                 "Specify the angle of the hook where it enters the loop."},
                                 .parameter = L"Entry Angle (a1)"});
    return &info;
}

Zu::Info* SnapFitDummyInfo()
{
    static auto info = makeInfo({.key = L"SnapFitDummyInfo", .name = {"SnapFitDummy", "Dummy"}});
    return &info;
}

} // namespace Za

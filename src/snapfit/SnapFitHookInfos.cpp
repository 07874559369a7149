/*
 * Defines the dialog descriptions for the hook side of the joint and for the optional undercut at
 * the hook. Each function keeps one static entry and returns its address, so repeated calls give
 * the same pointer. The hook's lengths are lettered A to H and its angles α1 and α2, while the
 * undercut uses U, V and RU. These letters stand in both the short name and the parameter label,
 * and have to agree with each other.
 */
#include "SnapFitInfos.h"

#include "InfoBuilder.h"

namespace Za {

Zu::Info* SnapFitHookGroupInfo()
{
    // Built on the first call and kept for the rest of the program, so the pointer stays valid and
    // is not the caller's to free.
    static auto info = makeInfo({.key = L"SnapFitHookGroupInfo", .name = {"SnapFitCmdHookGroup", "Hook"}});
    return &info;
}

Zu::Info* SnapFitHookBodyInputInfo()
{
    // Name and tooltip use the same text identifier, so a new wording has to be entered twice.
    static auto info = makeInfo(
        {.key = L"SnapFitHookBodyInputInfo",
         .name = {"SnapFitHookBody", "Body"},
         .tooltip = {"SnapFitHookBody", "Body"},
         .description = {"SnapFitHookBodyToolTip", "Select a body for the hook side of the snap fit feature."}});
    return &info;
}

Zu::Info* SnapFitHookTableInfo()
{
    // Has a name but no tooltip, description or parameter label, since it is a container and not a
    // value.
    static auto info = makeInfo({.key = L"SnapFitHookTableInfo", .name = {"SnapFitCmdHookTable", "HookTable"}});
    return &info;
}

Zu::Info* SnapFitHookImageInfo()
{
    // Kept apart from the table's entry by its own key, so that the two can be told apart.
    static auto info = makeInfo({.key = L"SnapFitHookImageInfo", .name = {"SnapFitCmdHookImage", "HookImage"}});
    return &info;
}

Zu::Info* SnapFitHookBeamThicknessAtWallInfo()
{
    // Wall in the key means the base of the hook in the text. A is measured along the beam's
    // depth, while D gives the width at the same spot.
    static auto info = makeInfo({.key = L"SnapFitHookBeamThicknessAtWallInfo",
                                 .name = {"SnapFitHookBeamThicknessAtWall", "A"},
                                 .tooltip = {"SnapFitHookBeamThicknessAtWallToolTipL0", "Base Depth"},
                                 .description = {"SnapFitHookBeamThicknessAtWallToolTipL1",
                                                 "Specify the depth of the beam at the base of the hook."},
                                 .parameter = L"Base Depth (A)"});
    return &info;
}

Zu::Info* SnapFitHookBeamLengthInfo()
{
    // Runs from the base to where the tip begins; the tip's own length is H and is not part of it.
    static auto info =
        makeInfo({.key = L"SnapFitHookBeamLengthInfo",
                  .name = {"SnapFitHookBeamLength", "B"},
                  .tooltip = {"SnapFitHookBeamLengthToolTipL0", "Beam Length"},
                  .description = {"SnapFitHookBeamLengthToolTipL1",
                                  "Specify the length of the beam between the base and the tip of the hook."},
                  .parameter = L"Beam Length (B)"});
    return &info;
}

Zu::Info* SnapFitHookBeamThicknessAtRetentionInfo()
{
    // Retention in the key is the transition to the tip in the text. Together with A it sets the
    // taper of the beam's depth: equal values mean a beam of constant depth.
    static auto info = makeInfo(
        {.key = L"SnapFitHookBeamThicknessAtRetentionInfo",
         .name = {"SnapFitHookBeamThicknessAtRetention", "C"},
         .tooltip = {"SnapFitHookBeamThicknessAtRetentionToolTipL0", "Transition Depth"},
         .description = {"SnapFitHookBeamThicknessAtRetentionToolTipL1",
                         "Specify the depth of the hook at the transition between the beam and the tip of the hook."},
         .parameter = L"Transition Depth (C)"});
    return &info;
}

Zu::Info* SnapFitHookBeamWidthAtWallInfo()
{
    // Pairs with E as A does with C, but for the width.
    static auto info = makeInfo({.key = L"SnapFitHookBeamWidthAtWallInfo",
                                 .name = {"SnapFitHookBeamWidthAtWall", "D"},
                                 .tooltip = {"SnapFitHookBeamWidthAtWallToolTipL0", "Base Width"},
                                 .description = {"SnapFitHookBeamWidthAtWallToolTipL1",
                                                 "Specify the width of the beam at the base of the hook."},
                                 .parameter = L"Base Width (D)"});
    return &info;
}

Zu::Info* SnapFitHookBeamWidthAtRetentionInfo()
{
    // The width at the far end of the beam, where it meets the tip. With D and E equal the beam
    // keeps its width.
    static auto info = makeInfo(
        {.key = L"SnapFitHookBeamWidthAtRetentionInfo",
         .name = {"SnapFitHookBeamWidthAtRetention", "E"},
         .tooltip = {"SnapFitHookBeamWidthAtRetentionToolTipL0", "Transition Width"},
         .description = {"SnapFitHookBeamWidthAtRetentionToolTipL1",
                         "Specify width of the hook at the transition between the beam and the tip of the hook."},
         .parameter = L"Transition Width (E)"});
    return &info;
}

Zu::Info* SnapFitHookRetentionUndercutInfo()
{
    // Despite the word Undercut in its key, this is the depth of the hook's tip, and it has
    // nothing to do with the undercut group further down.
    static auto info =
        makeInfo({.key = L"SnapFitHookRetentionUndercutInfo",
                  .name = {"SnapFitHookRetentionUndercut", "F"},
                  .tooltip = {"SnapFitHookRetentionUndercutToolTipL0", "Hook Depth"},
                  .description = {"SnapFitHookRetentionUndercutToolTipL1", "Specify the depth of the tip of the hook."},
                  .parameter = L"Hook Depth (F)"});
    return &info;
}

Zu::Info* SnapFitHookRetentionHookTipInfo()
{
    // Covers the part of the tip up to the entry angle, whereas H covers the tip as a whole. The
    // titles "Tip Length" and "Hook Length" are easily confused.
    static auto info =
        makeInfo({.key = L"SnapFitHookRetentionHookTipInfo",
                  .name = {"SnapFitHookRetentionHookTip", "G"},
                  .tooltip = {"SnapFitHookRetentionHookTipToolTipL0", "Tip Length"},
                  .description = {"SnapFitHookRetentionHookTipToolTipL1",
                                  "Specify the length of the tip of the hook where it meets the entry angle."},
                  .parameter = L"Tip Length (G)"});
    return &info;
}

Zu::Info* SnapFitHookRetentionLengthInfo()
{
    // The overall length of the tip, not of the whole hook: the beam before it is measured by B.
    static auto info = makeInfo(
        {.key = L"SnapFitHookRetentionLengthInfo",
         .name = {"SnapFitHookRetentionLength", "H"},
         .tooltip = {"SnapFitHookRetentionLengthToolTipL0", "Hook Length"},
         .description = {"SnapFitHookRetentionLengthToolTipL1", "Specify overall length of the tip of the hook."},
         .parameter = L"Hook Length (H)"});
    return &info;
}

Zu::Info* SnapFitHookRetentionAngleInfo()
{
    // The short name holds a Greek letter in a narrow literal, so the file's encoding matters. The
    // parameter label uses a plain "a" instead. α1 is the exit side, which the hook meets when it
    // is pulled out.
    static auto info = makeInfo({.key = L"SnapFitHookRetentionAngleInfo",
                                 .name = {"SnapFitHookRetentionAngle", "α1"},
                                 .tooltip = {"SnapFitHookRetentionAngleToolTipL0", "Exit Angle"},
                                 .description = {"SnapFitHookRetentionAngleToolTipL1",
                                                 "Specify the angle of the tip of the hook where it exits the groove."},
                                 .parameter = L"Exit Angle (a1)"});
    return &info;
}

Zu::Info* SnapFitHookInsertionAngleInfo()
{
    // The entry side, met when the hook is pushed in. It comes second in the numbering although
    // the hook meets it first.
    static auto info =
        makeInfo({.key = L"SnapFitHookInsertionAngleInfo",
                  .name = {"SnapFitHookInsertionAngle", "α2"},
                  .tooltip = {"SnapFitHookInsertionAngleToolTipL0", "Entry Angle"},
                  .description = {"SnapFitHookInsertionAngleToolTipL1",
                                  "Specify the angle of the tip of the hook where it enters the groove."},
                  .parameter = L"Entry Angle (a2)"});
    return &info;
}

Zu::Info* SnapFitUndercutGroupInfo()
{
    // The group works as a switch: its selected state reaches the request as the undercut flag,
    // and only for joints that have an undercut.
    static auto info =
        makeInfo({.key = L"SnapFitUndercutGroupInfo", .name = {"SnapFitCmdUndercutGroup", "Hook Undercut"}});
    return &info;
}

Zu::Info* SnapFitUndercutTableInfo()
{
    // Separate from the hook's table, as the undercut's dimensions belong to a group of their own.
    static auto info =
        makeInfo({.key = L"SnapFitUndercutTableInfo", .name = {"SnapFitCmdUndercutTable", "UndercutTable"}});
    return &info;
}

Zu::Info* SnapFitUndercutImageInfo()
{
    // Key and name alone, like the other pictures.
    static auto info =
        makeInfo({.key = L"SnapFitUndercutImageInfo", .name = {"SnapFitCmdUndercutImage", "UndercutImage"}});
    return &info;
}

Zu::Info* SnapFitUndercutWidthInfo()
{
    // U and V are sizes of the undercut's groove, not of the groove on the other body, which uses
    // L and M.
    static auto info = makeInfo(
        {.key = L"SnapFitUndercutWidthInfo",
         .name = {"SnapFitUndercutWidth", "U"},
         .tooltip = {"SnapFitUndercutWidthToolTipL0", "Undercut Width"},
         .description = {"SnapFitUndercutWidthToolTipL1", "Specify the width of the groove to receive the undercut."},
         .parameter = L"Undercut Width (U)"});
    return &info;
}

Zu::Info* SnapFitUndercutLengthInfo()
{
    // Runs across the width given by U; the two share their wording apart from that one word.
    static auto info = makeInfo(
        {.key = L"SnapFitUndercutLengthInfo",
         .name = {"SnapFitUndercutLength", "V"},
         .tooltip = {"SnapFitUndercutLengthToolTipL0", "Undercut Length"},
         .description = {"SnapFitUndercutLengthToolTipL1", "Specify the length of the groove to receive the undercut."},
         .parameter = L"Undercut Length (V)"});
    return &info;
}

Zu::Info* SnapFitUndercutCornerRadiusInfo()
{
    // The tooltip says just "Corner Radius", but the parameter label adds "Undercut". Without that
    // word and the letters RU it would read like the grooves' "Corner Radius (R)" in a list of
    // parameters.
    static auto info = makeInfo(
        {.key = L"SnapFitUndercutCornerRadiusInfo",
         .name = {"SnapFitUndercutCornerRadius", "RU"},
         .tooltip = {"SnapFitUndercutCornerRadiusToolTipL0", "Corner Radius"},
         .description = {"SnapFitUndercutCornerRadiusToolTipL1", "Specify the radius at the corners of the undercut."},
         .parameter = L"Undercut Corner Radius (RU)"});
    return &info;
}

} // namespace Za

/*
 * Defines the dialog descriptions for the groove side of the joint, first for the parallel groove
 * and then for the perpendicular one. Each function builds its entry on the first call and hands
 * out the same address from then on, so the pointer can serve as an identity. An entry pairs a key
 * with text, and each text is an identifier followed by its English wording. The dimensions also
 * carry a parameter label made of the English title and the letter shown in the dialog.
 */
#include "SnapFitInfos.h"

#include "InfoBuilder.h"

namespace Za {

Zu::Info* SnapFitParallelGrooveGroupInfo()
{
    // A function-local static is initialised once, even with several threads, and lives until the
    // program ends. Callers get a pointer that they do not own and must not delete.
    static auto info =
        makeInfo({.key = L"SnapFitParallelGrooveGroupInfo", .name = {"SnapFitCmdGrooveGroup", "Groove"}});
    return &info;
}

Zu::Info* SnapFitParallelGrooveBodyInputInfo()
{
    // Name and tooltip share one text identifier, so their English wording has to stay the same in
    // both places. There is no parameter label, as a body is picked and not measured.
    static auto info = makeInfo({.key = L"SnapFitParallelGrooveBodyInputInfo",
                                 .name = {"SnapFitParallelGrooveBody", "Body"},
                                 .tooltip = {"SnapFitParallelGrooveBody", "Body"},
                                 .description = {"SnapFitParallelGrooveBodyToolTip",
                                                 "Select a body for the groove side of the snap fit feature."}});
    return &info;
}

Zu::Info* SnapFitParallelGrooveTableInfo()
{
    // Tooltip, description and parameter are left out and keep their defaults. Designated
    // initialisers must follow the order in which the members are declared, so a field added here
    // has to go in its proper place.
    static auto info = makeInfo(
        {.key = L"SnapFitParallelGrooveTableInfo", .name = {"SnapFitCmdParallelGrooveTable", "ParallelGrooveTable"}});
    return &info;
}

Zu::Info* SnapFitParallelGrooveImageInfo()
{
    // Has its own key and text identifier apart from the table's, although both belong to the same
    // groove.
    static auto info = makeInfo(
        {.key = L"SnapFitParallelGrooveImageInfo", .name = {"SnapFitCmdParallelGrooveImage", "ParallelGrooveImage"}});
    return &info;
}

Zu::Info* SnapFitParallelGrooveDepthInfo()
{
    // The short name is the letter from the dialog, the L0 text is the tooltip's title and the L1
    // text its explanation. The parameter label repeats title and letter, so a change to either
    // must be made in both places.
    static auto info = makeInfo({.key = L"SnapFitParallelGrooveDepthInfo",
                                 .name = {"SnapFitParallelGrooveDepth", "J"},
                                 .tooltip = {"SnapFitParallelGrooveDepthToolTipL0", "Groove Depth"},
                                 .description = {"SnapFitParallelGrooveDepthToolTipL1",
                                                 "Specify the depth of the groove to receive the hook, measured from "
                                                 "the nearest face on the tip of the hook."},
                                 .parameter = L"Groove Depth (J)"});
    return &info;
}

Zu::Info* SnapFitParallelGrooveBackClearanceInfo()
{
    // The key speaks of back clearance, while the user reads "Deflection Clearance": the room that
    // the hook needs as it bends on its way in.
    static auto info = makeInfo(
        {.key = L"SnapFitParallelGrooveBackClearanceInfo",
         .name = {"SnapFitParallelGrooveBackClearance", "K"},
         .tooltip = {"SnapFitParallelGrooveBackClearanceToolTipL0", "Deflection Clearance"},
         .description = {"SnapFitParallelGrooveBackClearanceToolTipL1",
                         "Specify the clearance to maintain when the hook deflects as it snaps into the groove."},
         .parameter = L"Deflection Clearance (K)"});
    return &info;
}

Zu::Info* SnapFitParallelGrooveWidthInfo()
{
    // L stands for the groove width in both groove types, unlike J, K and M, whose meaning changes
    // with the type.
    static auto info = makeInfo(
        {.key = L"SnapFitParallelGrooveWidthInfo",
         .name = {"SnapFitParallelGrooveWidth", "L"},
         .tooltip = {"SnapFitParallelGrooveWidthToolTipL0", "Groove Width"},
         .description = {"SnapFitParallelGrooveWidthToolTipL1", "Specify the width of the groove to receive the hook."},
         .parameter = L"Groove Width (L)"});
    return &info;
}

Zu::Info* SnapFitParallelGrooveLengthClearanceInfo()
{
    // M is a gap here, between the hook's tip and the groove's edge. For the perpendicular groove
    // the same letter is the full length of the groove, so the two values cannot be exchanged.
    static auto info = makeInfo(
        {.key = L"SnapFitParallelGrooveLengthClearanceInfo",
         .name = {"SnapFitParallelGrooveLengthClearance", "M"},
         .tooltip = {"SnapFitParallelGrooveLengthClearanceToolTipL0", "Length Clearance"},
         .description = {"SnapFitParallelGrooveLengthClearanceToolTipL1",
                         "Specify the clearance to maintain between the tip of the hook and the edge of the groove."},
         .parameter = L"Length Clearance (M)"});
    return &info;
}

Zu::Info* SnapFitParallelGrooveCornerRadiusInfo()
{
    // The label "Corner Radius (R)" occurs again for the perpendicular groove; the key tells the
    // two entries apart.
    static auto info = makeInfo({.key = L"SnapFitParallelGrooveCornerRadiusInfo",
                                 .name = {"SnapFitParallelGrooveCornerRadius", "R"},
                                 .tooltip = {"SnapFitParallelGrooveCornerRadiusToolTipL0", "Corner Radius"},
                                 .description = {"SnapFitParallelGrooveCornerRadiusToolTipL1",
                                                 "Specify the radius at the corners of the groove."},
                                 .parameter = L"Corner Radius (R)"});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveGroupInfo()
{
    // Uses the same text identifier as the parallel groove's group, so both types show one title
    // and a new wording has to go into both. The key stays separate.
    static auto info =
        makeInfo({.key = L"SnapFitPerpendicularGrooveGroupInfo", .name = {"SnapFitCmdGrooveGroup", "Groove"}});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveBodyInputInfo()
{
    // Repeats the wording of the parallel groove's body input under identifiers of its own, so
    // either can be reworded alone.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveBodyInputInfo",
                                 .name = {"SnapFitPerpendicularGrooveBody", "Body"},
                                 .tooltip = {"SnapFitPerpendicularGrooveBody", "Body"},
                                 .description = {"SnapFitPerpendicularGrooveBodyToolTip",
                                                 "Select a body for the groove side of the snap fit feature."}});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveTableInfo()
{
    // Like its parallel counterpart, it has a key and a name and nothing else.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveTableInfo",
                                 .name = {"SnapFitCmdPerpendicularGrooveTable", "PerpendicularGrooveTable"}});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveImageInfo()
{
    // The picture has an entry per groove type, which leaves each type free to show its own
    // letters.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveImageInfo",
                                 .name = {"SnapFitCmdPerpendicularGrooveImage", "PerpendicularGrooveImage"}});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveHookClearanceInfo()
{
    // J is a clearance around the hook's beam here, not the groove depth that J means for the
    // parallel type.
    static auto info = makeInfo(
        {.key = L"SnapFitPerpendicularGrooveHookClearanceInfo",
         .name = {"SnapFitPerpendicularGrooveHookClearance", "J"},
         .tooltip = {"SnapFitPerpendicularGrooveHookClearanceToolTipL0", "Beam Clearance"},
         .description = {"SnapFitPerpendicularGrooveHookClearanceToolTipL1",
                         "Specify the clearance to maintain between the beam of the hook and the edge of the groove."},
         .parameter = L"Beam Clearance (J)"});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveRampSizeInfo()
{
    // The key says size, but the value is a depth, measured from the outer edge of the groove
    // inwards. It belongs with the ramp angle further down.
    static auto info =
        makeInfo({.key = L"SnapFitPerpendicularGrooveRampSizeInfo",
                  .name = {"SnapFitPerpendicularGrooveRampSize", "K"},
                  .tooltip = {"SnapFitPerpendicularGrooveRampSizeToolTipL0", "Ramp Depth"},
                  .description = {"SnapFitPerpendicularGrooveRampSizeToolTipL1",
                                  "Specify the depth of the ramp, measured from the outer edge of the groove."},
                  .parameter = L"Ramp Depth (K)"});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveWidthInfo()
{
    // Same letter, title and parameter label as for the parallel groove, under a different key.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveWidthInfo",
                                 .name = {"SnapFitPerpendicularGrooveWidth", "L"},
                                 .tooltip = {"SnapFitPerpendicularGrooveWidthToolTipL0", "Groove Width"},
                                 .description = {"SnapFitPerpendicularGrooveWidthToolTipL1",
                                                 "Specify the width of the groove to receive the hook."},
                                 .parameter = L"Groove Width (L)"});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveLengthInfo()
{
    // Gives the length outright, where the parallel groove asks for a clearance beyond the hook's
    // tip.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveLengthInfo",
                                 .name = {"SnapFitPerpendicularGrooveLength", "M"},
                                 .tooltip = {"SnapFitPerpendicularGrooveLengthToolTipL0", "Groove Length"},
                                 .description = {"SnapFitPerpendicularGrooveLengthToolTipL1",
                                                 "Specify the length of the groove to receive the hook."},
                                 .parameter = L"Groove Length (M)"});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveRadiusInfo()
{
    // Key and text identifiers say Radius where the parallel ones say CornerRadius, so a search
    // for one spelling misses the other.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveRadiusInfo",
                                 .name = {"SnapFitPerpendicularGrooveRadius", "R"},
                                 .tooltip = {"SnapFitPerpendicularGrooveRadiusToolTipL0", "Corner Radius"},
                                 .description = {"SnapFitPerpendicularGrooveRadiusToolTipL1",
                                                 "Specify the radius at the corners of the groove."},
                                 .parameter = L"Corner Radius (R)"});
    return &info;
}

Zu::Info* SnapFitPerpendicularGrooveRampAngleInfo()
{
    // The dialog shows the Greek letter, while the parameter label spells it with a plain "a". The
    // number carries on from the hook's angles α1 and α2, so it must stay distinct from them.
    static auto info = makeInfo({.key = L"SnapFitPerpendicularGrooveRampAngleInfo",
                                 .name = {"SnapFitPerpendicularGrooveRampAngle", "α3"},
                                 .tooltip = {"SnapFitPerpendicularGrooveRampAngleToolTipL0", "Ramp Angle"},
                                 .description = {"SnapFitPerpendicularGrooveRampAngleToolTipL1",
                                                 "Specify the angle of the ramp where the hook enters the groove."},
                                 .parameter = L"Ramp Angle (a3)"});
    return &info;
}

} // namespace Za

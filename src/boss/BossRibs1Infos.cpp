/*
 * Supplies the texts, icons and parameter names for the rib inputs of Side 1. Each function builds
 * its info on the first call, keeps it in a static local and returns the same pointer from then
 * on, so callers may store the pointer and compare infos by address. The layout rows hold such
 * functions by pointer, which fixes their signature. The info is not constant: a change made
 * through the pointer is seen by whoever asks for it later. Initialisers must name their members
 * in the order in which these are declared.
 */
#include "BossInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

// Sets no tooltip, description or parameter, as the table only holds other inputs.
Zu::Info* infoRibs1Table()
{
    static auto info = makeInfo({.key = L"infoRibs1Table", .name = {.english = "BossCmdRibsTab1Table"}});
    return &info;
}

// The count is a plain number and gets no parameter name here, unlike the angles and lengths
// below. A count of 0 leaves the side without handles for its ribs, see placeRibManipulator().
Zu::Info* infoRibs1Quantity()
{
    static auto info = makeInfo({.key = L"infoRibs1Quantity",
                                 .name = {"BossCmdRibsTab1Quantity", "Quantity"},
                                 .tooltip = {"BossCmdRibsTab1Quantity", "Quantity"},
                                 .description = {"BossCmdRibsTab1QuantityToolTipDescription",
                                                 "Specify the number of ribs to support Side 1 of the boss feature."}});
    return &info;
}

// The angle over which the ribs are spread, not the gap between two neighbours, although the key
// speaks of spacing. The circular handle placed by placeTotalAngle() shows it.
Zu::Info* infoRibs1AngularSpacing()
{
    static auto info =
        makeInfo({.key = L"infoRibs1AngularSpacing",
                  .name = {"BossCmdribsTab1AngularSpacing", "Total Angle"},
                  .tooltip = {"BossCmdribsTab1AngularSpacing", "Total Angle"},
                  .description = {"BossCmdRibsTab1AngularSpacingDescription",
                                  "Specify the angle value to distribute ribs around Side 1 of the boss feature."},
                  .parameter = L"Rib Total Angle(RAS1)"});
    return &info;
}

// Turns the ribs as a whole: the first one starts from the request's x direction and is rotated
// about the side's axis, as placeRotation() does for the handle.
Zu::Info* infoRibs1Rotation()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1Rotation",
         .name = {"BossCmdRibsTab1Rotation", "Rotation Angle"},
         .tooltip = {"BossCmdRibsTab1Rotation", "Rotation Angle"},
         .description = {"BossCmdRibsTab1RotationToolTipDescription",
                         "Specify the rotation angle value to orient the ribs around Side 1 of the boss feature."},
         .parameter = L"Rib Rotation Angle(RRO1)"});
    return &info;
}

// The label names the two actions, while the tooltip's title tells what the input is for. The
// states behind it are gathered in updateRibExtentStates().
Zu::Info* infoRibs1Extent()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1Extent",
         .name = {"BossCmdRibs1Extent", "Extent/Suppress"},
         .tooltip = {"BossCmdRibsExtent1Tip", "Manage each rib"},
         .description = {"BossCmdRibsExtent1TipDesc", "Extent suppress or use Profile for individual rib on Side 1."}});
    return &info;
}

// Names the list itself; its two entries have infos of their own, which follow.
Zu::Info* infoRibs1Shape()
{
    static auto info = makeInfo({.key = L"infoRibs1Shape", .name = {"BossCmdRibsTab1Shape", "Profile"}});
    return &info;
}

// Shown to the user as "Chamfer", although key, string names and icon say square. The chamfer
// distance M₁ and the chamfer angle β2₁ belong to this profile.
Zu::Info* infoRibs1ShapeSquare()
{
    static auto info =
        makeInfo({.key = L"infoRibs1ShapeSquare",
                  .name = {"BossCmdRibsTab1ShapeSquare", "Chamfer"},
                  .tooltip = {"BossCmdRibsTab1ShapeSquareTip", "Chamfer"},
                  .description = {"BossCmdRibsTab1ShapeSquareTipDesc",
                                  "Creates ribs with an angular chamfer profile around Side 1 of the boss feature."},
                  .icon = Images::bossImage(L"Shape/Square")});
    // The icon is looked up once, when the static is built, and not on later calls.
    return &info;
}

// The entry reads "Round" and its tooltip "Fillet"; both mean the profile whose radius is RR₁.
Zu::Info* infoRibs1ShapeRound()
{
    static auto info =
        makeInfo({.key = L"infoRibs1ShapeRound",
                  .name = {"BossCmdRibsTab1ShapeRound", "Round"},
                  .tooltip = {"BossCmdRibsTab1ShapeRoundTip", "Fillet"},
                  .description = {"BossCmdRibsTab1ShapeRoundTipDesc",
                                  "Creates ribs with a rounded fillet profile around Side 1 of the boss feature."},
                  .icon = Images::bossImage(L"Shape/Round")});
    return &info;
}

// A length with a full word as its label, as it stands in no diagram under a symbol. The text in
// brackets in the parameter name is its short form, and the 1 at its end is the side.
Zu::Info* infoRibs1Thickness()
{
    static auto info = makeInfo({.key = L"infoRibs1Thickness",
                                 .name = {"BossCmdRibsTab1Thickness", "Thickness"},
                                 .tooltip = {"BossCmdRibsTab1Thickness", "Thickness"},
                                 .description = {"BossCmdRibsTab1ThicknessToolTipDescription",
                                                 "Specify the distance value to extrude the ribs, perpendicular to the "
                                                 "outer face of Side 1 of the boss feature."},
                                 .parameter = L"Rib Thickness(RT1)"});
    return &info;
}

// Applies to the thickness of the ribs. The slope of their outermost face is a separate angle,
// β1₁.
Zu::Info* infoRibs1Draft()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1Draft",
         .name = {"BossCmdRibsTab1Draft", "Draft Angle"},
         .tooltip = {"BossCmdRibsTab1DraftTip", "Draft Angle"},
         .description =
             {"BossCmdRibsTab1DraftToolTipDescription",
              "Specify the draft angle value for the thickness of the ribs around Side 1 of the boss feature."},
         .parameter = L"Rib Draft Angle(RD1)"});
    return &info;
}

// Like the table, the diagram carries a name and nothing else.
Zu::Info* infoRibs1Image()
{
    static auto info = makeInfo({.key = L"infoRibs1Image", .name = {.english = "BossCmdRibsTab1Image"}});
    return &info;
}

// Measured from the centre of the boss, not from its wall. placeRibExtentMarkers() counts on this:
// with diameter 10 and rib length 12 a rib reaches from radius 5 to 12, and its middle is at (5 +
// 12) / 2 = 8.5.
Zu::Info* infoRibs1K()
{
    static auto info = makeInfo({.key = L"infoRibs1K",
                                 .name = {.english = "K₁"},
                                 .tooltip = {"BossCmdRibsTab1KToolTipL0", "Rib Length"},
                                 .description = {"BossCmdRibsTab1KToolTipL1",
                                                 "Specify the distance value from the center of Side 1 of the boss "
                                                 "feature to the nearest point on the outermost face of the rib."},
                                 .parameter = L"Rib Length(K1)"});
    return &info;
}

// A larger value moves the rib tops further along the side's axis, since ribStart() adds the rib
// offset whichever way the boss is flipped.
Zu::Info* infoRibs1L()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1L",
         .name = {.english = "L₁"},
         .tooltip = {"BossCmdRibsTab1LToolTip", "Step Offset"},
         .description =
             {"BossCmdRibsTab1LToolTipDesc",
              "Specify the distance value to offset the top of the ribs from the step on Side 1 of the boss feature."},
         .parameter = L"Rib Offset(L1)"});
    return &info;
}

// Has a meaning for the chamfer profile only, together with the angle β2₁.
Zu::Info* infoRibs1M()
{
    static auto info =
        makeInfo({.key = L"infoRibs1M",
                  .name = {.english = "M₁"},
                  .tooltip = {"BossCmdRibsTab1MToolTip", "Chamfer Distance"},
                  .description =
                      {"BossCmdRibsTab1MToolTipDesc",
                       "Specify the distance value of the chamfered face on the ribs for Side 1 of the boss feature."},
                  .parameter = L"Rib Chamfer Distance(M1)"});
    return &info;
}

// The counterpart of M₁ for the round profile, which needs a single radius.
Zu::Info* infoRibs1RR()
{
    static auto info =
        makeInfo({.key = L"infoRibs1RR",
                  .name = {.english = "RR₁"},
                  .tooltip = {"BossCmdRibsTab1RRToolTip", "Fillet Radius"},
                  .description = {"BossCmdRibsTab1RRToolTipDesc",
                                  "Specify the radius value of the rib fillets for Side 1 of the boss feature."},
                  .parameter = L"Rib Fillet Radius(RR1)"});
    return &info;
}

// The digit after β tells this angle from the chamfer angle, and the subscript is the side. The
// parameter name spells both out as beta11.
Zu::Info* infoRibs1Beta1()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1Beta1",
         .name = {.english = "β1₁"},
         .tooltip = {"BossCmdRibsTab1Beta1ToolTip", "Outer Draft Angle"},
         .description =
             {"BossCmdRibsTab1Beta1ToolTipDesc",
              "Specify the draft angle value for the outermost face of the ribs around Side 1 of the boss feature."},
         .parameter = L"Rib Outer Draft(beta11)"});
    return &info;
}

// Here the digit is 2 and the side still 1, hence beta21 in the parameter name.
Zu::Info* infoRibs1Beta2()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1Beta2",
         .name = {.english = "β2₁"},
         .tooltip = {"BossCmdRibsTab1Beta2ToolTip", "Chamfer Angle"},
         .description = {"BossCmdRibsTab1Beta2ToolTipDesc",
                         "Specify the angle value of the chamfered face on the ribs for Side 1 of the boss feature."},
         .parameter = L"Rib Chamfer Angle(beta21)"});
    return &info;
}

// Rounds the outer edges of the ribs, whichever profile is chosen, and is not to be confused with
// the profile's own radius RR₁.
Zu::Info* infoRibs1TipRadius()
{
    static auto info = makeInfo({.key = L"infoRibs1TipRadius",
                                 .name = {"BossCmdRibsTab1TipR", "Outer Fillet Radius"},
                                 .tooltip = {"BossCmdRibsTab1TipRTip", "Outer Fillet Radius"},
                                 .description = {"BossCmdRibsTab1TipRToolTipDescription",
                                                 "Specify the radius value for the fillet along the outer edges of the "
                                                 "ribs for Side 1 of the boss feature."},
                                 .parameter = L"Rib Outer Fillet Radius(RTR1)"});
    return &info;
}

// Rounds the ribs where they meet their base, at the other end from the outer edges.
Zu::Info* infoRibs1RootRadius()
{
    static auto info = makeInfo(
        {.key = L"infoRibs1RootRadius",
         .name = {"BossCmdRibsTab1RootR", "Base Fillet Radius"},
         .tooltip = {"BossCmdRibsTab1RootRTip", "Base Fillet Radius"},
         .description =
             {"BossCmdRibsTab1RootRToolTipDescription",
              "Specify the radius value for the fillet at the base of the ribs for Side 1 of the boss feature."},
         .parameter = L"Rib Base Fillet Radius(RBR1)"});
    return &info;
}

} // namespace Za

/*
 * Builds the descriptor objects for the rib settings on Side 2 of a boss feature, giving each its
 * display texts and, where set, an icon or a parameter text. Each function keeps one
 * function-local static that makeInfo fills on the first call and then returns its address, so
 * later calls yield the same pointer without building again. The functions do not call each other
 * and need no order among themselves. Callers must not delete the objects, which live until static
 * destruction, and a change made through one returned pointer is visible to all holders of it.
 */
#include "BossInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

Zu::Info* infoRibs2Table()
{
    // The designated form sets just the english member of the name, so the other text members keep
    // their defaults. Tooltip, description, icon and parameter stay at their defaults too.
    static auto info = makeInfo({.key = L"infoRibs2Table", .name = {.english = "BossCmdRibsTab2Table"}});
    return &info;
}

// A count rather than a dimension: unlike the angles and lengths below, it is given no parameter
// text, so code that reads that member meets its default value here.
Zu::Info* infoRibs2Quantity()
{
    // Designated initializers must follow the declaration order of the members. A new entry
    // therefore has to keep this sequence: key, name, tooltip, description, then icon or
    // parameter.
    static auto info = makeInfo({.key = L"infoRibs2Quantity",
                                 .name = {"BossCmdRibsTab2Quantity", "Quantity"},
                                 .tooltip = {"BossCmdRibsTab2Quantity", "Quantity"},
                                 .description = {"BossCmdRibsTab2QuantityToolTipDescription",
                                                 "Specify the number of ribs to support Side 2 of the boss feature."}});
    return &info;
}

// The value is the whole angle over which the ribs are spread, not the gap between two neighbours,
// although the key speaks of spacing.
Zu::Info* infoRibs2AngularSpacing()
{
    static auto info =
        makeInfo({.key = L"infoRibs2AngularSpacing",
                  .name = {"BossCmdribsTab2AngularSpacing", "Total Angle"},
                  .tooltip = {"BossCmdribsTab2AngularSpacing", "Total Angle"},
                  .description = {"BossCmdribsTab2AngularSpacingDescription",
                                  "Specify the angle value to distribute ribs around Side 2 of the boss feature."},
                  .parameter = L"Rib Total Angle(RAS2)"});
    return &info;
}

// Turns the rib pattern as a whole, whereas infoRibs2AngularSpacing says how far it spreads. The 2
// that ends RRO2 is the side number, as in RAS2.
Zu::Info* infoRibs2Rotation()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2Rotation",
         .name = {"BossCmdRibsTab2Rotation", "Rotation Angle"},
         .tooltip = {"BossCmdRibsTab2Rotation", "Rotation Angle"},
         .description = {"BossCmdRibsTab2RotationDescription",
                         "Specify the rotation angle value to orient the ribs around Side 2 of the boss feature."},
         .parameter = L"Rib Rotation Angle(RRO2)"});
    return &info;
}

// Covers handling rib by rib instead of one dimension, so there is no single value to name and no
// parameter text.
Zu::Info* infoRibs2Extent()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2Extent",
         .name = {"BossCmdRibs2Extent", "Extent/Suppress"},
         .tooltip = {"BossCmdRibsExtent2Tip", "Manage each rib"},
         .description = {"BossCmdRibsExtent2TipDesc", "Extent suppress or use Profile for individual rib on Side 2."}});
    return &info;
}

// Label of the profile choice; infoRibs2ShapeSquare and infoRibs2ShapeRound describe the options.
Zu::Info* infoRibs2Shape()
{
    static auto info = makeInfo({.key = L"infoRibs2Shape", .name = {"BossCmdRibsTab2Shape", "Profile"}});
    return &info;
}

// Displayed as Chamfer, while the key, the text ids and the icon path say Square. Searching the
// code for the displayed word alone misses those.
Zu::Info* infoRibs2ShapeSquare()
{
    // The icon is requested inside the static initializer, so bossImage runs on first use and not
    // again. Whatever it relies on must be ready by then, and this function does not refresh the
    // icon later.
    static auto info =
        makeInfo({.key = L"infoRibs2ShapeSquare",
                  .name = {"BossCmdRibsTab2ShapeSquare", "Chamfer"},
                  .tooltip = {"BossCmdRibsTab2ShapeSquareTip", "Chamfer"},
                  .description = {"BossCmdRibsTab2ShapeSquareTipDesc",
                                  "Creates ribs with an angular chamfer profile around Side 2 of the boss feature."},
                  .icon = Images::bossImage(L"Shape/Square")});
    return &info;
}

// Displayed as Fillet, while the key and icon path say Round.
Zu::Info* infoRibs2ShapeRound()
{
    static auto info =
        makeInfo({.key = L"infoRibs2ShapeRound",
                  .name = {"BossCmdRibsTab2ShapeRound", "Fillet"},
                  .tooltip = {"BossCmdRibsTab2ShapeRoundTip", "Fillet"},
                  .description = {"BossCmdRibsTab2ShapeRoundTipDesc",
                                  "Creates ribs with a rounded fillet profile around Side 2 of the boss feature."},
                  .icon = Images::bossImage(L"Shape/Round")});
    return &info;
}

// RT2 differs by one letter from RTR2, the outer fillet radius in infoRibs2TipRadius.
Zu::Info* infoRibs2Thickness()
{
    static auto info = makeInfo({.key = L"infoRibs2Thickness",
                                 .name = {"BossCmdRibsTab2Thickness", "Thickness"},
                                 .tooltip = {"BossCmdRibsTab2Thickness", "Thickness"},
                                 .description = {"BossCmdRibsTab2ThicknessToolTipDescription",
                                                 "Specify the distance value for rib thickness, perpendicular to the "
                                                 "outer face of Side 2 of the boss feature."},
                                 .parameter = L"Rib Thickness(RT2)"});
    return &info;
}

// One of two rib drafts: RD2 tapers the thickness, while infoRibs2Beta1 tilts the outermost face.
Zu::Info* infoRibs2Draft()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2Draft",
         .name = {"BossCmdRibsTab2Draft", "Draft Angle"},
         .tooltip = {"BossCmdRibsTab2DraftTip", "Draft Angle"},
         .description =
             {"BossCmdRibsTab2DraftToolTipDescription",
              "Specify the draft angle value for the thickness of the ribs around Side 2 of the boss feature."},
         .parameter = L"Rib Draft Angle(RD2)"});
    return &info;
}

Zu::Info* infoRibs2Image()
{
    static auto info = makeInfo({.key = L"infoRibs2Image", .name = {.english = "BossCmdRibsTab2Image"}});
    return &info;
}

// The length starts at the center of the boss, not at its surface. With a boss radius of 5 and a
// K₂ of 8, the rib stands out by 3 at the nearest point of its outermost face.
Zu::Info* infoRibs2K()
{
    // The name holds a non-ASCII subscript in a narrow string, so the file must be saved and
    // compiled in an encoding that keeps it. The parameter text uses plain K2 instead.
    static auto info = makeInfo({.key = L"infoRibs2K",
                                 .name = {.english = "K₂"},
                                 .tooltip = {"BossCmdRibsTab2KToolTipL0", "Rib Length"},
                                 .description = {"BossCmdRibsTab2KToolTipL1",
                                                 "Specify the distance value from the center of Side 2 of the boss "
                                                 "feature to the nearest point on the outermost face of the rib."},
                                 .parameter = L"Rib Length(K2)"});
    return &info;
}

// The step is the reference here, so an offset of 0 describes rib tops level with it.
Zu::Info* infoRibs2L()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2L",
         .name = {.english = "L₂"},
         .tooltip = {"BossCmdRibsTab2LToolTip", "Step Offset"},
         .description =
             {"BossCmdRibsTab2LToolTipDesc",
              "Specify the distance value to offset the top of the ribs from the step on Side 2 of the boss feature."},
         .parameter = L"Rib Offset(L2)"});
    return &info;
}

// Pairs with infoRibs2Beta2: the distance M2 and the angle beta22 together describe the chamfered
// face.
Zu::Info* infoRibs2M()
{
    static auto info =
        makeInfo({.key = L"infoRibs2M",
                  .name = {.english = "M₂"},
                  .tooltip = {"BossCmdRibsTab2MToolTip", "Chamfer Distance"},
                  .description =
                      {"BossCmdRibsTab2MToolTipDesc",
                       "Specify the distance value of the chamfered face on the ribs for Side 2 of the boss feature."},
                  .parameter = L"Rib Chamfer Distance(M2)"});
    return &info;
}

// Three rib radii exist side by side: RR2 here for the rib fillets, RTR2 for the outer edges and
// RBR2 for the base.
Zu::Info* infoRibs2RR()
{
    static auto info =
        makeInfo({.key = L"infoRibs2RR",
                  .name = {.english = "RR₂"},
                  .tooltip = {"BossCmdRibsTab2RRToolTip", "Fillet Radius"},
                  .description = {"BossCmdRibsTab2RRToolTipDesc",
                                  "Specify the radius value of the rib fillets for Side 2 of the boss feature."},
                  .parameter = L"Rib Fillet Radius(RR2)"});
    return &info;
}

// Read beta12 as angle β1 on Side 2, not as β twelve: the first digit is the index and the last is
// the side. The chamfer angle β2 becomes beta22 in the same way.
Zu::Info* infoRibs2Beta1()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2Beta1",
         .name = {.english = "β1₂"},
         .tooltip = {"BossCmdRibsTab2Beta1ToolTip", "Outer Draft Angle"},
         .description =
             {"BossCmdRibsTab2Beta1ToolTipDesc",
              "Specify the draft angle value for the outermost face of the ribs around Side 2 of the boss feature."},
         .parameter = L"Rib Outer Draft(beta12)"});
    return &info;
}

Zu::Info* infoRibs2Beta2()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2Beta2",
         .name = {.english = "β2₂"},
         .tooltip = {"BossCmdRibsTab2Beta2ToolTip", "Chamfer Angle"},
         .description = {"BossCmdRibsTab2Beta2ToolTipDesc",
                         "Specify the angle value of the chamfered face on the ribs for Side 2 of the boss feature."},
         .parameter = L"Rib Chamfer Angle(beta22)"});
    return &info;
}

// The key and text ids say tip where the displayed text says outer; both mean the outer edges of
// the rib.
Zu::Info* infoRibs2TipRadius()
{
    static auto info = makeInfo({.key = L"infoRibs2TipRadius",
                                 .name = {"BossCmdRibsTab2TipR", "Outer Fillet Radius"},
                                 .tooltip = {"BossCmdRibsTab2TipRTip", "Outer Fillet Radius"},
                                 .description = {"BossCmdRibsTab2TipRToolTipDescription",
                                                 "Specify the radius value for the fillet along the outer edges of the "
                                                 "ribs for Side 2 of the boss feature."},
                                 .parameter = L"Rib Outer Fillet Radius(RTR2)"});
    return &info;
}

// Root in the key corresponds to base in the displayed text, where the rib meets the boss.
Zu::Info* infoRibs2RootRadius()
{
    static auto info = makeInfo(
        {.key = L"infoRibs2RootRadius",
         .name = {"BossCmdRibsTab2RootR", "Base Fillet Radius"},
         .tooltip = {"BossCmdRibsTab2RootRTip", "Base Fillet Radius"},
         .description =
             {"BossCmdRibsTab2RootRToolTipDescription",
              "Specify the radius value for the fillet at the base of the ribs for Side 2 of the boss feature."},
         .parameter = L"Rib Base Fillet Radius(RBR2)"});
    return &info;
}

} // namespace Za

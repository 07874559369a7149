/*
 * Supplies the descriptors for Side 2 of a boss feature, with the choices for hole, hole depth and
 * step followed by dimensions, fillet radii and draft angles. Each accessor creates its object on
 * first use through makeInfo, stores it in a function-local static and returns that one address
 * for the rest of the run. The accessors are independent of each other, so they may be called in
 * any order. The depth type has no counterpart in the Side 1 descriptors, and it separates two
 * ways of measuring the inner hole, each with its own dimension.
 */
#include "BossInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

// Label of the hole type choice. The key differs from the Side 1 key by its digit, which keeps the
// two choices apart even though both display Hole Type.
Zu::Info* infoBoss2Hole()
{
    static auto info = makeInfo({.key = L"infoBoss2Hole", .name = {"BossCmdBossTab2Hole", "Hole Type"}});
    return &info;
}

// Displayed as Simple; Common is the word used in the key, the text id and the icon path.
Zu::Info* infoBoss2HoleCommon()
{
    // The icon path Hole/Common is shared with Side 1, while the clip file name contains side2.
    // Replacing the icon image therefore affects both sides, replacing the clip just this one.
    static auto info = makeInfo(
        {.key = L"infoBoss2HoleCommon",
         .name = {"BossCmdBossTab2HoleCommon", "Simple"},
         .description = {"BossCmdBossTab2HoleCommonToolTip", "Creates a simple hole for Side 2 of the boss feature."},
         .toolClip = Images::toolClip(L"boss_side2_simple_hole.png"),
         .icon = Images::bossImage(L"Hole/Common")});
    return &info;
}

// This type brings in the counterbore dimensions: the diameter A₂ and the depth I₂.
Zu::Info* infoBoss2HoleCounterBore()
{
    static auto info = makeInfo({.key = L"infoBoss2HoleCounterBore",
                                 .name = {"BossCmdBossTab2HoleCounterBore", "Counterbore"},
                                 .description = {"BossCmdBossTab2HoleCounterBoreToolTip",
                                                 "Creates a counterbore hole for Side 2 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side2_cbore_hole.png"),
                                 .icon = Images::bossImage(L"Hole/CounterBore")});
    return &info;
}

// Uses the angle described by infoBoss2CounterSinkAngle, whose parameter is alpha2.
Zu::Info* infoBoss2HoleCounterSink()
{
    static auto info = makeInfo({.key = L"infoBoss2HoleCounterSink",
                                 .name = {"BossCmdBossTab2HoleCounterSink", "Countersink"},
                                 .description = {"BossCmdBossTab2HoleCounterSinkToolTip",
                                                 "Creates a countersink hole for Side 2 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side2_csink_hole.png"),
                                 .icon = Images::bossImage(L"Hole/CounterSink")});
    return &info;
}

// Label for how the depth of the inner hole is given. Its three options are measuring from the
// bottom, measuring from the top, and going through the body.
Zu::Info* infoBoss2Depth()
{
    static auto info = makeInfo({.key = L"infoBoss2Depth", .name = {"BossCmdBossTab2Depth", "Hole Depth Type"}});
    return &info;
}

// With this option the user gives what is left below the hole, not how deep it goes. In a stretch
// of 20 from the top of the boss to the exterior face, a clearance of 3 leaves a hole 17 deep. The
// matching dimension is infoBoss2J.
Zu::Info* infoBoss2DepthFromBottom()
{
    // The description is one string split over two literals that the compiler joins. The space at
    // the end of the first part is needed, otherwise two words would run together.
    static auto info = makeInfo({.key = L"infoBoss2DepthFromBottom",
                                 .name = {"BossCmdBossTab2DepthFromBottom", "From Bottom"},
                                 .description = {"BossCmdBossTab2DepthFromBottomToolTip",
                                                 "Measures the clearance between the exterior face of the body and the "
                                                 "bottom of the inner hole for Side 2 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side2_hole_from_bottom.png"),
                                 .icon = Images::bossImage(L"Depth/FromBottom")});
    return &info;
}

// Here the depth is given directly and the remaining wall follows from it: in a stretch of 20, a
// depth of 17 leaves 3. The matching dimension is infoBoss2G.
Zu::Info* infoBoss2DepthFromTop()
{
    static auto info = makeInfo(
        {.key = L"infoBoss2DepthFromTop",
         .name = {"BossCmdBossTab2DepthFromTop", "From Top"},
         .description = {"BossCmdBossTab2DepthFromTopToolTip",
                         "Measures the depth value of the inner hole from the top of Side 2 of the boss feature."},
         .toolClip = Images::toolClip(L"boss_side2_hole_from_top.png"),
         .icon = Images::bossImage(L"Depth/FromTop")});
    return &info;
}

// The hole passes through the whole body, so this option needs neither the depth G₂ nor the
// clearance J₂.
Zu::Info* infoBoss2DepthThroughBody()
{
    // The clip file ends in hole_through while the icon path says ThroughBody; both names have to
    // match their resources exactly and are spelled out separately for that reason.
    static auto info =
        makeInfo({.key = L"infoBoss2DepthThroughBody",
                  .name = {"BossCmdBossTab2DepthThroughBody", "Through Body"},
                  .description = {"BossCmdBossTab2DepthThroughBodyToolTip",
                                  "Extrudes the hole through the entire body for Side 2 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side2_hole_through.png"),
                  .icon = Images::bossImage(L"Depth/ThroughBody")});
    return &info;
}

// Label of the step type choice for this side. It is a separate object from the Side 1 label, so
// changing one at run time leaves the other alone.
Zu::Info* infoBoss2Step()
{
    static auto info = makeInfo({.key = L"infoBoss2Step", .name = {"BossCmdBossTab2Step", "Step Type"}});
    return &info;
}

// The direction is the sole difference from infoBoss2StepOut; the size of the step comes from C₂
// and F₂ in both cases.
Zu::Info* infoBoss2StepIn()
{
    static auto info = makeInfo(
        {.key = L"infoBoss2StepIn",
         .name = {"BossCmdBossTab2StepIn", "In"},
         .description = {"BossCmdBossTab2StepInToolTip", "Creates a step to the inside of Side 2 of the boss feature."},
         .toolClip = Images::toolClip(L"boss_side2_step_in.png"),
         .icon = Images::bossImage(L"Step/In")});
    return &info;
}

// Outward variant of the step. Its icon is shared with Side 1, its clip is not.
Zu::Info* infoBoss2StepOut()
{
    static auto info = makeInfo({.key = L"infoBoss2StepOut",
                                 .name = {"BossCmdBossTab2StepOut", "Out"},
                                 .description = {"BossCmdBossTab2StepOutToolTip",
                                                 "Creates a step to the outside of Side 2 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side2_step_out.png"),
                                 .icon = Images::bossImage(L"Step/Out")});
    return &info;
}

// A full option with its own key, so a selection of no step can be told apart from having no
// selection. The step dimensions C₂ and F₂ have nothing to describe in this case.
Zu::Info* infoBoss2StepNone()
{
    static auto info =
        makeInfo({.key = L"infoBoss2StepNone",
                  .name = {"BossCmdBossTab2StepNone", "None"},
                  .description = {"BossCmdBossTab2StepNoneToolTip", "Creates no step for Side 2 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side2_without_step.png"),
                  .icon = Images::bossImage(L"Step/None")});
    return &info;
}

// Sets just the english member, so there is no text id to look up a translation with, in contrast
// to the Side 1 table entry.
Zu::Info* infoBoss2PreviewTable()
{
    static auto info = makeInfo({.key = L"infoBoss2PreviewTable", .name = {.english = "Boss2PreviewTable"}});
    return &info;
}

// As with the preview table, the name is a plain English string without a text id.
Zu::Info* infoBoss2Image()
{
    static auto info = makeInfo({.key = L"infoBoss2Image", .name = {.english = "Boss2Image"}});
    return &info;
}

// alpha2 is the countersink angle of Side 2. It is not the draft angle α2, whose parameter texts
// carry the side as a second digit: alpha21 and alpha22.
Zu::Info* infoBoss2CounterSinkAngle()
{
    // Name and tooltip use the same text id and the same English text, so a change of wording has
    // to be made in both places. The toolClip member is left at its default here.
    static auto info =
        makeInfo({.key = L"infoBoss2CounterSinkAngle",
                  .name = {"BossCmdBossTab2CounterSinkAngle", "Countersink Angle"},
                  .tooltip = {"BossCmdBossTab2CounterSinkAngle", "Countersink Angle"},
                  .description = {"BossCmdBossTab2CounterSinkAngleToolTipL1",
                                  "Specify the angle value for the countersink hole for Side 2 of the boss feature."},
                  .parameter = L"Countersink Angle(alpha2)"});
    return &info;
}

// Diameter of the wider part of a counterbore hole; B₂ is the diameter of the hole that continues
// beyond it. Geometrically A₂ has to exceed B₂ for a shoulder to exist, but nothing here checks
// that.
Zu::Info* infoBoss2A()
{
    static auto info =
        makeInfo({.key = L"infoBoss2A",
                  .name = {.english = "A₂"},
                  .tooltip = {"BossCmdBossTab2AToolTipL0", "Counterbore Diameter"},
                  .description = {"BossCmdBossTab2AToolTipSuffix",
                                  "Specify the diameter value of the counterbore hole for Side 2 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side2_A2.png"),
                  .parameter = L"Counterbore Diameter(A2)"});
    return &info;
}

// Diameter of the inner hole. How deep it goes is described by G₂ or J₂, depending on the depth
// type.
Zu::Info* infoBoss2B()
{
    static auto info =
        makeInfo({.key = L"infoBoss2B",
                  .name = {.english = "B₂"},
                  .tooltip = {"BossCmdBossTab2BToolTipL0", "Inner Hole Diameter"},
                  .description = {"BossCmdBossTab2BToolTipL1",
                                  "Specify the diameter value of the inner hole for Side 2 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side2_B2.png"),
                  .parameter = L"Inner Hole Diameter(B2)"});
    return &info;
}

// Serves the inward and the outward step alike, as the description does not depend on the
// direction.
Zu::Info* infoBoss2C()
{
    // The clip file name refers to the outward step. It is fixed when the object is built, and
    // this function does not exchange it when the step type changes.
    static auto info =
        makeInfo({.key = L"infoBoss2C",
                  .name = {.english = "C₂"},
                  .tooltip = {"BossCmdBossTab2CToolTipL0", "Step Diameter"},
                  .description = {"BossCmdBossTab2CToolTipSuffix",
                                  "Specify the diameter value of the step for Side 2 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side2_C2_step_out.png"),
                  .parameter = L"Step Diameter(C2)"});
    return &info;
}

// The overall diameter of this side. Each side has its own value, D1 and D2, so the two halves are
// described independently.
Zu::Info* infoBoss2D()
{
    static auto info = makeInfo({.key = L"infoBoss2D",
                                 .name = {.english = "D₂"},
                                 .tooltip = {"BossCmdBossTab2DToolTipL0", "Boss Diameter"},
                                 .description = {"BossCmdBossTab2DToolTipL1",
                                                 "Specify the overall diameter value for Side 2 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side2_D2.png"),
                                 .parameter = L"Boss Diameter(D2)"});
    return &info;
}

// Depth of the step whose diameter is C₂. No clip is supplied, so the toolClip member keeps its
// default.
Zu::Info* infoBoss2F()
{
    static auto info = makeInfo({.key = L"infoBoss2F",
                                 .name = {.english = "F₂"},
                                 .tooltip = {"BossCmdBossTab2FToolTipL0", "Step Depth"},
                                 .description = {"BossCmdBossTab2FToolTipSuffix",
                                                 "Specify the depth value of the step for Side 2 of the boss feature."},
                                 .parameter = L"Step Depth(F2)"});
    return &info;
}

// Used with the depth type From Top. It plays the part that E₁ has on Side 1, under another
// letter, so the two sides cannot be matched by swapping the digit alone.
Zu::Info* infoBoss2G()
{
    static auto info =
        makeInfo({.key = L"infoBoss2G",
                  .name = {.english = "G₂"},
                  .tooltip = {"BossCmdBossTab2GToolTipL0", "Inner Hole Depth"},
                  .description = {"BossCmdBossTab2GToolTipL1",
                                  "Specify the depth value of the inner hole for Side 2 of the boss feature."},
                  .parameter = L"Inner Hole Depth(G2)"});
    return &info;
}

// Depth of the counterbore alone, while G₂ describes the inner hole. A counterbore is therefore
// given by the pair A₂ and I₂.
Zu::Info* infoBoss2I()
{
    static auto info =
        makeInfo({.key = L"infoBoss2I",
                  .name = {.english = "I₂"},
                  .tooltip = {"BossCmdBossTab2IToolTipL0", "Counterbore Depth"},
                  .description = {"BossCmdBossTab2IToolTipSuffix",
                                  "Specify the depth value of the counterbore hole for Side 2 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side2_I2.png"),
                  .parameter = L"Counterbore Depth(I2)"});
    return &info;
}

// Used with the depth type From Bottom, and worded like that option: it measures the material left
// between the hole bottom and the exterior face. A larger value means a shallower hole, the
// reverse of G₂.
Zu::Info* infoBoss2J()
{
    static auto info = makeInfo({.key = L"infoBoss2J",
                                 .name = {.english = "J₂"},
                                 .tooltip = {"BossCmdBossTab2JToolTipL0", "Inner Hole Clearance"},
                                 .description = {"BossCmdBossTab2JToolTipL1",
                                                 "Specify the clearance value between the exterior face of the body "
                                                 "and the bottom of the inner hole for Side 2 of the boss feature."},
                                 .parameter = L"Inner Hole Clearance(J2)"});
    return &info;
}

// Starts at the sketch plane like O₁, but ends at the nearest face of this side instead of the
// inner face of the step.
Zu::Info* infoBoss2O()
{
    static auto info = makeInfo(
        {.key = L"infoBoss2O",
         .name = {.english = "O₂"},
         .tooltip = {"BossCmdBossTab2OToolTipL0", "Offset Clearance"},
         .description = {"BossCmdBossTab2OToolTipSuffix", "Specify the clearance value between the sketch plane and "
                                                          "the nearest face for Side 2 of the boss feature."},
         .parameter = L"Offset Clearance(O2)"});
    return &info;
}

// R2 is the base fillet of Side 2. Three similar labels need care: R21 is radius index 2 on Side
// 1, R22 is index 2 on Side 2, and R12 is index 1 on Side 2.
Zu::Info* infoBoss2R()
{
    static auto info =
        makeInfo({.key = L"infoBoss2R",
                  .name = {.english = "R₂"},
                  .tooltip = {"BossCmdBossTab2RToolTipL0", "Base Fillet Radius"},
                  .description = {"BossCmdBossTab2RToolTipL1",
                                  "Specify the radius value of the base fillet for Side 2 of the boss feature."},
                  .parameter = L"Base Fillet Radius(R2)"});
    return &info;
}

// Its English text is an identifier rather than a phrase, and no text id accompanies it.
Zu::Info* infoBoss2RTable()
{
    static auto info = makeInfo({.key = L"infoBoss2RTable", .name = {.english = "BossCmdBossTab2RTable"}});
    return &info;
}

// Image entry of the fillet radii group, set up in the same way as infoBoss2RTable.
Zu::Info* infoBoss2RImage()
{
    static auto info = makeInfo({.key = L"infoBoss2RImage", .name = {.english = "BossCmdBossTab2RImage"}});
    return &info;
}

// Index 1 means the outer hole edge on this side, whereas on Side 1 it means the outer
// counterbore. Texts must not be carried over from one side to the other by index alone.
Zu::Info* infoBoss2R1()
{
    // Name and parameter order their digits alike: R1₂ turns into R12, index before side.
    static auto info =
        makeInfo({.key = L"infoBoss2R1",
                  .name = {.english = "R1₂"},
                  .tooltip = {"BossCmdBossTab2R1ToolTipL0", "Outer Hole Fillet Radius"},
                  .description = {"BossCmdBossTab2R1ToolTipSuffix",
                                  "Specify the radius value of the outer hole fillet for Side 2 of the boss feature."},
                  .parameter = L"Outer Hole Fillet Radius(R12)"});
    return &info;
}

// Inner edge of the counterbore. The two equal digits in R22 have different meanings, index 2 and
// then Side 2.
Zu::Info* infoBoss2R2()
{
    static auto info = makeInfo(
        {.key = L"infoBoss2R2",
         .name = {.english = "R2₂"},
         .tooltip = {"BossCmdBossTab2R2ToolTipL0", "Inner Counterbore Fillet Radius"},
         .description = {"BossCmdBossTab2R2ToolTipL1",
                         "Specify the radius value of the inner counterbore fillet for Side 2 of the boss feature."},
         .parameter = L"Inner Counterbore Fillet Radius(R22)"});
    return &info;
}

// The outer counterbore edge has index 3 here and index 1 on Side 1, so R32 and R11 are
// counterparts.
Zu::Info* infoBoss2R3()
{
    static auto info = makeInfo(
        {.key = L"infoBoss2R3",
         .name = {.english = "R3₂"},
         .tooltip = {"BossCmdBossTab2R3ToolTipL0", "Outer Counterbore Fillet Radius"},
         .description = {"BossCmdBossTab2R3ToolTipSuffix",
                         "Specify the radius value of the outer counterbore fillet for Side 2 of the boss feature."},
         .parameter = L"Outer Counterbore Fillet Radius(R32)"});
    return &info;
}

// Inner edge of the hole, paired with infoBoss2R1 for its outer edge.
Zu::Info* infoBoss2R4()
{
    static auto info =
        makeInfo({.key = L"infoBoss2R4",
                  .name = {.english = "R4₂"},
                  .tooltip = {"BossCmdBossTab2R4ToolTipL0", "Inner Hole Fillet Radius"},
                  .description = {"BossCmdBossTab2R4ToolTipL1",
                                  "Specify the radius value of the inner hole fillet for Side 2 of the boss feature."},
                  .parameter = L"Inner Hole Fillet Radius(R42)"});
    return &info;
}

// From this index on the numbering agrees with Side 1, so R52 and R51 describe the same edge on
// opposite sides.
Zu::Info* infoBoss2R5()
{
    static auto info =
        makeInfo({.key = L"infoBoss2R5",
                  .name = {.english = "R5₂"},
                  .tooltip = {"BossCmdBossTab2R5ToolTipL0", "Outer Boss Fillet Radius"},
                  .description = {"BossCmdBossTab2R5ToolTipSuffix",
                                  "Specify the radius value of the outer boss fillet for Side 2 of the boss feature."},
                  .parameter = L"Outer Boss Fillet Radius(R52)"});
    return &info;
}

// Outer edge of the step; the inner edge is infoBoss2R7. Both apply to a boss that has a step.
Zu::Info* infoBoss2R6()
{
    static auto info =
        makeInfo({.key = L"infoBoss2R6",
                  .name = {.english = "R6₂"},
                  .tooltip = {"BossCmdBossTab2R6ToolTipL0", "Outer Step Fillet Radius"},
                  .description = {"BossCmdBossTab2R6ToolTipL1",
                                  "Specify the radius value of the outer step fillet for Side 2 of the boss feature."},
                  .parameter = L"Outer Step Fillet Radius(R62)"});
    return &info;
}

// The text ids mix the endings ToolTipL1 and ToolTipSuffix for descriptions in this group, so an
// id has to be copied as written and cannot be built from the radius index.
Zu::Info* infoBoss2R7()
{
    static auto info =
        makeInfo({.key = L"infoBoss2R7",
                  .name = {.english = "R7₂"},
                  .tooltip = {"BossCmdBossTab2R7ToolTipL0", "Inner Step Fillet Radius"},
                  .description = {"BossCmdBossTab2R7ToolTipSuffix",
                                  "Specify the radius value of the inner step fillet for Side 2 of the boss feature."},
                  .parameter = L"Inner Step Fillet Radius(R72)"});
    return &info;
}

// Table entry of the draft angle group, with a separate key from the fillet table so that both can
// exist at once.
Zu::Info* infoBoss2AlphaTable()
{
    static auto info = makeInfo({.key = L"infoBoss2AlphaTable", .name = {.english = "BossCmdBossTab2AlphaTable"}});
    return &info;
}

// Image entry of the draft angle group, with key and English name as its sole contents.
Zu::Info* infoBoss2AlphaImage()
{
    static auto info = makeInfo({.key = L"infoBoss2AlphaImage", .name = {.english = "BossCmdBossTab2AlphaImage"}});
    return &info;
}

// The four draft angles keep the same index order on both sides: counterbore, hole, step, boss.
// Here α1₂ is written alpha12 in the parameter text.
Zu::Info* infoBoss2Alpha1()
{
    static auto info =
        makeInfo({.key = L"infoBoss2Alpha1",
                  .name = {.english = "α1₂"},
                  .tooltip = {"BossCmdBossTab2Alpha1ToolTipL0", "Counterbore Draft Angle"},
                  .description = {"BossCmdBossTab2Alpha1ToolTipL1",
                                  "Specify the draft angle value of the counterbore for Side 2 of the boss feature."},
                  .parameter = L"Counterbore Draft Angle(alpha12)"});
    return &info;
}

// Draft of the hole. alpha22 has the index first and the side last, so it is α2 on Side 2 and
// distinct from the countersink angle alpha2.
Zu::Info* infoBoss2Alpha2()
{
    static auto info =
        makeInfo({.key = L"infoBoss2Alpha2",
                  .name = {.english = "α2₂"},
                  .tooltip = {"BossCmdBossTab2Alpha2ToolTipL0", "Hole Draft Angle"},
                  .description = {"BossCmdBossTab2Alpha2ToolTipL1",
                                  "Specify the draft angle value of the hole for Side 2 of the boss feature."},
                  .parameter = L"Hole Draft Angle(alpha22)"});
    return &info;
}

// Draft of the step described by C₂ and F₂; it has no meaning when the step type is none.
Zu::Info* infoBoss2Alpha3()
{
    static auto info =
        makeInfo({.key = L"infoBoss2Alpha3",
                  .name = {.english = "α3₂"},
                  .tooltip = {"BossCmdBossTab2Alpha3ToolTipL0", "Step Draft Angle"},
                  .description = {"BossCmdBossTab2Alpha3ToolTipL1",
                                  "Specify the draft angle value of the step for Side 2 of the boss feature."},
                  .parameter = L"Step Draft Angle(alpha32)"});
    return &info;
}

// Draft of the outer boss, thus of the surface whose size is given by D₂, and the counterpart of
// alpha41 on Side 1.
Zu::Info* infoBoss2Alpha4()
{
    static auto info =
        makeInfo({.key = L"infoBoss2Alpha4",
                  .name = {.english = "α4₂"},
                  .tooltip = {"BossCmdBossTab2Alpha4ToolTipL0", "Boss Draft Angle"},
                  .description = {"BossCmdBossTab2Alpha4ToolTipL1",
                                  "Specify the draft angle value of the outer boss for Side 2 of the boss feature."},
                  .parameter = L"Boss Draft Angle(alpha42)"});
    return &info;
}

} // namespace Za

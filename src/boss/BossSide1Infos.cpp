/*
 * Supplies the descriptors for Side 1 of a boss feature: the hole and step choices, the
 * dimensions, the fillet radii and the draft angles. Every function builds its object through
 * makeInfo on the first call, keeps it in a local static and returns a pointer to that same object
 * from then on. Since C++11 this first construction is guarded by the language, so concurrent
 * first calls still build one object; later changes through the non-const pointer have no such
 * guard. In the parameter texts, the last digit inside the parentheses is the side number.
 */
#include "BossInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

// Label of the hole type choice. Its options are the three functions that follow, and the selected
// type decides which of the dimensions further down are meaningful, such as A₁ for a counterbore.
Zu::Info* infoBoss1Hole()
{
    static auto info = makeInfo({.key = L"infoBoss1Hole", .name = {"BossCmdBossTab1Hole", "Hole Type"}});
    return &info;
}

// Common is the internal word for what the user sees as Simple; the key, text id and icon path all
// use Common.
Zu::Info* infoBoss1HoleCommon()
{
    // Both the clip and the icon are looked up while the static is being initialized. If one of
    // these calls throws, the object counts as not built and the next call tries again.
    static auto info = makeInfo(
        {.key = L"infoBoss1HoleCommon",
         .name = {"BossCmdBossTab1HoleCommon", "Simple"},
         .description = {"BossCmdBossTab1HoleCommonToolTip", "Creates a simple hole for Side 1 of the boss feature."},
         .toolClip = Images::toolClip(L"boss_side1_simple_hole.png"),
         .icon = Images::bossImage(L"Hole/Common")});
    return &info;
}

// The clip file abbreviates the type to cbore while the icon path spells out CounterBore, so the
// two resource names cannot be derived from each other.
Zu::Info* infoBoss1HoleCounterBore()
{
    // No tooltip is set for the options of a choice; they carry a name and a description instead,
    // and the tooltip member keeps its default.
    static auto info = makeInfo({.key = L"infoBoss1HoleCounterBore",
                                 .name = {"BossCmdBossTab1HoleCounterBore", "Counterbore"},
                                 .description = {"BossCmdBossTab1HoleCounterBoreToolTip",
                                                 "Creates a counterbore hole for Side 1 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side1_cbore_hole.png"),
                                 .icon = Images::bossImage(L"Hole/CounterBore")});
    return &info;
}

// Goes with infoBoss1CounterSinkAngle, which describes the angle that this hole type needs.
Zu::Info* infoBoss1HoleCounterSink()
{
    static auto info = makeInfo({.key = L"infoBoss1HoleCounterSink",
                                 .name = {"BossCmdBossTab1HoleCounterSink", "Countersink"},
                                 .description = {"BossCmdBossTab1HoleCounterSinkToolTip",
                                                 "Creates a countersink hole for Side 1 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side1_csink_hole.png"),
                                 .icon = Images::bossImage(L"Hole/CounterSink")});
    return &info;
}

// Label of the step type choice, whose options are in, out and none. The step dimensions C₁ and F₁
// are described separately below.
Zu::Info* infoBoss1Step()
{
    static auto info = makeInfo({.key = L"infoBoss1Step", .name = {"BossCmdBossTab1Step", "Step Type"}});
    return &info;
}

// The icon path Step/In names no side and is also used by the Side 2 option, so replacing that
// image changes both sides. The clip file belongs to Side 1 alone.
Zu::Info* infoBoss1StepIn()
{
    static auto info = makeInfo(
        {.key = L"infoBoss1StepIn",
         .name = {"BossCmdBossTab1StepIn", "In"},
         .description = {"BossCmdBossTab1StepInToolTip", "Creates a step to the inside of Side 1 of the boss feature."},
         .toolClip = Images::toolClip(L"boss_side1_step_in.png"),
         .icon = Images::bossImage(L"Step/In")});
    return &info;
}

// Opposite direction to infoBoss1StepIn; both options share the diameter C₁ and the depth F₁
// rather than having a pair each.
Zu::Info* infoBoss1StepOut()
{
    static auto info = makeInfo({.key = L"infoBoss1StepOut",
                                 .name = {"BossCmdBossTab1StepOut", "Out"},
                                 .description = {"BossCmdBossTab1StepOutToolTip",
                                                 "Creates a step to the outside of Side 1 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side1_step_out.png"),
                                 .icon = Images::bossImage(L"Step/Out")});
    return &info;
}

// The absence of a step is an option in its own right, with its own key, icon and clip, and is not
// expressed by a null descriptor.
Zu::Info* infoBoss1StepNone()
{
    static auto info =
        makeInfo({.key = L"infoBoss1StepNone",
                  .name = {"BossCmdBossTab1StepNone", "None"},
                  .description = {"BossCmdBossTab1StepNoneToolTip", "Creates no step for Side 1 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side1_without_step.png"),
                  .icon = Images::bossImage(L"Step/None")});
    return &info;
}

// The displayed English text is Boss1Table, without the word preview that the key contains.
Zu::Info* infoBoss1PreviewTable()
{
    static auto info = makeInfo({.key = L"infoBoss1PreviewTable", .name = {"BossCmdBossTab1Table", "Boss1Table"}});
    return &info;
}

// Carries a key and a name only. No picture is attached through the icon or toolClip member,
// despite the word image in the key.
Zu::Info* infoBoss1Image()
{
    static auto info = makeInfo({.key = L"infoBoss1Image", .name = {"BossCmdBossTab1Image", "Boss1Image"}});
    return &info;
}

// The parameter text uses alpha1 for this angle. The draft angles below have two digits, for
// example alpha11 for α1 on Side 1, so the number of digits keeps the two apart.
Zu::Info* infoBoss1CounterSinkAngle()
{
    static auto info =
        makeInfo({.key = L"infoBoss1CounterSinkAngle",
                  .name = {"BossCmdBossTab1CounterSinkAngle", "Countersink Angle"},
                  .tooltip = {"BossCmdBossTab1CounterSinkAngle", "Countersink Angle"},
                  .description = {"BossCmdBossTab1CounterSinkAngleToolTipL1",
                                  "Specify the angle value for the countersink hole for Side 1 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side1_countersink_angle.png"),
                  .parameter = L"Countersink Angle(alpha1)"});
    return &info;
}

// Diameter, not radius: a counterbore of radius 4 is entered as 8.
Zu::Info* infoBoss1A()
{
    // The symbol is paired with a text id here, while the other dimension symbols in this group
    // set just the english member. The id and the symbol must keep this order, because the braces
    // fill the members by position.
    static auto info =
        makeInfo({.key = L"infoBoss1A",
                  .name = {"BossCmdBossTab1A", "A₁"},
                  .tooltip = {"BossCmdBossTab1AToolTipL0", "Counterbore Diameter"},
                  .description = {"BossCmdBossTab1AToolTipL1",
                                  "Specify the diameter value of the counterbore hole for Side 1 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side1_A1.png"),
                  .parameter = L"Counterbore Diameter(A1)"});
    return &info;
}

// The inner hole is described by this diameter together with the depth in infoBoss1E.
Zu::Info* infoBoss1B()
{
    // B₁ is written through the english member alone, since a symbol reads the same in any
    // language; the words that need translating sit in the tooltip and description.
    static auto info =
        makeInfo({.key = L"infoBoss1B",
                  .name = {.english = "B₁"},
                  .tooltip = {"BossCmdBossTab1BToolTipL0", "Inner Hole Diameter"},
                  .description = {"BossCmdBossTab1BToolTipL1",
                                  "Specify the diameter value of the inner hole for Side 1 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side1_B1.png"),
                  .parameter = L"Inner Hole Diameter(B1)"});
    return &info;
}

// One descriptor serves both the inward and the outward step.
Zu::Info* infoBoss1C()
{
    // The clip is chosen once, when the object is built. Its file name refers to the inward step,
    // and nothing in this function switches it when another step type is selected.
    static auto info =
        makeInfo({.key = L"infoBoss1C",
                  .name = {.english = "C₁"},
                  .tooltip = {"BossCmdBossTab1CToolTipL0", "Step Diameter"},
                  .description = {"BossCmdBossTab1CToolTipL1",
                                  "Specify the diameter value of the step for Side 1 of the boss feature."},
                  .toolClip = Images::toolClip(L"boss_side1_C1_step_in.png"),
                  .parameter = L"Step Diameter(C1)"});
    return &info;
}

// Overall outer size of the side, in contrast to the hole diameters A₁ and B₁ and the step
// diameter C₁, which describe features on it.
Zu::Info* infoBoss1D()
{
    static auto info = makeInfo({.key = L"infoBoss1D",
                                 .name = {.english = "D₁"},
                                 .tooltip = {"BossCmdBossTab1DToolTipL0", "Boss Diameter"},
                                 .description = {"BossCmdBossTab1DToolTipSuffix",
                                                 "Specify the overall diameter value for Side 1 of the boss feature."},
                                 .toolClip = Images::toolClip(L"boss_side1_D1.png"),
                                 .parameter = L"Boss Diameter(D1)"});
    return &info;
}

// The depth belongs to the hole of diameter B₁. Unlike the diameters above, it has no tool clip,
// so that member keeps its default.
Zu::Info* infoBoss1E()
{
    static auto info =
        makeInfo({.key = L"infoBoss1E",
                  .name = {.english = "E₁"},
                  .tooltip = {"BossCmdBossTab1EToolTipL0", "Inner Hole Depth"},
                  .description = {"BossCmdBossTab1EToolTipL1",
                                  "Specify the depth value of the inner hole for Side 1 of the boss feature."},
                  .parameter = L"Inner Hole Depth(E1)"});
    return &info;
}

// Completes the step together with C₁: one gives its diameter, the other its depth.
Zu::Info* infoBoss1F()
{
    static auto info = makeInfo({.key = L"infoBoss1F",
                                 .name = {.english = "F₁"},
                                 .tooltip = {"BossCmdBossTab1FToolTipL0", "Step Depth"},
                                 .description = {"BossCmdBossTab1FToolTipSuffix",
                                                 "Specify the depth value of the step for Side 1 of the boss feature."},
                                 .parameter = L"Step Depth(F1)"});
    return &info;
}

// This clearance starts at the sketch plane and ends at the inner face of the step. The Side 2
// counterpart ends at the nearest face, so the two descriptions are not interchangeable.
Zu::Info* infoBoss1O()
{
    static auto info = makeInfo(
        {.key = L"infoBoss1O",
         .name = {.english = "O₁"},
         .tooltip = {"BossCmdBossTab1OToolTipL0", "Offset Clearance"},
         .description = {"BossCmdBossTab1OToolTipL1", "Specify the clearance value between the sketch plane and the "
                                                      "inner face of the step for Side 1 of the boss feature."},
         .parameter = L"Offset Clearance(O1)"});
    return &info;
}

// R1 with a single digit is the base fillet of Side 1. The indexed radii below add the side after
// their index, so the first of them is R11 and does not clash with this one.
Zu::Info* infoBoss1R()
{
    static auto info =
        makeInfo({.key = L"infoBoss1R",
                  .name = {.english = "R₁"},
                  .tooltip = {"BossCmdBossTab1RToolTipL0", "Base Fillet Radius"},
                  .description = {"BossCmdBossTab1RToolTipSuffix",
                                  "Specify the radius value of the base fillet for Side 1 of the boss feature."},
                  .parameter = L"Base Fillet Radius(R1)"});
    return &info;
}

// Table entry for the fillet radii group. The text id doubles as the English text, so a reader of
// the english member gets an identifier rather than a phrase.
Zu::Info* infoBoss1RTable()
{
    static auto info =
        makeInfo({.key = L"infoBoss1RTable", .name = {"BossCmdBossTab1RTable", "BossCmdBossTab1RTable"}});
    return &info;
}

// Companion of infoBoss1RTable, again with the id repeated as English text and nothing else set.
Zu::Info* infoBoss1RImage()
{
    static auto info =
        makeInfo({.key = L"infoBoss1RImage", .name = {"BossCmdBossTab1RImage", "BossCmdBossTab1RImage"}});
    return &info;
}

// The name R1₁ and the parameter R11 say the same thing: radius index 1, Side 1. Index 1 stands
// for the outer counterbore here but for the outer hole in the Side 2 descriptors.
Zu::Info* infoBoss1R1()
{
    static auto info = makeInfo(
        {.key = L"infoBoss1R1",
         .name = {.english = "R1₁"},
         .tooltip = {"BossCmdBossTab1R1ToolTipL0", "Outer Counterbore Fillet Radius"},
         .description = {"BossCmdBossTab1R1ToolTipL1",
                         "Specify the radius value of the outer counterbore fillet for Side 1 of the boss feature."},
         .parameter = L"Outer Counterbore Fillet Radius(R11)"});
    return &info;
}

Zu::Info* infoBoss1R2()
{
    static auto info = makeInfo(
        {.key = L"infoBoss1R2",
         .name = {.english = "R2₁"},
         .tooltip = {"BossCmdBossTab1R2ToolTipL0", "Inner Counterbore Fillet Radius"},
         .description = {"BossCmdBossTab1R2ToolTipSuffix",
                         "Specify the radius value of the inner counterbore fillet for Side 1 of the boss feature."},
         .parameter = L"Upper Hole Fillet Radius(R21)"});
    return &info;
}

Zu::Info* infoBoss1R3()
{
    static auto info =
        makeInfo({.key = L"infoBoss1R3",
                  .name = {.english = "R3₁"},
                  .tooltip = {"BossCmdBossTab1R3ToolTipL0", "Upper Hole Fillet Radius"},
                  .description = {"BossCmdBossTab1R3ToolTipL1",
                                  "Specify the radius value of the upper hole fillet for Side 1 of the boss feature."},
                  .parameter = L"Lower Hole Fillet Radius(R31)"});
    return &info;
}

Zu::Info* infoBoss1R4()
{
    static auto info =
        makeInfo({.key = L"infoBoss1R4",
                  .name = {.english = "R4₁"},
                  .tooltip = {"BossCmdBossTab1R4ToolTipL0", "Lower Hole Fillet Radius"},
                  .description = {"BossCmdBossTab1R4ToolTipSuffix",
                                  "Specify the radius value of the lower hole fillet for Side 1 of the boss feature."},
                  .parameter = L"Inner Counterbore Fillet Radius(R41)"});
    return &info;
}

// From index 5 on, the radii describe the same edges on both sides: outer boss, outer step and
// inner step.
Zu::Info* infoBoss1R5()
{
    static auto info =
        makeInfo({.key = L"infoBoss1R5",
                  .name = {.english = "R5₁"},
                  .tooltip = {"BossCmdBossTab1R5ToolTipL0", "Outer Boss Fillet Radius"},
                  .description = {"BossCmdBossTab1R5ToolTipL1",
                                  "Specify the radius value of the outer boss fillet for Side 1 of the boss feature."},
                  .parameter = L"Outer Boss Fillet Radius(R51)"});
    return &info;
}

// Rounds the outer edge of the step, while infoBoss1R7 covers its inner edge. R61 reads as index 6
// on Side 1.
Zu::Info* infoBoss1R6()
{
    static auto info =
        makeInfo({.key = L"infoBoss1R6",
                  .name = {.english = "R6₁"},
                  .tooltip = {"BossCmdBossTab1R6ToolTipL0", "Outer Step Fillet Radius"},
                  .description = {"BossCmdBossTab1R6ToolTipSuffix",
                                  "Specify the radius value of the outer step fillet for Side 1 of the boss feature."},
                  .parameter = L"Outer Step Fillet Radius(R61)"});
    return &info;
}

// Last of the indexed radii, R71. A further one would continue the pattern with the index first
// and the side last.
Zu::Info* infoBoss1R7()
{
    static auto info =
        makeInfo({.key = L"infoBoss1R7",
                  .name = {.english = "R7₁"},
                  .tooltip = {"BossCmdBossTab1R7ToolTipL0", "Inner Step Fillet Radius"},
                  .description = {"BossCmdBossTab1R7ToolTipL1",
                                  "Specify the radius value of the inner step fillet for Side 1 of the boss feature."},
                  .parameter = L"Inner Step Fillet Radius(R71)"});
    return &info;
}

// Table entry for the draft angle group, built like infoBoss1RTable with its id as the English
// text.
Zu::Info* infoBoss1AlphaTable()
{
    static auto info =
        makeInfo({.key = L"infoBoss1AlphaTable", .name = {"BossCmdBossTab1AlphaTable", "BossCmdBossTab1AlphaTable"}});
    return &info;
}

// Image entry for the draft angle group; it has its own key, so it stays distinct from the images
// of the other groups.
Zu::Info* infoBoss1AlphaImage()
{
    static auto info =
        makeInfo({.key = L"infoBoss1AlphaImage", .name = {"BossCmdBossTab1AlphaImage", "BossCmdBossTab1AlphaImage"}});
    return &info;
}

// The Greek letter appears in the displayed name, while the parameter text spells it as alpha in
// ASCII. Thus α1₁ becomes alpha11: index 1, then Side 1.
Zu::Info* infoBoss1Alpha1()
{
    static auto info =
        makeInfo({.key = L"infoBoss1Alpha1",
                  .name = {.english = "α1₁"},
                  .tooltip = {"BossCmdBossTab1Alpha1ToolTipL0", "Counterbore Draft Angle"},
                  .description = {"BossCmdBossTab1Alpha1ToolTipSuffix",
                                  "Specify the draft angle value of the counterbore for Side 1 of the boss feature."},
                  .parameter = L"Counterbore Draft Angle(alpha11)"});
    return &info;
}

// Tapers the hole itself. alpha21 is index 2 on Side 1; swapping the digits gives alpha12, which
// is the counterbore draft of Side 2.
Zu::Info* infoBoss1Alpha2()
{
    static auto info =
        makeInfo({.key = L"infoBoss1Alpha2",
                  .name = {.english = "α2₁"},
                  .tooltip = {"BossCmdBossTab1Alpha2ToolTipL0", "Hole Draft Angle"},
                  .description = {"BossCmdBossTab1Alpha2ToolTipL1",
                                  "Specify the draft angle value of the hole for Side 1 of the boss feature."},
                  .parameter = L"Hole Draft Angle(alpha21)"});
    return &info;
}

// Draft of the step, whose diameter and depth are C₁ and F₁.
Zu::Info* infoBoss1Alpha3()
{
    static auto info =
        makeInfo({.key = L"infoBoss1Alpha3",
                  .name = {.english = "α3₁"},
                  .tooltip = {"BossCmdBossTab1Alpha3ToolTipL0", "Step Draft Angle"},
                  .description = {"BossCmdBossTab1Alpha3ToolTipSuffix",
                                  "Specify the draft angle value of the step for Side 1 of the boss feature."},
                  .parameter = L"Step Draft Angle(alpha31)"});
    return &info;
}

// Draft of the outer boss wall, in contrast to the first two angles, which apply to the
// counterbore and the hole inside it.
Zu::Info* infoBoss1Alpha4()
{
    static auto info =
        makeInfo({.key = L"infoBoss1Alpha4",
                  .name = {.english = "α4₁"},
                  .tooltip = {"BossCmdBossTab1Alpha4ToolTipL0", "Boss Draft Angle"},
                  .description = {"BossCmdBossTab1Alpha4ToolTipL1",
                                  "Specify the draft angle value of the outer boss for Side 1 of the boss feature."},
                  .parameter = L"Boss Draft Angle(alpha41)"});
    return &info;
}

} // namespace Za

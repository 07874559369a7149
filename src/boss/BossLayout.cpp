/*
 * Describes both sides of the dialog as constant tables, and answers which dimensions apply to the
 * types chosen at the moment. A dimension row ties together an input member, its id and info, the
 * kind of input, the BossData field it stands for and the condition under which it is needed. The
 * rows are grouped into side1 and side2, which BossInputs.cpp reaches through layoutOf and walks
 * to create the inputs. Both sides name the same BossData fields, so a side's rows only make sense
 * together with that side's own data. isShownFor and isSentFor then interpret the conditions
 * against a SideTypes value.
 */
#include "BossLayout.h"

#include "BossInfos.h"
#include "SnapIncrements.h"

namespace Za {

namespace {

using enum BossDimension::Kind;
using enum BossDimension::Needs;
using In = BossInputs;
using Data = DesignCapture::BossData;
using View = Brevanta::Resources::BossView;

// The bounds differ at their edge: notNegative lets 0 through, positive does not, and acute stops
// short of 90 degrees.
constexpr Limit notNegative = atLeast(0);
constexpr Limit positive = above(0);
constexpr Limit acute = below(degrees(90));

// clang-format off
constexpr BossDimension side1Countersink[] = {
    {&In::boss1CounterSinkAngleInput, 20, infoBoss1CounterSinkAngle, AngleValue, &Data::holeCSinkAngle, Countersink,
     {degrees(90), notNegative, below(degrees(180))}},
};
// The braces at the end of a row hold the initial value, then its limits. The limits compare with
// constants only, never with another row: the initial hole of 0.2 fits inside the step of 0.3 and
// the boss of 0.5, but nothing in this table keeps it so. The clearance offset has no limit, as
// its value may lie on either side of 0.
constexpr BossDimension side1Dimensions[] = {
    {&In::boss1AInput, 22, infoBoss1A, Diameter, &Data::holeMajorDiameter, WideMouth, {0.35, notNegative}},
    {&In::boss1BInput, 23, infoBoss1B, Diameter, &Data::holeDiameter,      Always,    {0.2, notNegative}},
    {&In::boss1CInput, 24, infoBoss1C, Diameter, &Data::stepDiameter,      Step,      {0.3, notNegative}},
    {&In::boss1DInput, 25, infoBoss1D, Diameter, &Data::diameter,          Always,    {0.5, positive}},
    {&In::boss1EInput, 26, infoBoss1E, Length,   &Data::holeMajorDepth,    WideMouth, {0.3}},
    {&In::boss1FInput, 27, infoBoss1F, Length,   &Data::stepDepth,         Step,      {0.1, notNegative}},
    {&In::boss1OInput, 28, infoBoss1O, Length,   &Data::offsetClearance,   Always,    {0}},
    {&In::boss1RInput, 29, infoBoss1R, Radius,   &Data::rootRadius,        Always,    {0.0375, notNegative}},
};
// These rows end at their condition and so take the default settings of BossDimension. R2 and R3
// belong to the wide mouth, R6 and R7 to the step; the other three are always shown.
constexpr BossDimension side1Fillets[] = {
    {&In::boss1R1Input, 33, infoBoss1R1, Length, &Data::holeStartRadius,     Always},
    {&In::boss1R2Input, 34, infoBoss1R2, Length, &Data::holeMajorRootRadius, WideMouth},
    {&In::boss1R3Input, 35, infoBoss1R3, Length, &Data::holeMajorTipRadius,  WideMouth},
    {&In::boss1R4Input, 36, infoBoss1R4, Length, &Data::holeEndRadius,       Always},
    {&In::boss1R5Input, 37, infoBoss1R5, Length, &Data::tipRadius,           Always},
    {&In::boss1R6Input, 38, infoBoss1R6, Length, &Data::stepTipRadius,       Step},
    {&In::boss1R7Input, 39, infoBoss1R7, Length, &Data::stepRootRadius,      Step},
};
// Like the fillets, the drafts rely on the default settings. Only the draft of the hole and that
// of the boss are shown for every combination of types.
constexpr BossDimension side1Drafts[] = {
    {&In::boss1Alpha1Input, 42, infoBoss1Alpha1, Angle, &Data::holeMajorDraftAngle, WideMouth},
    {&In::boss1Alpha2Input, 43, infoBoss1Alpha2, Angle, &Data::holeDraftAngle,      Always},
    {&In::boss1Alpha3Input, 44, infoBoss1Alpha3, Angle, &Data::stepDraftAngle,      Step},
    {&In::boss1Alpha4Input, 45, infoBoss1Alpha4, Angle, &Data::draftAngle,          Always},
};

// Side 2's countersink angle must be above 0, whereas side 1's row admits 0 itself. Both start at
// 90 degrees and stay below 180.
constexpr BossDimension side2Countersink[] = {
    {&In::boss2CounterSinkAngleInput, 48, infoBoss2CounterSinkAngle, AngleValue, &Data::holeCSinkAngle, Countersink,
     {degrees(90), positive, below(degrees(180))}},
};
// G and J stand for the same field, holeDepth, but start at 0.3 and 0.12. Their conditions,
// FromTop and FromBottom, exclude each other, and isSentFor relies on that to let only one of them
// through.
constexpr BossDimension side2Dimensions[] = {
    {&In::boss2AInput, 50, infoBoss2A, Diameter, &Data::holeMajorDiameter, WideMouth,   {0.22, notNegative}},
    {&In::boss2BInput, 51, infoBoss2B, Diameter, &Data::holeDiameter,      Always,      {0.2, notNegative}},
    {&In::boss2CInput, 52, infoBoss2C, Diameter, &Data::stepDiameter,      Step,        {0.3, notNegative}},
    {&In::boss2DInput, 53, infoBoss2D, Diameter, &Data::diameter,          Always,      {0.5, positive}},
    {&In::boss2FInput, 54, infoBoss2F, Length,   &Data::stepDepth,         StepInOrOut, {0.1, notNegative}},
    {&In::boss2GInput, 55, infoBoss2G, Length,   &Data::holeDepth,         FromTop,     {0.3, notNegative}},
    {&In::boss2IInput, 56, infoBoss2I, Length,   &Data::holeMajorDepth,    WideMouth,   {0.1, notNegative}},
    {&In::boss2JInput, 57, infoBoss2J, Length,   &Data::holeDepth,         FromBottom,  {0.12, notNegative}},
    {&In::boss2OInput, 58, infoBoss2O, Length,   &Data::offsetClearance,   Always,      {0}},
    {&In::boss2RInput, 59, infoBoss2R, Radius,   &Data::rootRadius,        Always,      {0.0375, notNegative}},
};
// The same seven fields and conditions as on side 1, with ids 62 to 68.
constexpr BossDimension side2Fillets[] = {
    {&In::boss2R1Input, 62, infoBoss2R1, Length, &Data::holeStartRadius,     Always},
    {&In::boss2R2Input, 63, infoBoss2R2, Length, &Data::holeMajorRootRadius, WideMouth},
    {&In::boss2R3Input, 64, infoBoss2R3, Length, &Data::holeMajorTipRadius,  WideMouth},
    {&In::boss2R4Input, 65, infoBoss2R4, Length, &Data::holeEndRadius,       Always},
    {&In::boss2R5Input, 66, infoBoss2R5, Length, &Data::tipRadius,           Always},
    {&In::boss2R6Input, 67, infoBoss2R6, Length, &Data::stepTipRadius,       Step},
    {&In::boss2R7Input, 68, infoBoss2R7, Length, &Data::stepRootRadius,      Step},
};
// Matches side 1's drafts field for field; keep the two lists in step when a draft is added.
constexpr BossDimension side2Drafts[] = {
    {&In::boss2Alpha1Input, 71, infoBoss2Alpha1, Angle, &Data::holeMajorDraftAngle, WideMouth},
    {&In::boss2Alpha2Input, 72, infoBoss2Alpha2, Angle, &Data::holeDraftAngle,      Always},
    {&In::boss2Alpha3Input, 73, infoBoss2Alpha3, Angle, &Data::stepDraftAngle,      Step},
    {&In::boss2Alpha4Input, 74, infoBoss2Alpha4, Angle, &Data::draftAngle,          Always},
};

// Side 1's step offset and chamfer angle start at other values than a reset gives them.
constexpr BossDimension side1Ribs[] = {
    {&In::ribs1AngularSpacingInput, 78, infoRibs1AngularSpacing, CircularAngle, &Data::ribSpaceAngle, Always,
     {.initial = degrees(360), .manipulator = true}},
    {&In::ribs1RotationInput,   79, infoRibs1Rotation,   AngleValue, &Data::ribRotation, Always, {.manipulator = true}},
    {&In::ribs1ThicknessInput,  82, infoRibs1Thickness,  Length, &Data::ribThickness,    Always,  {0.1, positive}},
    {&In::ribs1DraftInput,      83, infoRibs1Draft,      Angle,  &Data::ribDraftAngle,   Always,  {0, notNegative, acute}},
    {&In::ribs1KInput,          85, infoRibs1K,          Length, &Data::ribLength,       Always,  {1.0, notNegative}},
    {&In::ribs1LInput,          86, infoRibs1L,          Length, &Data::ribOffset,       Always,  {0.1, notNegative}, 0.0},
    {&In::ribs1MInput,          87, infoRibs1M,          Length, &Data::ribCutSize,      Chamfer, {0.1, notNegative}},
    {&In::ribs1RRInput,         90, infoRibs1RR,         Length, &Data::ribCutSize,      Fillet,  {0.2, notNegative}},
    {&In::ribs1Beta1Input,      88, infoRibs1Beta1,      Angle,  &Data::ribFlareAngle,   Always,
     {degrees(5), notNegative, acute}},
    {&In::ribs1Beta2Input,      89, infoRibs1Beta2,      Angle,  &Data::ribChamferAngle, Chamfer,
     {degrees(45), notNegative, acute}, degrees(30)},
    {&In::ribs1TipRadiusInput,  91, infoRibs1TipRadius,  Length, &Data::ribTipRadius,    Always,  {0, notNegative}},
    {&In::ribs1RootRadiusInput, 92, infoRibs1RootRadius, Length, &Data::ribBlendRadius,  Always,  {0, notNegative}},
};
// These rows carry no separate reset value at the end, as two of side 1's do. Side 2 simply starts
// with the values side 1 resets to: an offset of 0 and a chamfer angle of 30 degrees. M and RR
// share ribCutSize, so a square rib uses M, initially 0.1, and a round one RR, initially 0.2. The
// list's order does not follow the ids: RR is 108 but stands before Beta1 with 106.
constexpr BossDimension side2Ribs[] = {
    {&In::ribs2AngularSpacingInput, 96, infoRibs2AngularSpacing, CircularAngle, &Data::ribSpaceAngle, Always,
     {.initial = degrees(360), .manipulator = true}},
    {&In::ribs2RotationInput,    97, infoRibs2Rotation,   AngleValue, &Data::ribRotation, Always, {.manipulator = true}},
    {&In::ribs2ThicknessInput,  100, infoRibs2Thickness,  Length, &Data::ribThickness,    Always,  {0.1, positive}},
    {&In::ribs2DraftInput,      101, infoRibs2Draft,      Angle,  &Data::ribDraftAngle,   Always,  {0, notNegative, acute}},
    {&In::ribs2KInput,          103, infoRibs2K,          Length, &Data::ribLength,       Always,  {1.0, notNegative}},
    {&In::ribs2LInput,          104, infoRibs2L,          Length, &Data::ribOffset,       Always,  {0, notNegative}},
    {&In::ribs2MInput,          105, infoRibs2M,          Length, &Data::ribCutSize,      Chamfer, {0.1, notNegative}},
    {&In::ribs2RRInput,         108, infoRibs2RR,         Length, &Data::ribCutSize,      Fillet,  {0.2, notNegative}},
    {&In::ribs2Beta1Input,      106, infoRibs2Beta1,      Angle,  &Data::ribFlareAngle,   Always,
     {degrees(5), notNegative, acute}},
    {&In::ribs2Beta2Input,      107, infoRibs2Beta2,      Angle,  &Data::ribChamferAngle, Chamfer,
     {degrees(30), notNegative, acute}},
    {&In::ribs2TipRadiusInput,  109, infoRibs2TipRadius,  Length, &Data::ribTipRadius,    Always,  {0, notNegative}},
    {&In::ribs2RootRadiusInput, 110, infoRibs2RootRadius, Length, &Data::ribBlendRadius,  Always,  {0, notNegative}},
};

// Being a constant at namespace scope, the layout lives as long as the program, so predicates may
// keep references to its rows. The hole choices leave out BossHole::Unknown, the value the side 1
// drop-down is created with. In the tables, the types in braces select the first picture, the
// number is the placeholder count, and the top rows precede the side rows; only the dimension
// table has a top row, for the countersink angle.
constexpr SideLayout side1{
    .defaults = Side1Defaults,
    .group = {&In::side1Group, 12, infoBossSide1},
    .holeType = {&In::side1HoleTypeInput, 13, infoBoss1Hole},
    .stepType = {&In::side1StepTypeInput, 14, infoBoss1Step},
    .advancedGroup = {&In::side1AdvancedGroup, 30, infoBossSide1AO},
    .holes = {{{infoBoss1HoleCommon, BossHole::Simple},
               {infoBoss1HoleCounterBore, BossHole::Counterbore},
               {infoBoss1HoleCounterSink, BossHole::Countersink}}},
    .steps = {{{infoBoss1StepIn, BossStep::In}, {infoBoss1StepOut, BossStep::Out}, {infoBoss1StepNone, BossStep::None}}},
    .stepDiameter = &In::boss1CInput,
    .stepInClip = L"boss_side1_C1_step_in.png",
    .stepOutClip = L"boss_side1_C1_step_out.png",
    .tables = {{
        {{&In::side1DimensionTable, 19, infoBoss1PreviewTable}, {&In::boss1ImageInput, 21, infoBoss1Image},
         View::Side1, {BossStep::None, BossHole::Counterbore}, 8, side1Countersink, side1Dimensions},
        {{&In::side1FilletTable, 31, infoBoss1RTable}, {&In::boss1RImageInput, 32, infoBoss1RImage},
         View::Side1Radii, {BossStep::In, BossHole::Counterbore}, 6, {}, side1Fillets},
        {{&In::side1DraftTable, 40, infoBoss1AlphaTable}, {&In::boss1AlphaImageInput, 41, infoBoss1AlphaImage},
         View::Side1Angles, {BossStep::In, BossHole::Counterbore}, 5, {}, side1Drafts},
    }},
    .ribs = {
        .defaults = Ribs1Defaults,
        .group = {&In::ribs1Group, 75, infoRibsSide1},
        .table = {&In::ribs1Table, 76, infoRibs1Table},
        .quantity = {&In::ribs1QuantityInput, 77, infoRibs1Quantity},
        .extent = {&In::ribs1ExtentInput, 80, infoRibs1Extent},
        .shape = {&In::ribs1ShapeInput, 81, infoRibs1Shape},
        .diagram = {&In::ribs1ImageInput, 84, infoRibs1Image},
        .view = View::Side1,
        .shapes = {{{infoRibs1ShapeSquare, RibShape::Square}, {infoRibs1ShapeRound, RibShape::Round}}},
        .rows = side1Ribs,
    },
};

// The ids of the two sides interleave: side 2's group and drop-downs take 15 to 18, between side
// 1's 14 and 19. Take a free number for a new row rather than the next one in its block. The first
// pictures also name a depth here, since side 2's hole has a depth type.
constexpr SideLayout side2{
    .defaults = Side2Defaults,
    .group = {&In::side2Group, 15, infoBossSide2},
    .holeType = {&In::side2HoleTypeInput, 16, infoBoss2Hole},
    .stepType = {&In::side2StepTypeInput, 18, infoBoss2Step},
    .advancedGroup = {&In::side2AdvancedGroup, 46, infoBossSide2AO},
    .holes = {{{infoBoss2HoleCommon, BossHole::Simple},
               {infoBoss2HoleCounterBore, BossHole::Counterbore},
               {infoBoss2HoleCounterSink, BossHole::Countersink}}},
    .steps = {{{infoBoss2StepIn, BossStep::In}, {infoBoss2StepOut, BossStep::Out}, {infoBoss2StepNone, BossStep::None}}},
    .stepDiameter = &In::boss2CInput,
    .stepInClip = L"boss_side2_C2_step_in.png",
    .stepOutClip = L"boss_side2_C2_step_out.png",
    .tables = {{
        {{&In::side2DimensionTable, 47, infoBoss2PreviewTable}, {&In::boss2ImageInput, 49, infoBoss2Image},
         View::Side2, {BossStep::Out, BossHole::Counterbore, BossDepth::FromBottom}, 8, side2Countersink, side2Dimensions},
        {{&In::side2FilletTable, 60, infoBoss2RTable}, {&In::boss2RImageInput, 61, infoBoss2RImage},
         View::Side2Radii, {BossStep::In, BossHole::Simple, BossDepth::FromBottom}, 6, {}, side2Fillets},
        {{&In::side2DraftTable, 69, infoBoss2AlphaTable}, {&In::boss2AlphaImageInput, 70, infoBoss2AlphaImage},
         View::Side2Angles, {BossStep::In, BossHole::Simple, BossDepth::FromBottom}, 5, {}, side2Drafts},
    }},
    .ribs = {
        .defaults = Ribs2Defaults,
        .group = {&In::ribs2Group, 93, infoRibsSide2},
        .table = {&In::ribs2Table, 94, infoRibs2Table},
        .quantity = {&In::ribs2QuantityInput, 95, infoRibs2Quantity},
        .extent = {&In::ribs2ExtentInput, 98, infoRibs2Extent},
        .shape = {&In::ribs2ShapeInput, 99, infoRibs2Shape},
        .diagram = {&In::ribs2ImageInput, 102, infoRibs2Image},
        .view = View::Side2,
        .shapes = {{{infoRibs2ShapeSquare, RibShape::Square}, {infoRibs2ShapeRound, RibShape::Round}}},
        .rows = side2Ribs,
    },
};
// clang-format on

} // namespace

// Kept apart from SideLayout because only side 2 has this drop-down. It stands outside the unnamed
// namespace since createBoss2InputGroup uses it from another source file.
const InputRow<BossInputs::DropDown> side2DepthTypeRow{&In::side2DepthTypeInput, 17, infoBoss2Depth};

// With ThroughBody neither depth row is shown, because the depth then matches neither FromTop nor
// FromBottom.
const Choices<BossDepth, 3> side2Depths{{{infoBoss2DepthFromBottom, BossDepth::FromBottom},
                                         {infoBoss2DepthFromTop, BossDepth::FromTop},
                                         {infoBoss2DepthThroughBody, BossDepth::ThroughBody}}};

// Returns a reference to a constant, so callers may keep it. Any value other than BossSide::One
// yields side 2.
const SideLayout& layoutOf(BossSide side)
{
    return side == BossSide::One ? side1 : side2;
}

// Collects the dimensions of the three advanced tables, top rows before side rows, and leaves out
// the ribs. Side 1 yields 1 + 8 + 7 + 4 = 20 rows, side 2 yields 1 + 10 + 7 + 4 = 22. The rows are
// copies, so a pointer or reference into the result is valid only while the vector lives.
std::vector<BossDimension> SideLayout::dimensions() const
{
    std::vector<BossDimension> all;
    for (const AdvancedTableLayout& table : tables) {
        all.insert(all.end(), table.topRows.begin(), table.topRows.end());
        all.insert(all.end(), table.sideRows.begin(), table.sideRows.end());
    }
    return all;
}

// Tests the row's condition against the one type it concerns and ignores the others. A row marked
// Always leaves the switch and is shown.
bool BossDimension::isShownFor(const SideTypes& types) const
{
    switch (needs) {
    // This asks for anything but a simple hole, so a countersink counts as well as a counterbore,
    // and so does BossHole::Unknown.
    case WideMouth: return types.hole != BossHole::Simple;
    case Countersink: return types.hole == BossHole::Countersink;
    case Step: return types.step != BossStep::None;
    // Names the two steps outright, so it would differ from Step only for a value other than None,
    // In and Out.
    case StepInOrOut: return types.step == BossStep::In || types.step == BossStep::Out;
    case FromTop: return types.depth == BossDepth::FromTop;
    case FromBottom: return types.depth == BossDepth::FromBottom;
    // The rib's shape decides between the two cuts: square ribs have a chamfer, round ones a
    // fillet.
    case Chamfer: return types.ribShape == RibShape::Square;
    case Fillet: return types.ribShape == RibShape::Round;
    case Always: break;
    }
    return true;
}

// Hidden rows still count as sent, except for alternatives. With BossStep::None the step diameter
// is hidden, yet this returns true for it.
bool BossDimension::isSentFor(const SideTypes& types) const
{
    // Among the alternatives are rows that stand for one field, where a hidden row would compete
    // with the shown one. For FromTop, G with holeDepth passes and J is held back; for ThroughBody
    // both are. The chamfer angle is held back for round ribs too, although it shares its field
    // with no other row of its side. If a new condition lets two rows share a field, add it here.
    const bool isAlternative = needs == FromTop || needs == FromBottom || needs == Chamfer || needs == Fillet;
    return !isAlternative || isShownFor(types);
}

} // namespace Za

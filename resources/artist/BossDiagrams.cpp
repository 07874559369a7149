// The three diagrams of each side of a boss, and the tool clips made from the first.

#include "Annotator.h"
#include "BossSection.h"
#include "Subjects.h"

namespace Artist {
namespace {

// Heights count from the sketch plane, and section.at turns them into the drawing's y, so the same
// numbers serve both sides. Inside the section stand only the diameters that have room there.
void addDiameters(Annotator& annotate, const Boss& boss, const BossSection& section)
{
    const auto diameter = [&](std::string_view letter, Point edge, double height) {
        // Measuring from the mirrored edge to the right one puts a letter that does not fit on the
        // right, since linear places it beyond the second point.
        annotate.width(letter, mirrored(edge), edge, section.at(0, height).y);
    };
    // Beyond the free end they stack up, from the smallest.
    double level = -14;
    // Each call moves one row further out before it draws. A bored and stepped side 2 gets A at
    // -32, C at -50 and D at -68, all within the sheet's edge at -82.
    const auto stack = [&](std::string_view letter, Point edge) {
        level -= 18;
        diameter(letter, edge, level);
    };

    // Both heights must cut the narrow hole. On side 1 a bored hole is narrow from 12 to 60; on
    // side 2 a counterbore takes up 12 to 48, so the line moves down to 92.
    const double inHole = boss.side == Side::One ? 28 : 92;
    diameter("B", {section.holeEnd.x, section.at(0, inHole).y}, inHole);
    if (boss.bored() && boss.side == Side::One)
        diameter("A", section.mouth, 172);
    if (boss.bored() && boss.side == Side::Two)
        stack("A", section.mouth);
    // Picks the end of the step that is nearer the free end, from which the extension lines reach
    // the stack: height -16 for an inward step, 12 for an outward one.
    if (boss.stepped())
        stack("C", boss.step == Step::In ? section.stepRim : section.stepSeat);
    stack("D", section.rim);
}

// All depths but J start at the seat. Each x is a column of its own, so dimensions that appear
// together do not overlap; G and J can share one because a boss has only one depth type.
void addDepths(Annotator& annotate, const Boss& boss, const BossSection& section)
{
    const Point seat = section.stepSeat;
    // The second point already lies at x = -84, so only the seat gets an extension line. The span
    // is 12, less than the 27 that arrows and letter need, so the letter lands beyond the sketch
    // plane.
    annotate.height("O", mirrored(seat), {-84, 0}, -84);
    if (boss.stepped())
        annotate.height("F", seat, section.rim, 86);
    if (boss.bored() && boss.side == Side::One)
        annotate.height("E", seat, section.holeStart, 112);
    if (boss.bored() && boss.side == Side::Two)
        annotate.height("I", seat, section.boreEnd, 112);
    if (boss.blind() && boss.depth == Depth::FromTop)
        annotate.height("G", mirrored(seat), mirrored(section.holeEnd), -116);
    // J is what the hole leaves of the wall, measured from the exterior face: 154 - 122 = 32.
    if (boss.blind() && boss.depth == Depth::FromBottom)
        annotate.height("J", mirrored(section.wallOutside), mirrored(section.holeEnd), -116);
}

void addCountersinkAngle(Annotator& annotate, const BossSection& section)
{
    const Point along = direction(section.holeStart, section.boreEnd);
    // Extends the cone's flank back to the axis, x = 0. On side 1 it runs from (17, -60) to (40,
    // -83), which puts the apex at (0, -43). This needs a slanted flank, so it holds for
    // countersinks only.
    const Point apex = section.holeStart - along * (section.holeStart.x / along.x);
    const double radius = 0.8 * distance(apex, section.boreEnd);
    // Both cones widen upwards in the drawing, so the letter goes above the apex on either side.
    annotate.angle("α", apex, section.boreEnd, mirrored(section.boreEnd), radius, apex - Point{0, radius + 14});
}

Drawing sizeDiagram(const Boss& boss, const Marked& marked = {})
{
    const BossSection section(boss);
    // Side 1 flips the heights and so swaps top and bottom; Drawing::sheet accepts its corners in
    // any order. Both sides get a sheet of 268 by 268.
    Drawing drawing = Drawing::sheet(section.at(-134, -82), section.at(134, 186));
    section.drawWhole(drawing);
    drawing.line({-104, 0}, {74, 0}, Styles::sketchPlane);

    Annotator annotate(drawing, boss.subscript(), marked);
    addDiameters(annotate, boss, section);
    addDepths(annotate, boss, section);
    if (boss.hole == Hole::Countersink)
        addCountersinkAngle(annotate, section);
    annotate.radius("R", section.outline(), section.root, section.at(94, 100));
    return drawing;
}

/// The details show on a widened half section, with room for the hole's letters left of the axis.
constexpr double detailStretch = 1.7;
// This is a plain x, not passed through the stretch. The sheet starts at -40 * 1.7 = -68, which
// leaves room around it.
constexpr double besideAxis = -28;

// The section must have been built with detailStretch, because its at() widens the sheet along
// with the boss: 158 * 1.7 is about 269 across.
Drawing detailSheet(const BossSection& section)
{
    Drawing drawing = Drawing::sheet(section.at(-40, -62), section.at(118, 186));
    section.drawRightHalf(drawing);
    return drawing;
}

Drawing draftDiagram(const Boss& boss)
{
    const BossSection section(boss, {.stretch = detailStretch, .draft = 0.07});
    Drawing drawing = detailSheet(section);
    Annotator annotate(drawing, boss.subscript());

    // Each angle opens from the end of its face at which the wedge falls clear of the material.
    const auto holeDraft = [&](std::string_view letter, Point a, Point b) {
        // A hole is open towards the axis, so its wedge starts at the narrow end. On side 1 a
        // bored hole has radius 17 at height 12 and 20.36 at height 60; the vertex is at 12 and
        // the letter at 45.6, 70% of the way to the wide end.
        const auto [narrow, wide] = a.x < b.x ? std::pair{a, b} : std::pair{b, a};
        annotate.draft(letter, narrow, wide, {besideAxis, 0.3 * narrow.y + 0.7 * wide.y});
    };
    if (boss.bored())
        holeDraft("α1", section.mouth, section.boreEnd);
    holeDraft("α2", section.holeStart, section.holeEnd);
    // An inward step is open towards the axis, so the wedge starts at the seat, where the face is
    // narrower. An outward step has its material there instead, and the wedge must start at the
    // wide end, the rim.
    if (boss.step == Step::In)
        annotate.draft("α3", section.stepSeat, section.stepRim, section.at(24, -36));
    if (boss.step == Step::Out)
        annotate.draft("α3", section.stepRim, section.stepSeat, section.at(66, -10));
    annotate.draft("α4", section.root, section.rim, section.at(96, 70));
    return drawing;
}

Drawing filletDiagram(const Boss& boss)
{
    const BossSection section(boss, {.stretch = detailStretch, .edgeRounding = 10});
    Drawing drawing = detailSheet(section);
    Annotator annotate(drawing, boss.subscript());

    // The screw enters both sides from above, so the hole's corners open upwards.
    const auto holeFillet = [&](std::string_view letter, Point corner, double rise) {
        // A positive rise lifts the letter above its corner, a negative one lowers it.
        annotate.radius(letter, section.outline(), corner, {besideAxis, corner.y - rise});
    };
    holeFillet("R1", section.mouth, 18);
    // The outline of a simple hole has only its mouth and its end, so R2 and R3 would have no
    // corner to point at.
    if (boss.bored()) {
        // In a counterbore both corners lie at the same height, and the different rises keep the
        // letters apart: by 40 on side 1 and by 22 on side 2.
        holeFillet("R2", section.boreEnd, boss.side == Side::One ? 40 : 22);
        holeFillet("R3", section.holeStart, boss.hole == Hole::Countersink ? 12 : 0);
    }
    holeFillet("R4", section.holeEnd, boss.blind() ? 18 : -14);

    const auto endFillet = [&](std::string_view letter, Point corner, double outwards, double beyond) {
        // at() only scales and flips, so its result also serves as an offset. For R5 it is 37.4 to
        // the right and 18 away from the wall.
        annotate.radius(letter, section.outline(), corner, corner + section.at(outwards, -beyond));
    };
    endFillet("R5", section.rim, 22, 18);
    // R6 is the corner nearer the free end and R7 the other, so the two change places with the
    // direction of the step.
    if (boss.step == Step::In) {
        endFillet("R6", section.stepRim, -6, 32);
        endFillet("R7", section.stepSeat, -28, 48);
    } else if (boss.step == Step::Out) {
        endFillet("R6", section.stepSeat, 8, 34);
        endFillet("R7", section.stepRim, 26, 42);
    }
    return drawing;
}

template <typename Choice>
using Codes = std::initializer_list<std::pair<Choice, const char*>>;

constexpr Codes<Side> sides = {{Side::One, "S1_"}, {Side::Two, "S2_"}};
constexpr Codes<Hole> holes = {{Hole::Simple, "HC_"}, {Hole::Counterbore, "HCB_"}, {Hole::Countersink, "HCS_"}};
constexpr Codes<Depth> depths = {{Depth::ThroughBody, "DT_"}, {Depth::FromTop, "DBT_"}, {Depth::FromBottom, "DBB_"}};
constexpr Codes<Step> steps = {{Step::None, "SN_"}, {Step::In, "SI_"}, {Step::Out, "SO_"}};

// The suffixes tell the three pictures of one boss apart. With no marks given, the size diagram
// shows every letter in plain ink.
void addDiagrams(const Folder& folder, const std::string& name, const Boss& boss)
{
    folder.addImageSet(name, sizeDiagram(boss));
    folder.addImageSet(name + "_A", draftDiagram(boss));
    folder.addImageSet(name + "_R", filletDiagram(boss));
}

void addToolClips(const Folder& folder)
{
    // Depth stays at its default, since it changes nothing on side 1. Marks must name letters that
    // this boss really shows; otherwise the clip has only faded ones.
    const auto side1 = [&](const char* file, Hole hole, Step step, const Marked& marked) {
        folder.addToolClip(file, sizeDiagram({Side::One, hole, step}, marked));
    };
    side1("boss_side1_simple_hole.png", Hole::Simple, Step::None, {"B"});
    side1("boss_side1_cbore_hole.png", Hole::Counterbore, Step::None, {"A", "B", "E"});
    side1("boss_side1_csink_hole.png", Hole::Countersink, Step::None, {"A", "B", "E", "α"});
    side1("boss_side1_countersink_angle.png", Hole::Countersink, Step::None, {"α"});
    side1("boss_side1_step_in.png", Hole::Counterbore, Step::In, {"C", "F"});
    side1("boss_side1_step_out.png", Hole::Counterbore, Step::Out, {"C", "F"});
    side1("boss_side1_without_step.png", Hole::Counterbore, Step::None, {"D", "O"});
    side1("boss_side1_A1.png", Hole::Counterbore, Step::None, {"A"});
    side1("boss_side1_B1.png", Hole::Counterbore, Step::None, {"B"});
    side1("boss_side1_C1_step_in.png", Hole::Counterbore, Step::In, {"C"});
    side1("boss_side1_C1_step_out.png", Hole::Counterbore, Step::Out, {"C"});
    side1("boss_side1_D1.png", Hole::Counterbore, Step::None, {"D"});

    const auto side2 = [&](const char* file, Hole hole, Step step, Depth depth, const Marked& marked) {
        folder.addToolClip(file, sizeDiagram({Side::Two, hole, step, depth}, marked));
    };
    using enum Depth;
    side2("boss_side2_simple_hole.png", Hole::Simple, Step::None, FromBottom, {"B"});
    side2("boss_side2_cbore_hole.png", Hole::Counterbore, Step::None, FromBottom, {"A", "B", "I"});
    side2("boss_side2_csink_hole.png", Hole::Countersink, Step::None, FromBottom, {"A", "B", "I", "α"});
    side2("boss_side2_hole_from_bottom.png", Hole::Simple, Step::None, FromBottom, {"J"});
    side2("boss_side2_hole_from_top.png", Hole::Simple, Step::None, FromTop, {"G"});
    // A through hole has neither G nor J, so the clip marks the diameter.
    side2("boss_side2_hole_through.png", Hole::Simple, Step::None, ThroughBody, {"B"});
    side2("boss_side2_step_in.png", Hole::Simple, Step::In, FromBottom, {"C", "F"});
    side2("boss_side2_step_out.png", Hole::Simple, Step::Out, FromBottom, {"C", "F"});
    side2("boss_side2_without_step.png", Hole::Simple, Step::None, FromBottom, {"D", "O"});
    side2("boss_side2_A2.png", Hole::Counterbore, Step::None, FromBottom, {"A"});
    side2("boss_side2_B2.png", Hole::Counterbore, Step::None, FromBottom, {"B"});
    side2("boss_side2_C2_step_in.png", Hole::Simple, Step::In, FromBottom, {"C"});
    side2("boss_side2_C2_step_out.png", Hole::Simple, Step::Out, FromBottom, {"C"});
    side2("boss_side2_D2.png", Hole::Simple, Step::None, FromBottom, {"D"});
    side2("boss_side2_I2.png", Hole::Counterbore, Step::None, FromBottom, {"I"});
}

} // namespace

void addBossDiagrams(const Folder& folder)
{
    // Covers 2 * 3 * 3 * 3 = 54 combinations with three image sets each, under names such as
    // "Boss/S1_HC_DT_SN_CTN". On side 1 the three depth codes give equal pictures, but each name
    // still gets its own.
    for (const auto& [side, sideCode] : sides)
        for (const auto& [hole, holeCode] : holes)
            for (const auto& [depth, depthCode] : depths)
                for (const auto& [step, stepCode] : steps)
                    addDiagrams(folder, std::string("Boss/") + sideCode + holeCode + depthCode + stepCode + "CTN",
                                {side, hole, step, depth});
    addToolClips(folder);
}

} // namespace Artist

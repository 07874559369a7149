/*
 * Computes the corners of a boss section from its options and joins them into one outline for the
 * right half. The constructor places the outside and then the hole, and traces last because the
 * outline copies the finished corners. Corners are given as radius and height and pass through
 * at(), which alone knows the side and the stretch. Drawing mirrors or closes that half without
 * changing it.
 */
#include "BossSection.h"

#include <algorithm>

namespace Artist {
namespace {

// Heights from the sketch plane.
constexpr double seat = 12;
constexpr double interior = 130;
constexpr double exterior = 154;
constexpr double stepDepth = 28;

constexpr double holeRadius = 17;
constexpr double stepRadius = 45;
constexpr double bossRadius = 64;
constexpr double baseRounding = 12;

double rimHeight(Step step)
{
    switch (step) {
    // An inward step leaves the rim at -16, across the sketch plane; an outward one puts it at 40.
    case Step::In: return seat - stepDepth;
    case Step::Out: return seat + stepDepth;
    case Step::None: break;
    }
    return seat;
}

double holeBottom(Depth depth)
{
    switch (depth) {
    // Both blind depths end short of the interior face at 130; a through hole reaches the exterior
    // at 154.
    case Depth::FromTop: return 106;
    case Depth::FromBottom: return 122;
    case Depth::ThroughBody: break;
    }
    return exterior;
}

} // namespace

BossSection::BossSection(const Boss& boss, const Emphasis& emphasis) : m_boss(boss), m_emphasis(emphasis)
{
    placeOutside();
    if (boss.side == Side::One)
        placeScrewHole();
    else
        placePilotHole();
    traceOutline();
}

Point BossSection::at(double radius, double height) const
{
    // Only radii are stretched. On side 1, radius 17 and height 60 become (28.9, -60) at a stretch
    // of 1.7.
    return {radius * m_emphasis.stretch, m_boss.side == Side::One ? -height : height};
}

void BossSection::drawWhole(Drawing& drawing) const
{
    // Below a blind hole the halves are joined by solid material and form one shape; a through
    // hole separates them.
    if (m_boss.blind()) {
        drawing.shape(symmetric(m_outline), Styles::featureCut);
    } else {
        drawing.shape(m_outline, Styles::featureCut);
        drawing.shape(mirrored(m_outline), Styles::featureCut);
    }
    drawAxis(drawing);
}

void BossSection::drawRightHalf(Drawing& drawing) const
{
    Outline half = m_outline;
    // The closing edge would otherwise cut from the hole's end straight to the wall. These points
    // take it along the axis, round the hole's floor.
    if (m_boss.blind())
        half.insert(half.end(), {{0, holeEnd.y}, {0, wallOutside.y}});
    drawing.shape(half, Styles::featureCut);
    drawAxis(drawing);
}

void BossSection::placeOutside()
{
    const double height = rimHeight(m_boss.step);
    wallOutside = at(m_emphasis.wallRadius, exterior);
    wallInside = at(m_emphasis.wallRadius, interior);
    // The boss widens towards the wall: with a draft of 0.07 and no step, 64 + 0.07 * 118 = 72.26.
    root = at(bossRadius + m_emphasis.draft * (interior - height), interior);
    rim = at(bossRadius, height);

    // So short a face needs twice the slope to show it.
    stepRim = at(stepRadius + 2 * m_emphasis.draft * stepDepth, height);
    stepSeat = at(stepRadius, seat);
}

/// The screw comes in from outside, so side 1 has its counterbore there.
void BossSection::placeScrewHole()
{
    constexpr double boreRadius = 40;
    // The cone is as high as it is wide, 23 here, so its flank stands at 45 degrees and the bore
    // starts at 60 + 23 = 83.
    const double cone = m_boss.hole == Hole::Countersink ? boreRadius - holeRadius : 0;
    const double top = m_boss.bored() ? 60 : exterior;

    holeEnd = at(holeRadius, seat);
    holeStart = at(holeRadius + m_emphasis.draft * (top - seat), top);
    boreEnd = at(boreRadius, top + cone);
    mouth = m_boss.bored() ? at(boreRadius + m_emphasis.draft * (exterior - top - cone), exterior) : holeStart;
}

/// Side 2 takes the thread, and its counterbore leads the screw in from the seat.
void BossSection::placePilotHole()
{
    constexpr double boreRadius = 32;
    constexpr double boreDepth = 36;
    const double cone = m_boss.hole == Hole::Countersink ? boreRadius - holeRadius : 0;
    // The cone lies below the bore: a countersink narrows from height 48 to 63.
    const double top = m_boss.bored() ? seat + boreDepth + cone : seat;
    const double bottom = holeBottom(m_boss.depth);

    holeStart = at(holeRadius, top);
    holeEnd = at(holeRadius - m_emphasis.draft * (bottom - top), bottom);
    boreEnd = at(boreRadius - 2 * m_emphasis.draft * boreDepth, seat + boreDepth);
    mouth = m_boss.bored() ? at(boreRadius, seat) : holeStart;
}

/// From the wall over the free end, and back through the hole.
void BossSection::traceOutline()
{
    std::vector<Point> hole = {mouth, holeEnd};
    if (m_boss.bored())
        hole = {mouth, boreEnd, holeStart, holeEnd};
    // The path arrives from the seat. On side 1 the mouth is at the exterior, so the hole must be
    // walked from its end.
    if (m_boss.side == Side::One)
        std::ranges::reverse(hole);

    const double rounding = m_emphasis.edgeRounding;
    // The root keeps its rounding of 12 in every diagram.
    m_outline = {wallOutside, wallInside, {root, baseRounding}, {rim, rounding}};
    if (m_boss.stepped())
        m_outline.insert(m_outline.end(), {{stepRim, rounding}, {stepSeat, rounding}});
    for (Point corner : hole)
        m_outline.emplace_back(corner, rounding);
}

void BossSection::drawAxis(Drawing& drawing) const
{
    drawing.line(at(0, seat - stepDepth - 6), at(0, exterior + 8), Styles::axis);
}

} // namespace Artist

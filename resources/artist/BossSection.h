#pragma once

#include "Drawing.h"

namespace Artist {

enum class Side { One, Two };
enum class Hole { Simple, Counterbore, Countersink };
enum class Step { None, In, Out };
enum class Depth { ThroughBody, FromTop, FromBottom };

/// One side of a boss, as the dialog's lists describe it.
struct Boss {
    Side side;
    Hole hole = Hole::Simple;
    Step step = Step::None;
    Depth depth = Depth::ThroughBody;

    bool bored() const { return hole != Hole::Simple; }
    bool stepped() const { return step != Step::None; }

    /// Side 1 lets the screw through, whatever the depth type.
    bool blind() const { return side == Side::Two && depth != Depth::ThroughBody; }

    std::string_view subscript() const { return side == Side::One ? "₁" : "₂"; }
};

/// What a diagram exaggerates so that its dimensions can be seen.
struct Emphasis {
    double stretch = 1;      ///< of all radii
    double draft = 0;        ///< the slope of the upright faces
    double edgeRounding = 0; ///< of the edges R1 to R7
    double wallRadius = 100; ///< where the body is broken off
};

/// The section through a boss and the wall that it stands on, with a name for each corner right of the axis.
/// The sketch plane is y = 0; side 1 lies above it and side 2 below.
class BossSection {
public:
    explicit BossSection(const Boss& boss, const Emphasis& emphasis = {});

    /// The point at a radius from the axis and a height from the sketch plane towards the wall.
    Point at(double radius, double height) const;

    const Outline& outline() const { return m_outline; }
    void drawWhole(Drawing& drawing) const;
    void drawRightHalf(Drawing& drawing) const;

    Point wallOutside; ///< the broken-off end of the body's exterior face
    Point wallInside;
    Point root;     ///< where the boss meets the wall
    Point rim;      ///< the outer edge of its free end
    Point stepRim;  ///< the step's end on the level of the rim
    Point stepSeat; ///< its end on the seat, the face round the hole on which the two sides meet
    Point mouth;    ///< where the hole, or its counterbore, opens: outside on side 1, on the seat on side 2
    Point boreEnd;  ///< the counterbore's deep end
    Point holeStart;
    Point holeEnd;

private:
    void placeOutside();
    void placeScrewHole();
    void placePilotHole();
    void traceOutline();
    void drawAxis(Drawing& drawing) const;

    Boss m_boss;
    Emphasis m_emphasis;
    Outline m_outline;
};

} // namespace Artist

#pragma once

#include "Drawing.h"

// The pieces of the three joints seen from the side, each with its named corners. They stand on y = 0.
namespace Artist {

/// Draws a beam in one piece with the wall under it. The beam's outline starts and ends on y = 0.
void drawOnWall(Drawing& drawing, Outline beam, const Style& style, double left = -36, double right = 72);

constexpr double wallThickness = 18;

/// A hook whose nose points to the right.
namespace Hook {
constexpr Point backFoot{-12, 0};
constexpr Point backNeck{0, -100};
constexpr Point backTop{0, -182};
constexpr Point frontTop{22, -182};
constexpr Point noseTop{58, -144};
constexpr Point noseBottom{58, -114};
constexpr Point frontNeck{28, -100};
constexpr Point frontFoot{28, 0};

Outline outline();
} // namespace Hook

/// The pocket that takes the whole head of a parallel hook.
namespace Pocket {
constexpr Point backTop{-30, -198};
constexpr Point floorTop{72, -198};

void drawJoint(Drawing& drawing);
} // namespace Pocket

/// The window through which a perpendicular hook reaches.
namespace Window {
constexpr Point back{-30, -104};
constexpr Point front{40, -104};
constexpr Point rampTop{40, -80};
constexpr Point rampFoot{68, -52};

void drawJoint(Drawing& drawing);
} // namespace Window

/// A loop, cut through its opening.
namespace Loop {
constexpr Point backFoot{0, 0};
constexpr Point backTop{0, -180};
constexpr Point frontTop{30, -180};
constexpr Point frontFoot{44, 0};
constexpr double openingTop = -150;
constexpr double openingBottom = -44;

void draw(Drawing& drawing, const Style& cut, const Style& beyond);
} // namespace Loop

/// The short hook on the wall behind a loop, which catches in its opening.
namespace Catch {
constexpr Point rootTop{0, -138};
constexpr Point tipTop{26, -138};
constexpr Point tipBottom{26, -110};
constexpr Point rootBottom{0, -58};

void drawJoint(Drawing& drawing);
} // namespace Catch

} // namespace Artist

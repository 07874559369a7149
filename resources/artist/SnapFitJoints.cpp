/*
 * Draws the side views of the snap-fit joints from the corner points that the diagrams also
 * measure, so a picture and its dimensions agree. Each joint paints the mating piece first and the
 * cut feature after it. Loop::draw leaves its styles to the caller, since the loop is the feature
 * in one picture and the mate in another.
 */
#include "SnapFitJoints.h"

namespace Artist {

void drawOnWall(Drawing& drawing, Outline beam, const Style& style, double left, double right)
{
    // Continues from the beam's last foot round the wall and back to the first, so no line
    // separates beam and wall. A beam listed from right to left would make the outline cross
    // itself.
    beam.insert(beam.end(), {{right, 0}, {right, wallThickness}, {left, wallThickness}, {left, 0}});
    drawing.shape(beam, style);
}

Outline Hook::outline()
{
    return {backFoot, backNeck, backTop, frontTop, noseTop, noseBottom, frontNeck, frontFoot};
}

void Pocket::drawJoint(Drawing& drawing)
{
    constexpr Point low{-50, -50};
    constexpr Point high{92, -218};
    constexpr Point ledge{32, -100};
    constexpr Point floorBottom{floorTop.x, -118};

    drawOnWall(drawing, Hook::outline(), Styles::mateCut);
    // Runs round the outside of the wall, then up into the pocket and down its back, so the pocket
    // stays open at y = -50.
    drawing.shape({low,
                   {low.x, high.y},
                   high,
                   {high.x, low.y},
                   {ledge.x, low.y},
                   ledge,
                   floorBottom,
                   floorTop,
                   backTop,
                   {backTop.x, low.y}},
                  Styles::featureCut);
}

void Window::drawJoint(Drawing& drawing)
{
    drawOnWall(drawing, Hook::outline(), Styles::mateCut);
    drawing.shape(rectangle(back, {-54, rampFoot.y}), Styles::featureCut);
    drawing.shape({front, rampTop, rampFoot, {96, rampFoot.y}, {96, front.y}}, Styles::featureCut);
}

void Loop::draw(Drawing& drawing, const Style& cut, const Style& beyond)
{
    // The front face leans, so its x is interpolated: at y = -150 it is 44 - 14 * 150 / 180, about
    // 32.3.
    const auto front = [](double y) { return frontFoot + (frontTop - frontFoot) * (y / frontTop.y); };

    // The whole loop goes down first in the style of what lies behind the cut. The two cut pieces
    // then cover it above and below the opening.
    drawing.shape({backFoot, backTop, frontTop, frontFoot}, beyond);
    drawing.shape({{0, openingTop}, backTop, frontTop, front(openingTop)}, cut);
    drawOnWall(drawing, {backFoot, {0, openingBottom}, front(openingBottom), frontFoot}, cut);
}

void Catch::drawJoint(Drawing& drawing)
{
    Loop::draw(drawing, Styles::mateCut, Styles::opening);
    drawing.shape({{-24, -196}, {0, -196}, rootTop, tipTop, tipBottom, rootBottom, {0, -20}, {-24, -20}},
                  Styles::featureCut);
}

} // namespace Artist

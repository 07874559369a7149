// The diagram of each Snap Fit group: a section on the left and a second view, for the widths, on the right.
// The piece that the group shapes is the blue one.

#include "Annotator.h"
#include "SnapFitJoints.h"
#include "Subjects.h"

namespace Artist {
namespace {

constexpr Point secondView{176, 0};

// The hook and the loop seen from the front, right of their middle.
constexpr Point hookFoot{36, 0};
// The heights come from the side view's corners, so both views stay level when the hook changes.
// Only the half widths are set here.
constexpr Point hookNeck{26, Hook::frontNeck.y};
constexpr Point hookTop{26, Hook::frontTop.y};
constexpr Point loopFoot{52, 0};
constexpr Point loopTop{52, Loop::frontTop.y};
constexpr Point openingTop{36, Loop::openingTop};
constexpr Point openingBottom{36, Loop::openingBottom};

// A diagram whose dimensions stand higher passes a smaller top; the bottom at 52 leaves room below
// those drawn at y = 36.
Drawing twoViewSheet(double top = -218)
{
    return Drawing::sheet({-64, top}, {264, 52});
}

void drawHookFront(Drawing& drawing, const Style& style)
{
    // The outline goes from the left foot over the top to the right foot, as drawOnWall needs both
    // ends on y = 0.
    drawOnWall(drawing, {mirrored(hookFoot), mirrored(hookNeck), mirrored(hookTop), hookTop, hookNeck, hookFoot}, style,
               -56, 56);
    // From the front, the bends of the nose show only as level lines, at y = -100, -114 and -144.
    for (Point edge : {Hook::frontNeck, Hook::noseBottom, Hook::noseTop})
        drawing.line({-hookNeck.x, edge.y}, {hookNeck.x, edge.y}, Styles::edge);
}

void drawLoopFront(Drawing& drawing, const Style& style)
{
    drawOnWall(drawing, {mirrored(loopFoot), mirrored(loopTop), loopTop, loopFoot}, style, -64, 64);
    // The opening is painted over the loop and not cut out of it. Whatever should appear inside it
    // must be drawn after this call.
    drawing.shape(rectangle(mirrored(openingTop), openingBottom), Styles::opening);
}

/// The beam as it appears in a view from above.
void drawBeamCut(Drawing& drawing, double right, const Style& style)
{
    // Here `right` is the beam's front face. The beam is as thick as the neck, 28, and as wide as
    // in the front view, 52.
    drawing.shape(rectangle({right - Hook::frontNeck.x, -hookNeck.x}, {right, hookNeck.x}), style);
}

Drawing hookDiagram()
{
    using namespace Hook;
    Drawing drawing = twoViewSheet();
    Annotator annotate(drawing);

    drawOnWall(drawing, outline(), Styles::featureCut);
    annotate.width("A", backFoot, frontFoot, 36);
    annotate.height("B", backFoot, backNeck, -44);
    annotate.height("H", backNeck, backTop, -44);
    annotate.width("C", backNeck, frontNeck, -202);
    annotate.width("F", frontNeck, noseTop, -202);
    annotate.height("G", noseBottom, noseTop, 78);
    // The third point only sets the vertical through the nose, from which the angle is measured.
    // The edge goes 30 across and 14 down, so it makes about 65 degrees with it. α2 works the same
    // way, upwards.
    annotate.angle("α1", noseBottom, frontNeck, {noseBottom.x, 0}, 26, {70, -74});
    annotate.angle("α2", noseTop, frontTop, {noseTop.x, frontTop.y}, 30, {84, -174});

    // From here on points are relative to the second view, so the hook's own coordinates can be
    // used again unshifted.
    drawing.setOrigin(secondView);
    drawHookFront(drawing, Styles::feature);
    annotate.width("D", mirrored(hookFoot), hookFoot, 36);
    annotate.width("E", mirrored(hookNeck), hookNeck, -202);
    return drawing;
}

Drawing parallelGrooveDiagram()
{
    using namespace Pocket;
    Drawing drawing = twoViewSheet(-254);
    Annotator annotate(drawing);

    drawJoint(drawing);
    // The gap in front of the nose is 72 - 58 = 14.
    annotate.width("J", Hook::noseTop, floorTop, -234);
    annotate.width("K", {backTop.x, -140}, {Hook::backTop.x, -140}, -140);
    annotate.height("M", {11, Hook::backTop.y}, {11, backTop.y}, 11);

    // The pocket is 42 to each side, against 26 for the hook's head, which leaves 16 on both
    // sides. Its top and bottom are the heights of the pocket's floor and the hook's neck in the
    // section.
    const Point corner = {42, floorTop.y};
    const Outline pocket = rectangle(corner, {-corner.x, Hook::frontNeck.y}, 14);
    drawing.setOrigin(secondView);
    drawing.shape(rectangle({-62, -218}, {62, -50}), Styles::feature);
    drawing.shape(pocket, Styles::opening);
    // Drawn last, since the pocket's fill would otherwise hide the outline of the hook.
    drawHookFront(drawing, Styles::phantom);
    annotate.width("L", {-corner.x, -180}, {corner.x, -180}, -234);
    annotate.radius("R", pocket, corner, {72, -230});
    return drawing;
}

Drawing perpendicularGrooveDiagram()
{
    using namespace Window;
    Drawing drawing = twoViewSheet();
    Annotator annotate(drawing);

    drawJoint(drawing);
    annotate.width("M", back, front, -202);
    annotate.width("K", rampTop, rampFoot, -30);
    // The ramp goes 28 across and 28 down, which makes 45 degrees with the vertical below rampTop.
    annotate.angle("α3", rampTop, rampFoot, {rampTop.x, 0}, 26, {88, -20});

    // The window is centred on the view's origin, so its half width is (40 + 30) / 2 = 35.
    const Point corner = {(front.x - back.x) / 2, -42};
    // Keeps the section's gap in front of the beam: 40 - 28 = 12, so the face lies at 35 - 12 =
    // 23. The beam then reaches back to -5, which leaves 30 behind it, as in the section.
    const double beamFace = corner.x - (front.x - Hook::frontNeck.x);
    const Outline window = rectangle(corner, corner * -1, 12);
    drawing.setOrigin(secondView + Point{-4, -84});
    drawing.shape(rectangle({-56, -64}, {56, 64}), Styles::feature);
    drawing.shape(window, Styles::opening);
    drawBeamCut(drawing, beamFace, Styles::mateCut);
    annotate.width("J", {beamFace, 20}, {corner.x, 20}, 82);
    annotate.height("L", {24, corner.y}, {24, -corner.y}, 74);
    annotate.radius("R", window, corner, {62, -82});
    return drawing;
}

/// The slot in the wall through which the mould reaches the underside of the nose.
Drawing undercutDiagram()
{
    // The slot is as wide as the nose stands out from the foot, 58 - 28 = 30, so it lies straight
    // below the nose.
    const double slotWidth = Hook::noseBottom.x - Hook::frontFoot.x;
    const Point farEdge = {Hook::noseBottom.x, wallThickness};
    const Point nearEdge = {Hook::frontFoot.x, wallThickness};

    Drawing drawing = twoViewSheet(-198);
    Annotator annotate(drawing);

    Outline hook = Hook::outline();
    // The wall is added by hand because drawOnWall would carry it on across the slot. This piece
    // ends at the slot's near edge, and the next rectangle takes the wall up again at the far one.
    hook.insert(hook.end(), {nearEdge, {-36, wallThickness}, {-36, 0}});
    drawing.shape(hook, Styles::featureCut);
    drawing.shape(rectangle(farEdge, {92, 0}), Styles::featureCut);
    // Shows that the nose's tip and the slot's far edge share one vertical.
    drawing.line(Hook::noseBottom, farEdge, Styles::phantom);
    annotate.width("U", nearEdge, farEdge, 36);

    const Point corner = {slotWidth, -52};
    const Outline slot = rectangle(corner, {0, -corner.y}, 12);
    drawing.setOrigin(secondView + Point{-4, -74});
    drawing.shape(rectangle({-56, -72}, {56, 72}), Styles::feature);
    drawing.shape(slot, Styles::opening);
    // With its face at 0 the beam stands right on the slot's near edge, as the front foot does in
    // the section.
    drawBeamCut(drawing, 0, Styles::featureCut);
    annotate.width("U", {0, 40}, {slotWidth, 40}, 90);
    annotate.height("V", {18, corner.y}, {18, -corner.y}, 74);
    annotate.radius("RU", slot, corner, {62, -92});
    return drawing;
}

Drawing loopDiagram()
{
    Drawing drawing = twoViewSheet();
    Annotator annotate(drawing);

    Loop::draw(drawing, Styles::featureCut, Styles::feature);
    annotate.width("A", Loop::backFoot, Loop::frontFoot, 36);
    annotate.height("B", Loop::backFoot, Loop::backTop, -44);
    annotate.width("C", Loop::backTop, Loop::frontTop, -200);

    // Moved left by 10 to make room for the height dimensions at x = 74.
    drawing.setOrigin(secondView - Point{10, 0});
    drawLoopFront(drawing, Styles::feature);
    annotate.width("D", mirrored(loopFoot), loopFoot, 36);
    // E and F share one dimension line. They meet at the top of the opening, so they stack without
    // overlapping.
    annotate.height("E", openingTop, openingBottom, 74);
    annotate.height("F", openingTop, loopTop, 74);
    annotate.width("G", mirrored(loopTop), mirrored(openingTop), -200);
    return drawing;
}

Drawing loopHookDiagram(bool ribbed)
{
    using namespace Catch;
    Drawing drawing = twoViewSheet(-230);
    Annotator annotate(drawing);

    drawJoint(drawing);
    annotate.width("J", rootTop, tipTop, -212);
    annotate.height("K", tipBottom, tipTop, 60);
    annotate.height("L", tipTop, {tipTop.x, Loop::openingTop}, 84);
    annotate.angle("α1", rootBottom, tipBottom, rootTop, 38, {-46, -92});

    // The clearance L runs round the sides as well. Two ribs and the gap between them share the width.
    const double side = openingTop.x - (rootTop.y - Loop::openingTop);
    // With a clearance of 12, side is 36 - 12 = 24. The right rib then runs from 8 to 24 and its
    // mirror image from -24 to -8, so both ribs and the gap are 16 wide. Without ribs only the
    // height of this point is used.
    const Point ribInside = {ribbed ? side / 3 : 0, rootBottom.y};
    const Outline ramp = rectangle({side, tipBottom.y}, ribbed ? ribInside : Point{-side, rootBottom.y});
    drawing.setOrigin(secondView);
    // The loop goes first, because its opening is filled and would cover the hook that shows
    // through it.
    drawLoopFront(drawing, Styles::mate);
    drawing.shape(rectangle({-side, tipTop.y}, {side, tipBottom.y}), Styles::feature);
    // The sloping underside appears from the front as a plain rectangle, from the tip's lower edge
    // at -110 down to the root at -58.
    drawing.shape(ramp, Styles::feature);
    annotate.width("L", {side, tipTop.y}, openingTop, -200);
    if (ribbed) {
        // The second rib is the first one mirrored, so M needs to be shown only once.
        drawing.shape(mirrored(ramp), Styles::feature);
        annotate.width("M", ribInside, {side, ribInside.y}, 36);
    }
    return drawing;
}

} // namespace

void addSnapFitDiagrams(const Folder& folder)
{
    folder.addImageSet("SnapFit/Hook", hookDiagram());
    folder.addImageSet("SnapFit/ParallelGroove", parallelGrooveDiagram());
    folder.addImageSet("SnapFit/PerpendicularGroove", perpendicularGrooveDiagram());
    folder.addImageSet("SnapFit/Undercut", undercutDiagram());
    folder.addImageSet("SnapFit/Loop", loopDiagram());
    folder.addImageSet("SnapFit/LoopHookNoRibs", loopHookDiagram(/*ribbed=*/false));
    folder.addImageSet("SnapFit/LoopHookRibs", loopHookDiagram(/*ribbed=*/true));
}

} // namespace Artist

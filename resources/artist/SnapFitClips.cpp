// The tool clips of the Snap Fit dialog's common inputs.

#include "Annotator.h"
#include "SnapFitJoints.h"
#include "Subjects.h"

namespace Artist {
namespace {

Drawing jointClip(void (*drawJoint)(Drawing&))
{
    // The joints reach from y = -218, the top of the pocket's wall, to 18, the underside of the
    // lower wall, which leaves a margin of 14 at both ends.
    Drawing drawing = Drawing::sheet({-80, -232}, {120, 32});
    drawJoint(drawing);
    return drawing;
}

// Call this after the shapes, or they would cover the plane's line and the spot.
void drawSketch(Drawing& drawing)
{
    drawing.line({-64, 0}, {104, 0}, Styles::sketchPlane);
    drawing.circle(Hook::frontFoot, 4, Styles::selection);
}

Drawing flipClip()
{
    // At half size, since the hook is there twice.
    const auto hook = [](double upright) {
        Outline outline = Hook::outline();
        // Halving the distance to frontFoot.x keeps the front foot in place at x = 28 while the
        // nose moves from 58 to 43. With upright = -1 the nose's top goes from y = -144 to 72,
        // below the sketch plane.
        for (Corner& corner : outline)
            corner.at = {(corner.at.x + Hook::frontFoot.x) / 2, upright * corner.at.y / 2};
        return outline;
    };

    Drawing drawing = Drawing::sheet({-80, -108}, {120, 108});
    drawing.shape(hook(1), Styles::phantom);
    drawing.shape(hook(-1), Styles::featureCut);
    drawSketch(drawing);
    Annotator(drawing).arrow({72, -44}, {72, 44});
    return drawing;
}

// Shared by the wall and the extension that runs up to it, so the two meet exactly.
constexpr double nextFace = 66;

/// A hook above a wall, carried on below the sketch plane to some depth.
Drawing extentSheet(double depth)
{
    Drawing drawing = Drawing::sheet({-80, -196}, {120, 98});
    drawing.shape(rectangle({-64, nextFace}, {104, nextFace + wallThickness}), Styles::mateCut);
    drawing.shape(Hook::outline(), Styles::featureCut);
    // Exactly as wide as the hook's foot, from -12 to 28, so the beam seems to run on through the
    // plane.
    drawing.shape(rectangle(Hook::backFoot, {Hook::frontFoot.x, depth}), Styles::feature);
    drawSketch(drawing);
    return drawing;
}

Drawing toNextClip()
{
    Drawing drawing = extentSheet(nextFace);
    // The arrow stands right of the nose, which ends at x = 58, and stops one pixel short of the
    // wall's face.
    Annotator(drawing).arrow({62, 0}, {62, nextFace - 1});
    return drawing;
}

Drawing depthClip()
{
    // A depth of 44 ends 22 above the next face, which shows that this extent does not depend on
    // the wall.
    constexpr Point bottom = {Hook::frontFoot.x, 44};
    Drawing drawing = extentSheet(bottom.y);
    Annotator(drawing, {}, {"Depth"}).height("Depth", {68, 0}, bottom, 68);
    return drawing;
}

} // namespace

void addSnapFitClips(const Folder& folder)
{
    folder.addToolClip("SnapFit_Parallel.png", jointClip(Pocket::drawJoint));
    folder.addToolClip("SnapFit_Perpendicular.png", jointClip(Window::drawJoint));
    folder.addToolClip("SnapFit_LoopHook.png", jointClip(Catch::drawJoint));
    folder.addToolClip("SnapFit_Flip.png", flipClip());
    folder.addToolClip("SnapFit_Extent_to_Next.png", toNextClip());
    folder.addToolClip("SnapFit_Depth.png", depthClip());
}

} // namespace Artist

// A rib beside the half section of its boss.

#include "Annotator.h"
#include "BossSection.h"
#include "Subjects.h"

namespace Artist {
namespace {

enum class Profile { Chamfer, Fillet };

Drawing ribDiagram(Side side, Profile profile)
{
    // Side one is drawn with a counterbore and side two with a simple hole; the rib is built from
    // the same numbers on both.
    const Boss boss{
        .side = side, .hole = side == Side::One ? Hole::Counterbore : Hole::Simple, .depth = Depth::FromBottom};
    const BossSection section(boss, {.wallRadius = 184});

    const Point heel = section.at(section.rim.x, 42);
    const Point topEnd = section.at(108, 42);
    const Point faceStart = section.at(146, 74);
    const Point toe = section.at(160, 130);
    // The outer face climbs from (160, 130) to (146, 74), 4 down for each 1 across. Carried on by
    // 32 to the top at 42 it moves in by 8, which gives x = 138. Moving toe, faceStart or the top
    // means working this out again.
    const Point sharpCorner = section.at(138, 42); // where the top and the outer face would meet

    // Both outlines close from the root back to the heel. The fillet's rounding is the distance
    // from the sharp corner to faceStart, so its curve ends on the point where the chamfer would,
    // and K and β1 can be measured there for either profile.
    const Outline rib = profile == Profile::Chamfer
                            ? Outline{heel, topEnd, faceStart, toe, section.root}
                            : Outline{heel, {sharpCorner, distance(sharpCorner, faceStart)}, toe, section.root};

    Drawing drawing = Drawing::sheet(section.at(-20, -34), section.at(212, 170));
    drawing.shape(rib, Styles::feature);
    // Painted after the rib, so the section covers it wherever the two overlap.
    section.drawRightHalf(drawing);

    Annotator annotate(drawing, boss.subscript());
    annotate.width("K", section.at(0, 0), faceStart, section.at(0, -16).y);
    annotate.height("L", section.rim, heel, 84);
    annotate.draft("β1", toe, faceStart, section.at(190, 96));
    if (profile == Profile::Chamfer) {
        annotate.width("M", topEnd, faceStart, section.at(0, 20).y);
        annotate.angle("β2", topEnd, faceStart, sharpCorner, 32, section.at(178, 52));
    } else {
        // sharpCorner is the very point stored in rib, as a lookup such as filletAt's needs an
        // exact match.
        annotate.radius("RR", rib, sharpCorner, section.at(176, 24));
    }
    return drawing;
}

} // namespace

void addRibDiagrams(const Folder& folder)
{
    folder.addImageSet("Boss/Ribs/Side1_Chamfer", ribDiagram(Side::One, Profile::Chamfer));
    folder.addImageSet("Boss/Ribs/Side1_Fillet", ribDiagram(Side::One, Profile::Fillet));
    folder.addImageSet("Boss/Ribs/Side2_Chamfer", ribDiagram(Side::Two, Profile::Chamfer));
    folder.addImageSet("Boss/Ribs/Side2_Fillet", ribDiagram(Side::Two, Profile::Fillet));
}

} // namespace Artist

// The screw heads seen from the side, the drives seen from above, and the thread diameter's tool clip.

#include "Annotator.h"
#include "Subjects.h"

namespace Artist {
namespace {

constexpr Style head{.fill = Colour::blue};
// There is no outline, so recesses that overlap, such as a cross and a slot, merge into one dark
// shape without seams.
constexpr Style recess{.fill = Colour::ink, .stroke = Colour::none};

/// A screw whose head is a stack of layers, each given by its right half. The shank starts at y = 0.
Drawing headIcon(std::initializer_list<Outline> layers)
{
    Drawing drawing = Drawing::icon();
    drawing.shape(rectangle({-4.5, 0}, {4.5, 14}), Styles::mate);
    for (double y : {4, 8, 12})
        drawing.line({-4.5, y + 1}, {4.5, y - 1}, Styles::edge);
    // Layers are painted in the order given, so a later one covers an earlier one. A half must run
    // from top to bottom: symmetric() comes back up the mirrored side, which joins both ends of
    // the half straight across the axis.
    for (const Outline& half : layers)
        drawing.shape(symmetric(half), head);
    return drawing;
}

void addHeads(const Folder& folder)
{
    const Outline washer = {{14, -3}, {14, 0}};
    const Outline hexFlats = {{10.5, -12, 2}, {10.5, -3}};
    const Outline hexFront = {{5, -12}, {5, -3}};

    folder.addImageSet("BoltConn/Flat", headIcon({{{13, -9}, {4.5, 0}}}));
    folder.addImageSet("BoltConn/Oval", headIcon({{{7, -13, 7}, {13, -8}}, {{13, -8}, {4.5, 0}}}));
    folder.addImageSet("BoltConn/Pan", headIcon({{{12, -9, 5}, {12, 0}}}));
    // The rounding of 12 uses up the whole side, 12 long, and half of the top, 24 long, so the two
    // fillets meet on the axis and form a dome.
    folder.addImageSet("BoltConn/Round", headIcon({{{12, -12, 12}, {12, 0}}}));
    folder.addImageSet("BoltConn/RoundWasher", headIcon({{{9, -12, 9}, {9, -3}}, washer}));
    // A hexagon seen with one face in front shows that face half as wide as the whole, hence 6
    // against 12.
    folder.addImageSet("BoltConn/Hex", headIcon({{{12, -10, 2}, {12, 0}}, {{6, -10}, {6, 0}}}));
    folder.addImageSet("BoltConn/HexWasher", headIcon({hexFlats, hexFront, washer}));
}

/// A star whose corners alternate between two radii, turned by a fraction of a turn.
Outline star(int points, double outer, double inner, double rounding = 0, double turn = 0)
{
    Outline outline;
    // Corners run clockwise, half of 1 / points apart, beginning with an outer one. With four
    // points and a turn of 1/8, the first tip lies at 45 degrees and the inner corner after it at
    // 90. The factor 0.5 also keeps the division in floating point.
    for (int i = 0; i < 2 * points; ++i)
        outline.emplace_back(onCircle(i % 2 == 0 ? outer : inner, turn + 0.5 * i / points), rounding);
    return outline;
}

Drawing driveIcon(std::initializer_list<Outline> recesses)
{
    Drawing drawing = Drawing::icon();
    drawing.circle({}, 14, head);
    for (const Outline& outline : recesses)
        drawing.shape(outline, recess);
    return drawing;
}

void addDrives(const Folder& folder)
{
    const Outline slot = rectangle({-14, -1.75}, {14, 1.75});
    const Outline cross = symmetric({{1.5, -9}, {2, -2, 2}, {9, -1.5}, {9, 1.5}, {2, 2, 2}, {1.5, 9}});
    const Outline ticks = star(4, 11, 1.6, 0, 1.0 / 8);
    // An edge between the radii 11.5 and 5 is about 7.6 long, so the fillets at its two ends, 3.4
    // each, just fit.
    const Outline lobes = star(6, 11.5, 5, 3.4);

    Drawing pinned = driveIcon({lobes});
    // Painted after the lobes in the fill of the head, so it reads as a pin left standing in the
    // recess.
    pinned.circle({}, 2.75, {.fill = Colour::blue, .stroke = Colour::none});

    folder.addImageSet("BoltConn/NoSlot", driveIcon({}));
    folder.addImageSet("BoltConn/Slotted", driveIcon({slot}));
    folder.addImageSet("BoltConn/Phillips", driveIcon({cross}));
    folder.addImageSet("BoltConn/Pozidriv", driveIcon({cross, ticks}));
    folder.addImageSet("BoltConn/TorxPlus", driveIcon({lobes}));
    folder.addImageSet("BoltConn/SecurityTorx", pinned);
    folder.addImageSet("BoltConn/SlottedPhillips", driveIcon({cross, slot}));
    folder.addImageSet("BoltConn/SlottedPozidriv", driveIcon({cross, ticks, slot}));
    folder.addImageSet("BoltConn/SlottedTorxPlus", driveIcon({lobes, slot}));
    // With equal radii the star's six corners lie on one circle, which makes a regular hexagon.
    folder.addImageSet("BoltConn/InternalHex", driveIcon({star(3, 8, 8)}));
}

Drawing threadDiameterClip()
{
    constexpr double crest = 30;
    constexpr double core = 20;
    constexpr double pitch = 18;
    constexpr int turns = 6;

    Outline shank = {{core, 0}};
    // Each turn adds a crest at half its pitch and returns to the core at its end, so the half
    // profile ends at y = 6 * 18 = 108.
    for (int turn = 0; turn < turns; ++turn)
        shank.insert(shank.end(), {{crest, (turn + 0.5) * pitch}, {core, (turn + 1) * pitch}});

    Drawing drawing = Drawing::sheet({-90, -52}, {90, 150});
    drawing.shape(symmetric(shank), Styles::mate);
    drawing.shape(symmetric({{54, -34, 20}, {54, 0}}), head);
    drawing.line({0, -42}, {0, 116}, Styles::axis);

    // The lowest crest, at 5.5 * 18 = 99, is the one nearest to the dimension at y = 132.
    const Point lastCrest = {crest, (turns - 0.5) * pitch};
    Annotator(drawing, {}, {"Ø"}).width("Ø", mirrored(lastCrest), lastCrest, 132);
    return drawing;
}

} // namespace

void addFastenerPictures(const Folder& folder)
{
    addHeads(folder);
    addDrives(folder);
    folder.addToolClip("screw_diameter.png", threadDiameterClip());
}

} // namespace Artist

// The Lip diagrams, which cut across the wall with the selected edge at the origin, and the result choices.

#include "Annotator.h"
#include "Subjects.h"

namespace Artist {
namespace {

enum class Shoulder { Include, Exclude };

/// The section of a lip or a groove. "Near" is towards the selected edge.
struct Ridge {
    Point nearFoot;
    Point nearTop;
    Point farTop;
    Point farFoot;
};

constexpr Ridge lip = {{46, 0}, {58, -60}, {100, -60}, {112, 0}};
constexpr Ridge groove = {{36, 0}, {50, -70}, {108, -70}, {122, 0}};
constexpr Point selectedEdge = {0, 0};
constexpr double wallWidth = 156;
constexpr double lipWallEnd = 52;
constexpr double grooveWallEnd = -112;

// The reveal is the gap left between the rims on the far side.
constexpr double reveal = 16;

void drawLipWall(Drawing& drawing, const Style& style)
{
    drawing.shape({selectedEdge,
                   lip.nearFoot,
                   lip.nearTop,
                   lip.farTop,
                   lip.farFoot,
                   {lip.farFoot.x, reveal},
                   {wallWidth, reveal},
                   {wallWidth, lipWallEnd},
                   {0, lipWallEnd}},
                  style);
}

/// The rim on the far side lies at the height `farRim`.
void drawGrooveWall(Drawing& drawing, Shoulder shoulder, double farRim, const Style& style)
{
    const Point farFoot = groove.farFoot + (groove.farTop - groove.farFoot) * (farRim / groove.farTop.y);
    Outline wall = {groove.farTop, farFoot, {wallWidth, farRim}, {wallWidth, grooveWallEnd}, {0, grooveWallEnd}};
    if (shoulder == Shoulder::Include)
        wall.insert(wall.end(), {selectedEdge, groove.nearFoot, groove.nearTop});
    else
        wall.emplace_back(0, groove.nearTop.y);
    drawing.shape(wall, style);
}

/// A, B, C and the two angles; the widths stand at the height `widthsAt`.
void annotateRidge(Drawing& drawing, const Ridge& ridge, double widthsAt)
{
    Annotator annotate(drawing);
    annotate.height("A", selectedEdge, ridge.nearTop, -26);
    annotate.width("B", ridge.nearFoot, ridge.farFoot, widthsAt);
    annotate.width("C", selectedEdge, ridge.nearFoot, widthsAt);
    annotate.draft("α1", ridge.farFoot, ridge.farTop, {182, -62});
    annotate.draft("α2", ridge.nearFoot, ridge.nearTop, {-26, -92});
    drawing.circle(selectedEdge, 4.5, Styles::selection);
}

void annotateClearance(Drawing& drawing)
{
    const double x = (lip.nearTop.x + lip.farTop.x) / 2;
    Annotator(drawing).height("E", {x, lip.nearTop.y}, {x, groove.nearTop.y}, x);
}

void annotateReveal(Drawing& drawing, Point from, Point to)
{
    Annotator(drawing).height("D", from, to, wallWidth + 22);
}

Drawing sheet()
{
    return Drawing::sheet({-50, -126}, {206, 86});
}

Drawing lipDiagram()
{
    Drawing drawing = sheet();
    drawLipWall(drawing, Styles::featureCut);
    annotateRidge(drawing, lip, lipWallEnd + 18);
    annotateReveal(drawing, lip.farFoot, {wallWidth, reveal});
    return drawing;
}

Drawing grooveDiagram(Shoulder shoulder)
{
    Drawing drawing = sheet();
    drawGrooveWall(drawing, shoulder, -reveal, Styles::featureCut);

    // Phantoms give the clearance, and a shoulder that is left out, something to be measured from.
    drawing.shape({lip.nearFoot, lip.nearTop, lip.farTop, lip.farFoot}, Styles::phantom);
    if (shoulder == Shoulder::Exclude)
        drawing.shape({selectedEdge, groove.nearFoot, groove.nearTop, {0, groove.nearTop.y}}, Styles::phantom);

    annotateRidge(drawing, groove, 26);
    annotateClearance(drawing);
    annotateReveal(drawing, {wallWidth, -reveal}, groove.farFoot);
    return drawing;
}

Drawing lipAndGrooveDiagram(Shoulder shoulder)
{
    Drawing drawing = sheet();
    drawGrooveWall(drawing, shoulder, 0, Styles::mateCut);
    drawLipWall(drawing, Styles::featureCut);
    annotateRidge(drawing, lip, lipWallEnd + 18);
    annotateClearance(drawing);
    annotateReveal(drawing, {wallWidth, 0}, {wallWidth, reveal});
    return drawing;
}

/// A closed path that the extents cut into equal stretches, one of which gets the lip.
Drawing resultChoiceIcon(int choice, int count)
{
    constexpr double radius = 10.5;
    constexpr double halfWidth = 2.5;
    constexpr int segments = 12;

    const auto along = [&](double r, int segment) {
        return onCircle(r, (choice - 1 + static_cast<double>(segment) / segments) / count);
    };
    Outline stretch;
    for (int i = 0; i <= segments; ++i)
        stretch.emplace_back(along(radius + halfWidth, i));
    for (int i = segments; i >= 0; --i)
        stretch.emplace_back(along(radius - halfWidth, i));

    Drawing drawing = Drawing::icon();
    drawing.circle({}, radius, {.stroke = Colour::faint, .width = 2});
    drawing.shape(stretch, {.fill = Colour::orange, .stroke = Colour::none});
    for (int cut = 0; cut < count; ++cut) {
        const double turns = static_cast<double>(cut) / count;
        drawing.line(onCircle(6, turns), onCircle(15, turns), {});
    }
    return drawing;
}

} // namespace

void addLipPictures(const Folder& folder)
{
    folder.addImageSet("Lip/LipOnly", lipDiagram());
    folder.addImageSet("Lip/GrooveOnlyShoulderOn", grooveDiagram(Shoulder::Include));
    folder.addImageSet("Lip/GrooveOnlyShoulderOff", grooveDiagram(Shoulder::Exclude));
    folder.addImageSet("Lip/LipAndGrooveShoulderOn", lipAndGrooveDiagram(Shoulder::Include));
    folder.addImageSet("Lip/LipAndGrooveShoulderOff", lipAndGrooveDiagram(Shoulder::Exclude));

    for (int count : {2, 4})
        for (int choice = 1; choice <= count; ++choice)
            folder.addImageSet("Lip/ResultChoice" + std::to_string(choice) + "of" + std::to_string(count),
                               resultChoiceIcon(choice, count));
}

} // namespace Artist

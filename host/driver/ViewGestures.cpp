/*
 * Lists the gestures of the "View" and "Legend" groups in a table, each with its words, its help
 * text and a function that carries it out. The functions turn words into numbers, flags or legend
 * parts and pass them to a Viewer made for that one call, so nothing is kept between gestures
 * here. Regions count from 1, and a View Hover without a word passes 0 to leave them. DragTo reads
 * millimetres but hands on metres, so 2.5 becomes 0.0025.
 */
#include "Gesture.h"
#include "Viewer.h"

#include "ui/Entries.h"

namespace StandIn {

namespace {

Viewer::LegendPart partNamed(const std::string& name)
{
    using enum Viewer::LegendPart;
    // The names must match exactly, including case: "lower" is refused. "Lower" and "Upper" mean
    // the handles, and their labels have names of their own.
    static const std::map<std::string, Viewer::LegendPart> parts{
        {"Halo", Halo},         {"Chart", Chart},           {"Lower", LowerHandle},
        {"Upper", UpperHandle}, {"LowerLabel", LowerLabel}, {"UpperLabel", UpperLabel}};
    // Checked before the lookup, so that an unknown name gives a Refusal with a reason instead of
    // the std::out_of_range that at() would throw.
    if (!parts.contains(name))
        throw Refusal("the legend has no part " + name);
    return parts.at(name);
}

Zs::Point2 pointOn(const std::string& part)
{
    return Viewer().pointOn(partNamed(part));
}

// clang-format off
Gesture gestures[] = {
    {L"View", L"Hover", L"[REGION]", L"Moves the pointer onto a problem region, counted from 1, or off them",
     [](const User&, const Words& words) { Viewer().hoverRegion(words.size() > 0 ? words.integer(0, 1, Words::anyCount) : 0); }},
    {L"View", L"Pick", L"REGION", L"Picks a problem region",
     [](const User&, const Words& words) { Viewer().pickRegion(words.integer(0, 1, Words::anyCount)); }},
    {L"View", L"Unpick", L"REGION", L"Unpicks a problem region",
     [](const User&, const Words& words) { Viewer().unpickRegion(words.integer(0, 1, Words::anyCount)); }},
    {L"View", L"Orbit", L"X Y Z", L"Turns the view to look along a direction",
     [](const User&, const Words& words) { Viewer().orbit({words.number(0), words.number(1), words.number(2)}); }},
    {L"View", L"Resize", L"WIDTH HEIGHT", L"Resizes the graphics view",
     [](const User&, const Words& words) { Viewer().resize({words.integer(0, 1, screenPixels), words.integer(1, 1, screenPixels)}); }},
    {L"View", L"ResetLayout", L"", L"Asks for the window's default layout",
     [](const User&, const Words&) { Viewer().resetLayout(); }},
    {L"View", L"ActivateOther", L"ON", L"Moves to the other half of a split window (true), or back (false)",
     [](const User&, const Words& words) { Viewer().activateOtherView(parseFlag(Zs::ToIString(words[0]))); }},

    {L"Legend", L"Hover", L"PART", L"Moves the pointer onto the legend's Halo, Chart, Lower, Upper, LowerLabel or UpperLabel",
     [](const User&, const Words& words) { Viewer().move(pointOn(words[0])); }},
    {L"Legend", L"DoubleClick", L"PART", L"Double-clicks a part of the legend",
     [](const User&, const Words& words) { Viewer().doubleClick(pointOn(words[0])); }},
    {L"Legend", L"Drag", L"PART DX DY", L"Drags a part of the legend by so many pixels, to the right and down",
     [](const User&, const Words& words) {
         // Both distances may be negative, which drags to the left or up, and neither may exceed
         // 10000 pixels either way.
         const Zs::Point2 by{words.integer(1, -screenPixels, screenPixels), words.integer(2, -screenPixels, screenPixels)};
         // The starting point is fetched once, and the target is reckoned from it: from (100, 50),
         // a drag by 20 and -5 ends at (120, 45).
         const Zs::Point2 from = pointOn(words[0]);
         Viewer().drag(from, {from + by});
     }},
    {L"Legend", L"DragTo", L"HANDLE MM", L"Drags the Lower or Upper handle to the chart's pixel nearest a thickness in mm",
     [](const User&, const Words& words) { Viewer().dragThreshold(partNamed(words[0]), float(words.number(1) / 1000)); }},
};
// clang-format on

} // namespace

} // namespace StandIn

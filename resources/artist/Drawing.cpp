/*
 * Collects shapes as SVG text in m_elements, in drawing order, and wraps them in a document when
 * svg() is called. Shapes, lines and sectors become path data and go through path(), which also
 * adds hatching; circles and labels' text write their own elements. Coordinates are shifted by the
 * current origin as they are written, so moving the origin affects only later calls.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Artist {
namespace {

constexpr double fontSize = 13;

constexpr std::string_view hatchPattern =
    R"svg(  <pattern id="hatch" width="6" height="6" patternUnits="userSpaceOnUse">
    <path d="M-1 1L1 -1M0 6L6 0M5 7L7 5" stroke="#26384a" stroke-opacity="0.25" stroke-width="0.6"/>
  </pattern>
)svg";

std::string number(double value)
{
    std::ostringstream text;
    // Two decimals keep the text short: 28.904 becomes 28.9.
    text << std::round(value * 100) / 100 + 0.0; // adding zero turns -0 into 0
    return text.str();
}

std::string attribute(std::string_view name, std::string_view value)
{
    std::ostringstream text;
    text << ' ' << name << "=\"" << value << '"';
    return text.str();
}

std::string attribute(std::string_view name, double value)
{
    return attribute(name, number(value));
}

std::string attributes(const Style& style)
{
    // The fill is always written, because SVG would otherwise paint black.
    std::string text = attribute("fill", style.fill);
    if (style.stroke != Colour::none)
        text += attribute("stroke", style.stroke) + attribute("stroke-width", style.width);
    if (!style.dashes.empty())
        text += attribute("stroke-dasharray", style.dashes);
    // This fades the fill alone; the stroke stays opaque.
    if (style.opacity < 1)
        text += attribute("fill-opacity", style.opacity);
    return text;
}

} // namespace

Drawing Drawing::sheet(Point corner, Point opposite)
{
    // Sorting the coordinates lets callers name any two opposite corners, as sections that are
    // flipped for side 1 do.
    Drawing drawing({std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                    {std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)});
    drawing.shape(rectangle(corner, opposite, 6), {.fill = Colour::paper, .stroke = Colour::none});
    return drawing;
}

Drawing Drawing::icon()
{
    return Drawing({-16, -16}, {32, 32});
}

void Drawing::shape(const Outline& outline, const Style& style)
{
    std::string data;
    for (const Corner& corner : outline) {
        // A rounded corner is cut off at the fillet's start and bridged by a quadratic curve that
        // has the corner as its control point. A sharp corner is a single point.
        const Fillet fillet = filletAt(outline, corner.at);
        data += data.empty() ? 'M' : 'L';
        data += coordinates(fillet.start);
        if (corner.rounding > 0)
            data += 'Q' + coordinates(fillet.corner) + ' ' + coordinates(fillet.end);
    }
    path(data + 'Z', style);
}

void Drawing::line(Point from, Point to, const Style& style)
{
    path('M' + coordinates(from) + 'L' + coordinates(to), style);
}

void Drawing::circle(Point centre, double radius, const Style& style)
{
    // A circle does not go through coordinates(), so the origin is added here.
    const Point at = m_origin + centre;
    m_elements += "  <circle" + attribute("cx", at.x) + attribute("cy", at.y) + attribute("r", radius) +
                  attributes(style) + "/>\n";
}

void Drawing::sector(Point centre, Point from, Point to, const Style& style)
{
    const Point first = from - centre;
    const Point second = to - centre;
    // The cross product tells the turning direction. As y points down, from (1, 0) to (0, 1) gives
    // 1 > 0, which is clockwise on the screen and needs sweep flag 1. The large-arc flag stays 0
    // for the shorter way.
    const bool clockwise = first.x * second.y > first.y * second.x;
    // The radius comes from `from` alone, so `to` should lie equally far from the centre.
    const std::string radius = number(distance(centre, from));
    path('M' + coordinates(centre) + 'L' + coordinates(from) + 'A' + radius + ' ' + radius +
             (clockwise ? " 0 0 1 " : " 0 0 0 ") + coordinates(to) + 'Z',
         style);
}

void Drawing::label(Point centre, std::string_view text, std::string_view colour)
{
    const Point half = labelSize(text) * 0.5;
    // The plate has to come before the text, or it would cover it.
    shape(rectangle(centre - half, centre + half, 3), {.fill = Colour::paper, .stroke = Colour::none});

    // SVG places text by its baseline; lowering that by 0.36 * 13 = 4.68 centres the letters
    // vertically. The anchor set in svg() centres them horizontally.
    const Point baseline = m_origin + centre + Point{0, 0.36 * fontSize};
    m_elements += "  <text" + attribute("x", baseline.x) + attribute("y", baseline.y) + attribute("fill", colour) + '>';
    m_elements.append(text).append("</text>\n");
}

Point Drawing::labelSize(std::string_view text)
{
    // An estimate, since the viewer chooses the font. Only a character's first byte counts.
    const auto characters = std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
    // "R₁" has four bytes but two characters, so it measures 13 * 1.54 = 20.02 by 15.
    return {fontSize * (0.5 + 0.52 * static_cast<double>(characters)), fontSize + 2};
}

std::string Drawing::svg() const
{
    const std::string viewBox =
        number(m_topLeft.x) + ' ' + number(m_topLeft.y) + ' ' + number(m_size.x) + ' ' + number(m_size.y);

    // The hatch pattern is included only if some path used it.
    std::ostringstream text;
    text << "<svg" << attribute("xmlns", "http://www.w3.org/2000/svg") << attribute("width", m_size.x)
         << attribute("height", m_size.y) << attribute("viewBox", viewBox) << attribute("stroke-linejoin", "round")
         << attribute("font-family", "DejaVu Sans, sans-serif") << attribute("font-size", fontSize)
         << attribute("text-anchor", "middle") << ">\n"
         << (m_hatched ? hatchPattern : "") << m_elements << "</svg>\n";
    return text.str();
}

std::string Drawing::coordinates(Point point) const
{
    return number(m_origin.x + point.x) + ' ' + number(m_origin.y + point.y);
}

void Drawing::path(const std::string& data, const Style& style)
{
    m_elements += "  <path" + attribute("d", data) + attributes(style) + "/>\n";
    if (style.hatched) {
        m_hatched = true;
        // Draws the same path again over its fill, now filled with the pattern. The new style does
        // not ask for hatching, which ends the recursion after one step.
        path(data, {.fill = "url(#hatch)", .stroke = Colour::none});
    }
}

} // namespace Artist

/*
 * Turns measured points into dimension lines, wedges, leaders and letters on a borrowed Drawing.
 * Each lettered call first asks penFor for the text, colour and width, so that marking and fading
 * are decided in one place. Widths and heights then share linear, while drafts are reduced to
 * angles. The drawing must outlive the annotator, as must the characters behind the subscript and
 * the marks.
 */
#include "Annotator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Artist {
namespace {

constexpr double arrowLength = 6;
constexpr double arrowHalfWidth = 2.2;
constexpr double overshoot = 4;
constexpr double thin = 0.8;
constexpr double bold = 1.6;

constexpr Style wedge{.fill = Colour::paleOrange, .stroke = Colour::orange, .width = thin, .opacity = 0.85};
constexpr Style fadedWedge{.stroke = Colour::faint, .width = thin};

} // namespace

Annotator::Annotator(Drawing& drawing, std::string_view subscript, Marked marked)
    : m_drawing(drawing), m_subscript(subscript), m_marked(std::move(marked))
{}

void Annotator::width(std::string_view letter, Point from, Point to, double y)
{
    linear(penFor(letter), from, to, {from.x, y}, {to.x, y});
}

void Annotator::height(std::string_view letter, Point from, Point to, double x)
{
    linear(penFor(letter), from, to, {x, from.y}, {x, to.y});
}

void Annotator::angle(std::string_view letter, Point vertex, Point first, Point second, double radius, Point letterAt)
{
    const Pen pen = penFor(letter);
    const Point from = vertex + direction(vertex, first) * radius;
    const Point to = vertex + direction(vertex, second) * radius;
    const bool faded = pen.colour == Colour::faint;

    m_drawing.sector(vertex, from, to, faded ? fadedWedge : wedge);
    // Both ends lie at the same radius, so the direction to their midpoint bisects the angle. The
    // leader stops inside the wedge, at 0.8 of the radius.
    m_drawing.line(letterAt, vertex + direction(vertex, (from + to) * 0.5) * (0.8 * radius), pen.line());
    label(pen, letterAt);
}

void Annotator::draft(std::string_view letter, Point start, Point end, Point letterAt)
{
    // The second ray is the vertical through `start`, and the radius is the length of the face. A
    // face from (0, 0) to (3, 4) gets a wedge of radius 5 from (3, 4) to (0, 5).
    angle(letter, start, end, {start.x, end.y}, distance(start, end), letterAt);
}

void Annotator::radius(std::string_view letter, const Outline& outline, Point corner, Point letterAt)
{
    const Pen pen = penFor(letter);
    arrow(pen, letterAt, filletAt(outline, corner).middle());
    label(pen, letterAt);
}

void Annotator::arrow(Point from, Point to)
{
    arrow({.text = {}, .colour = Colour::orange, .width = bold}, from, to);
}

Annotator::Pen Annotator::penFor(std::string_view letter) const
{
    const std::string text = std::string(letter).append(m_subscript);
    if (m_marked.empty())
        return {text, Colour::ink, thin};
    // Marks are compared without the subscript: "B" in the marks gives a bold orange "B₁".
    if (std::ranges::find(m_marked, letter) != m_marked.end())
        return {text, Colour::orange, bold};
    return {text, Colour::faint, thin};
}

/// The dimension line runs from `start` to `end`; extension lines lead there from the measured points.
void Annotator::linear(const Pen& pen, Point from, Point to, Point start, Point end)
{
    // A point already on the dimension line needs no extension line and would give no direction
    // for one.
    for (const auto& [measured, foot] : {std::pair{from, start}, {to, end}}) {
        if (measured != foot)
            m_drawing.line(measured, foot + direction(measured, foot) * overshoot,
                           {.stroke = pen.colour, .width = 0.5});
    }

    const Point along = direction(start, end);
    const Point size = Drawing::labelSize(pen.text);
    // The label's extent along the line: its width for a horizontal dimension, its height for a
    // vertical one. "B₁" measures about 20 by 15, so it needs 32 across but only 27 upright.
    const double labelLength = std::abs(along.x * size.x + along.y * size.y);

    if (distance(start, end) >= labelLength + 2 * arrowLength) {
        const Point middle = (start + end) * 0.5;
        arrow(pen, middle, start);
        arrow(pen, middle, end);
        label(pen, middle);
    } else {
        // Too short a span: the arrows point inwards from outside, with tails of 10.
        const double tail = arrowLength + overshoot;
        m_drawing.line(start, end, pen.line());
        arrow(pen, start - along * tail, start);
        arrow(pen, end + along * tail, end);
        label(pen, end + along * (tail + labelLength / 2));
    }
}

void Annotator::arrow(const Pen& pen, Point from, Point to)
{
    const Point along = direction(from, to);
    const Point across = Point{-along.y, along.x} * arrowHalfWidth;
    const Point base = to - along * arrowLength;
    // The line ends at the arrowhead's base, so that a bold stroke does not blunt the tip.
    m_drawing.line(from, base, pen.line());
    // The outline is 0 wide for a thin pen and 0.8 for a bold one, which enlarges marked
    // arrowheads.
    m_drawing.shape({to, base + across, base - across},
                    {.fill = pen.colour, .stroke = pen.colour, .width = pen.width - thin});
}

void Annotator::label(const Pen& pen, Point at)
{
    m_drawing.label(at, pen.text, pen.colour);
}

} // namespace Artist

#pragma once

#include "Drawing.h"

namespace Artist {

/// The letters that a tool clip singles out; the others fade. A diagram marks none.
using Marked = std::vector<std::string_view>;

/// Puts lettered dimensions on a drawing.
class Annotator {
public:
    /// The subscript follows every letter.
    explicit Annotator(Drawing& drawing, std::string_view subscript = {}, Marked marked = {});

    /// The horizontal distance of two points, shown at the height y. A letter that does not fit between the
    /// arrows stands beyond `to`.
    void width(std::string_view letter, Point from, Point to, double y);

    /// Likewise their vertical distance, shown at x.
    void height(std::string_view letter, Point from, Point to, double x);

    /// The angle at a vertex between the rays through two points.
    void angle(std::string_view letter, Point vertex, Point first, Point second, double radius, Point letterAt);

    /// The angle between a face and the vertical through its start.
    void draft(std::string_view letter, Point start, Point end, Point letterAt);

    /// The fillet at a corner of an outline.
    void radius(std::string_view letter, const Outline& outline, Point corner, Point letterAt);

    /// An arrow without a letter, which shows a movement.
    void arrow(Point from, Point to);

private:
    struct Pen {
        std::string text;
        std::string_view colour;
        double width;

        Style line() const { return {.stroke = colour, .width = width}; }
    };

    Pen penFor(std::string_view letter) const;
    void linear(const Pen& pen, Point from, Point to, Point start, Point end);
    void arrow(const Pen& pen, Point from, Point to);
    void label(const Pen& pen, Point at);

    Drawing& m_drawing;
    std::string_view m_subscript;
    Marked m_marked;
};

} // namespace Artist

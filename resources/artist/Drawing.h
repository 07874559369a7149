#pragma once

#include "Geometry.h"
#include "Style.h"

#include <string>

namespace Artist {

/// An SVG picture. What is drawn later covers what was drawn before.
class Drawing {
public:
    /// A white sheet between two opposite corners.
    static Drawing sheet(Point corner, Point opposite);

    /// A transparent square of 32 pixels, centred on the origin.
    static Drawing icon();

    /// Starts another view on the same sheet: what follows is measured from this point.
    void setOrigin(Point origin) { m_origin = origin; }

    void shape(const Outline& outline, const Style& style);
    void line(Point from, Point to, const Style& style);
    void circle(Point centre, double radius, const Style& style);

    /// The slice of a disc between two points of its rim, the shorter way round.
    void sector(Point centre, Point from, Point to, const Style& style);

    /// Centred text on a white plate, which keeps it legible over lines and hatching.
    void label(Point centre, std::string_view text, std::string_view colour);
    static Point labelSize(std::string_view text);

    std::string svg() const;

private:
    Drawing(Point topLeft, Point size) : m_topLeft(topLeft), m_size(size) {}

    std::string coordinates(Point point) const;
    void path(const std::string& data, const Style& style);

    Point m_topLeft;
    Point m_size;
    Point m_origin;
    std::string m_elements;
    bool m_hatched = false;
};

} // namespace Artist

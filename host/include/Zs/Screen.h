/*
 * Integer value types in which a rectangle is a corner plus a size, from which its centre and hit
 * test are worked out.
 */
#pragma once

/// Measures of the screen, in pixels; y runs downwards.
namespace Zs {

struct Size2 {
    int width = 0;
    int height = 0;

    bool operator==(const Size2&) const = default;
};

struct Point2 {
    int x = 0;
    int y = 0;

    Point2 operator+(Point2 offset) const { return {x + offset.x, y + offset.y}; }
    Point2 operator-(Point2 other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point2&) const = default;
};

struct Rect2 {
    Point2 topLeft;
    Size2 size;

    // Halves are truncated: a width of 5 from x = 10 gives 12.
    Point2 centre() const { return topLeft + Point2{size.width / 2, size.height / 2}; }
    bool contains(double x, double y) const
    {
        // Right and bottom edges are excluded, so adjoining rectangles don't share a point and a
        // zero size contains none.
        return x >= topLeft.x && x < topLeft.x + size.width && y >= topLeft.y && y < topLeft.y + size.height;
    }
};

} // namespace Zs

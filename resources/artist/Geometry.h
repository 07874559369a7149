#pragma once

#include <vector>

namespace Artist {

/// A position or an offset in pixels; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

double distance(Point a, Point b);

/// The unit vector that leads from one point towards another.
Point direction(Point from, Point to);

/// The point on a circle about the origin, a fraction of a turn clockwise from the top.
Point onCircle(double radius, double turns);

/// The mirror image in the line x = 0.
constexpr Point mirrored(Point point)
{
    return {-point.x, point.y};
}

/// A vertex of an outline. Its fillet, if any, takes `rounding` off each of its two edges.
struct Corner {
    constexpr Corner(Point position, double fillet = 0) : at(position), rounding(fillet) {}
    constexpr Corner(double x, double y, double fillet = 0) : at{x, y}, rounding(fillet) {}

    Point at;
    double rounding;
};

/// A closed polygon.
using Outline = std::vector<Corner>;

Outline rectangle(Point corner, Point opposite, double rounding = 0);
Outline mirrored(Outline outline);

/// The right half of a shape joined to its mirror image.
Outline symmetric(Outline half);

/// The quadratic curve that stands for a rounded corner.
struct Fillet {
    Point start;
    Point corner;
    Point end;

    Point middle() const { return (start + end) * 0.25 + corner * 0.5; }
};

/// The fillet at one of the outline's corners; throws if it has no such corner.
Fillet filletAt(const Outline& outline, Point corner);

} // namespace Artist

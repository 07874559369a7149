/*
 * Does the plane geometry behind the pictures: directions, points on circles, and outlines that
 * are mirrored, joined or rounded. Outlines are taken by value and returned changed, so the
 * caller's constants stay as they are.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Artist {

double distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point direction(Point from, Point to)
{
    // Equal points have no direction. The zero vector avoids a division by zero.
    return from == to ? Point{} : (to - from) * (1 / distance(from, to));
}

Point onCircle(double radius, double turns)
{
    const double angle = 2 * std::numbers::pi * turns;
    return Point{std::sin(angle), -std::cos(angle)} * radius;
}

Outline rectangle(Point corner, Point opposite, double rounding)
{
    return {
        {corner, rounding}, {opposite.x, corner.y, rounding}, {opposite, rounding}, {corner.x, opposite.y, rounding}};
}

Outline mirrored(Outline outline)
{
    for (Corner& corner : outline)
        corner.at = mirrored(corner.at);
    return outline;
}

Outline symmetric(Outline half)
{
    const Outline other = mirrored(half);
    // The mirror image is appended backwards, so that the outline goes on round the shape and does
    // not cross itself.
    half.insert(half.end(), other.rbegin(), other.rend());
    return half;
}

Fillet filletAt(const Outline& outline, Point corner)
{
    // Coordinates are compared exactly, so pass the same point that went into the outline.
    const auto found = std::ranges::find(outline, corner, &Corner::at);
    if (found == outline.end())
        throw std::invalid_argument("the outline has no such corner");

    // The outline is closed, so the first corner's predecessor is the last one, and the reverse.
    const Corner& before = found == outline.begin() ? outline.back() : found[-1];
    const Corner& after = found + 1 == outline.end() ? outline.front() : found[1];
    return {corner + direction(corner, before.at) * found->rounding, corner,
            corner + direction(corner, after.at) * found->rounding};
}

} // namespace Artist

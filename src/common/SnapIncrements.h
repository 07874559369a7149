#pragma once

#include <Zs/Scoped.h>

#include <numbers>

/// Each sets one of the host's manipulator steps until the result is dropped. The values are in internal units.
namespace Za {

constexpr double degrees(double value)
{
    return value * std::numbers::pi / 180;
}

Zs::Cleanup overrideAngleSnap(double increment);
Zs::Cleanup overrideDistanceSnap(double increment);

/// Both steps, as a feature command holds them for its life.
class SnapIncrements {
public:
    explicit SnapIncrements(double angleIncrement)
        : angle(overrideAngleSnap(angleIncrement)), distance(overrideDistanceSnap(tenthOfMillimetre))
    {}

private:
    static constexpr double tenthOfMillimetre = 0.01;

    Zs::Cleanup angle;
    Zs::Cleanup distance;
};

} // namespace Za

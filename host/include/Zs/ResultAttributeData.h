#pragma once

#include <Zs/Scene.h>

namespace Zs::Scene {

/// How a surface is coloured by its one-dimensional texture coordinates.
struct ResultAttributeData {
    /// The values at the two ends of the colour scale.
    float lowerReferentialValue = 0;
    float upperReferentialValue = 0;
    /// What lies outside these is cut away.
    float lowerThresholdValue = 0;
    float upperThresholdValue = 0;
    /// In place of the scale.
    std::optional<Color> singleColor;

    bool operator==(const ResultAttributeData&) const = default;
};

} // namespace Zs::Scene

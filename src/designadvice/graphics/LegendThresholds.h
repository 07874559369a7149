#pragma once

#include <Za/SceneResult.h>

/// Setting a result type's thresholds, as the legend and its text command do. The values are metres, and are neither
/// ordered nor clamped.
namespace Za {

/// Executes the host's request at once and redraws. Answers whether it succeeded.
bool requestThresholds(SceneResultType& type, float lower, float upper);

/// While a transcript is recorded, writes the line that sets these.
void recordThresholds(float lower, float upper);

} // namespace Za

#pragma once

#include <Za/LipRequest.h>

#include "requests/FeatureStore.h"

namespace StandIn {

/// The seven dimensions, under the names by which a stored lip keeps them.
ParameterFields lipParameters(Za::DesignCapture::LipData& data);

} // namespace StandIn

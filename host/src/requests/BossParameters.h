#pragma once

#include <Za/BossFeature.h>

#include "requests/FeatureStore.h"

namespace StandIn {

/// The fields of the data that its choices put to use, as parameters.
ParameterFields bossFields(Za::DesignCapture::BossData& data);

const wchar_t* ribCountName(Za::BossSide side);

} // namespace StandIn

#pragma once

#include "analysis/AnalysisControl.h"

namespace StandIn {

/// Runs the chosen checks on a solid. It gives up early, with an outcome that means nothing, once `cancelled` is set.
AnalysisControl::Outcome analyse(const Hxl::Body& body, const WbGeMatrix3d& bodyToWorld,
                                 const Za::DesignAdviceCriteria& criteria, const std::atomic<bool>& cancelled);

} // namespace StandIn

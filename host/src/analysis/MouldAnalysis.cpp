#include "analysis/MouldAnalysis.h"

namespace StandIn {

AnalysisControl::Outcome analyse(const Hxl::Body&, const WbGeMatrix3d&, const Za::DesignAdviceCriteria&,
                                 const std::atomic<bool>&)
{
    return Za::DesignAdviceErrorType::MeshingError;
}

} // namespace StandIn

#pragma once

#include <Za/BossRequest.h>
#include <Za/FaceTags.h>

namespace StandIn {

/// The tool of one side of a boss at one origin: an eight-sided tube with a plate for each rib.
struct BossTool {
    using HitInfo = Za::BossRequest::OriginInfo::HitInfo;

    /// Along the side's axis, from the origin to where the boss begins.
    static double startOf(const Za::BossRequest& request, Za::BossSide side);

    BossTool(const Za::BossRequest& request, Za::BossSide side, const Za::BossRequest::OriginInfo& origin);

    /// Its faces are the tube's, then those of each rib.
    std::shared_ptr<const Hxl::Body> body;
    std::size_t tubeFaceCount;
    WbGeMatrix3d placement;
    WbGeVector3d axis;
};

/// Makes the tools' faces those of the target, and tags them, until the result is dropped. Each tool's hit gets the
/// feature id of its faces.
Zs::Cleanup imprintBossTools(Zs::BREP::Body& target, const std::vector<std::pair<BossTool, BossTool::HitInfo*>>& tools);

} // namespace StandIn

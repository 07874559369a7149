#include "requests/BodyHit.h"

#include "geometry/Queries.h"

namespace StandIn {

BodyFinder::BodyFinder(const std::vector<PlacedBody>& bodies)
{
    for (const PlacedBody& placed : bodies) {
        if (placed.body && placed.body->kernelBody())
            candidates.push_back({placed, placed.occurrence.transform().inverse()});
    }
}

std::optional<BodyFinder::Hit> BodyFinder::firstAlong(const WbGePoint3d& origin, const WbGeVector3d& direction) const
{
    std::optional<Hit> first;
    for (const auto& [placed, fromWorld] : candidates) {
        const WbGeVector3d along = (fromWorld * direction).normal();
        double entry = 0;
        for (const auto& [distance, face] : Hxl::castRay(*placed.body->kernelBody(), fromWorld * origin, along)) {
            if (face->plane.normal().dotProduct(along) < 0) {
                entry = distance;
            } else if (distance - entry > Zs::HxlInterface::getResabs()) {
                if (!first || entry < first->distance)
                    first = Hit{placed, entry, distance - entry};
                break;
            }
        }
    }
    return first;
}

} // namespace StandIn

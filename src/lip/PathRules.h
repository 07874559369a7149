#pragma once

#include "EdgeChain.h"

/// Which faces may guide a lip's path, and where it may be cut off. Directions, planes and points are in the
/// coordinates of the path's component.
namespace Za {

using Faces = std::vector<const Hxl::Face*>;
using Points = std::vector<WbGePoint3d>;

bool borders(const Hxl::Face* face, const Hxl::Edge* edge);

/// Of the edge's two faces, the one that lies more squarely across the pull; on a tie, the reversed one. Null when
/// either cannot be found.
const Hxl::Face* guideFaceFor(const Hxl::Edge& edge, const WbGeVector3d& pullDirection);

/// Guide faces stay next to the path, and on one side of it. Any face will do while there is no path.
bool mayJoinGuideFaces(const Hxl::Face* face, const Faces& held, const Edges& path);

/// Where an extent meets the path. A plane through a vertex meets it once for each edge there.
Points pointsOnPath(const Edges& path, const WbGePlane& extent);
Points pointsOnPath(const Edges& path, const WbGePoint3d& extent);

/// The extent meets the path, and not merely at one of its ends.
bool cutsPath(const Points& extent, const Edges& path);

/// Two extents may share one point, provided that each has another.
bool areExtentsApart(const Points& first, const Points& second);

} // namespace Za

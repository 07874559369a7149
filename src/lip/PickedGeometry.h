#pragma once

#include "PathRules.h"
#include "Selections.h"

/// From what the user has picked to the kernel entities and geometry that the rules of a path speak of.
namespace Za {

using EdgeSelections = Refs<Zs::BREP::EdgeSelection>;

/// Both leave out what has gone.
Edges edgesOf(const EdgeSelections& selections);
Faces facesOf(const Refs<Zs::BREP::FaceSelection>& selections);

/// The normal of a face or work plane, in world coordinates; the zero vector for anything else.
WbGeVector3d directionFromSelection(const Zs::Selection* selection);

/// The guide face of each edge, each face once. The direction is in world coordinates.
std::vector<Zs::ObjectPath> guideSurfacesAlong(const EdgeSelections& path, const WbGeVector3d& pullDirection);

/// Where a face, work plane, vertex or work point meets the path, in the coordinates of the path's component.
Points extentPoints(const Zs::Selection* extent, const EdgeSelections& path);

} // namespace Za

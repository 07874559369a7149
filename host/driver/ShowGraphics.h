#pragma once

#include "Field.h"

#include <Zs/Scene.h>

namespace StandIn {

/// Red, green, blue and alpha, rounded.
Json colorData(const Zs::Color& color);

/// Adds what there is to see of a mesh, an adornment or a legend to a node's attributes.
void addGraphicsData(const Zs::Scene::Node& node, Json& attributes);

/// What is drawn over the model: the adornment scenes that hold something, and the view's further fragments.
std::vector<const Zs::Scene::Node*> overlays();

} // namespace StandIn

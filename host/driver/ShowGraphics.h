#pragma once

#include "Json.h"

#include <Zs/Scene.h>
#include <Zu/Manipulator.h>

namespace StandIn {

/// To three decimals, as colours and opacities are shown.
double rounded(double value);
/// Red, green, blue and alpha, rounded.
Json colorData(const Zs::Color& color);

/// Adds what there is to see of a mesh, an adornment or a legend to a node's attributes.
void addGraphicsData(const Zs::Scene::Node& node, Json& attributes);

/// Where a manipulator is shown, in centimetres and radians in the coordinates of its node path: its "kind"
/// (`linear`, `direction`, `angle`, `circular` or `markers`), its fields, and whether it "followsValue".
Json placementData(const Zu::ManipulatorPlacementData& placement);
/// The same for a person, in the design's unit of length.
std::string placementText(const Zu::ManipulatorPlacementData& placement);

/// What is drawn over the model: the adornment scenes that hold something, and the view's further fragments.
std::vector<const Zs::Scene::Node*> overlays();

} // namespace StandIn

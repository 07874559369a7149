#pragma once

#include <Zs/Resources.h>
#include <Zs/Scene.h>

/// Images in the scene.
namespace Zu::SceneUtilitiesDI {

constexpr float MANIPULATOR_VISIBLE_OPACITY = 1.0F;
constexpr float MANIPULATOR_OCCLUDED_OPACITY = 0.4F;

/// The node under which the active design is edited; null without a design.
inline Zs::Scene::GroupNode* getActiveEditNode()
{
    return Zs::Scene::IEnvironment::dome();
}

/// Makes the node show the image, centred on its origin.
void createTexture2(Zs::Scene::GeometryNode* node, const Zs::Resource* image, float visibleOpacity,
                    float occludedOpacity);
void replaceTexture(Zs::Scene::NodeChange& change, const Zs::Path& file, float visibleOpacity);

} // namespace Zu::SceneUtilitiesDI

#pragma once

#include <WbGe/Geometry.h>
#include <Zs/Object.h>
#include <Zs/Property.h>

namespace Zs::Scene {

struct Camera {
    /// From the eye into the scene.
    Property<WbGeVector3d> direction{WbGeVector3d{-1, 1, -1}.normal()};
};

/// One layer of a view, with a camera of its own.
class ViewFragment : public Object {
    ZS_INTERFACE(Zs::Scene::ViewFragment, Object)

    Camera* camera() { return &ownCamera; }

private:
    Camera ownCamera;
};

} // namespace Zs::Scene

namespace Zu {

class AssetSession;

class GraphicsView {
public:
    Zs::Scene::ViewFragment* getModelViewFragment() { return &model; }

private:
    Zs::Scene::ViewFragment model;
};

namespace ActiveAssetUtilsUI {

/// Null without a session.
GraphicsView* graphicsView(AssetSession* session);

} // namespace ActiveAssetUtilsUI

} // namespace Zu

#include <Zu/SceneUtilitiesDI.h>

namespace Zu::SceneUtilitiesDI {

void createTexture2(Zs::Scene::GeometryNode* node, const Zs::Resource* image, float visibleOpacity,
                    float occludedOpacity)
{
    Zs::Scene::NodeChange change(node);
    replaceTexture(change, image->localPath(), visibleOpacity);
    change.occludedEffect({1, 1, 1, 1}, visibleOpacity, occludedOpacity);
}

void replaceTexture(Zs::Scene::NodeChange& change, const Zs::Path& file, float visibleOpacity)
{
    change.texture(file.string());
    change.opacity(visibleOpacity);
    change.node()->name = Zs::ToIString(file.filename().string());
}

} // namespace Zu::SceneUtilitiesDI

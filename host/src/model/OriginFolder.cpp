#include <Za/OriginFolder.h>

namespace Za {

OriginFolder* OriginFolder::of(Zs::Asset& asset)
{
    Zs::Segment* segment = asset.adapter()->transientSegment();
    if (!segment->find<OriginFolder>()) {
        const auto origin = Zs::makeRef<OriginFolder>();
        const auto* design = Zs::query<Zs::Comp::ComponentAssetAdapter>(asset.adapter());
        Zs::Scene::NodeChange(design->rootComponent()->sceneNode()).addChild(origin->sceneNode());
        segment->add(origin);
    }
    return segment->find<OriginFolder>();
}

OriginFolder::OriginFolder()
{
    name(L"Origin");
    makeSceneNode();
    Zs::Scene::NodeChange(sceneNode()).visibility(false);
}

} // namespace Za

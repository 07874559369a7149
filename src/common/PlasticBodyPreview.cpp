/*
 * Writes a preview body's section cap and occluded look into scene node changes, and finds the
 * direction from a session's scene towards its viewer. The cap is written only once a section has
 * been set.
 */
#include "PlasticBodyPreview.h"

#include <Zu/View.h>

namespace Za {

Zs::StrongRef<PlasticBodyPreview> PlasticBodyPreview::make(Zs::HxlInterface::SafeEntityPtr body)
{
    return Zs::makeRef<PlasticBodyPreview>(std::move(body));
}

void PlasticBodyPreview::applySliceCap(Zs::Scene::NodeChange& change)
{
    if (!section)
        return;
    // The plane becomes four coefficients with the normal reversed. A normal of (0, 0, 1) through
    // z = 5 gives (0, 0, -1, 5): 5 - z is zero on the plane and negative on the side to be cut
    // away.
    const WbGeVector3d& normal = section->plane.normal();
    const double distance = normal.dotProduct(section->plane.pointOnPlane().asVector());
    const Zs::Color& cap = section->capColour;
    change.SliceCap({float(-normal.x), float(-normal.y), float(-normal.z), float(distance)},
                    {cap.red, cap.green, cap.blue, cap.alpha});
}

void PlasticBodyPreview::applyOccludedEffect(Zs::Scene::NodeChange& change)
{
    change.occludedEffect(color(), /*visibleOpacity=*/0.6F, /*occludedOpacity=*/0.0F);
}

WbGeVector3d towardsViewer(Zu::AssetSession* session)
{
    // Each step may give null, and then the fallback is returned.
    Zu::GraphicsView* view = Zu::ActiveAssetUtilsUI::graphicsView(session);
    const Zs::Scene::ViewFragment* fragment = view ? view->getModelViewFragment() : nullptr;
    const Zs::Scene::Camera* camera = fragment ? fragment->camera() : nullptr;
    return camera ? -camera->direction() : WbGeVector3d::kIdentity;
}

} // namespace Za

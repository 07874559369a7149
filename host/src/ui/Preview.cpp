/*
 * Keeps the list of active adorners for a session and draws the preview of a body in the scene.
 * Adding an adorner lists it, marks it active and calls onActivate(); removing it goes the other
 * way. A body preview creates its scene node on activation and takes it out again on deactivation.
 */
#include <Zu/Preview.h>

#include "geometry/Polyhedron.h"

#include <Zu/Session.h>

#include <ranges>

namespace Zu {

void Adorner::reactivate(const std::function<void()>& change)
{
    // The old state is taken down before the change, while it still matches what was put up.
    // Activity is asked about again afterwards because the change itself may alter it.
    if (isActive())
        onDeactivate();
    change();
    if (isActive())
        onActivate();
}

AdornerMgr* AdornerMgr::getSessionAdornerManager()
{
    const AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? session->adornerManager() : nullptr;
}

void AdornerMgr::add(const Zs::StrongRef<Adorner>& adorner)
{
    Zs::requireUiThread("AdornerMgr::add");
    if (!adorner || adorner->isActive())
        return;
    active.push_back(adorner);
    adorner->activity.emplace("preview");
    adorner->onActivate();
}

void AdornerMgr::remove(Adorner* adorner)
{
    // The list may hold the last reference, and the adorner is still needed after its entry is
    // erased.
    const Zs::StrongRef keep(adorner);
    const auto entry =
        std::ranges::find_if(std::views::reverse(active), [&](const auto& each) { return each == adorner; });
    if (entry == active.rend())
        return;
    // A reverse iterator's base lies one past its element, so this steps on once before
    // converting. In a list A, B, C with C found, entry.base() is the end and next(entry).base()
    // is C.
    active.erase(std::next(entry).base());
    adorner->onDeactivate();
    adorner->activity.reset();
}

Adorner* AdornerMgr::find(std::string_view id) const
{
    const auto entry = std::ranges::find_if(active, [id](const auto& adorner) { return adorner->id() == id; });
    return entry == active.end() ? nullptr : entry->get();
}

Zs::Scene::GroupNode* AdornerMgr::sceneRoot(AdornmentScene scene)
{
    auto& root = scenes[scene];
    // The first request for a scene builds its root with a child for the faces; later ones get the
    // same root.
    if (!root) {
        const auto faces = Zs::makeRef<Zs::Scene::GroupNode>();
        faces->name = Zs::Scene::facesName;
        root = Zs::makeRef<Zs::Scene::GroupNode>();
        root->name = scene == AdornmentScene::Selection ? L"Selected" : L"Highlighted";
        root->children.emplace_back(faces);
    }
    return root.get();
}

namespace Components {

Zs::StrongRef<BodyPreview> BodyPreview::make(Zs::HxlInterface::SafeEntityPtr body)
{
    return Zs::makeRef<BodyPreview>(std::move(body));
}

void BodyPreview::onActivate()
{
    scene = Zs::Scene::IEnvironment::dome();
    // The body may have been deleted since the preview was made, and then no node is created.
    if (!scene || !body.isAlive())
        return;
    Zs::Scene::NodeChange change;
    node = change.createGeometryNode(nullptr);
    node->name = L"Preview";
    change.modelBox(body.get()->box());
    change.transform(nodeTransform());
    change.colorEffect(color());
    applySliceCap(change);
    applyOccludedEffect(change);
    // The node joins the scene after its box, transform and effects have been given.
    Zs::Scene::NodeChange(scene.get()).addChild(node.get());
}

void BodyPreview::onDeactivate()
{
    if (scene)
        Zs::Scene::NodeChange(scene.get()).removeChild(node.get());
    node.reset();
}

void BodyPreview::applyOccludedEffect(Zs::Scene::NodeChange& change)
{
    change.occludedEffect(color(), color().alpha, occludedOpacity());
}

} // namespace Components

} // namespace Zu

/*
 * Creates a view with one model fragment that has a camera, gives its canvas a fixed place below
 * the toolbar, and keeps the view's fragment list. The window and the two event sources are
 * reached through get(), which takes them from StandIn::runState. Changing the fragment list and
 * asking for a redraw both demand the UI thread first.
 */
#include <Zu/View.h>

#include "base/Run.h"

#include <Zu/Session.h>

namespace Zu {

GraphicsCanvas::GraphicsCanvas(GraphicsView& view) : owner(&view)
{
    constexpr Zs::Point2 belowToolbar{0, 120};
    place.contents(contentNameForLayout());
    place.pos(belowToolbar);
    place.size({1280, 720});
}

GraphicsView::GraphicsView() : fragments{Zs::makeRef<Zs::Scene::ViewFragment>()}
{
    getModelViewFragment()->viewFragmentNode()->camera.emplace();
}

void GraphicsView::addFragment(Zs::StrongRef<Zs::Scene::ViewFragment> fragment)
{
    Zs::requireUiThread("addFragment");
    fragments.push_back(std::move(fragment));
}

void GraphicsView::removeFragment(Zs::Scene::ViewFragment* fragment)
{
    Zs::requireUiThread("removeFragment");
    const Zs::StrongRef keep(fragment); // until the list is whole again
    // Removes every entry equal to the pointer; a fragment that is not listed changes nothing.
    std::erase(fragments, fragment);
}

void GraphicsView::draw()
{
    // The loop walks a copy, so a handler that adds or removes fragments cannot invalidate it.
    for (const auto& fragment : Fragments(fragments))
        fragment->onPreDraw();
}

WorkspaceWindow& WorkspaceWindow::get()
{
    return StandIn::runState<WorkspaceWindow>();
}

void WorkspaceWindow::invalidate(Redraw what)
{
    Zs::requireUiThread("WorkspaceWindow::invalidate");
    ++get().redraws[what];
}

GraphicsView* SceneUtilities::getActiveAssetGraphicView()
{
    return ActiveAssetUtilsUI::graphicsView(ActiveAssetUtils::assetSession());
}

GraphicsCanvas* SceneUtilities::getActiveGraphicsCanvas()
{
    GraphicsView* view = getActiveAssetGraphicView();
    if (!view)
        return nullptr;
    WorkspaceWindow& window = WorkspaceWindow::get();
    // The other view counts only while an asset view is active.
    return window.otherViewIsActive ? window.otherView.canvas() : view->canvas();
}

LayoutEventSource* LayoutEventSource::get()
{
    return &StandIn::runState<LayoutEventSource>("layout events");
}

SplitViewEventSource* SplitViewEventSource::get()
{
    return &StandIn::runState<SplitViewEventSource>("split-view events");
}

} // namespace Zu

#pragma once

#include <Zs/ViewFragment.h>
#include <Zu/Layout.h>

namespace Zu {

class AssetSession;
class GraphicsView;

/// The part of the window in which a view is drawn.
class GraphicsCanvas {
public:
    /// What an area that shows a canvas has as its contents.
    static std::wstring contentNameForLayout() { return L"GraphicsCanvas"; }

    explicit GraphicsCanvas(GraphicsView& view);

    GraphicsView* view() const { return owner; }
    Area& area() { return place; }
    Zs::Size2 size() const { return place.size(); }
    Zs::Point2 mapFromScreen(Zs::Point2 point) const { return point - place.pos(); }

    /// Pixels to the unit, where the host runs DPI-aware.
    Zs::Property<double> scaleFactor{1.0};

private:
    GraphicsView* owner;
    Area place;
};

class GraphicsView : public Zs::Object {
    ZS_INTERFACE(Zu::GraphicsView, Zs::Object)

    using Fragments = std::vector<Zs::StrongRef<Zs::Scene::ViewFragment>>;

    GraphicsView();
    GraphicsView(const GraphicsView&) = delete;
    GraphicsView& operator=(const GraphicsView&) = delete;

    GraphicsCanvas* canvas() { return &ownCanvas; }
    Zs::Scene::ViewFragment* getModelViewFragment() { return fragments.front().get(); }
    /// The model's first.
    const Fragments& viewFragments() const { return fragments; }
    void addFragment(Zs::StrongRef<Zs::Scene::ViewFragment> fragment);
    /// Destroys it at once, unless someone else holds it.
    void removeFragment(Zs::Scene::ViewFragment* fragment);
    /// Calls each fragment's `onPreDraw`.
    void draw();

private:
    GraphicsCanvas ownCanvas{*this};
    Fragments fragments;
};

/// The view of an open design.
class AssetGraphicsView : public GraphicsView {
    ZS_INTERFACE(Zu::AssetGraphicsView, GraphicsView)

    explicit AssetGraphicsView(AssetSession& session) : session(&session) {}

    AssetSession* assetSession() const { return session; }

private:
    AssetSession* session;
};

/// The application's window, and the screen that it is on.
struct WorkspaceWindow {
    enum class Redraw { Overlays = 1, Everything = 19 };

    static WorkspaceWindow& get();
    static void invalidate(Redraw what);

    /// The redraws asked for so far.
    std::map<Redraw, int> redraws;
    /// The window is split, and the user works in its other half.
    bool otherViewIsActive = false;
    GraphicsView otherView;
    bool dpiAware = false;
    double resolutionFactor = 1;
};

namespace ActiveAssetUtilsUI {

/// Null without a session.
GraphicsView* graphicsView(AssetSession* session);

} // namespace ActiveAssetUtilsUI

/// Both are null without a design.
namespace SceneUtilities {

GraphicsView* getActiveAssetGraphicView();
/// In a split window this need not be the canvas of that view.
GraphicsCanvas* getActiveGraphicsCanvas();

} // namespace SceneUtilities

namespace Utility::UI {

inline bool isDPIAware()
{
    return WorkspaceWindow::get().dpiAware;
}

} // namespace Utility::UI

namespace AutoCamViewFragment {

inline double scalingFactorOnResolution()
{
    return WorkspaceWindow::get().resolutionFactor;
}

} // namespace AutoCamViewFragment

} // namespace Zu

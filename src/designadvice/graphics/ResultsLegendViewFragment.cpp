/*
 * Builds the overlay layer of a view that carries the results legend, and finds or removes it by
 * its fixed name. The constructor prepares camera, lights and a render pass around a group node.
 * After that, make creates the legend, stores it together with its scene result, and adds the
 * finished fragment to the view. Before a draw, the legend's renderer gets the chance to follow
 * the canvas.
 */
#include "ResultsLegendViewFragment.h"

#include "ResultsLegendRenderer.h"

#include <Zu/Session.h>

namespace Za {

using namespace Zs::Scene;

namespace {

constexpr std::wstring_view fragmentName = L"ResultsLegends";

/// Its extents follow the canvas.
Camera legendCamera()
{
    Camera camera;
    camera.projection(Camera::Projection::Orthographic);
    camera.clipNear(0.0);
    camera.clipFar(2.0);
    return camera;
}

// The direction is relative to the camera, so the light on the legend does not depend on where the
// camera looks.
Light greyLight(const WbGeVector3d& direction, float brightness)
{
    return {.type = Light::Type::Directional,
            .space = Light::Space::Camera,
            .direction = direction,
            .diffuse = {brightness, brightness, brightness, 1.0F},
            .specular = {0.5F, 0.5F, 0.5F, 1.0F}};
}

// A gap anywhere between the view and its asset's adapter counts as no design.
bool showsDesign(Zu::GraphicsView* view)
{
    const auto* assetView = Zs::query<Zu::AssetGraphicsView>(view);
    const Zu::AssetSession* session = assetView ? assetView->assetSession() : nullptr;
    Zs::AssetAdapter* adapter = session && session->asset() ? session->asset()->adapter() : nullptr;
    return adapter && adapter->transientSegment();
}

} // namespace

Zs::StrongRef<ResultsLegendViewFragment> ResultsLegendViewFragment::make(Zu::GraphicsView* view,
                                                                         SceneResult* sceneResult)
{
    if (!sceneResult || !showsDesign(view))
        return {};
    auto fragment = Zs::makeRef<ResultsLegendViewFragment>();
    const auto legend = ResultsLegend::make(sceneResult, fragment.get());
    // Stored before the scene is created, because resultsLegend returns null until then.
    fragment->sceneObserver = {legend, sceneResult};
    legend->createScene();
    legend->activate();
    view->addFragment(fragment);
    return fragment;
}

Zs::StrongRef<ResultsLegendViewFragment> ResultsLegendViewFragment::find(Zu::GraphicsView* view)
{
    if (!view)
        return {};
    const auto& fragments = view->viewFragments();
    const auto named = std::ranges::find_if(fragments, [](auto& each) { return each && each->name() == fragmentName; });
    return named == fragments.end() ? nullptr : Zs::query<ResultsLegendViewFragment>(*named);
}

// Removes one fragment per call, the first of that name. If make has run twice for the view, the
// second stays.
void ResultsLegendViewFragment::remove(Zu::GraphicsView* view)
{
    if (const auto fragment = find(view))
        view->removeFragment(fragment.get());
}

ResultsLegendViewFragment::ResultsLegendViewFragment()
{
    IViewFragmentNode& node = *viewFragmentNode();
    node.name = fragmentName;
    node.sceneAssetAdapter(nullptr);
    node.supportSelectBackground(false);
    node.viewport.emplace().space(Viewport::Space::Pixels);
    node.camera = legendCamera();
    lighting({greyLight({0, 0, -1}, 0.6F), greyLight({1, -1, -1}, 0.3F), greyLight({0, 0, 1}, 0.4F)});

    // The same group is a child of the node and the root of the pass, so what is built under it
    // belongs to that pass.
    NodeChange(&node).addChild(group.get());
    node.passes.push_back(
        {.root = group,
         .renderParams = {.transparentCollection = false, .renderer = IRenderParams::Renderer::Overlay},
         .name = ViewFragementPassNames::sModel});
}

ResultsLegendViewFragment::~ResultsLegendViewFragment()
{
    // Lets go of the legend and the result before the scene is released; as a member, the observer
    // would otherwise outlive this body.
    sceneObserver.reset();
    releaseScene();
}

// Cheap on most draws, since relayout returns early for an unchanged size. Without a legend, the
// answer is still true.
bool ResultsLegendViewFragment::onPreDraw()
{
    ViewFragment::onPreDraw();
    if (const auto legend = resultsLegend(); legend && legend->renderer())
        legend->renderer()->relayout();
    return true;
}

} // namespace Za

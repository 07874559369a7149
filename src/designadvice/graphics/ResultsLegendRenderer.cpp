/*
 * Fits the legend's viewport, camera and position to the canvas. Each relayout compares the canvas
 * size with the last one it handled, and the layout events clear that size first so that the work
 * is done again. The position is read from the settings, snapped to a docking place and written
 * back there.
 */
#include "ResultsLegendRenderer.h"

#include "ResultsLegendViewFragment.h"

namespace Za {

namespace {

bool concernsCanvas(const Zu::LayoutAreaEvent* event)
{
    return event && event->area() && event->area()->contents() == Zu::GraphicsCanvas::contentNameForLayout();
}

} // namespace

void ResultsLegendRenderer::activate()
{
    if (!layoutEvents)
        layoutEvents = Zu::LayoutEventSource::get()->subscription(this);
}

void ResultsLegendRenderer::relayout()
{
    const Zs::Size2 size = legend->canvasSize();
    const auto fragment = legend->viewFragment();
    if (size == lastCanvasSize || !fragment || !fragment->viewport())
        return;
    // The viewport is in pixels, the camera in the legend's unit: 800 by 600 pixels with a factor
    // of 2 give extents of 400 by 300.
    fragment->viewport()->set(0.0, size.width, 0.0, size.height);
    if (Zs::Scene::Camera* camera = fragment->camera()) {
        camera->extentsHeight(size.height / legend->resolutionFactor());
        camera->extentsWidth(size.width / legend->resolutionFactor());
    }
    updatePosition(size);
    // Stored only after a full pass, so if the fragment or viewport was lacking, the next call
    // tries again.
    lastCanvasSize = size;
}

void ResultsLegendRenderer::reposition()
{
    if (legend->canvas())
        updatePosition(legend->canvasSize());
}

void ResultsLegendRenderer::updatePosition(Zs::Size2 canvasSize)
{
    const auto& settings = legend->settings();
    if (!settings)
        return;
    const Zs::Size2 logicalSize = legend->toLogicalSize(canvasSize);
    if (settings->evaluatePosition(logicalSize))
        Zu::WorkspaceWindow::invalidate(Zu::WorkspaceWindow::Redraw::Overlays);
    // The conversion drops the fraction, 12.7 becoming 12, as the snapping works on whole numbers.
    int x = int(settings->position().x);
    int y = int(settings->position().y);
    settings->toClosestDocking(x, y, logicalSize);
    settings->position(x, y);
}

void ResultsLegendRenderer::layoutReset(Zu::LayoutAreaEvent* event)
{
    if (!concernsCanvas(event) || !legend->settings())
        return;
    lastCanvasSize = {};
    // Set before the relayout, so that the position is updated with the new docking.
    legend->settings()->docking(ResultsLegendSettings::Docking::Right);
    relayout();
}

void ResultsLegendRenderer::layoutAreaLayoutChanged(Zu::LayoutAreaLayoutChangedEvent* event)
{
    if (!concernsCanvas(event) || (event->aspects() & Zu::LayoutAreaLayoutChangedEvent::eSize) == 0)
        return;
    lastCanvasSize = {};
    relayout();
}

} // namespace Za

/*
 * Connects the legend's settings, renderer and observer with the canvas of the active asset's
 * view. createScene has the settings build the legend in the fragment's group, and activate
 * subscribes to the settings and to split view events, which from then on set the title's state
 * and reposition the legend. The settings are null without a scene result and are dropped when
 * they are deleted, so they are tested wherever they are used.
 */
#include "ResultsLegend.h"

#include "ResultsLegendObserver.h"
#include "ResultsLegendRenderer.h"
#include "ResultsLegendViewFragment.h"

namespace Za {

using Zs::DataChange;

Zs::StrongRef<ResultsLegend> ResultsLegend::make(SceneResult* sceneResult, ResultsLegendViewFragment* fragment)
{
    return Zs::makeRef<ResultsLegend>(sceneResult, fragment);
}

ResultsLegend::ResultsLegend(SceneResult* sceneResult, ResultsLegendViewFragment* fragment)
    : legendSettings(sceneResult ? sceneResult->resultsLegendSettings() : nullptr), fragment(fragment),
      observer(std::make_unique<ResultsLegendObserver>(this)),
      ownRenderer(std::make_unique<ResultsLegendRenderer>(this))
{}

ResultsLegend::~ResultsLegend() = default;

void ResultsLegend::createScene()
{
    if (fragment && legendSettings)
        legendSettings->createLegendScene(fragment->groupNode());
}

void ResultsLegend::activate()
{
    // A subscription that exists is kept, so a second call does not subscribe twice.
    if (legendSettings && !settingsEvents)
        settingsEvents = legendSettings->subscription(this);
    if (!splitViewEvents)
        splitViewEvents = Zu::SplitViewEventSource::get()->subscription(this);
    ownRenderer->activate();
    observer->activate();
    // Events tell only of later switches, so the title's first state is set here.
    updateTitleState(isCanvasActive());
}

void ResultsLegend::onPreDelete()
{
    // The scene is destroyed while the settings are still held. Observer and renderer were
    // constructed with a pointer to this legend and go before it does.
    if (legendSettings)
        legendSettings->destroyLegendScene();
    settingsEvents.reset();
    splitViewEvents.reset();
    observer.reset();
    ownRenderer.reset();
    RefCounted::onPreDelete();
}

void ResultsLegend::updateTitleState(bool active)
{
    using enum ResultsLegendEntity::EEntityState;
    if (IResultsLegendActor* title = legendSettings ? legendSettings->title() : nullptr)
        title->entityState(active ? eFixed : eResting);
}

Zs::StrongRef<ResultsLegendViewFragment> ResultsLegend::viewFragment() const
{
    return fragment.get();
}

SceneResultType* ResultsLegend::activeResultType() const
{
    const SceneResult* result = legendSettings ? legendSettings->result() : nullptr;
    return result ? result->activeResultType() : nullptr;
}

Zu::GraphicsCanvas* ResultsLegend::canvas() const
{
    Zu::GraphicsView* view = Zu::SceneUtilities::getActiveAssetGraphicView();
    return view ? view->canvas() : nullptr;
}

Zs::Size2 ResultsLegend::canvasSize() const
{
    return canvas() ? canvas()->size() : Zs::Size2();
}

double ResultsLegend::resolutionFactor() const
{
    if (!canvas())
        return 1.0;
    if (Zu::Utility::UI::isDPIAware())
        return canvas()->scaleFactor();
    // Only an enlargement is reduced, and by a share of the whole factor: 2.0 becomes 1.5, while
    // 0.8 stays 0.8.
    constexpr double shareOfEnlargement = 0.75;
    const double factor = Zu::AutoCamViewFragment::scalingFactorOnResolution();
    return factor > 1.0 ? factor * shareOfEnlargement : factor;
}

Zs::Size2 ResultsLegend::toLogicalSize(Zs::Size2 pixels) const
{
    const double factor = resolutionFactor();
    // Fractions are cut off, not rounded: 1001 pixels at a factor of 1.5 become 667.
    return {int(pixels.width / factor), int(pixels.height / factor)};
}

bool ResultsLegend::isCanvasActive() const
{
    // The first test matters when there is no view: two null canvases would compare equal and
    // count as active.
    return canvas() && canvas() == Zu::SceneUtilities::getActiveGraphicsCanvas();
}

bool ResultsLegend::concernsCanvas(const Zu::SplitViewEvent* event) const
{
    // Without an event there is no view to compare, and the question becomes whether the legend's
    // canvas is the active one.
    return event ? canvas() && event->view() == canvas()->view() : isCanvasActive();
}

void ResultsLegend::splitViewActivateView(Zu::SplitViewEvent* event)
{
    if (concernsCanvas(event))
        updateTitleState(true);
}

void ResultsLegend::splitViewDeactivateView(Zu::SplitViewEvent* event)
{
    if (concernsCanvas(event))
        updateTitleState(false);
}

void ResultsLegend::onObservedEntityPostChange(Zs::Entity* entity, Zs::TransactKind, DataChange::EChangeType changes,
                                               const DataChange*)
{
    using Settings = ResultsLegendSettings;
    if (entity != legendSettings.get() || !DataChange::test(changes, Settings::eRebuildActors))
        return;
    // A rebuild can bring a new title, which needs its state set again.
    updateTitleState(isCanvasActive());
    // Reached only after the test for eRebuildActors, so a change of configuration or width that
    // comes without it does not move the legend.
    if (DataChange::testAny(changes, Settings::eConfigurationChange | Settings::eWidthChange))
        ownRenderer->reposition();
}

void ResultsLegend::onObservedEntityPreDeletion(Zs::Entity* entity)
{
    entity->unsubscribe(this);
    // From here on the other methods find null and leave the settings alone.
    if (entity == legendSettings.get())
        legendSettings.reset();
}

} // namespace Za

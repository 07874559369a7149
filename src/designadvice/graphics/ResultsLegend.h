#pragma once

#include <Za/ResultsLegendSettings.h>
#include <Za/SceneResult.h>
#include <Zu/View.h>

namespace Za {

class ResultsLegendObserver;
class ResultsLegendRenderer;
class ResultsLegendViewFragment;

/// Connects the host's legend of a scene result with the fragment that shows it, the observer that follows the mouse
/// and the renderer that keeps it in place. Its title tells whether its view is the active one.
class ResultsLegend : public Zs::RefCounted, public Zu::SplitViewEventSite, public Zs::INonTxdEntityObserver {
public:
    static Zs::StrongRef<ResultsLegend> make(SceneResult* sceneResult, ResultsLegendViewFragment* fragment);

    ResultsLegend(SceneResult* sceneResult, ResultsLegendViewFragment* fragment);
    ~ResultsLegend() override;

    void createScene();
    void activate();
    void updateTitleState(bool active);

    // Each may be null.
    const Zs::StrongRef<ResultsLegendSettings>& settings() const { return legendSettings; }
    Zs::StrongRef<ResultsLegendViewFragment> viewFragment() const;
    ResultsLegendRenderer* renderer() const { return ownRenderer.get(); }
    SceneResultType* activeResultType() const;
    Zu::GraphicsCanvas* canvas() const;

    /// In pixels.
    Zs::Size2 canvasSize() const;
    /// Pixels to the legend's unit.
    double resolutionFactor() const;
    Zs::Size2 toLogicalSize(Zs::Size2 pixels) const;

private:
    void onPreDelete() override;
    void splitViewActivateView(Zu::SplitViewEvent* event) override;
    void splitViewDeactivateView(Zu::SplitViewEvent* event) override;
    void onObservedEntityPostChange(Zs::Entity* entity, Zs::TransactKind, Zs::DataChange::EChangeType changes,
                                    const Zs::DataChange*) override;
    void onObservedEntityPreDeletion(Zs::Entity* entity) override;

    bool isCanvasActive() const;
    bool concernsCanvas(const Zu::SplitViewEvent* event) const;

    Zs::StrongRef<ResultsLegendSettings> legendSettings;
    Zs::PassiveRef<ResultsLegendViewFragment> fragment;
    std::unique_ptr<ResultsLegendObserver> observer;
    std::unique_ptr<ResultsLegendRenderer> ownRenderer;
    Zs::Cleanup settingsEvents;
    Zs::Cleanup splitViewEvents;
};

} // namespace Za

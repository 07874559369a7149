#pragma once

#include "ResultsLegend.h"

namespace Za {

/// The layer of a view in which the results legend is drawn. It belongs to the view, and the legend to it.
class ResultsLegendViewFragment : public Zs::Scene::ViewFragment {
    ZS_INTERFACE(Za::ResultsLegendViewFragment, Zs::Scene::ViewFragment)

    /// Adds a fragment to the view, even if that has one. Null without a design's view or without a result.
    static Zs::StrongRef<ResultsLegendViewFragment> make(Zu::GraphicsView* view, SceneResult* sceneResult);
    static Zs::StrongRef<ResultsLegendViewFragment> find(Zu::GraphicsView* view);
    static void remove(Zu::GraphicsView* view);

    ResultsLegendViewFragment();
    ~ResultsLegendViewFragment() override;

    Zs::StrongRef<ResultsLegend> resultsLegend() const { return sceneObserver ? sceneObserver->legend : nullptr; }
    /// The host builds the legend's actors under it.
    Zs::Scene::GroupNode* groupNode() const { return group.get(); }

    bool onPreDraw() override;

private:
    struct SceneObserver {
        Zs::StrongRef<ResultsLegend> legend;
        Zs::StrongRef<SceneResult> sceneResult;
    };

    Zs::StrongRef<Zs::Scene::GroupNode> group = Zs::makeRef<Zs::Scene::GroupNode>();
    std::optional<SceneObserver> sceneObserver;
};

} // namespace Za

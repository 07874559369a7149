/*
 * Keeps the latest analysis results of a segment, with the criteria stored beside them and the
 * plots that show them. Results and criteria are copied in and out under a mutex, so a worker can
 * store while the UI thread reads. The plots and status maps have no such lock and are handled on
 * the UI thread.
 */
#include <Za/DesignAdvice.h>

namespace Za {

bool DesignAdviceResults::hasWallThciknessProblems() const
{
    return !extremeThinProblemGroups().empty() || !extremeThickProblemGroups().empty() ||
           !largeWallVariationProblemGroups().empty();
}

Zs::StrongRef<DesignAdvice> DesignAdvice::findOrCreate(Zs::Segment* segment)
{
    Zs::requireUiThread("DesignAdvice::findOrCreate");
    if (!segment)
        return nullptr;
    // Repeated calls for one segment yield the same object, since one is added only where none is
    // found.
    if (!segment->find<DesignAdvice>())
        segment->add(Zs::makeRef<DesignAdvice>(*segment));
    return segment->find<DesignAdvice>();
}

DesignAdviceResults DesignAdvice::results() const
{
    const std::scoped_lock lock(mutex);
    return storedResults;
}

DesignAdviceCriteria DesignAdvice::criteria() const
{
    const std::scoped_lock lock(mutex);
    return storedCriteria;
}

void DesignAdvice::store(DesignAdviceResults newResults, const DesignAdviceCriteria& newCriteria)
{
    const std::scoped_lock lock(mutex);
    storedResults = std::move(newResults);
    storedCriteria = newCriteria;
}

SceneResult* DesignAdvice::sceneResult()
{
    // Made here and not in `store`, because entities and their observers belong to the UI thread.
    Zs::requireUiThread("DesignAdvice::sceneResult");
    // The answer stays null until the stored results have a `mouldResultsExt`. Once built, the
    // plots are kept until `clearResults` drops them.
    if (!plots && results().mouldResultsExt()) {
        plots = Zs::makeRef<SceneResult>(segment.get());
        plots->addResultType(thicknessGradientPlotId(), L"Wall Thickness");
        plots->addResultType(tooThinProblemsPlotId(), L"Too Thin");
        plots->addResultType(tooThickProblemsPlotId(), L"Too Thick");
        plots->addResultType(largeWallVariationProblemsPlotId(), L"Large Thickness Variation");
    }
    return plots.get();
}

void DesignAdvice::clearResults()
{
    Zs::requireUiThread("DesignAdvice::clearResults");
    // The criteria survive this; `clearAllData` resets them as well.
    store({}, criteria());
    resultsValid(false);
    plots.reset();
    for (StatusMap* statuses :
         {&extremeThinProblemStatusMap, &extremeThickProblemStatusMap, &largeWallVariationProblemStatusMap,
          &undercutProblemStatusMap, &knifeEdgeProblemStatusMap, &draftAngleProblemStatusMap})
        statuses->clear();
}

void DesignAdvice::clearAllData()
{
    clearResults();
    store({}, {});
    // Assigns the base part only, so the choices return to their defaults and the other members
    // are left alone.
    static_cast<DesignAdviceChoices&>(*this) = {};
}

} // namespace Za

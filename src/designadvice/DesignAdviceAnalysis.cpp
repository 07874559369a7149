/*
 * Takes the command from the Analyze button to a shown outcome. analyze settles which plastic rule
 * applies, executeRules fills the request and starts the worker, and the worker's report is posted
 * as a panel task so that showOutcome can act on it. While a worker may be using the request, the
 * command must not touch it, which explains the order of most steps here. A run is given up by
 * degrees: cancelAnalysis cancels it, invalidateResults also refuses its report, and
 * releaseAnalysis waits for the thread too.
 */
#include "DesignAdviceCmd.h"

#include "HeldRequest.h"
#include "PanelTasks.h"
#include "ResultTexts.h"
#include "Selections.h"
#include "SpecifyPlasticRuleCommand.h"
#include "UsageReport.h"

#include <Zu/MessageBox.h>

namespace Za {

namespace {

/// The first button of the message about a missing rule.
constexpr int assignRuleAnswer = 0;

void describeError(Zu::MessageBox& box, const Text& text, const std::wstring& body)
{
    box.title(localized({"DAErrorTitle", "Cannot analyze body"}));
    box.text(formatted(text, body));
    box.addButton(L"OK", /*isDefault=*/true);
}

void describeMissingRule(Zu::MessageBox& box, bool ruleRemoved, const std::wstring& component, const std::wstring& body)
{
    constexpr Text removed{"DAPlasticRuleRemoved",
                           "The plastic rule has been removed from the component that contains the solid body.\n\n"
                           "Assign a plastic rule to %1%, or continue to Design Advice and use the default plastic "
                           "rule to analyze %2% ? "};
    constexpr Text missing{"DANoPlasticRule",
                           "The component that contains the solid body has no plastic rule assigned.\n\n"
                           "Assign a plastic rule to %1%, or continue to Design Advice and use the default plastic "
                           "rule to analyze %2% ? "};
    box.title(localized(ruleRemoved ? Text{"DARuleRemoved", "Plastic rule removed"}
                                    : Text{"DANoRuleAssigned", "No plastic rule assigned"}));
    box.text(formatted(ruleRemoved ? removed : missing, component, body));
    // Must be added first, as its index is what assignRuleAnswer, 0, stands for.
    box.addButton(localized({"DAAssignPlaticRule", "Assign Plastic Rule"}), /*isDefault=*/true);
    box.addButton(localized({"DAContinue", "Continue"}));
    box.icon(Zu::MessageBox::EIcon::Warning);
}

} // namespace

void DesignAdviceCmd::analyze()
{
    if (!findFirstLogicalSelection(bodySelectionInput))
        return;
    // True when the values came from the component's rule and the component no longer has one.
    // Without a component it is false, and no question is asked.
    const bool ruleRemoved = ruleFromComponent && bodyComponent() && !bodyComponent()->featRuleData();
    if (ruleRemoved && !continuesWithDefaultRule(/*ruleRemoved=*/true))
        return;
    // Skipped when the values came from the component and its rule was not found to be removed.
    if (ruleRemoved || !ruleFromComponent)
        applyActiveRule();
    refreshPreviewAdorners(); // the face or edge that gives the direction may have been reshaped
    // The selections are cleared only after this, because buildRequest reads them. A failed start
    // returns with the inputs still enabled.
    if (!executeRules())
        return;
    clearSelectionSet();
    disableSelectionInputs();
    analyzeButton->disable();
    updateSelectionFilters();
}

bool DesignAdviceCmd::executeRules()
{
    // Comes first, since a worker that was still running would be using the request that is
    // refilled below.
    analysis.stop();
    // The tabs and their plots read the request, which is about to be the worker's.
    resetPanel();
    designAdvice->clearResults(); // which also marks them invalid
    if (!buildRequest())
        return false;
    reportUsage("Analyze");

    const auto postOutcome = [this](AnalysisRun::Number number, DesignAdviceErrorType error) {
        // Runs on the worker thread, so it only posts a task and leaves the panel alone.
        PanelTask::post(std::make_unique<DelayedDisplayResultsTask>(*this, number, error));
    };
    if (!analysis.start(*request, postOutcome))
        return false;
    if (Zs::Test::TestMgr::get()->testing()) {
        // Makes the run synchronous under test: once the worker has been joined its report has
        // been posted, and the tasks are then carried out before this method returns.
        analysis.join();
        Zs::Application::get()->tasks().executeAll();
    }
    return true;
}

bool DesignAdviceCmd::buildRequest()
{
    // Made once and kept for later runs, so each setting below is written anew every time.
    if (!request)
        request = DesignAdviceRequest::make(asset());
    if (!request)
        return false;
    const auto& [vector, location] = pullDirection;
    request->selections(collectLogicalSelections(bodySelectionInput));
    request->pullDirectionVector({vector.x, vector.y, vector.z});
    request->pullDirectionLocation({location.x, location.y, location.z});
    request->minDraftAngle(designAdvice->minimumDraft());
    request->knifeEdgeThickness(designAdvice->thinSteelCondition());
    request->minThickness(designAdvice->minThickness());
    request->maxThickness(designAdvice->maxThickness());
    request->wallThicknessVariation(designAdvice->thicknessVariation());
    // Writes the tick through the check's member pointer, for example to runUndercuts. An unticked
    // check is written as false, or a reused request would keep its former true.
    for (const CheckInputs& inputs : checkInputs)
        (*request.*inputs.check->runs)(inputs.summaryGroup->isGroupSelected());
    return true;
}

void DesignAdviceCmd::showOutcome(AnalysisRun::Number number, DesignAdviceErrorType error)
{
    // If run 3 was discarded, number is now 4, and the task that brings 3 ends here.
    if (!analysis.isCurrent(number))
        return;
    // Joins the worker before the results are displayed, so the request is the UI thread's again.
    analysis.finish();
    if (error == DesignAdviceErrorType::NoError)
        displayResults();
    else
        showAnalysisMessage(error, /*ruleRemoved=*/false);
}

void DesignAdviceCmd::keyPress(Zu::KeyEvent* event)
{
    if (event->keyCode() == Zu::Key::Escape)
        cancelAnalysis();
}

void DesignAdviceCmd::cancelAnalysis()
{
    // Without this, Escape would reset the panel even when no run is under way.
    if (!analysis.analysing())
        return;
    analysis.cancel();
    updateAnalyzeState(/*resetResults=*/true);
}

void DesignAdviceCmd::invalidateResults()
{
    // Does not wait, so the worker may go on using the request until the next run or the release
    // stops it.
    analysis.discard();
    designAdvice->resultsValid(false);
}

void DesignAdviceCmd::releaseAnalysis()
{
    // The order matters: once the worker is joined it can post nothing more, so the withdrawal
    // catches every task, and only then may the request be released.
    analysis.stop();
    PanelTask::withdrawAll(*this);
    resultsShown = false;
    releaseRequest(request, /*cancel=*/true);
}

void DesignAdviceCmd::updateAnalyzeState(bool resetResults)
{
    if (!panelShown)
        return;
    const auto isTicked = [](const CheckInputs& inputs) { return inputs.summaryGroup->isGroupSelected(); };
    // Needs all of these at once: no run under way, a body, a pull direction and at least one
    // ticked check.
    analyzeButton->enabled(!analysis.analysing() && bodySelectionInput->hasAnySelections() &&
                           pullDirectionInput->hasAnySelections() && std::ranges::any_of(checkInputs, isTicked));
    if (resetResults)
        resetPanel();
    updateSelectPrompt();
}

int DesignAdviceCmd::showAnalysisMessage(DesignAdviceErrorType code, bool ruleRemoved)
{
    const QuorvinComponent* component = bodyComponent();
    // No box is shown in this case, so the answer does not come from a button.
    if (!component)
        return Zu::MessageBox::closed;
    const std::wstring body = leafAsBody(bodySelection->logicalPath())->name();

    Zu::MessageBox box;
    box.icon(Zu::MessageBox::EIcon::Error);
    if (code == DesignAdviceErrorType::ModellingErrors)
        describeError(
            box,
            {"DAModellingErrors",
             "Cannot analyze %1% because it contains modeling errors that must be resolved before you can analyze it."},
            body);
    else if (code == DesignAdviceErrorType::MeshingError)
        describeError(
            box, {"DAMeshingError", "Cannot analyze %1% because the geometry cannot be used to compute the analysis."},
            body);
    else if (code == DesignAdviceErrorType::NoPlasticRule)
        describeMissingRule(box, ruleRemoved, component->name(), body);
    return box.show();
}

bool DesignAdviceCmd::continuesWithDefaultRule(bool ruleRemoved)
{
    // Any answer other than the first button's counts as consent to the default rule.
    if (showAnalysisMessage(DesignAdviceErrorType::NoPlasticRule, ruleRemoved) != assignRuleAnswer)
        return true;
    startLinkedCommand(SpecifyPlasticRuleCommandDef::commandInfo()->key());
    // Makes analyze return without starting a run, as another command has been asked for.
    return false;
}

} // namespace Za

/*
 * Drives the body and pull direction inputs and what follows from them: the cursor prompt, the
 * pick filter, the direction arrow and the origin guide. A user's pick is copied from its input
 * into a member and into designAdvice, and the results it affects are invalidated. The members
 * outlive the inputs' contents: suspend empties the body input for another command, and resume
 * refills both inputs through putBack, drops deleted selections and invalidates results only if
 * something they rest on has changed. Edits made by the code itself run under
 * updatingSelectionInputs or ignoringAddRemove, which set them apart from the user's picks.
 */
#include "DesignAdviceCmd.h"

#include "DAProblemSelection.h"
#include "Selections.h"

#include <Za/OriginFolder.h>
#include <Zu/View.h>

namespace Za {

using Redraw = Zu::WorkspaceWindow::Redraw;

namespace {

std::vector<const Zs::SelectionFilter*> pullDirectionFilters()
{
    // Edges must be straight and faces planar or cylindrical, so that a pick can yield a single
    // direction.
    return {Zs::BREP::EdgeSelectionFilter::linearEdges(), Zs::BREP::FaceSelectionFilter::cylindricalFaces(),
            Zs::BREP::FaceSelectionFilter::planarFaces(), Zs::Geometry::WorkPlaneSelectionFilter::get(),
            Zs::Geometry::WorkAxisSelectionFilter::get(), ZaQuillax::CfEdgeSelectionFilter::instance()};
}

/// What to do next. When both are missing, the active input's selection comes first.
Text nextStep(bool pickingBody, bool hasBody, bool hasPullDirection)
{
    // With nothing chosen, the body is asked for while its input is active and the direction
    // otherwise. With only the direction chosen, the body is asked for whichever input is active.
    if (!hasBody && (pickingBody || hasPullDirection))
        return {"NoBodySelectedPrompt", "Select a solid body to analyze"};
    if (!hasPullDirection)
        return {"NoPullDirectionSelectedPrompt", "Select a pull direction"};
    return {"AnalyzePrompt", "Click Analyze, then review results and recommendations"};
}

} // namespace

Zu::Commands::SelectCmd* DesignAdviceCmd::activeSelectCommand() const
{
    return Zs::query<Zu::Commands::SelectCmd>(assetSession()->commandManager()->activeCommand());
}

void DesignAdviceCmd::endOtherCommand()
{
    // SelectCmd is spared because the panel picks through its selection input.
    if (!activeSelectCommand())
        assetSession()->commandManager()->activeCommand()->cancelAndEndCommand();
}

void DesignAdviceCmd::onInputActivated(const Zu::CommandInputBase* input)
{
    if (!activeSelectCommand())
        return;
    // Leaving another tab disables both inputs, so the clicked one is made active again.
    if (input == bodySelectionInput && input->enabled() && bodySelectionInput->hasAnySelections()) {
        mainTabBar->currentTab(summaryTab);
        hidePullDirectionGuide();
        bodySelectionInput->setActive();
    } else if (input == pullDirectionInput && input->enabled()) {
        mainTabBar->currentTab(summaryTab);
        showPullDirectionGuide();
        refreshPreviewAdorners();
        pullDirectionInput->setActive();
    }
    updateSelectPrompt();
    updateSelectionFilters();
}

void DesignAdviceCmd::onBodyChanged()
{
    invalidateResults();
    // An emptied input gives a null selection, which chooseBody accepts; the results are already
    // invalid by then, and the rule values in designAdvice stay as they were.
    chooseBody(findFirstLogicalSelection(bodySelectionInput));
    if (!bodySelection)
        return;
    pullDirectionInput->enable();
    const QuorvinComponent* component = bodyComponent();
    // A component's own rule is taken without asking. Without one, the active rule is applied only
    // if continuesWithDefaultRule agrees.
    if (component && component->featRuleData())
        takeComponentRule();
    else if (component && continuesWithDefaultRule(/*ruleRemoved=*/false))
        applyActiveRule();
}

void DesignAdviceCmd::onPullDirectionChanged()
{
    pullDirectionSelection = findFirstLogicalSelection(pullDirectionInput);
    {
        // A new direction starts unflipped. The guard marks this reset as the code's own, so that
        // it is not taken for the user's flip.
        const Zs::ScopedValue updating(updatingSelectionInputs, true);
        flipPullDirectionInput->value(false);
    }
    flipPullDirectionInput->enabled(bool(pullDirectionSelection));
    refreshPreviewAdorners();
    if (!pullDirectionSelection) {
        // The stored direction and the stored results still fit each other, and stay until another is picked.
        analysis.discard();
        showPullDirectionGuide();
        pullDirectionInput->enable();
        return;
    }
    designAdvice->pullDirectionSelection(pullDirectionSelection);
    designAdvice->directionFlipped(false);
    invalidateResults();
}

void DesignAdviceCmd::onFlipped()
{
    refreshPreviewAdorners();
    designAdvice->directionFlipped(flipPullDirectionInput->value());
    invalidateResults();
}

void DesignAdviceCmd::suspend()
{
    // Repeated calls empty the inputs only once, but still remove the arrow and cancel the
    // analysis.
    if (!std::exchange(suspendedByOtherCommand, true)) {
        disableSelectionInputs();
        bodySelectionInput->allowRemoveSel(false);
        pullDirectionInput->allowRemoveSel(false);
        // The input is emptied without losing bodySelection, from which resume fills it again.
        const Zs::Cleanup quietly = bodySelectionInput->ignoringAddRemove();
        bodySelectionInput->clearSelections();
    }
    removePreviewAdorners();
    cancelAnalysis();
}

void DesignAdviceCmd::resume()
{
    suspendedByOtherCommand = false;
    // Both are worked out before chooseBody and reset clear the members, since the decision at the
    // end still needs them.
    const bool bodyDeleted = bodySelection && !bodySelection->isValid();
    const bool directionDeleted = pullDirectionSelection && !pullDirectionSelection->isValid();
    if (bodyDeleted)
        chooseBody(nullptr);
    if (directionDeleted) {
        pullDirectionSelection.reset();
        designAdvice->pullDirectionSelection(nullptr);
        const Zs::ScopedValue updating(updatingSelectionInputs, true);
        flipPullDirectionInput->value(false);
        flipPullDirectionInput->disable();
    }
    putBack(bodySelectionInput, bodySelection);
    putBack(pullDirectionInput, pullDirectionSelection);
    // The selection set is cleared only when both selections are present and there is nothing left
    // to pick.
    if (!enableMissingSelection())
        clearSelectionSet();
    refreshPreviewAdorners();

    // The direction may come from another body, whose changes the analysed one knows nothing of.
    const bool directionTurned = resultsShown && !resultsFitPullDirection();
    // Only a component's own rule data is observed. A change to the active rule goes unnoticed
    // while another command runs, so it is looked for here.
    const bool ruleChanged = !ruleData && activeRuleDiffers();
    if (ruleChanged)
        applyActiveRule();
    // These cases exclude each other: changed input restarts the decision and resets the results,
    // no shown results only refreshes the Analyze state, and otherwise any drawing that was put
    // off is caught up on.
    if (bodyDeleted || directionDeleted || directionTurned || ruleChanged) {
        invalidateResults();
        updateAnalyzeState(/*resetResults=*/true);
    } else if (!resultsShown) {
        updateAnalyzeState(/*resetResults=*/false); // it was last decided with the body input empty
    } else if (drawingPutOff) {
        displayCurrentTab();
        updateSelectionFilters();
    }
}

void DesignAdviceCmd::putBack(Zu::SelectionCommandInput* input, const ChosenSelection& selection)
{
    const Zs::ScopedValue updating(updatingSelectionInputs, true);
    const Zs::Cleanup quietly = input->ignoringAddRemove();
    // Cleared first, so that putting back a selection the input already has does not add it twice.
    input->clearSelections();
    if (selection)
        input->addSelections({selection});
    // The input ends up disabled but lets its selection be removed again, which undoes the ban set
    // by suspend. Callers enable it if it should take picks.
    input->disable();
    input->allowRemoveSel(true);
}

bool DesignAdviceCmd::enableMissingSelection()
{
    // With both missing, only the body input is enabled; the direction's turn comes once a body is
    // picked.
    if (!bodySelection)
        bodySelectionInput->enable();
    else if (!pullDirectionSelection)
        pullDirectionInput->enable();
    return !bodySelection || !pullDirectionSelection;
}

void DesignAdviceCmd::disableSelectionInputs()
{
    bodySelectionInput->disable();
    pullDirectionInput->disable();
}

void DesignAdviceCmd::clearSelectionSet()
{
    // Both inputs must ignore the change, or clearing the session's selection set would empty them
    // along with it.
    const Zs::Cleanup keepsBody = bodySelectionInput->ignoringAddRemove();
    const Zs::Cleanup keepsDirection = pullDirectionInput->ignoringAddRemove();
    selectionManager()->selectionSet()->clear();
}

void DesignAdviceCmd::updateSelectionFilters()
{
    const Zu::Commands::SelectCmd* select = activeSelectCommand();
    if (!select)
        return;
    Zu::SelectionCommandInput* picker = select->selectionCommandInput();
    const auto pickFor = [picker](Zu::SelectionCommandInput* input, std::vector<const Zs::SelectionFilter*> filters) {
        picker->enabled(true);
        picker->requiredFilter()->replace(std::move(filters));
        picker->replacesCurrentSelection(false);
        input->addInputSelectionsToDefaultSessionSelSet();
    };
    // The body input wins if both are enabled, because the picker can serve only one input at a
    // time.
    if (bodySelectionInput->enabled())
        return pickFor(bodySelectionInput, {Zs::BREP::BodySelectionFilter::solidBodies()});
    if (pullDirectionInput->enabled())
        return pickFor(pullDirectionInput, pullDirectionFilters());

    hidePullDirectionGuide();
    // Neither input takes picks, so a click selects in the model again: features on the summary
    // tab, problems on the others.
    picker->replacesCurrentSelection(true);
    picker->requiredFilter()->clear();
    if (mainTabBar->currentTab() == summaryTab)
        picker->requiredFilter()->add(FeatureSelectionFilter::get());
    else
        giveProblemsPriority(*selectionManager());
}

void DesignAdviceCmd::updateSelectPrompt()
{
    const Zu::Commands::SelectCmd* select = activeSelectCommand();
    if (!select)
        return;
    // An empty prompt removes the text from the cursor when neither input is active.
    const bool picking = bodySelectionInput->active() || pullDirectionInput->active();
    const Text prompt = nextStep(bodySelectionInput->active(), bool(bodySelection), bool(pullDirectionSelection));
    select->selectionCommandInput()->cursorPrompt(picking ? localized(prompt) : L"");
}

void DesignAdviceCmd::createCommandPreviewGraphics(Zu::CommandPreviews& previews)
{
    // Besides making the arrow, this sets pullDirection, which resultsFitPullDirection relies on.
    // Without a direction, no arrow is added and pullDirection keeps its last value.
    if (const auto direction = PullDirection::of(pullDirectionSelection, flipPullDirectionInput->value())) {
        pullDirection = *direction;
        previews.emplace_back(Zs::makeRef<DesignAdviceCmdPreview>(pullDirection.arrowPlacement()));
    }
}

void DesignAdviceCmd::refreshPreviewAdorners()
{
    // The old arrow goes first; otherwise each refresh would leave one more arrow in the view.
    removePreviewAdorners();
    createCommandPreviewGraphics(previewAdorners);
    for (const auto& preview : previewAdorners)
        assetSession()->adornerManager()->add(preview);
    Zu::WorkspaceWindow::invalidate(Redraw::Overlays);
}

void DesignAdviceCmd::removePreviewAdorners()
{
    for (const auto& preview : std::exchange(previewAdorners, {}))
        assetSession()->adornerManager()->remove(preview.get());
}

bool DesignAdviceCmd::resultsFitPullDirection() const
{
    const DesignAdviceCriteria analysed = designAdvice->criteria();
    const auto& [x, y, z] = analysed.pullDirectionLocation();
    const Trelium::Math3D::Vector& along = analysed.pullDirectionVector();
    // Both parts must match. If a picked face moves from z = 0 to z = 5 without turning, the
    // vector is unchanged but the locations are 5 apart, so the results no longer fit.
    return (pullDirection.vector - WbGeVector3d{along[0], along[1], along[2]}).isZeroLength() &&
           (pullDirection.location - WbGePoint3d{x, y, z}).isZeroLength();
}

void DesignAdviceCmd::showPullDirectionGuide()
{
    // The origin's planes and axes are there to be picked. If the user has them shown anyway, they are left alone.
    if (const OriginFolder* origin = OriginFolder::of(*asset()); !pullDirectionGuideNode && !origin->shown())
        pullDirectionGuideNode = origin->sceneNode();
    // The node is kept after hiding, so it can be shown again, and hidePullDirectionGuide touches
    // nothing unless the node was taken here.
    if (!pullDirectionGuideNode)
        return;
    Zs::Scene::NodeChange(pullDirectionGuideNode.get()).visibility(true);
    Zu::WorkspaceWindow::invalidate(Redraw::Overlays);
}

void DesignAdviceCmd::hidePullDirectionGuide()
{
    if (!pullDirectionGuideNode)
        return;
    Zs::Scene::NodeChange change(pullDirectionGuideNode.get());
    change.visibility(false);
    change.removeAttribute(Vrx::Scene::EAttributeType::Selectability);
    Zu::WorkspaceWindow::invalidate(Redraw::Overlays);
}

} // namespace Za

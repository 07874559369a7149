/*
 * Shows the results of an analysis in the panel and draws them in the canvas. displayResults
 * starts a new set: it returns to the summary tab and lets showSummary fill, show or hide the
 * inputs of each check. displayCurrentTab serves the chosen tab by removing the old graphics,
 * switching tables and recommendations, and drawing either the problems of one kind or the
 * thickness gradient. The alert statuses link the two halves, since they fill the tables and
 * decide which problems stay visible.
 */
#include "DesignAdviceCmd.h"

#include "DesignAdviceInfos.h"
#include "Resources.h"
#include "ResultTexts.h"
#include "ResultsLegendViewFragment.h"

namespace Za {

using SelectOp = DAProblems::ESelectOp;

namespace {

constexpr const char* problemColor = "#DD2222FF";
// Passed to DAProblems::make twice, as the second and the fourth of its colours.
constexpr const char* selectionColor = "#0696D788";
constexpr const char* highlightColor = "#FFFFFF88";

} // namespace

void DesignAdviceCmd::displayResults()
{
    resultsShown = true;
    designAdvice->resultsValid(true);
    if (const SceneResult* plots = designAdvice->sceneResult()) {
        for (const auto& type : plots->resultTypes())
            type->displayUnit(*designAdvice->lengthUnit());
    }
    // Stored together with the results, and voxelsToWorld reads the stored value instead of asking
    // pullDirection again. The graphics thus stay with the direction that these results were shown
    // for.
    resultsTransform = pullDirection.resultsTransform();
    // The summary becomes current first, because showSummary may hide the tab that was current
    // until now.
    mainTabBar->currentTab(summaryTab);
    groupClickPending = false;
    for (CheckInputs& inputs : checkInputs)
        showSummary(inputs);
}

void DesignAdviceCmd::showSummary(CheckInputs& inputs)
{
    const Check& check = *inputs.check;
    const bool found = (*request.*check.hasProblems)();
    // There are three outcomes. Nothing found hides the tab and the alert and collapses the group;
    // found with the group unchecked shows the tab but not the alert; found and checked shows both
    // and expands the group.
    const bool alerting = found && inputs.summaryGroup->isGroupSelected();
    if (found) {
        fillCheckTab(inputs);
        inputs.alertsInput->setMessage(alertMessage(check, *request));
    }
    inputs.tab->visible(found);
    inputs.alertsInput->visible(alerting);
    inputs.summaryGroup->isGroupCollapsed(!alerting);
    // Comes last, since the icon depends on whether the group is collapsed.
    updateSummaryGroupIcon(inputs);
}

void DesignAdviceCmd::fillCheckTab(CheckInputs& inputs)
{
    const Check& check = *inputs.check;
    const ValueWriter values(*designAdvice, check.measure, unitDisplaySettings);
    if (inputs.ruleGroup)
        inputs.ruleGroup->updateInfo(localized({"AssignedRuleName", "Rule Details: "}) + designAdvice->ruleName());
    for (std::size_t i = 0; i < check.ruleTexts.size(); ++i)
        inputs.ruleTexts[i]->value(values.ruleText(check.ruleTexts[i]));
    for (auto& [kind, table, recommendation] : kindInputs) {
        if (&kind.check == &check)
            table.fill((*request.*kind.groups)(), *designAdvice.*kind.statuses, values);
    }
    if (&check == &thicknessCheck)
        offerThicknessAlertTypes();
}

void DesignAdviceCmd::offerThicknessAlertTypes()
{
    // Types without problems are disabled, and the first type with problems, in the order of
    // problemKinds, is selected. If the first type is empty and the next two are not, the second
    // is chosen; if none has problems, the selection stays as it was.
    const Zu::Info* firstFound = nullptr;
    for (const ProblemKind& kind : problemKinds) {
        if (!kind.alertType)
            continue;
        const bool found = !(*request.*kind.groups)().empty();
        thicknessIssueTypeDropDown->setItemEnabled(kind.alertType(), found);
        if (found && !firstFound)
            firstFound = kind.alertType();
    }
    if (firstFound)
        thicknessIssueTypeDropDown->selectedItem(firstFound);
    thicknessViewDropDown->selectedItem(infoThicknessViewTransparent());
}

void DesignAdviceCmd::updateSummaryGroupIcon(CheckInputs& inputs)
{
    Zu::CommandInputGroup* group = inputs.summaryGroup;
    // A group that is unchecked, or whose check did not run, gets no icon, so that a missing
    // result is not taken for a healthy one.
    const bool judged = group->isGroupSelected() && (*request.*inputs.check->runs)();
    if (judged && !(*request.*inputs.check->hasProblems)())
        group->imageInfo(Brevanta::Resources::designAdviceHealthyImage());
    else if (judged && group->isGroupCollapsed()) // expanded, it shows its alert instead
        group->imageInfo(Brevanta::Resources::designAdviceErrorImage());
    else
        group->imageInfo(nullptr);
}

bool DesignAdviceCmd::showsFullRange() const
{
    return mainTabBar->currentTabKey() == thicknessCheck.tab.info()->key() &&
           thicknessViewDropDown->selectedItem() == infoThicknessViewGradient();
}

DesignAdviceCmd::KindInputs* DesignAdviceCmd::currentKind()
{
    // A kind without an alert type matches on the tab alone; one with an alert type also needs
    // that type selected in the drop-down.
    const auto current = std::ranges::find_if(kindInputs, [this](const KindInputs& inputs) {
        const ProblemKind& kind = inputs.kind;
        return mainTabBar->currentTabKey() == kind.check.tab.info()->key() &&
               (!kind.alertType || kind.alertType() == thicknessIssueTypeDropDown->selectedItem());
    });
    // The whole || expression is the condition of the ?: operator, so current is dereferenced only
    // when it is not the end iterator.
    return current == kindInputs.end() || showsFullRange() ? nullptr : &*current;
}

void DesignAdviceCmd::displayCurrentTab()
{
    removeResultGraphics();
    KindInputs* current = currentKind();
    for (KindInputs& inputs : kindInputs) {
        inputs.table.input()->visible(&inputs == current);
        inputs.table.hideRowMarkers();
        inputs.recommendation->visible(&inputs == current);
    }
    // The search result is dereferenced untested, so createPanelInputs must have linked the checks
    // before, with the thickness check among them.
    const CheckInputs& thickness = *std::ranges::find(checkInputs, &thicknessCheck, &CheckInputs::check);
    thicknessIssueTypeDropDown->visible(!showsFullRange());
    thickness.isolateButton->visible(!showsFullRange());
    thickness.recommendationsGroup->visible(!showsFullRange());

    // While the panel is suspended its body input is empty; what is chosen meanwhile is drawn when it resumes.
    drawingPutOff = resultsShown && !bodySelectionInput->hasAnySelections();
    // The inputs above are switched even without results; only the drawing is skipped.
    if (!resultsShown || drawingPutOff)
        return;
    if (current)
        displayProblems(*current);
    else if (showsFullRange())
        displayThicknessGradientPlot();
}

void DesignAdviceCmd::displayProblems(KindInputs& inputs)
{
    const ProblemKind& kind = inputs.kind;
    const auto legendType = kind.plotId ? resultType(kind.plotId()) : nullptr;
    // A kind that names a plot needs its result type: if that is missing, nothing is drawn. A kind
    // that names none is drawn without a legend.
    if (kind.plotId && !legendType)
        return;
    const auto followSelection = [this, &table = inputs.table](const ProblemGroup& group, SelectOp operation) {
        // A selection that began in the table does not scroll it, so the rows do not move under
        // the user.
        if (operation == SelectOp::eSelect)
            table.makeCurrent(group, /*scroll=*/!selectingFromTable);
        else if (operation == SelectOp::eUnselect)
            table.leaveCurrentRow();
    };
    // Draft problems are passed as triangles and placed with the body's own transform. The other
    // kinds are voxels, which need the results transform as well.
    const bool ofTriangles = &kind.check == &draftCheck;
    problems = DAProblems::make((*request.*kind.groups)(), request->getMouldResultsExt(),
                                ofTriangles ? DAProblems::EDataType::eTriangles : DAProblems::EDataType::eVoxels,
                                ofTriangles ? bodySelection->localToWorldTransform() : voxelsToWorld(),
                                bodyScenePaths(), followSelection, legendType, Zs::Color::fromHex(problemColor),
                                Zs::Color::fromHex(selectionColor), Zs::Color::fromHex(highlightColor),
                                Zs::Color::fromHex(selectionColor));
    // Has to follow make, because it hides groups in the new problems object.
    hideIgnoredProblems(inputs.table);
    if (problems && legendType)
        showLegend();
}

void DesignAdviceCmd::displayThicknessGradientPlot()
{
    const auto legendType = resultType(DesignAdvice::thicknessGradientPlotId());
    if (!legendType || !request->getMouldResultsExt())
        return;
    const Zs::Units::Unit* metre = Zs::Units::UnitMeter::get();
    thicknessPlot = DAThicknessPlot::make(
        request->getMouldResultsExt()->voxelMesh(), metre->toThisUnit(designAdvice->minThickness()),
        metre->toThisUnit(designAdvice->maxThickness()), voxelsToWorld(), legendType, bodyScenePaths());
    showLegend();
}

WbGeMatrix3d DesignAdviceCmd::voxelsToWorld() const
{
    // A matrix product depends on the order of its factors, so these two cannot be swapped.
    return bodySelection->localToWorldTransform() * toMatrix3d(resultsTransform);
}

std::vector<Zs::Scene::NodePath> DesignAdviceCmd::bodyScenePaths() const
{
    return {Zs::Scene::NodePath::logicalPathToScenePath(bodySelection->logicalPath())};
}

Zs::StrongRef<SceneResultType> DesignAdviceCmd::resultType(const std::string& plotId) const
{
    const SceneResult* plots = designAdvice->sceneResult();
    return plots ? plots->resultType([&](const SceneResultType& type) { return type.id() == plotId; }) : nullptr;
}

void DesignAdviceCmd::showLegend()
{
    ResultsLegendViewFragment::make(assetSession()->graphicsView(), designAdvice->sceneResult());
}

void DesignAdviceCmd::removeResultGraphics()
{
    problems.reset();
    thicknessPlot.reset();
    ResultsLegendViewFragment::remove(assetSession()->graphicsView());
    // A tab that draws no problems has preferred them all the same.
    if (auto* state = Zs::query<Zu::CommandSelectionState>(selectionManager()->selectionState()))
        state->popOverlayedPriorityFilter();
}

void DesignAdviceCmd::hideIgnoredProblems(const AlertTable& table)
{
    for (const Zu::DropDownValueCommandInput* status : table.statusDropDowns()) {
        // problems can be null here, as displayProblems calls this before testing what make
        // returned.
        if (problems && !AlertStatus::isAlert(*status))
            problems->setProblemVisible(problemOf(status), false);
    }
}

void DesignAdviceCmd::updateStatusDropdown(Zu::DropDownValueCommandInput* statusInput)
{
    // The drop-down is looked up in the tables because its kind tells which status map to write.
    // One that is in no table is ignored.
    const auto inputs = std::ranges::find_if(kindInputs, [statusInput](const KindInputs& each) {
        return std::ranges::count(each.table.statusDropDowns(), statusInput) > 0;
    });
    if (inputs == kindInputs.end())
        return;
    const bool alert = AlertStatus::isAlert(*statusInput);
    const ProblemGroup group = problemOf(statusInput);
    AlertStatus::showClosed(*statusInput, alert);
    (*designAdvice.*inputs->kind.statuses)[group] = alert;
    // With nothing drawn there is nothing to hide, but the choice is not lost: the drop-down keeps
    // it, and hideIgnoredProblems applies it at the next drawing.
    if (problems)
        problems->setProblemVisible(group, alert);
}

} // namespace Za

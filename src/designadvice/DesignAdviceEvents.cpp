/*
 * Receives input events and turns them into the panel's actions. onCommandInputEvent first settles
 * whether the panel is suspended, resumed or may handle the event; handleEvent then sorts by kind
 * of event, and onValueChanged sorts committed changes by input. The handlers for table cells act
 * on `problems`, which is null while nothing is drawn. Isolation is kept in two places that must
 * agree, the alertIsolated flag and the info on the isolate buttons, and endIsolation resets both.
 */
#include "DesignAdviceCmd.h"

#include "DesignAdviceInfos.h"
#include "Inputs.h"
#include "PanelTasks.h"

#include <Zu/View.h>

namespace Za {

using SelectOp = DAProblems::ESelectOp;

namespace {

void fitWidget(const Zu::WidgetCommandInputAdjustWidgetSizeEvent& event)
{
    if (auto* alerts = Zs::query<DesignAdviceAlertsCmdInput>(event.input()))
        alerts->setWidth(event.maxWidth());
    else if (auto* recommendation = Zs::query<DesignAdviceRecommendationCmdInput>(event.input()))
        recommendation->setWidth(event.maxWidth());
}

} // namespace

void DesignAdviceCmd::onCommandInputEvent(Zu::CommandInputEvent* event)
{
    if (!panelShown || updatingSelectionInputs || !event->input())
        return;
    // The panel hears of every command's inputs, and learns from them which command is active.
    const bool isOurs = event->input()->commandInputSet() == commandInputSet();
    // With Select active, a foreign event ends a suspension, and the event is handled in either
    // case. Under another command, a foreign event or one from a selection input suspends the
    // panel, while its other inputs, such as the tab bar, go on working.
    if (activeSelectCommand()) {
        if (!isOurs && suspendedByOtherCommand)
            resume();
    } else if (!isOurs || Zs::query<Zu::SelectionCommandInput>(event->input())) {
        return suspend();
    }
    handleEvent(event);
}

void DesignAdviceCmd::handleEvent(Zu::CommandInputEvent* event)
{
    Zu::CommandInputBase* input = event->input();
    // Null unless the input belongs to a problem, which keeps other drop-downs out of the two
    // status branches below.
    Zu::DropDownValueCommandInput* status = problemOf(input) ? asDropDownValueInput(input) : nullptr;

    if (const auto* hover = Zs::query<Zu::CommandInputHoverEvent>(event))
        onHover(*hover);
    else if (const auto* click = Zs::query<Zu::CommandInputCellClickedEvent>(event))
        onCellClicked(click->cellInput());
    else if (Zs::query<Zu::CommandInputActivateChangeEvent>(event))
        onInputActivated(input);
    else if (const auto* room = Zs::query<Zu::WidgetCommandInputAdjustWidgetSizeEvent>(event))
        fitWidget(*room);
    else if (status && Zs::query<Zu::DropDownInputPrepareListEvent>(event))
        AlertStatus::offerOptions(*status);
    else if (status && Zs::query<Zu::DropDownInputMenuCanceledEvent>(event))
        PanelTask::post(std::make_unique<DelayedUpdateStatusDropdownTask>(*this, status));
    else if (isCommittedChange(event))
        onValueChanged(input);
}

void DesignAdviceCmd::onValueChanged(Zu::CommandInputBase* input)
{
    const auto ofGroup = std::ranges::find(checkInputs, input, &CheckInputs::summaryGroup);
    if (input == bodySelectionInput)
        onBodyChanged();
    else if (input == pullDirectionInput)
        onPullDirectionChanged();
    else if (input == flipPullDirectionInput)
        onFlipped();
    else if (input == analyzeButton)
        analyze();
    else if (input->info() == infoIsolateSingleAlert())
        isolateSelectedAlert(input);
    else if (input->info() == infoUnIsolateSingleAlert())
        unIsolateAlert();
    else if (ofGroup != checkInputs.end())
        onSummaryGroupChanged(*ofGroup);
    else if (input == mainTabBar)
        onTabChanged();
    else if (input == thicknessViewDropDown || input == thicknessIssueTypeDropDown)
        onThicknessDisplayChanged();

    // Runs after each committed change, whichever input it came from. Once both body and pull
    // direction are chosen it returns false, and the filters are left as they are.
    if (enableMissingSelection())
        updateSelectionFilters();
    Zu::WorkspaceWindow::invalidate(Zu::WorkspaceWindow::Redraw::Everything);
    // Comes after the handlers above, so that the state is worked out from the new choice. Stored
    // results belong to the former body or direction, hence the reset.
    if (input == bodySelectionInput || input == pullDirectionInput || input == flipPullDirectionInput)
        updateAnalyzeState(/*resetResults=*/true);
}

void DesignAdviceCmd::onHover(const Zu::CommandInputHoverEvent& event)
{
    const bool entering = event.type() == Zu::CommandInputHoverEvent::Type::Enter;
    // Cells that stand for no problem give a null group, and hovering over them changes nothing.
    if (const ProblemGroup group = problemOf(event.input()); problems && group)
        problems->selectProblem(group, entering ? SelectOp::eHighlight : SelectOp::eUnhighlight);
}

void DesignAdviceCmd::onCellClicked(const Zu::CommandInputBase* cell)
{
    const ProblemGroup group = problemOf(cell);
    if (!problems || !group)
        return;
    const Zs::ScopedValue fromTable(selectingFromTable, true);
    problems->selectProblem(group, SelectOp::eSelect);
    // While one alert is isolated, a click on another row moves the isolation there. The row is
    // taken from the table's current problem, not from the clicked cell.
    if (alertIsolated)
        isolateCurrentRow();
}

void DesignAdviceCmd::onSummaryGroupChanged(CheckInputs& inputs)
{
    Zu::CommandInputGroup* group = inputs.summaryGroup;
    if (group->isChangeContext(Zu::CommandInputGroup::EGroupValueChange::CheckBoxClicked)) {
        groupClickPending = true;
        // Ticking a check does not outdate the results already found, so they are kept.
        updateAnalyzeState(/*resetResults=*/false);
    } else if (std::exchange(groupClickPending, false)) {
        // Say the group was collapsed: clicking its box sets groupClickPending, the title click
        // then expands it, and this line collapses it again. The exchange has cleared the flag by
        // now, so a further event caused by this line, or the next real title click, is not
        // reversed.
        group->isGroupCollapsed(!group->isGroupCollapsed()); // the user meant the check box, not the title
    }
    if (resultsShown)
        updateSummaryGroupIcon(inputs);
}

void DesignAdviceCmd::onTabChanged()
{
    // A reset may come from inside the running command's own request, which must keep its command and its selection.
    if (activeSelectCommand() || !resettingPanel) {
        // Reached when the user changes tabs, and in a reset while Select is active; only a reset
        // under another command skips it.
        endOtherCommand();
        clearSelectionSet();
    }
    endIsolation();
    disableSelectionInputs();
    hidePullDirectionGuide();
    displayCurrentTab();
    // Follows displayCurrentTab, so that the legend is tested as it stands for the new tab.
    keepLegendClearOfPanel();
    PanelTask::post(std::make_unique<DelayedUpdateSelectionFiltersTask>(*this));
}

void DesignAdviceCmd::onThicknessDisplayChanged()
{
    endIsolation();
    displayCurrentTab();
}

bool DesignAdviceCmd::showAlertDetailsTab(const DesignAdviceAlertsCmdInput* alertsInput)
{
    const Check* check = checkOfAlerts(alertsInput->key());
    if (!check)
        return false;
    Zu::TabCommandInput* tab = std::ranges::find(checkInputs, check, &CheckInputs::check)->tab; // each check has inputs
    mainTabBar->currentTab(tab);
    // Read back from the tab bar, so the caller gets false if the switch did not take effect.
    return mainTabBar->currentTab() == tab;
}

void DesignAdviceCmd::isolateSelectedAlert(Zu::CommandInputBase* button)
{
    if (!isolateCurrentRow())
        return;
    // onValueChanged chooses the action by the button's info, so this swap makes the next click on
    // the same button undo the isolation.
    button->info(infoUnIsolateSingleAlert());
    alertIsolated = true;
}

bool DesignAdviceCmd::isolateCurrentRow()
{
    KindInputs* shown = currentKind();
    const ProblemGroup group = shown ? shown->table.currentProblem() : nullptr;
    if (group && problems) {
        problems->isolateRegion(group, /*isolate=*/true);
        shown->table.markOnly(group);
    }
    return group != nullptr;
}

void DesignAdviceCmd::unIsolateAlert()
{
    endIsolation();
    if (problems)
        problems->isolateRegion(nullptr, /*isolate=*/false);
    if (KindInputs* shown = currentKind()) {
        // Done after the isolation is lifted, so that problems the user has ignored are hidden
        // again.
        hideIgnoredProblems(shown->table);
        shown->table.hideRowMarkers();
    }
}

void DesignAdviceCmd::endIsolation()
{
    alertIsolated = false;
    // Resets the buttons of all checks, since onTabChanged calls this when the current tab is
    // already the new one and the pressed button may be on the former. The drawing is not touched:
    // callers redraw the tab or lift the isolation themselves.
    for (CheckInputs& inputs : checkInputs)
        inputs.isolateButton->info(infoIsolateSingleAlert());
}

} // namespace Za

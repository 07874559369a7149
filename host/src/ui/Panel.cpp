/*
 * Runs a command's dialog panel from building its inputs to its destruction. The constructor nests
 * the layout areas, content inside arrangement inside workspace, and resizeDialog() later gives
 * them sizes and tells the layout listeners. While the panel is shown, its event subscriptions and
 * its registration with the command manager are kept in whileShown, so that clearing this list
 * ends them together.
 */
#include <Zu/Panel.h>

#include <Zu/CustomWidgets.h>
#include <Zu/SelectCmd.h>
#include <Zu/View.h>

namespace Zu {

void DesignAdvicePanel::Destroyer::operator()(DesignAdvicePanel* panel) const
{
    // Called before the deletion, while the derived parts of the panel still exist; in the base
    // destructor they would be gone.
    panel->onDestroy(ETerminationReason::Cancelled);
    std::default_delete<DesignAdvicePanel>()(panel);
}

DesignAdvicePanel::DesignAdvicePanel(CommandDefinition* definition, const CommandContext* context, std::wstring id)
    : InteractiveCommandBase(definition, context), panelId(std::move(id))
{
    workspace.place(arrangement, Area::Placement::Content);
    arrangement.place(content, Area::Placement::Content);
}

void DesignAdvicePanel::createInputs()
{
    createPanelInputs();
    commandInputSet()->finishBuilding();
}

void DesignAdvicePanel::show(bool isShown)
{
    // Whatever an earlier call left goes first, so showing the panel twice does not subscribe it
    // twice, and hiding it needs nothing more.
    whileShown.clear();
    if (!isShown)
        return;
    CommandMgr* manager = assetSession()->commandManager();
    manager->shownPanel = this;
    whileShown.emplace_back([manager] { manager->shownPanel = nullptr; });
    whileShown.push_back(CommandInputEventSource::get()->subscription(this));
    whileShown.push_back(SelectionEventSource::get()->subscription(this));
    for (CustomWidgetCommandInput* input : commandInputSet()->inputsOfKind<CustomWidgetCommandInput>())
        input->realize();
    resizeDialog(uiData()->size);
}

void DesignAdvicePanel::resizeDialog(Zs::Size2 size)
{
    resizeWidgets(size);
    workspace.size(assetSession()->graphicsView()->canvas()->size());
    // Puts the panel at the right edge: a canvas 1200 wide and a dialog 300 wide give x = 900. The
    // workspace must have its size by now, since the position is worked out from it.
    arrangement.pos({workspace.size().width - uiData()->size.width, 0});
    content.size(uiData()->size);
    content.name(L"QTCommandDialogContentPanel" + Zs::ToIString(uiData()->category.name()));

    using Event = LayoutAreaLayoutChangedEvent;
    Event event(&content, Event::ePosition | Event::eSize);
    // Fired last, so that listeners find the position, size and name already in place.
    LayoutEventSource::get()->fire(&LayoutEventSite::layoutAreaLayoutChanged, &event);
}

Zs::Analytics::ReportV2 DesignAdvicePanel::prepareCmdBeginAnalyticsReport(const std::string& accessPoint) const
{
    return {Zs::ToHString(definition()->id()), {{"accessPoint", accessPoint}}};
}

Zs::Analytics::ReportV2 DesignAdvicePanel::prepareAnalyticsReport(const std::string& accessPoint,
                                                                  ETerminationReason reason)
{
    // Starting from the report made at the beginning gives both the same command id and access
    // point.
    Zs::Analytics::ReportV2 report = prepareCmdBeginAnalyticsReport(accessPoint);
    onPrepareAnalyticsReportV2(report, reason);
    return report;
}

void DesignAdvicePanel::runDueWork()
{
    // Retired inputs go before the loop collects its pointers, so it cannot hold one that is
    // deleted under it.
    commandInputSet()->deleteRetired();
    for (SelectionCommandInput* input : commandInputSet()->inputsOfKind<SelectionCommandInput>())
        input->dropInvalidSelections();
}

void DesignAdvicePanel::selectionUnselected(const SelectionEvent& event)
{
    SelectionCommandInput* input = commandInputSet()->focus();
    // The input with the focus follows the selection set if it mirrors that set and allows
    // removal; other inputs keep what they have.
    if (input && input->mirrorsSelectionSet() && input->allowRemoveSel())
        input->removeSelections({event.selection});
}

} // namespace Zu

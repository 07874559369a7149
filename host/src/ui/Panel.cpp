#include <Zu/Panel.h>

#include <Zu/CustomWidgets.h>
#include <Zu/SelectCmd.h>

namespace Zu {

void DesignAdvicePanel::Destroyer::operator()(DesignAdvicePanel* panel) const
{
    panel->onDestroy(ETerminationReason::Cancelled);
    std::default_delete<DesignAdvicePanel>()(panel);
}

DesignAdvicePanel::DesignAdvicePanel(CommandDefinition* definition, const CommandContext* context, std::wstring id)
    : InteractiveCommandBase(definition, context), panelId(std::move(id))
{}

void DesignAdvicePanel::createInputs()
{
    createPanelInputs();
    commandInputSet()->finishBuilding();
}

void DesignAdvicePanel::show(bool isShown)
{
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
}

void DesignAdvicePanel::resizeDialog(Zs::Size2 size)
{
    resizeWidgets(size);
}

void DesignAdvicePanel::runDueWork()
{
    commandInputSet()->deleteRetired();
    for (SelectionCommandInput* input : commandInputSet()->inputsOfKind<SelectionCommandInput>())
        input->dropInvalidSelections();
}

void DesignAdvicePanel::selectionUnselected(const SelectionEvent& event)
{
    SelectionCommandInput* input = commandInputSet()->focus();
    if (input && input->mirrorsSelectionSet() && input->allowRemoveSel())
        input->removeSelections({event.selection});
}

} // namespace Zu

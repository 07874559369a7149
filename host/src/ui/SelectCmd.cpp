/*
 * Runs the selection command with its single input and can replace the session's whole selection.
 * selectAnew empties the selection set, adds each given selection, and offers it to the focused
 * input of the shown panel, but only while this command is active.
 */
#include <Zu/SelectCmd.h>

#include "ui/BuiltInCommands.h"

#include <Zu/Panel.h>

namespace Zu::Commands {

Info* SelectCmdDef::info()
{
    static Info info(L"SelectCommand", L"Select");
    return &info;
}

Info* CancelCmdDef::info()
{
    static Info info(L"CancelCommand", L"Cancel");
    return &info;
}

SelectCmd::SelectCmd()
    : InteractiveCommandBase(StandIn::selectDefinition(), nullptr),
      input(SelectionCommandInput::make(CommandInputSet::make(this), 0, SelectCmdDef::info()))
{
    commandInputSet()->finishBuilding();
}

void SelectCmd::run()
{
    input->requiredFilter()->clear();
    input->replacesCurrentSelection(true);
    input->cursorPrompt({});
}

void SelectCmd::selectAnew(const Zs::Selections& selections)
{
    const CommandMgr& manager = *assetSession()->commandManager();
    // Looked up afresh at each use, because changing the set fires events whose handlers may end
    // the command or move the focus.
    const auto listener = [&]() -> SelectionCommandInput* {
        const bool listening = manager.activeCommand() == this && manager.shownPanel;
        return listening ? manager.shownPanel->commandInputSet()->focus() : nullptr;
    };
    {
        // The ignore flag is on only for the clear. The end of this block restores it, so the
        // offers below report their changes again.
        const Zs::Cleanup keepsItsPicks = listener() ? listener()->ignoringAddRemove() : Zs::Cleanup();
        selectionManager()->selectionSet()->clear();
    }
    for (const auto& selection : selections) {
        selectionManager()->selectionSet()->add(selection);
        if (listener() && input->requiredFilter()->accepts(*selection))
            listener()->offer(selection);
    }
}

} // namespace Zu::Commands

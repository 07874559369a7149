#pragma once

#include <Zu/Command.h>
#include <Zu/SelectionInput.h>

/// The application's own commands.
namespace Zu::Commands {

struct SelectCmdDef {
    static Info* info();
};

struct CancelCmdDef {
    static Info* info();
};

/// The active command while no other runs. Its input's filter says what may be picked into a panel.
class SelectCmd : public InteractiveCommandBase {
    ZS_INTERFACE(Zu::Commands::SelectCmd, InteractiveCommandBase)

    SelectCmd();

    SelectionCommandInput* selectionCommandInput() const { return input; }

    /// The user selects these and nothing else. A panel keeps what it holds, and is offered what passes the filter.
    void selectAnew(const Zs::Selections& selections);

private:
    /// Forgets how it was steered.
    void run() override;
    void deliver(CommandInputEvent&) override {}

    SelectionCommandInput* input;
};

} // namespace Zu::Commands

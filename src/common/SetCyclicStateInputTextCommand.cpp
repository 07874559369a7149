/*
 * Adds a text command by which a script sets the states of a cyclic-state input found by its
 * label. The lookup tries the active command first and the tool panels second, and nothing is
 * changed unless the check of the result succeeds.
 */
#include <ZaClientBrevanta/CyclicState.h>
#include <Zu/Automation.h>

namespace {

using ZaClientBrevanta::CyclicStateCommandInput;

CyclicStateCommandInput* findInActiveCommand(const std::wstring& label)
{
    const auto* command = Zu::InteractiveCommandBaseUtil::activeInteractiveCommand();
    if (!command || !command->commandInputSet())
        return nullptr;
    Zu::CommandInputBase* input = command->commandInputSet()->getInputMatchingKey(label);
    // The registered inputs are asked only when the command has no input with this key. A match of
    // another kind gives null.
    return Zs::query<CyclicStateCommandInput>(input ? input : Zu::RegisteredCmdInputs::cmdInput(label));
}

/// From the first panel that has the label and that a script may use; of whatever kind.
Zu::CommandInputBase* findInPanels(const std::wstring& label)
{
    for (const auto* panel : Zu::ToolPropertiesCommandInput::getToolPropertyCommandInputs()) {
        Zu::CommandInputBase* input = panel->getPanelInput(label);
        // A panel that does not ask for the visibility check is accepted even while hidden.
        if (input && (!panel->validatePanelVisibilityForAutomation() || panel->isVisible()))
            return input;
    }
    return nullptr;
}

/// `Commands.SetCyclicStateInput LABEL STATE...` replaces all the states of a cyclic-state input.
class TextCmdCommandsSetCyclicStateInput : public Zs::TextCommand {
public:
    TextCmdCommandsSetCyclicStateInput()
        : TextCommand(L"Commands", L"SetCyclicStateInput", L"Set Cyclic Input States", L"%s")
    {}

    Zs::TextCommandResult onExecute(const Zs::TextCommandParameters& parameters) override
    {
        const std::wstring& label = parameters.parameter(0);
        std::wstring message;
        CyclicStateCommandInput* input = findInActiveCommand(label);
        if (!input) {
            Zu::CommandInputBase* inPanel = findInPanels(label);
            input = Zs::query<CyclicStateCommandInput>(inPanel);
            // Set only when no panel had the label; an input of the wrong kind leaves the message
            // empty.
            if (!inPanel)
                message = L"There are no matching command inputs";
        }
        if (auto check = Zu::TranscriptUtil::checkInput(input, message); check.code != Zs::TextCommandResult::Succeeded)
            return check;

        std::vector<std::uint8_t> states;
        // Parameter 0 is the label, so states start at 1. Each is kept in one byte, so 257 becomes
        // 1.
        for (std::size_t i = 1; i < parameters.size(); ++i)
            states.push_back(static_cast<std::uint8_t>(parameters.parameterAsInt(i)));
        input->value(std::move(states));
        if (Zs::TranscriptMgr::get()->replaying())
            input->editedByUI(true);
        return Zu::TranscriptUtil::succeeded(input, message);
    }
};

// Constructing this object at load time creates the command.
TextCmdCommandsSetCyclicStateInput textCommand;

} // namespace

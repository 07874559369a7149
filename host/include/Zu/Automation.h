#pragma once

#include <Zs/TextCommand.h>
#include <Zu/Command.h>

/// How text commands find the inputs that they set.
namespace Zu {

namespace InteractiveCommandBaseUtil {

/// Null without a design, or when the running command has no inputs.
InteractiveCommandBase* activeInteractiveCommand();

} // namespace InteractiveCommandBaseUtil

/// Makes the inputs of a command that is never the active one, such as a panel, known for as long as it is held.
class RegisteredCmdInputs {
public:
    static std::unique_ptr<RegisteredCmdInputs> make(InteractiveCommandBase* command);
    /// By key, else by name; null when no registered command has it.
    static CommandInputBase* cmdInput(const std::wstring& label);

private:
    Zs::Cleanup registration;
};

/// A floating panel of a tool's settings, known for as long as it lives.
class ToolPropertiesCommandInput {
public:
    static std::vector<ToolPropertiesCommandInput*> getToolPropertyCommandInputs();

    explicit ToolPropertiesCommandInput(const CommandInputSet& inputs);

    CommandInputBase* getPanelInput(const std::wstring& label) const { return inputs.getInputMatchingKey(label); }

    Zs::Property<bool> isVisible{true};
    /// A script may use the panel only while it is visible.
    Zs::Property<bool> validatePanelVisibilityForAutomation;

private:
    const CommandInputSet& inputs;
    Zs::Cleanup registration;
};

namespace TranscriptUtil {

/// A failure, with the message or a standard one, when there is no input.
Zs::TextCommandResult checkInput(const CommandInputBase* input, const std::wstring& message);
Zs::TextCommandResult succeeded(const CommandInputBase* input, const std::wstring& message);

} // namespace TranscriptUtil

} // namespace Zu

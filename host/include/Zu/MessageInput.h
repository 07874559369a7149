#pragma once

#include <Zu/CommandInput.h>
#include <Zu/MessageBox.h>

namespace Zu {

/// A question with a check box under it. Its text is rich text.
struct CheckOptionMessage {
    struct Response {
        std::wstring label;
        int number;
    };

    Zs::Property<std::wstring> title;
    Zs::Property<std::wstring> text;
    Zs::Property<MessageBox::EIcon> severity;
    Zs::Property<std::vector<Response>> allowedResponses;
    Zs::Property<std::wstring> checkOptionText;
    Zs::Property<bool> checkOptionState;
};

/// A question inside a dialog. It takes no room there until it is asked.
class MessageBoxCommandInput : public CommandInputBase {
    ZS_INTERFACE(Zu::MessageBoxCommandInput, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    static MessageBoxCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    CheckOptionMessage* getMessage() { return &message; }

    /// Asks, and returns once the user has answered. The input is then disabled again.
    void enable() override;

    /// The number of the chosen response, or `MessageBox::closed`.
    Zs::Property<int> messageBoxResponse{MessageBox::closed};

private:
    CheckOptionMessage message;
};

} // namespace Zu

#include <Zu/MessageInput.h>

namespace Zu {

MessageBoxCommandInput* MessageBoxCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    auto* input = set->add<MessageBoxCommandInput>(id, info);
    input->hide();
    return input;
}

void MessageBoxCommandInput::enable()
{
    MessageBox box;
    box.title(message.title());
    box.text(message.text());
    box.icon(message.severity());
    box.setCheckBox(message.checkOptionText(), message.checkOptionState());
    for (const auto& response : message.allowedResponses())
        box.addButton(response.label);

    const int button = box.show();
    messageBoxResponse(button == MessageBox::closed ? button : message.allowedResponses().at(button).number);
    message.checkOptionState(box.isCheckBoxChecked());
    disable();
}

} // namespace Zu

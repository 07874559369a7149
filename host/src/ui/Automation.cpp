#include <Zu/Automation.h>

#include "base/Run.h"

namespace Zu {

namespace {

template <class T>
struct Registry : std::vector<T*> {
    static Registry& get() { return StandIn::runState<Registry>(); }

    Zs::Cleanup add(T* entry)
    {
        this->push_back(entry);
        return Zs::Cleanup([this, entry] { std::erase(*this, entry); });
    }
};

} // namespace

InteractiveCommandBase* InteractiveCommandBaseUtil::activeInteractiveCommand()
{
    const CommandMgr* manager = CommandMgr::getActiveCommandManager();
    return manager ? Zs::query<InteractiveCommandBase>(manager->activeCommand()) : nullptr;
}

std::unique_ptr<RegisteredCmdInputs> RegisteredCmdInputs::make(InteractiveCommandBase* command)
{
    auto inputs = std::make_unique<RegisteredCmdInputs>();
    inputs->registration = Registry<InteractiveCommandBase>::get().add(command);
    return inputs;
}

CommandInputBase* RegisteredCmdInputs::cmdInput(const std::wstring& label)
{
    for (const InteractiveCommandBase* command : Registry<InteractiveCommandBase>::get()) {
        const CommandInputSet* inputs = command->commandInputSet();
        if (CommandInputBase* input = inputs ? inputs->getInputMatchingKey(label) : nullptr)
            return input;
    }
    return nullptr;
}

std::vector<ToolPropertiesCommandInput*> ToolPropertiesCommandInput::getToolPropertyCommandInputs()
{
    return Registry<ToolPropertiesCommandInput>::get();
}

ToolPropertiesCommandInput::ToolPropertiesCommandInput(const CommandInputSet& inputs)
    : inputs(inputs), registration(Registry<ToolPropertiesCommandInput>::get().add(this))
{}

Zs::TextCommandResult TranscriptUtil::checkInput(const CommandInputBase* input, const std::wstring& message)
{
    if (input)
        return {};
    return {Zs::TextCommandResult::Failed, message.empty() ? L"The input is missing" : message};
}

Zs::TextCommandResult TranscriptUtil::succeeded(const CommandInputBase*, const std::wstring& message)
{
    return {Zs::TextCommandResult::Succeeded, message};
}

} // namespace Zu

/*
 * Runs a dialog whose inputs a test builds itself. Starting it registers a definition, whose
 * command calls the test's builder for its inputs and passes input events on to onEvent.
 */
#include "ScratchCommand.h"

#include "User.h"
#include "ui/Settle.h"

namespace {

class ScratchDefinition : public Zu::CommandDefinition {
public:
    explicit ScratchDefinition(ScratchCommand::Builder build)
        : CommandDefinition(commandInfo()), build(std::move(build))
    {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext*) override
    {
        return std::make_unique<ScratchCommand>(this, build);
    }

private:
    static Zu::Info* commandInfo()
    {
        // The name has to match the one that start() asks for.
        static Zu::Info info(L"Scratch", L"Scratch");
        return &info;
    }

    ScratchCommand::Builder build;
};

} // namespace

Zs::Cleanup ScratchCommand::start(Builder build)
{
    auto definition = std::make_shared<ScratchDefinition>(std::move(build));
    StandIn::User().start("Scratch");
    // The lambda holds the definition, so it outlives the command that points to it.
    return Zs::Cleanup([definition] { Zu::CommandMgr::getActiveCommandManager()->endActiveCommand(); });
}

ScratchCommand& ScratchCommand::running()
{
    return dynamic_cast<ScratchCommand&>(*StandIn::runningDialog());
}

ScratchCommand::ScratchCommand(Zu::CommandDefinition* definition, Builder build)
    : QuorvinCmd(definition, nullptr), build(std::move(build))
{
    // Called once build is set, since creating the inputs runs it.
    createCommandInputs();
}

Zu::CommandInputSet* ScratchCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    build(inputs);
    return inputs;
}

void ScratchCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    if (onEvent)
        onEvent(*event);
}

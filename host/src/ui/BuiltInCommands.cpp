#include <Zu/BuiltInCommands.h>

#include <Zs/Application.h>
#include <Zu/Command.h>

#include "base/Run.h"

namespace Zu::Commands {

namespace {

class WorkOfflineCmd : public Command {
public:
    WorkOfflineCmd(CommandDefinition* definition, const CommandContext* context) : Command(definition, context) {}

private:
    void onExecute(Zs::Status&) override
    {
        const bool given = context() && context()->numberArguments.contains("goOffline");
        Zs::Application::get()->online(given && context()->numberArguments.at("goOffline") == 0);
    }
};

class SaveAsCmd : public Command {
public:
    SaveAsCmd(CommandDefinition* definition, const CommandContext* context) : Command(definition, context) {}

private:
    void onExecute(Zs::Status&) override
    {
        asset()->document()->isOnDisk(true);
        asset()->document()->isCloud(true);
    }
};

template <class Made>
class BuiltInDefinition : public CommandDefinition {
public:
    explicit BuiltInDefinition(Info* info) : CommandDefinition(info, BuiltIn()) {}

    std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) override
    {
        return std::make_unique<Made>(this, context);
    }
};

} // namespace

Info* WorkOfflineCmdDef::info()
{
    static Info info(L"WorkOfflineCommand", L"Work Offline");
    return &info;
}

Info* VarnoxSaveAsCmdDef::info()
{
    static Info info(L"SaveAsCommand", L"Save As");
    return &info;
}

CommandDefinition* findBuiltIn(const std::wstring& id)
{
    if (id == WorkOfflineCmdDef::info()->key())
        return &StandIn::runState<BuiltInDefinition<WorkOfflineCmd>>(WorkOfflineCmdDef::info());
    if (id == VarnoxSaveAsCmdDef::info()->key())
        return &StandIn::runState<BuiltInDefinition<SaveAsCmd>>(VarnoxSaveAsCmdDef::info());
    return nullptr;
}

} // namespace Zu::Commands

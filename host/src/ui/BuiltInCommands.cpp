#include "ui/BuiltInCommands.h"

#include "base/Run.h"

#include <Zs/Application.h>
#include <Zu/BuiltInCommands.h>
#include <Zu/SelectCmd.h>

Zu::Info* Zu::Commands::WorkOfflineCmdDef::info()
{
    static Info info(L"WorkOfflineCommand", L"Work Offline");
    return &info;
}

Zu::Info* Zu::Commands::VarnoxSaveAsCmdDef::info()
{
    static Info info(L"SaveAsCommand", L"Save As");
    return &info;
}

namespace StandIn {

namespace {

using Action = void (*)(const Zu::CommandBase&);

class BuiltInCommand : public Zu::Command {
public:
    BuiltInCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context, Action action)
        : Command(definition, context), action(action)
    {}

private:
    void onExecute(Zs::Status&) override { action(*this); }

    Action action;
};

/// Without an action, starting it only ends the running command.
class BuiltInDefinition : public Zu::CommandDefinition {
public:
    BuiltInDefinition(Zu::Info* info, Action action) : CommandDefinition(info, Origin::Host), action(action) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        return action ? std::make_unique<BuiltInCommand>(this, context, action) : nullptr;
    }

private:
    Action action;
};

void workOffline(const Zu::CommandBase& command)
{
    const Zu::CommandContext* context = command.context();
    const bool given = context && context->numberArguments.contains("goOffline");
    Zs::Application::get()->online(given && context->numberArguments.at("goOffline") == 0);
}

void saveAs(const Zu::CommandBase& command)
{
    command.asset()->document()->isOnDisk(true);
    command.asset()->document()->isCloud(true);
}

/// For a tool that the stand-in does not have.
void record(const Zu::CommandBase& command)
{
    Journal::get().calls.push_back(Zs::ToHString(command.definition()->id()));
}

} // namespace

Zu::CommandDefinition* selectDefinition()
{
    return builtInDefinition(Zu::Commands::SelectCmdDef::info()->key());
}

Zu::CommandDefinition* builtInDefinition(const std::wstring& id)
{
    static Zu::Info draft(L"QuorvinDraftCommand", L"Draft");
    static Zu::Info draftAnalysis(L"QuorvinDraftAnalysisCommand", L"Draft Analysis");
    static BuiltInDefinition definitions[] = {
        {Zu::Commands::SelectCmdDef::info(), nullptr},
        {Zu::Commands::WorkOfflineCmdDef::info(), workOffline},
        {Zu::Commands::VarnoxSaveAsCmdDef::info(), saveAs},
        {&draft, record},
        {&draftAnalysis, record},
    };
    auto* definition = std::ranges::find(definitions, id, &Zu::CommandDefinition::id);
    return definition == std::end(definitions) ? nullptr : definition;
}

} // namespace StandIn

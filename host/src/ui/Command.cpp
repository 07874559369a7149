#include <Zu/Command.h>

#include "base/Run.h"
#include "ui/BuiltInCommands.h"

#include <Zu/Events.h>
#include <Zu/SelectCmd.h>

namespace Zu {

namespace {

/// A panel learns which command is active from the events of that command's inputs.
void announce(CommandBase& command)
{
    const auto* interactive = Zs::query<InteractiveCommandBase>(&command);
    if (!interactive || !interactive->commandInputSet() || interactive->commandInputSet()->inputs().empty())
        return;
    CommandInputActivateChangeEvent event(interactive->commandInputSet()->inputs().front(), /*activated=*/true);
    CommandInputEventSource::get()->fire(&CommandInputEventSite::onCommandInputEventSink, &event);
}

} // namespace

CommandContext CommandContext::activeContext(AccessPoint from)
{
    CommandContext context;
    context.accessPoint(from == AccessPoint::Toolbar ? "Toolbar" : "Link");
    return context;
}

std::vector<Zs::ObjectPath> CommandContext::argumentAsObjectPaths(const std::string& name) const
{
    const auto argument = arguments.find(name);
    return argument == arguments.end() ? std::vector<Zs::ObjectPath>() : argument->second;
}

bool ButtonControl::visible() const
{
    return definition.onIsVisible();
}

void ButtonControl::click()
{
    definition.onClicked();
}

CommandDefinition::CommandDefinition(Info* info, Origin origin) : description(info), origin(origin)
{
    if (origin == Origin::Host)
        return;
    if (CommandDefinitionMgr::get()->findCommandDefinitionById(id()))
        Zs::fail("two commands have the id " + Zs::ToHString(id()));
    CommandDefinitionMgr::get()->registered.push_back(this);
}

CommandDefinition::~CommandDefinition()
{
    if (origin == Origin::AddIn)
        std::erase(CommandDefinitionMgr::get()->registered, this);
}

void CommandDefinition::onUpdateInputControl(ButtonControl& control)
{
    control.enabled(onIsEIPSupported() || !isEIPActive());
}

bool CommandDefinition::isEIPActive()
{
    const auto* design = Zs::query<Zs::Comp::ComponentAssetAdapter>(ActiveAssetUtils::assetAdapter());
    return design && !design->activeOccurrencePath().empty();
}

void CommandDefinition::executeCommand(CommandContext* context)
{
    if (CommandMgr* manager = CommandMgr::getActiveCommandManager())
        manager->start(*this, context);
}

CommandDefinitionMgr* CommandDefinitionMgr::get()
{
    return &StandIn::runState<CommandDefinitionMgr>();
}

CommandDefinition* CommandDefinitionMgr::findCommandDefinitionById(const std::wstring& id) const
{
    const auto entry = std::ranges::find(registered, id, &CommandDefinition::id);
    return entry == registered.end() ? StandIn::builtInDefinition(id) : *entry;
}

void CommandUIData::setCmdDialogCategory(Zs::UniqueString id, Zs::Size2 initial, Zs::Size2 minimum)
{
    category = id;
    size = initial;
    minimumSize = minimum;
}

CommandBase::CommandBase(CommandDefinition* definition, const CommandContext* context)
    : origin(definition), session(ActiveAssetUtils::assetSession())
{
    if (!session)
        Zs::fail("a command was made without a design");
    if (context)
        startContext = *context;
    presentation.title = definition->info()->name();
}

void CommandBase::endCommand(ETerminationReason reason)
{
    CommandMgr& manager = *session->commandManager();
    if (manager.activeCommand() != this)
        return;
    const auto hold = holdWhileCalling();
    if (manager.active) {
        stage = Stage::Ended;
        endReason = reason;
        manager.ended.push_back(std::move(manager.active));
    }
    manager.returnToSelect();
}

void CommandBase::executeRequest(Zs::Request* request, bool isPreview, ExecutionOptions, Zs::Status& status)
{
    if (commandDestroyInProgress())
        return;
    const Zs::ScopedValue inExecution(executing, true);
    onPreExecuteRequest({request}, /*isCommit=*/!isPreview);
    if (commandDestroyInProgress())
        return;
    lastRequest = request;
    Zs::RequestProcessor::processChangeRequest(request, isPreview, status);
    if (request->status().isError() && onAbortTransactionOnFailure())
        abortStep();
    onPostExecute(isPreview, status);
}

void CommandBase::onPrepareAnalyticsReportV2(Zs::Analytics::ReportV2& report, ETerminationReason reason)
{
    report.addAttribute("result", reason == ETerminationReason::Completed ? "completed" : "cancelled");
}

bool CommandBase::onCommitTransactionOnDestroy(ETerminationReason reason)
{
    return reason == ETerminationReason::Completed;
}

void CommandBase::sendUsageReport(ETerminationReason reason)
{
    Zs::Analytics::ReportV2 report{Zs::ToHString(origin->id())};
    onPrepareAnalyticsReportV2(report, reason);
    StandIn::Journal::get().usageReports.push_back(std::move(report));
}

void CommandBase::closeTransaction(ETerminationReason reason)
{
    if (onCommitTransactionOnDestroy(reason))
        beginStep();
    else
        abortStep();
    asset()->parameters().dropDrafts();
    CommandEventSource::get()->fire(&CommandEventSite::commandEnded, this);
}

void CommandBase::finish(ETerminationReason reason)
{
    sendUsageReport(reason);
    closeTransaction(reason);
}

void Command::run()
{
    Zs::Status status;
    onExecute(status);
    StandIn::Journal::get().show(status);
    StandIn::Journal::get().refuse(status);
    endCommand(status.isOK() ? ETerminationReason::Completed : ETerminationReason::Cancelled);
}

CommandMgr* CommandMgr::getActiveCommandManager()
{
    const AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? session->commandManager() : nullptr;
}

void CommandMgr::start(CommandDefinition& definition, CommandContext* context)
{
    Zs::requireUiThread("starting a command");
    endActiveCommand();
    std::unique_ptr<CommandBase> created = definition.onCreateCommand(context);
    if (!created)
        return;
    endActiveCommand(); // the definition may have started one
    active = std::move(created);

    CommandBase& command = *active;
    const auto hold = command.holdWhileCalling();
    ActiveNotifiers::get()->finishAll();
    command.stage = CommandBase::Stage::Active;
    announce(command);
    command.run();
}

void CommandMgr::returnToSelect()
{
    if (!select)
        select = std::make_unique<Commands::SelectCmd>();
    select->stage = CommandBase::Stage::Active;
    select->run();
    announce(*select);
}

void CommandMgr::endActiveCommand()
{
    if (active)
        active->cancelAndEndCommand();
    finishEnded();
}

bool CommandMgr::finishEnded()
{
    const auto idle = std::ranges::find_if(ended, [](const auto& command) { return command->callDepth == 0; });
    if (idle == ended.end())
        return false;
    std::unique_ptr<CommandBase> command = std::move(*idle);
    ended.erase(idle);
    command->finish(command->endReason);
    command.reset();
    finishEnded();
    return true;
}

} // namespace Zu

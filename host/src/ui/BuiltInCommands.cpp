#include "ui/BuiltInCommands.h"

#include "base/Run.h"

#include <Zu/SelectCmd.h>

namespace StandIn {

namespace {

/// Starting it ends the running command, which leaves Select.
class SelectDefinition : public Zu::CommandDefinition {
public:
    SelectDefinition() : CommandDefinition(Zu::Commands::SelectCmdDef::info(), Origin::Host) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext*) override { return nullptr; }
};

/// A tool that the stand-in does not have. Its id goes into the journal's calls.
class RecordedCommand : public Zu::Command {
public:
    RecordedCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context) : Command(definition, context)
    {}

private:
    void onExecute(Zs::Status&) override { Journal::get().calls.push_back(Zs::ToHString(definition()->id())); }
};

class RecordedDefinition : public Zu::CommandDefinition {
public:
    explicit RecordedDefinition(Zu::Info* info) : CommandDefinition(info, Origin::Host) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        return std::make_unique<RecordedCommand>(this, context);
    }
};

} // namespace

Zu::CommandDefinition* selectDefinition()
{
    static SelectDefinition definition;
    return &definition;
}

Zu::CommandDefinition* builtInDefinition(const std::wstring& id)
{
    static Zu::Info draftInfo(L"QuorvinDraftCommand", L"Draft");
    static Zu::Info draftAnalysisInfo(L"QuorvinDraftAnalysisCommand", L"Draft Analysis");
    static RecordedDefinition draft(&draftInfo), draftAnalysis(&draftAnalysisInfo);

    const std::array<Zu::CommandDefinition*, 3> definitions{selectDefinition(), &draft, &draftAnalysis};
    const auto entry = std::ranges::find(definitions, id, &Zu::CommandDefinition::id);
    return entry == definitions.end() ? nullptr : *entry;
}

} // namespace StandIn

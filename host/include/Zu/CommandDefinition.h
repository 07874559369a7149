#pragma once

#include <Zs/Entity.h>
#include <Zs/ObjectPath.h>
#include <Zu/Info.h>

namespace Zu {

class CommandBase;

/// What a command is started with.
struct CommandContext {
    static std::string objectPathArgumentName() { return "objectPaths"; }

    std::vector<Zs::ObjectPath> argumentAsObjectPaths(const std::string& name) const;

    std::map<std::string, std::vector<Zs::ObjectPath>> arguments;
    std::map<std::string, int> numberArguments;
    /// What a context menu was opened on, when that is not the selection.
    Zs::Property<std::vector<Zs::ObjectPath>> alternateSelectionSetObjectPaths;
    /// The stored feature to edit.
    Zs::StrongRef<Zs::Entity> edited;
};

/// Offers a command to the user, under the key of its Info, for as long as it lives.
class CommandDefinition : public Zs::Object {
    ZS_INTERFACE(Zu::CommandDefinition, Zs::Object)

    explicit CommandDefinition(Info* info);
    CommandDefinition(const CommandDefinition&) = delete;
    CommandDefinition& operator=(const CommandDefinition&) = delete;
    ~CommandDefinition() override;

    Info* info() const { return description; }
    const std::wstring& id() const { return description->key(); }

    /// Ends the running command and starts this one. The context may be null.
    void executeCommand(CommandContext* context = nullptr);

    /// Null starts nothing.
    virtual std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) = 0;
    /// The user has chosen the command's button or menu entry.
    virtual void onClicked() { executeCommand(); }
    virtual bool onAddToContextMenu(const CommandContext*) { return false; }
    virtual bool onIsVisible() const { return true; }

protected:
    /// For the application's own commands, which are found by their id but not listed.
    struct BuiltIn {};
    CommandDefinition(Info* info, BuiltIn) : description(info) {}

private:
    Info* description;
    bool listed = false;
};

class CommandDefinitionMgr {
public:
    static CommandDefinitionMgr* get();

    CommandDefinition* findCommandDefinitionById(const std::wstring& id) const;
    /// In the order registered.
    const std::vector<CommandDefinition*>& definitions() const { return registered; }

private:
    friend class CommandDefinition;
    std::vector<CommandDefinition*> registered;
};

} // namespace Zu

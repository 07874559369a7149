#pragma once

#include <Zs/Entity.h>
#include <Zs/ObjectPath.h>
#include <Zu/Info.h>

namespace Zu {

class CommandBase;
class CommandDefinition;

/// What a command is started with.
struct CommandContext {
    enum class AccessPoint { Toolbar = 5, Link = 10 };

    /// The context of a command that the user starts from there.
    static CommandContext activeContext(AccessPoint from);
    static std::string objectPathArgumentName() { return "objectPaths"; }

    std::vector<Zs::ObjectPath> argumentAsObjectPaths(const std::string& name) const;

    std::map<std::string, std::vector<Zs::ObjectPath>> arguments;
    std::map<std::string, int> numberArguments;
    /// What a context menu was opened on, when that is not the selection.
    Zs::Property<std::vector<Zs::ObjectPath>> alternateSelectionSetObjectPaths;
    /// The stored feature to edit.
    Zs::StrongRef<Zs::Entity> edited;
    /// For usage reports; empty when unknown.
    Zs::Property<std::string> accessPoint;
    /// The stand-in starts every command at once, so this is only recorded.
    Zs::Property<bool> executeImmediately;
};

enum class CommandGroup { BaseGroup, ModifyGroup };

/// A command's button.
class ButtonControl {
public:
    explicit ButtonControl(CommandDefinition& definition) : definition(definition) {}

    bool visible() const;
    void click();

    Zs::Property<bool> enabled{true};
    /// The button stays pressed.
    Zs::Property<bool> active;
    /// How the user last reached the button, until someone has reported it.
    Zs::Property<std::string> accessPoint;

private:
    CommandDefinition& definition;
};

/// Offers a command to the user, under the key of its Info, for as long as it lives.
class CommandDefinition : public Zs::Object {
    ZS_INTERFACE(Zu::CommandDefinition, Zs::Object)

    /// The application's own definitions are found by their ids, but not listed.
    enum class Origin { AddIn, Host };

    explicit CommandDefinition(Info* info, Origin origin = Origin::AddIn);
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
    /// The command can be used while an occurrence is edited in place.
    virtual bool onIsEIPSupported() const { return true; }
    /// Called whenever the host settles.
    virtual void onUpdateInputControl(ButtonControl& control);

    static bool isEIPActive();
    ButtonControl& inputControl() { return button; }

    std::set<CommandGroup> groups;

private:
    Info* description;
    Origin origin;
    ButtonControl button{*this};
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

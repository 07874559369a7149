/*
 * A command dialog that gives one component another plastic rule, together with the definition
 * that offers it in the context menu. Opening the dialog calls loadSelectedRule(), and the inputs
 * count as valid only after a different rule has been chosen.
 */
#pragma once

#include "RuleChoiceCommand.h"
#include "RuleNode.h"

#include <Zu/Events.h>
#include <Zu/ValueInputs.h>

namespace Za {

/// Changes the rule of the component whose rule node was selected.
class SwitchPlasticRuleCommand : public RuleChoiceCommand, public Zu::CommandUIEventSite {
public:
    SwitchPlasticRuleCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

private:
    static Zu::Info* componentNameInfo();
    static Zu::Info* rulesInputInfo();

    Zu::CommandInputSet* onCreateCommandInputs() override;
    void commandDialogOpen(Zu::CommandBase*) override { loadSelectedRule(); }
    /// Once the user has chosen another rule than the component's.
    bool onAreCommandInputsValid(bool forPreview) override;
    void onExecuteCommandRequest(bool isPreview, Zs::Status& status) override;

    Zs::ObjectPath ruleNodePath() const;
    void loadSelectedRule();

    Zu::StringCommandInput* nameInput = nullptr;
    // A strong reference, so the component stays alive for as long as the command holds it.
    Zs::StrongRef<QuorvinComponent> component;
    Zs::Cleanup dialogEvents;
};

class SwitchPlasticRuleCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();

    SwitchPlasticRuleCommandDef() : PlasticFeatureCommandDef(commandInfo()) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override;
    // The current selection alone decides whether the entry appears; the context argument is
    // ignored.
    bool onAddToContextMenu(const Zu::CommandContext*) override { return isRuleNodeSelected(); }
};

} // namespace Za

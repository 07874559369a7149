#pragma once

#include "RuleNode.h"

#include <Za/QuorvinCmd.h>

namespace Za {

/// Takes the rule away from the component whose rule node is selected. It has no dialog.
class RemovePlasticRuleCommand : public Zu::Command {
public:
    RemovePlasticRuleCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
        : Command(definition, context)
    {}

private:
    static Zs::StrongRef<QuorvinComponent> selectedRuleComponent(const Zs::SelectionSet* selected);

    void onExecute(Zs::Status& status) override;
};

class RemovePlasticRuleCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();

    RemovePlasticRuleCommandDef() : PlasticFeatureCommandDef(commandInfo()) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override;
    bool onAddToContextMenu(const Zu::CommandContext*) override { return isRuleNodeSelected(); }
};

} // namespace Za

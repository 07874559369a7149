#pragma once

#include "RuleChoiceCommand.h"

#include <Zu/Events.h>
#include <Zu/SelectionInput.h>

namespace Za {

/// Assign Plastic Rule: gives one component a rule. It starts with the components of its context selected.
class SpecifyPlasticRuleCommand : public RuleChoiceCommand, public Zu::CommandEventSite {
public:
    SpecifyPlasticRuleCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

private:
    static Zu::Info* componentInputInfo();
    static Zu::Info* rulesInputInfo();

    Zu::CommandInputSet* onCreateCommandInputs() override;
    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;
    /// There is nothing to preview.
    bool onAreCommandInputsValid(bool forPreview) override { return !forPreview; }
    void onExecuteCommandRequest(bool isPreview, Zs::Status& status) override;

    void preselect(const std::vector<Zs::ObjectPath>& instances);
    Zs::StrongRef<QuorvinComponent> selectedComponent() const;
    /// Whether the picked component can take a plastic rule; if so, prompts for one.
    bool checkSelectedComponent();

    Zu::SelectionCommandInput* componentInput = nullptr;
    Zs::Cleanup commandEvents;
};

class SpecifyPlasticRuleCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();

    SpecifyPlasticRuleCommandDef() : PlasticFeatureCommandDef(commandInfo()) {}

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override;
};

} // namespace Za

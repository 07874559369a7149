#pragma once

#include <Za/QuorvinCmd.h>
#include <Zs/TextCommand.h>
#include <Zu/Panel.h>

namespace Za {

class DesignAdviceCmd;

/// Records that the panel was opened or closed. What that brings about is not recorded while this lives, since
/// replaying the line brings it about again.
class DesignAdviceTrigger : public Zs::TranscriptTrigger {
public:
    DesignAdviceTrigger() : TranscriptTrigger(/*ignoreNested=*/true) { writeTranscriptEntry(); }

private:
    std::wstring transcriptEntry() const final { return L"Commands.DesignAdvice"; }
};

/// The Design Advice button, which opens and closes the panel. Each opening makes a new panel. A closed one is kept,
/// and goes on watching its body and rule for changes that put the stored results out of date.
class DesignAdviceCmdDef : public PlasticFeatureCommandDef,
                           private Zs::DocumentEventSite,
                           private Zu::EnvironmentEventSite {
    ZS_INTERFACE(Za::DesignAdviceCmdDef, PlasticFeatureCommandDef)

    static Zu::Info* commandInfo();
    /// Null unless the host has it.
    static DesignAdviceCmdDef* find();

    DesignAdviceCmdDef();
    ~DesignAdviceCmdDef() override;

    /// Null before the first opening.
    DesignAdviceCmd* panelCommand() const { return panel.get(); }
    void destroyPanel();

    void onClicked() override;
    /// The host never gets a command from this definition.
    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override;
    bool onIsEIPSupported() const override { return false; }
    void onUpdateInputControl(Zu::ButtonControl& control) override;

private:
    void documentPreClose() override { destroyPanel(); }
    void documentDeactivate() override { onDesignLeft(); }
    void environmentDeactivate() override { onDesignLeft(); }

    bool panelOpen() const;
    void openPanel();
    void closePanel();
    void onDesignLeft();

    Zu::PanelPtr<DesignAdviceCmd> panel;
    Zs::Cleanup documentEvents;
    Zs::Cleanup environmentEvents;
};

} // namespace Za

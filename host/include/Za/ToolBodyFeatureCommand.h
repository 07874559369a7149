#pragma once

#include <Za/QuorvinCmd.h>
#include <Za/ToolBodyData.h>
#include <Zu/Presets.h>
#include <Zu/SelectionInput.h>
#include <Zu/Translator.h>
#include <Zu/ValueInputs.h>

namespace Za {

/// A command that builds a feature by joining tool bodies to a target, or cutting them from it.
class ToolBodyFeatureCommand : public QuorvinCmd, public Zu::ICreatesCommandPreviewGraphics {
    ZS_INTERFACE(Za::ToolBodyFeatureCommand, QuorvinCmd, Zu::ICreatesCommandPreviewGraphics)

    /// Shows the tools of the last request.
    void createCommandPreviewGraphics(Zu::CommandPreviews& previews) override;

    Zs::Comp::Component* targetComponent() const { return targetOccurrencePath.targetComponent(); }

    /// The command is driven by a program: it is to ask nothing and offer no conveniences.
    Zs::Property<bool> restricted;
    /// The user has chosen the target bodies by hand.
    Zs::Property<bool> hasCustomTargets;

protected:
    ToolBodyFeatureCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                           IToolBodyCreationRequest::OperationType operation,
                           IToolBodyCreationRequest::BooleanOption option);

    // What the command wants of the inputs that the base can add. The stand-in has none of them.
    virtual bool offersOperationChoice() const = 0;
    virtual Zu::SelectionCommandInput* participatingBodiesInput() const = 0;
    virtual bool offersNewComponent() const = 0;
    void populateToolbasedCommandInputs(Zu::CommandInputSet* set);

    /// Fills `profilePaths`, with one list for all that the input holds, and `profileData`.
    void extractProfileData(const Zu::SelectionCommandInput* input);
    /// Takes the target occurrence, and the body if there is one, from the first thing that the input holds.
    void setTargetInfo(const Zu::SelectionCommandInput* input);

    ProfilePaths profilePaths;
    std::vector<FaceBodyTransformData> profileData;
    Zs::Comp::OccurrencePath targetOccurrencePath;
    Zs::StrongRef<Zs::Comp::ComponentInstance> targetComponentInstance;
    Zs::StrongRef<Zs::BREP::Body> targetBody;
    std::vector<Zs::StrongRef<Zs::BREP::Body>> targetBodies;
    const IToolBodyCreationRequest::OperationType operationType;
    const IToolBodyCreationRequest::BooleanOption booleanOption;
};

class SupportsQuorvinCommandPresets : public Zu::SupportsCommandPresets {
    ZS_MIXIN(Za::SupportsQuorvinCommandPresets, Zu::SupportsCommandPresets)
    using SupportsCommandPresets::SupportsCommandPresets;

    // In a pass these two spare what the user has edited. While a stored feature is edited they change nothing,
    // except in a forced pass.
    void resetDefaultValue(Zu::RealValueCommandInput* input, double value);
    /// A text that does not evaluate leaves the value alone. The translator may be null.
    void applyDefaultExpression(Zu::RealValueCommandInput* input, const Zu::TranslatorPtr& translator,
                                const std::wstring& text);

    /// Keeps the values of a successful commit as the last used.
    void handlePresetsPostRequestExecute(bool isPreview, const Zs::Status& status);
};

} // namespace Za

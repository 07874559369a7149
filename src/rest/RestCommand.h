#pragma once

#include "Choices.h"
#include "PlasticFeatureCommand.h"
#include "SnapIncrements.h"

#include <Za/RestRequest.h>
#include <Zu/ChainSelection.h>
#include <Zu/LayoutInputs.h>

namespace Za {

/// Creates and edits a rest: a wall built from closed sketch profiles onto a solid body. Side 1 is its clearance side,
/// side 2 its platform side.
class RestCommand : public PlasticFeatureCommand {
    ZS_INTERFACE(Za::RestCommand, ToolBodyFeatureCommand, SupportsQuorvinCommandPresets,
                 Zu::IProvidesCommandExpressionsTranslator)

    static std::unique_ptr<RestCommand> create(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

    RestCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

private:
    using RestData = DesignCapture::RestData;
    using RestExtent = DesignCapture::RestExtent;
    using DcRestFeature = DesignCapture::DcRestFeature;

    /// A value input, with its place in the request and in the stored feature.
    struct Dimension {
        Zu::RealValueCommandInput* RestCommand::*input;
        Zs::Parameters::ParameterValue<double> RestData::*field;
        DesignCapture::DcDoubleParameter* (DcRestFeature::*stored)() const;
    };

    /// A thickness direction, with its place in both.
    struct Direction {
        Zu::DropDownValueCommandInput* RestCommand::*input;
        DesignCapture::RestDirection DesignCapture::RestChoices::*field;
    };

    /// The last profile's middle and normal, in its component's coordinates.
    struct ProfileFrame {
        WbGePoint3d point;
        WbGeVector3d normal = WbGeVector3d::kZAxis;
    };

    struct SideDescription;

    static const std::array<Dimension, 4> dimensions;
    static const std::array<Direction, 3> directions;

    // RestCommand.cpp: the life cycle.
    void onBegin() override;
    void onPostActivate() override;
    void onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit) override;
    void onPostPreview(const Zs::Status& status) override;
    void onStopPreview() override;
    void checkMissingRule();
    Zs::Comp::Component* targetBodyComponent() const;
    void onTargetBodyChanged();

    // RestInputs.cpp: the dialog.
    Zu::CommandInputSet* onCreateCommandInputs() override;
    void createSelectionInputs(Zu::CommandInputSet* inputs);
    void createWallInputs(Zu::CommandInputSet* inputs);
    void createSide1Group(Zu::CommandInputSet* inputs);
    void createSide2Group(Zu::CommandInputSet* inputs);
    void createSideGroup(Zu::CommandInputSet* inputs, const SideDescription& side);
    void createAdvancedGroup(Zu::CommandInputSet* inputs);
    void updateSettingInputs();
    void showSettingInputs() { setSettingInputsAvailable(true); }
    void hideSettingInputs() { setSettingInputsAvailable(false); }
    void setSettingInputsAvailable(bool available);
    void setSide2ExtentType(RestExtent extent);

    // RestDefaults.cpp: default values and the names of parameters.
    bool onApplyDefaultValuesPreset() override;
    void applyDefaultValues();
    Zu::TranslatorPtr createCommandExpressionsTranslator() override;
    std::wstring parameterNameForInput(Zu::CommandInputBase* input) override;

    // RestEvents.cpp: what the user does.
    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;
    void onTargetBodyInputEvent(Zu::CommandInputEvent* event);
    void onValueChanged(Zu::CommandInputEvent* event);
    void onProfilesChanged();
    void onSide2ExtentTypeChanged();
    void onSideGroupEvent(Zu::CommandInputEvent* event);
    void onActivationChanged(const Zu::CommandInputActivateChangeEvent& event);
    void onSelectPermittedQuery(Zu::SelectionInputQuerySelectPermittedEvent& query);

    // RestManipulators.cpp
    void placeManipulator(Zu::ManipulatorPlacementData* placement) const;
    void placeLinearManipulator(Zu::LinearManipulatorPlacementData& placement) const;
    void placeDraftAngleManipulator(Zu::AngleManipulatorPlacementData& placement) const;
    void requeryDraftManipulators();
    ProfileFrame profilePointAndNormal() const;
    Zs::Scene::NodePath profileNodePath() const;

    // RestTargetBody.cpp
    bool detectTargetBody();

    // RestExecution.cpp: the request.
    bool onAreCommandInputsValid(bool forPreview) override;
    void onExecuteCommandRequest(bool isPreview, Zs::Status& status) override;
    void releaseCommandRequest(bool cancel) override;
    void fillRestRequest(bool isPreview);
    void fillRestPaths();
    ProfilePaths profileObjects() const;
    std::vector<WbGePoint3d> profileBoxCornerPoints() const;

    // RestEdit.cpp: from a stored rest back into the dialog.
    void onPostDcFeatureEditInitialize() override;
    void restoreSelections(const DcRestFeature& rest);
    void restoreSettings(const DcRestFeature& rest);

    Zu::Components::ChainSelectionCommandInput* profileInput = nullptr;
    Zu::SelectionCommandInput* targetBodyInput = nullptr;
    Zu::FlipDirectionCommandInput* flipInput = nullptr;
    Zu::RealValueCommandInput* offsetInput = nullptr;
    Zu::RealValueCommandInput* thicknessInput = nullptr;
    Zu::DropDownValueCommandInput* directionInput = nullptr;

    Zu::CommandInputGroup* side1Group = nullptr;
    Zu::DropDownValueCommandInput* side1DirectionInput = nullptr;
    Zu::DropDownValueCommandInput* side1ExtentTypeInput = nullptr;
    Zu::SelectionCommandInput* side1ToObjectInput = nullptr;
    Zu::RealValueCommandInput* side1DraftAngleInput = nullptr;

    Zu::CommandInputGroup* side2Group = nullptr;
    Zu::DropDownValueCommandInput* side2DirectionInput = nullptr;
    Zu::DropDownValueCommandInput* side2ExtentTypeInput = nullptr;
    Zu::SelectionCommandInput* side2ToObjectInput = nullptr;
    Zu::RealValueCommandInput* side2DraftAngleInput = nullptr;

    Zu::CommandInputGroup* advancedGroup = nullptr;
    Zu::SelectionCommandInput* landingFacesInput = nullptr;
    Zu::BoolValueCommandInput* trimInput = nullptr;

    const RestExtent side1ExtentType = RestExtent::ThroughAll;
    RestExtent side2ExtentType = RestExtent::ThroughAll;
    Zs::RequestPtr<RestRequest> request;
    bool lastExecutionFailed = false;

    // Declared in the reverse of the order in which they are put back at the end.
    /// Puts the model inference back, while a body, an object or a face is being picked without it.
    Zs::Cleanup savedInferencingState;
    /// Set once the inputs exist.
    std::optional<SnapIncrements> snapIncrements;
};

} // namespace Za

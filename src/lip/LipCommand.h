#pragma once

#include "Inputs.h"
#include "LipChoices.h"
#include "ParameterTable.h"
#include "PlasticFeatureCommand.h"

#include <Za/RulesUtils.h>
#include <Zu/ChainSelection.h>

namespace Za {

/// Creates and edits a lip, a groove or a matched pair along a chain of edges. Side 1 is the body that carries the
/// picked edges; side 2, the other side, is the body that touches it along them, which the command finds by itself.
/// A pair has its lip on side 1.
class LipCommand : public PlasticFeatureCommand {
    ZS_INTERFACE(Za::LipCommand, ToolBodyFeatureCommand, SupportsQuorvinCommandPresets,
                 Zu::IProvidesCommandExpressionsTranslator)

    static std::unique_ptr<LipCommand> create(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

    LipCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

private:
    using DcLipFeature = DesignCapture::DcLipFeature;
    using LipData = DesignCapture::LipData;
    using Paths = std::vector<Zs::ObjectPath>;

    /// All that the request is told of one side.
    struct Side {
        Zs::Comp::OccurrencePath occurrence;
        Zs::StrongRef<Zs::BREP::Body> body;
        ProfilePaths paths;
        Paths guideSurfaces;
    };

    /// The texts that default expressions are made of.
    struct DefaultTerms {
        std::wstring thickness;
        std::wstring draft;
        std::wstring reveal;
        std::wstring clearance;
        std::wstring zeroLength;
    };

    /// A value input: how it is made, its default, and its place in the request and in the stored feature.
    struct Dimension {
        Zu::RealValueCommandInput* LipCommand::*input;
        Zu::InputId id;
        Zu::Info* (*info)();
        Zs::Units::Dimension quantity;
        DimensionSettings settings;
        const wchar_t* defaultTemplate;
        std::wstring DefaultTerms::*defaultTerm;
        Zs::Parameters::ParameterValue<double> LipData::*field;
        DesignCapture::DcDoubleParameter* (DcLipFeature::*stored)() const;
    };

    /// In the order of the table's rows.
    static const std::array<Dimension, 7> dimensions;
    /// The same, in the order of the stored feature's parameters, in which defaults are written and edits restored.
    static const std::array<const Dimension*, 7> inFeatureOrder;

    // LipCommand.cpp: the life cycle and the plastic rules.
    void onPostActivate() override;
    void onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit) override;
    void onPostExecute(bool isPreview, Zs::Status& status) override;
    void onPostPreview(const Zs::Status& status) override;
    void checkMissingPlasticRule();
    bool hasPlasticRuleMismatch() const;

    // LipInputs.cpp: making the dialog.
    Zu::CommandInputSet* onCreateCommandInputs() override;
    void createFeatureInputs(Zu::CommandInputSet* inputs);
    void createPathInputs(Zu::CommandInputSet* inputs);
    void createGuideInputs(Zu::CommandInputSet* inputs);
    void createAdvancedInputs(Zu::CommandInputSet* inputs);
    void updateChainBehavior();

    // LipRefresh.cpp: keeping the dialog in step with the command's state.
    void updateInputs();
    void updateTypeItems();
    void updateTypeTooltips();
    void updateAdvancedImage();
    void updateResultChoice();
    /// The Guide or the Pull Direction input, as the guide type says.
    Zu::SelectionCommandInput* chosenGuideInput() const;
    bool hasPathAndGuide() const { return pathInput->valid() && chosenGuideInput()->valid(); }

    // LipDefaults.cpp: default values and the names of parameters.
    void onCommandPresetsDataEntryLoaded(Zu::CommandPresetsLoadPresetEvent* event) override;
    bool onApplyDefaultValuesPreset() override;
    DefaultTerms defaultTerms() const;
    void resetDefaultValues();
    void refreshDefaults();
    void updateShoulderWidthMinimum();
    Zu::TranslatorPtr createCommandExpressionsTranslator() override;
    std::wstring parameterNameForInput(Zu::CommandInputBase* input) override;

    // LipEvents.cpp: what the user does.
    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;
    void onValueChanged(const Zu::CommandInputBase* input);
    void onCommittedChange(Zu::CommandInputEvent* event);
    void onPathChanged();
    void onFlipped();
    void onGuideTypeChanged();
    void onGuideFacesChanged();
    void onPullDirectionChanged();
    void onExtentChanged(Zu::SelectionCommandInput* input);
    Zu::SelectionCommandInput* otherExtentInput(const Zu::CommandInputBase* input) const;

    // LipPicks.cpp: what the selection inputs let in and out.
    bool permitsPick(const Zu::CommandInputBase* input, Zs::Selection* selection) const;
    bool bordersPath(const Zs::BREP::FaceSelection& face) const;
    bool permitsPathPick(Zs::Selection* selection) const;
    bool permitsPathUnpick(const Zs::Selection* selection) const;
    bool permitsGuideFacePick(const Zs::Selection* selection) const;
    bool permitsExtentPick(const Zs::Selection* selection, const Zu::SelectionCommandInput* otherInput) const;

    // LipSides.cpp: the two sides.
    Side pathSide() const { return {targetOccurrencePath, targetBody, profilePaths, guideSurfaces}; }
    Side otherSide() const { return {otherSideOccurrencePath, otherSideBody, otherSidePaths, otherSideGuideSurfaces}; }
    bool hasOtherSide() const { return otherSideBody && !otherSidePaths.empty(); }
    void setOtherSide(Side side);
    void updateTargetFromPath();
    bool findOtherSide();
    void swapSides();
    void computeGuideSurfaces();
    /// In world coordinates; zero unless a pull direction is the guide.
    WbGeVector3d pullDirectionVector() const;

    // LipExecution.cpp: the request.
    bool onAreCommandInputsValid(bool /*forPreview*/) override { return hasPathAndGuide(); }
    void onExecuteCommandRequest(bool isPreview, Zs::Status& status) override;
    void releaseCommandRequest(bool cancel) override;
    void ensureRequest();
    bool fillRequest();
    void fillRequestSide(LipRequest::Side which, const Side& side, bool isLip);
    void fillLipData();

    // LipPreview.cpp
    void createCommandPreviewGraphics(Zu::CommandPreviews& previews) override;

    // LipEdit.cpp: from a stored lip or groove back into the dialog.
    void onPostDcFeatureEditInitialize() override;
    static Side readSideForEditing(const DcLipFeature& feature);
    void restoreDimensions(const DcLipFeature& feature);
    void restoreExtents(const DcLipFeature& feature);
    void setPathSelections(const ProfilePaths& chains);
    void setGuideFaceSelections(const Paths& faces);
    void setPullDirectionSelections(const ET::DRVector& reference);

    Zu::TabBarCommandInput* tabBar = nullptr;
    Zu::TabCommandInput* featureTab = nullptr;
    Zu::TabCommandInput* advancedTab = nullptr;

    Zu::MultiSelectCommandInput* visibilityInput = nullptr;
    Zu::DropDownValueCommandInput* typeInput = nullptr;
    Zu::Components::ChainSelectionCommandInput* pathInput = nullptr;
    Zu::BoolValueCommandInput* tangentChainInput = nullptr;
    Zu::BoolValueCommandInput* flipInput = nullptr;
    Zu::DropDownValueCommandInput* guideTypeInput = nullptr;
    Zu::SelectionCommandInput* lipPullDirectionInput = nullptr;
    Zu::Components::ChainSelectionCommandInput* guideInput = nullptr;
    Zu::SelectionCommandInput* extent1Input = nullptr;
    Zu::SelectionCommandInput* extent2Input = nullptr;
    Zu::DropDownValueCommandInput* extentResultInput = nullptr;

    std::optional<ParameterTable> advancedTable;
    PreviewImageCommandInput* advancedImage = nullptr;
    Zu::RealValueCommandInput* heightInput = nullptr;
    Zu::RealValueCommandInput* widthInput = nullptr;
    Zu::RealValueCommandInput* shoulderWidthInput = nullptr;
    Zu::RealValueCommandInput* revealWidthInput = nullptr;
    Zu::RealValueCommandInput* clearanceInput = nullptr;
    Zu::RealValueCommandInput* insideAngleInput = nullptr;
    Zu::RealValueCommandInput* outsideAngleInput = nullptr;
    Zu::DropDownValueCommandInput* grooveShoulderInput = nullptr;

    LipKind lipType = LipKind::Lip;
    LipGuideKind guideType = LipGuideKind::PullDirection;
    GrooveShoulderKind grooveShoulder = GrooveShoulderKind::Include;
    Zs::RequestPtr<LipRequest> request;

    /// Of side 1, whose occurrence, body and paths the base class keeps.
    Paths guideSurfaces;
    Zs::Comp::OccurrencePath otherSideOccurrencePath;
    Zs::StrongRef<Zs::BREP::Body> otherSideBody;
    ProfilePaths otherSidePaths;
    Paths otherSideGuideSurfaces;

    RulesUtils::CommandRuleHelper side1RuleHelper;
    RulesUtils::CommandRuleHelper side2RuleHelper;
    bool firstExecution = true;
    bool pathEnabledOnce = false;
};

} // namespace Za

#pragma once

#include "ParameterTable.h"
#include "PlasticFeatureCommand.h"
#include "Selections.h"
#include "SnapFitTables.h"
#include "SnapIncrements.h"

#include <Za/RulesUtils.h>
#include <Za/SnapFitRequest.h>

namespace Za {

/// Creates and edits snap fits at sketch points. Side 1 carries a hook or a loop and is always built; side 2 carries
/// what catches it, and is built while its group is ticked.
class SnapFitCommand : public PlasticFeatureCommand, public Zu::ManipulatorEventSite {
    ZS_INTERFACE(Za::SnapFitCommand, ToolBodyFeatureCommand, SupportsQuorvinCommandPresets,
                 Zu::IProvidesCommandExpressionsTranslator)

    using SnapFitType = SnapFit::SnapFitType;
    using RotationType = SnapFit::RotationType;
    using BottomExtentType = SnapFit::BottomExtentType;

    static std::unique_ptr<SnapFitCommand> create(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

    SnapFitCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context);

private:
    using Side = SnapFit::Side;
    using Value = SnapFit::Data::Value;
    using Feature = DesignCapture::DcSnapFitFeature;
    using Point = Zs::Geometry::Point3D;
    using PointSelection = Zs::StrongRef<Zs::Geometry::SketchPointSelection>;
    using BodySelection = Zs::StrongRef<Zs::BREP::BodySelection>;
    using SideBodies = DesignCapture::PerSnapFitSide<BodySelection>;

    /// The inputs of one group, but for its dimensions.
    struct GroupInputs {
        const SnapFit::GroupDescription* description = nullptr;
        Zu::CommandInputGroup* frame = nullptr;
        Zu::SelectionCommandInput* body = nullptr;
        PreviewImageCommandInput* image = nullptr;
        std::optional<ParameterTable> table;
    };

    /// The angle of one sketch point, while the rotation is independent.
    struct PointRotation {
        Zs::StrongRef<Point> point;
        Zu::AngleValueCommandInput* input;
        Value value;
    };

    const SnapFit::Joint& joint() const { return SnapFit::jointOf(snapFitType); }
    const GroupInputs& sideGroup(Side side) const { return groups.at(joint().groups[side]); }
    Zu::RealValueCommandInput* valueInput(SnapFit::InputId id) const { return valueInputs.at(id); }
    bool hasPoints() const { return sketchPointInput->hasAnySelections(); }

    // SnapFitCommand.cpp: the life cycle.
    void onPostActivate() override;
    void onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit) override;
    void onPostExecute(bool isPreview, Zs::Status& status) override;
    void onPostPreview(const Zs::Status& status) override;
    void onPrepareAnalyticsReportV2(Zs::Analytics::ReportV2& report, ETerminationReason reason) override;
    void onDeactivate() override;
    void onEnd(ETerminationReason reason) override;
    void checkMissingPlasticRules();

    // SnapFitInputs.cpp: building the dialog.
    Zu::CommandInputSet* onCreateCommandInputs() override;
    void createPlacementInputs(Zu::CommandInputSet* inputs);
    void createRotationInputs(Zu::CommandInputSet* inputs);
    void createGroup(Zu::CommandInputSet* inputs, const SnapFit::GroupDescription& description);
    void fillTable(Zu::CommandInputSet* inputs, GroupInputs& group);
    void addRibsRow(Zu::CommandInputSet* inputs, ParameterTable& table);
    void finishLoopHookTable(Zu::CommandInputSet* inputs, GroupInputs& group);
    Zu::RealValueCommandInput* createValueInput(Zu::CommandInputSet* inputs, const SnapFit::Dimension& row);

    // SnapFitRefresh.cpp: what the dialog shows.
    void updateCommandInputs();
    void updateGroups();
    bool showsGroup(SnapFit::Group group) const { return hasPoints() && joint().uses(group); }
    bool showsRows(const SnapFit::GroupDescription& description) const;
    void updateSketchPointFilter();
    void updateSideGroupLabel(Side side);

    // SnapFitSides.cpp: the two sides and their bodies.
    bool isSide2GroupSelected() const;
    void setSide2GroupSelected(bool selected);
    bool isTargetDetectionActive() const;
    int countVisibleTargetBodies() const;
    BodySelection sideBodySelection(Side side) const;
    Zs::BREP::Body* sideBody(Side side) const;
    Zs::Comp::OccurrencePath sideOccurrencePath(Side side) const;
    Zu::SelectionCommandInput* activeSelectionInput() const;
    void selectSideBody(Side side, const BodySelection& body);
    void clearSideBody(Side side) { selectSideBody(side, {}); }
    SideBodies takeSideBodies();
    void putSideBodies(const SideBodies& bodies);
    void showDetectedBodies();
    void captureSideRules(const SnapFitRequest::Origins& origins);

    // SnapFitPoints.cpp: the sketch points.
    bool autoSelectSketch();
    bool selectFreeSketchPoints(const Zs::Geometry::Sketch* sketch, const Zs::ObjectPath& path);
    bool permitsSketchPoint(Zs::Selection* candidate) const;
    void onSketchPointsChanged();

    // SnapFitRotation.cpp: an angle for each point, or an object to align with.
    static Zu::Info* independentRotationInputInfo(int index);
    void syncIndependentRotationInputs();
    Zu::AngleValueCommandInput* addIndependentRotationInput(Point* point);
    void refreshIndependentRotationInputs();
    void clearIndependentRotationInputs();
    std::optional<std::size_t> pointRotationIndex(const Point* point) const;
    std::optional<std::size_t> pointRotationIndexAt(const WbGePoint3d& position) const;
    PointSelection pointRotationSketchPoint(const Zu::CommandInputBase* input) const;
    std::optional<WbGeVector3d> alignmentDirection(Zs::LogicalSelection* selection) const;
    bool permitsAlignmentObject(Zs::Selection* candidate) const;
    void alignRotation();

    // SnapFitEvents.cpp: what the user does.
    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;
    void onSelectPermittedQuery(Zu::SelectionInputQuerySelectPermittedEvent& query);
    bool permitsBody(Side side, const Zu::SelectionCommandInput* input, Zs::Selection* candidate) const;
    void onValueChanged(const Zu::CommandInputBase* input);
    void onChangeCommitted(Zu::CommandInputEvent* event);
    void onPreviewOptionsChanged(Zu::CommandInputEvent* event);
    void onTypeChanged();
    void onFlipChanged();
    void onRotationTypeChanged();
    void onExtentTypeChanged();
    void onBodyChanged();
    void onGroupChanged(const GroupInputs& group, Zu::CommandInputEvent* event);
    const GroupInputs* groupOf(const Zu::CommandInputBase* frameOrBody) const;

    // SnapFitDefaults.cpp: default values and the names of parameters.
    bool onApplyDefaultValuesPreset() override;
    void resetDefaultValues();
    void resetUnusedGroupDefaults();
    Zu::TranslatorPtr createCommandExpressionsTranslator() override;
    std::wstring parameterNameForInput(Zu::CommandInputBase* input) override;
    Zu::CommandPresetDisplayInfo onQueryPresetDisplayInfo(const Zs::Uuid& presetId) override;

    // SnapFitExecution.cpp: the request.
    bool onAreCommandInputsValid(bool forPreview) override;
    void onExecuteCommandRequest(bool isPreview, Zs::Status& status) override;
    void releaseCommandRequest(bool cancel) override;
    void makeRequest();
    bool fillRequest();
    void fillChoices();
    void fillDimensions();
    void fillTargets(bool isPreview);
    SnapFitRequest::Origins origins() const;
    std::uint32_t previewOptionFlags() const;

    // SnapFitPreview.cpp
    void createCommandPreviewGraphics(Zu::CommandPreviews& previews) override;
    void previewTransparentSides(Zu::CommandPreviews& previews) const;
    WbGeVector3d sectionNormal(const WbGePoint3d& origin) const;

    // SnapFitManipulators.cpp
    void onManipulatorEvent(Zu::ManipulatorEvent* event) override;
    void placeManipulator(Zu::ManipulatorPlacementData* placement) const;
    void placeRotationRing(Zu::AngleManipulatorPlacementData& placement) const;
    void requeryBeamLengthManipulators();

    // SnapFitEdit.cpp: from a stored snap fit back into the dialog.
    void onPreDcFeatureEditInitialize() override;
    void onPostDcFeatureEditInitialize() override;
    void restoreTypeAndBodies(const Feature& edited, const std::vector<Feature*>& sides);
    void restorePoints(const std::vector<Feature*>& sides);
    void restoreAlignment(const ET::DRVector& direction);
    void restoreSettings(const Feature& edited);

    Zu::MultiSelectCommandInput* previewOptionsInput = nullptr;
    Zu::DropDownValueCommandInput* typeInput = nullptr;
    Zu::DropDownValueCommandInput* selectionModeInput = nullptr;
    Zu::SelectionCommandInput* sketchPointInput = nullptr;
    Zu::FlipDirectionCommandInput* flipInput = nullptr;
    Zu::DropDownValueCommandInput* rotationTypeInput = nullptr;
    Zu::RealValueCommandInput* rotationInput = nullptr;
    Zu::SelectionCommandInput* alignmentInput = nullptr;
    Zu::BoolValueCommandInput* alignmentFlipInput = nullptr;
    Zu::DropDownValueCommandInput* extentTypeInput = nullptr;
    Zu::RealValueCommandInput* depthInput = nullptr;
    Zu::BoolValueCommandInput* ribsInput = nullptr;
    std::map<SnapFit::Group, GroupInputs> groups;
    /// Of every dimension.
    std::map<SnapFit::InputId, Zu::RealValueCommandInput*> valueInputs;

    SnapFitType snapFitType = SnapFitType::ParallelHook;
    BottomExtentType bottomExtentType = BottomExtentType::Distance;
    /// Outlasts "To Next", which zeroes its input.
    Value bottomExtentDistanceValue;

    RotationType rotationType = RotationType::Unified;
    /// The common angle, typed or aligned. A point's own angle starts from it.
    Value rotationValue;
    std::vector<PointRotation> pointRotations;
    SnapFitRequest::RotationMapping originRotationMapping;
    /// Of the sketch-point input, so that a change need not go through every point held for the sketch of Automatic.
    SketchSelectionWatch pickedSketches;

    // Where the manipulators sit. The position and the normal are in the point's component.
    Zs::ObjectPath firstPointPath;
    Zs::Scene::NodePath firstPointNodePath;
    WbGePoint3d firstPointPosition;
    WbGeVector3d firstPointNormal = WbGeVector3d::kZAxis;

    // What the user has done that bears on the detection of bodies.
    bool pointsCleared = false;
    bool bodiesChosenByUser = false;
    bool side2GroupSwitchedOn = false;
    bool side2GroupSwitchedOff = false;

    Zs::RequestPtr<SnapFitRequest> request;
    DesignCapture::PerSnapFitSide<RulesUtils::CommandRuleHelper> ruleHelpers;

    SnapIncrements snapIncrements{degrees(5)};
    Zs::Cleanup manipulatorEvents = Zu::ManipulatorEventSource::get()->subscription(this);
};

} // namespace Za

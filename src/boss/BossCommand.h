#pragma once

#include "BossDefaultExpressions.h"
#include "BossLayout.h"
#include "PlasticFeatureCommand.h"
#include "SnapIncrements.h"
#include "fastener/BossFastenerPanel.h"

#include <Za/BossRequest.h>
#include <Za/RulesUtils.h>
#include <Zu/Interaction.h>

namespace Za {

/// Creates and edits a boss around sketch points. Side 1 holds the screw's head and side 2 its thread; each is built
/// on the body that lies on its side of the sketch.
class BossCommand : public PlasticFeatureCommand,
                    public Zu::ManipulatorEventSite,
                    public Zu::InteractionEventSite,
                    private BossInputs {
    ZS_INTERFACE(Za::BossCommand, ToolBodyFeatureCommand, SupportsQuorvinCommandPresets,
                 Zu::IProvidesCommandExpressionsTranslator)

    using Value = Zs::Parameters::ParameterValue<double>;

    /// The first selected sketch point, in the coordinates of its component.
    struct OriginInfo {
        explicit OriginInfo(const Zs::Geometry::SketchPointSelection& selection);

        WbGePoint3d point;
        WbGeVector3d normal;
        Zs::ObjectPath path;
        Zs::Scene::NodePath nodePath;
    };

    static std::unique_ptr<BossCommand> create(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                                               FastenerAvailability availability);

    BossCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                FastenerAvailability availability);

    // For the fastener panel.
    /// Empty while no point is selected.
    std::shared_ptr<const OriginInfo> originInfo() const { return firstOrigin; }
    double offset() const { return offsetInput->value(); }
    bool isDirectionFlipped() const { return flipDirectionInput->value(); }
    double side1InnerHoleDiameter() const { return boss1BInput->value(); }
    double side1InnerHoleDepth() const { return boss1EInput->value(); }
    double side1OffsetClearance() const { return boss1OInput->value(); }
    double side1CountersinkAngle() const { return boss1CounterSinkAngleInput->value(); }
    Value side1CountersinkAngleParameter() const { return boss1CounterSinkAngleInput->parameterValue(); }
    void setSide1CountersinkAngleParameter(const Value& angle) { boss1CounterSinkAngleInput->parameterValue(angle); }
    /// Ties side 1's countersink angle to the screw's head angle.
    void applyHeadAngleExpression();
    void updateSide1HoleTypes();

private:
    friend class BossCommandAdjustSidesExpressionsTask;

    using BossData = DesignCapture::BossData;
    using DcBossFeature = DesignCapture::DcBossFeature;

    /// Where the rib states of one side at one origin lie in the value of `extentStateInput`.
    struct RibExtentRange {
        std::size_t first;
        std::size_t count;
    };

    /// The input that a row of the layout declares.
    template <class Row>
    auto& inputOf(const Row& row) const
    {
        return this->*row.input;
    }

    // What the dialog says. A key that is not in its list is the type `Unknown`, or square ribs.
    BossHole side1HoleType() const { return codeIn(side1HoleTypeInput, layoutOf(BossSide::One).holes); }
    BossHole side2HoleType() const { return codeIn(side2HoleTypeInput, layoutOf(BossSide::Two).holes); }
    BossStep side1StepType() const { return codeIn(side1StepTypeInput, layoutOf(BossSide::One).steps); }
    BossStep side2StepType() const { return codeIn(side2StepTypeInput, layoutOf(BossSide::Two).steps); }
    BossDepth side2DepthType() const { return codeIn(side2DepthTypeInput, side2Depths); }
    RibShape ribs1Shape() const { return codeIn(ribs1ShapeInput, layoutOf(BossSide::One).ribs.shapes); }
    RibShape ribs2Shape() const { return codeIn(ribs2ShapeInput, layoutOf(BossSide::Two).ribs.shapes); }
    SideTypes typesOf(BossSide side) const;
    bool isTicked(BossSide side) const { return inputOf(layoutOf(side).group)->isGroupSelected(); }
    bool hasRibs(BossSide side) const { return inputOf(layoutOf(side).ribs.group)->isGroupSelected(); }
    bool managesEachRib(BossSide side) const { return inputOf(layoutOf(side).ribs.extent)->value(); }
    bool onRibsTab() const { return tabBar->currentTab() == ribsTab; }
    bool onBossTab() const { return tabBar->currentTab() == bossTab; }
    bool createsFastener() const { return fastenerPanel && fastenerPanel->isCreateComponentActive(); }
    unsigned previewDisplayFlags() const;

    // BossCommand.cpp: the life cycle.
    void onPostActivate() override;
    void onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit) override;
    bool onPrePreview() override;
    void onPostPreview(const Zs::Status& status) override;
    void onInteractionEvent(Zu::InteractionEvent* event) override;
    void onPrepareAnalyticsReportV2(Zs::Analytics::ReportV2& report, ETerminationReason reason) override;
    void checkMissingPlasticRules();
    int promptMissingPlasticRules(const std::wstring& componentNames);

    // BossInputs.cpp: making the inputs.
    Zu::CommandInputSet* onCreateCommandInputs() override;
    void createTabBar(Zu::CommandInputSet* inputs);
    void createBossTab(Zu::CommandInputSet* inputs);
    void createPlacementInputs(Zu::CommandInputSet* inputs);
    void createBoss1InputGroup(Zu::CommandInputSet* inputs);
    void createBoss2InputGroup(Zu::CommandInputSet* inputs);
    void createBoss1AOInputGroup(Zu::CommandInputSet* inputs) { createAOInputGroup(inputs, BossSide::One); }
    void createBoss2AOInputGroup(Zu::CommandInputSet* inputs) { createAOInputGroup(inputs, BossSide::Two); }
    void createAOInputGroup(Zu::CommandInputSet* inputs, BossSide side);
    void createAdvancedTable(Zu::CommandInputSet* inputs, BossSide side, const AdvancedTableLayout& layout);
    void createRibs1InputGroup(Zu::CommandInputSet* inputs) { createRibsInputGroup(inputs, BossSide::One); }
    void createRibs2InputGroup(Zu::CommandInputSet* inputs) { createRibsInputGroup(inputs, BossSide::Two); }
    /// Makes nothing without a Ribs tab.
    void createRibsInputGroup(Zu::CommandInputSet* inputs, BossSide side);
    void createCheckGroup(Zu::CommandInputSet* inputs, const InputRow<Group>& row, Zu::TabCommandInput* tab,
                          bool ticked);
    std::vector<Zu::CommandInputBase*> createSideRows(Zu::CommandInputSet* inputs, BossSide side, BossDimensions rows,
                                                      ParameterTable& table);
    Real createDimension(Zu::CommandInputSet* inputs, BossSide side, const BossDimension& row, ParameterTable& table);

    // BossRefresh.cpp: keeping the dialog in line with what the boss can be.
    /// True while there is no request.
    bool bodyDetected(BossSide side) const { return !request || request->bodyDetected(side); }
    /// Its body was found, or the other side's was not either.
    bool applies(BossSide side) const { return bodyDetected(side) || !bodyDetected(opposite(side)); }
    bool side1Usable() const { return isTicked(BossSide::One) && bodyDetected(BossSide::One); }
    void updateSide1Group(bool keepSelection);
    void updateSide2Group(bool keepSelection);
    void updateSideCheckBox(BossSide side, bool keepSelection);
    void updateSide1HoleTypeInput() { updateTypeInput(BossSide::One, side1HoleTypeInput); }
    void updateSide2StepTypeInput() { updateTypeInput(BossSide::Two, side2StepTypeInput); }
    /// A drop-down is shown only while it offers a choice.
    void updateTypeInput(BossSide side, DropDown input);
    void updateAdvancedGroup(BossSide side);
    void updateSide2StepTypes();
    void updateStepToolClip(BossSide side);
    void updateFastenerInputs();
    void updateRibsTab();
    void updateRibsTabIcon();
    bool areRibsInputsValid() const;
    void updateSideRules(const BossRequest::Origins& origins);
    void updateSideLabel(BossSide side);
    void updateHudItems();

    // BossEvents.cpp: what the user does.
    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;
    void onValueChanged(Zu::CommandInputEvent& event);
    void onSideValueChanged(BossSide side, Zu::CommandInputEvent& event);
    void onSelectPermittedQuery(Zu::SelectionInputQuerySelectPermittedEvent& query) const;
    void onSketchPointsChanged();
    void onSketchPointsCleared();
    void onTabChanged();
    void onFlipChanged();
    void onPreviewOptionsChanged(Zu::CommandInputEvent& event);
    void onSideGroupChanged(BossSide side, Zu::CommandInputEvent& event);
    void onRibsGroupChanged(BossSide side, Zu::CommandInputEvent& event);
    void onStepChanged(BossSide side);
    /// Notes the group's check state, and answers whether that has moved.
    bool takeCheckState(Group group);

    // BossManipulators.cpp
    void onManipulatorEvent(Zu::ManipulatorEvent* event) override;
    void placeManipulator(Zu::ManipulatorPlacementData* placement) const;
    void placeRibManipulator(BossSide side, Zu::ManipulatorPlacementData* placement) const;
    void placeRibExtentMarkers(ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData& placement) const;
    void markDraggedInput(const Zu::Manipulator* manipulator);
    void refreshFastenerManipulators();

    // BossDefaults.cpp: default values and the names of parameters.
    bool onApplyDefaultValuesPreset() override;
    void resetDefaultValues();
    void applyDefaultExpressions(const Zu::TranslatorPtr& translator);
    DefaultsBasis defaultsBasis() const;
    void scheduleAllDefaults();
    bool requestSideDefaultsReset(DefaultsGroup defaults, Group group, bool checkEdited);
    Zu::TranslatorPtr createCommandExpressionsTranslator() override;
    std::wstring parameterNameForInput(Zu::CommandInputBase* input) override;

    // BossAdjustSidesExpressionsTask.cpp
    /// False when there were no names to translate from or to.
    bool readjustSideExpressions(const Zu::TranslatorPtr& formerTranslator);

    // BossExecution.cpp: the requests.
    bool onAreCommandInputsValid(bool forPreview) override;
    void onExecuteCommandRequest(bool isPreview, Zs::Status& status) override;
    void releaseCommandRequest(bool cancel) override;
    /// False when there is nothing to execute.
    bool fillRequest(bool isPreview);
    void fillSideData(BossSide side);
    void copyRibStatesToRequest();
    void commitFastener(Zs::Status& status);

    // BossPreview.cpp
    void createCommandPreviewGraphics(Zu::CommandPreviews& previews) override;
    void updateRibExtentStates();
    /// Also notes their range.
    void appendRibStates(BossSide side, const Zs::ObjectPath& origin, const DesignCapture::RibStates& states,
                         DesignCapture::RibStates& all);

    // BossEdit.cpp: from a stored boss back into the dialog.
    void onPreDcFeatureEditInitialize() override;
    void onPostDcFeatureEditInitialize() override;
    void restoreSides(const std::vector<DcBossFeature*>& bosses);
    void restoreSide(BossSide side, const DcBossFeature& boss);
    void restoreRibStates(const std::vector<DcBossFeature*>& bosses);
    void restoreFastener(const DcBossFeature& edited);
    void restoreSketchPoints(const std::vector<DcBossFeature*>& bosses);

    const FastenerAvailability fastenerAvailability;
    /// None in a restricted command.
    std::unique_ptr<BossFastenerPanel> fastenerPanel;
    Zs::RequestPtr<BossRequest> request;
    std::shared_ptr<const OriginInfo> firstOrigin;
    /// Each preview rebuilds them, and the next execution reads them.
    std::map<std::pair<BossSide, Zs::ObjectPath>, RibExtentRange> ribExtentRanges;
    /// The check state of each side and rib group that was last acted on.
    std::map<Group, bool> groupCheckStates;
    PerSide<RulesUtils::CommandRuleHelper> sideRuleParameters;
    /// The `DefaultsGroup`s that the next defaults pass resets.
    std::uint32_t resetDefaultsMask = AllDefaults;
    bool lastPreviewFailed = false;
    bool useCustomTargets = true;
    /// Beside a preset, a flip sets it, until the expressions have been adjusted.
    bool& suppressPreviewError = presetDrivenUpdate;

    /// Set after the panel's own distance snap, so put back before it.
    std::optional<SnapIncrements> snapIncrements;
    Zs::Cleanup manipulatorEvents;
    Zs::Cleanup interactionEvents;
};

} // namespace Za

#pragma once

#include "AdviceWidgets.h"
#include "AlertTable.h"
#include "AnalysisRun.h"
#include "DAProblems.h"
#include "DAThicknessPlot.h"
#include "PullDirection.h"

#include <Zu/Automation.h>
#include <Zu/Panel.h>
#include <Zu/PanelInputs.h>
#include <Zu/SelectCmd.h>

namespace Za {

/// The Design Advice panel: analyses a body for moulding problems, and shows what was found. The user goes on working
/// while it is open, and while its analysis runs. The choices, the applied rule and the results are kept in the
/// design's `DesignAdvice`, from which the next panel restores them.
class DesignAdviceCmd : public Zu::DesignAdvicePanel,
                        public Zs::INonTxdEntityObserver,
                        public Zu::LayoutEventSite,
                        public Zu::ICreatesCommandPreviewGraphics,
                        public Zu::KeyEventSite {
    ZS_INTERFACE(Za::DesignAdviceCmd, Zu::DesignAdvicePanel, Zs::INonTxdEntityObserver)

    static Zu::CompanionRegistry<DesignAdviceCmd>& companionCreators();

    DesignAdviceCmd(Zu::CommandDefinition* definition, const Zu::CommandContext* context);
    ~DesignAdviceCmd() override;

    /// A panel is shown once.
    void showPanel(bool shown);
    bool isShown() const { return panelShown; }
    void onPanelCloseClicked() override;

    /// Null while no problems are drawn.
    DAProblems* shownProblems() const { return problems.get(); }
    /// Opens the tab of the input's check; false for an input of no check.
    bool showAlertDetailsTab(const DesignAdviceAlertsCmdInput* alertsInput);

    // The work of the panel's tasks.
    void restoreFromDesignAdvice();
    void showOutcome(AnalysisRun::Number number, DesignAdviceErrorType error);
    void updateSelectionFilters();
    void updateStatusDropdown(Zu::DropDownValueCommandInput* statusInput);

private:
    using ChosenSelection = Zs::StrongRef<Zs::LogicalSelection>;

    struct CheckInputs {
        const Check* check = nullptr;
        Zu::CommandInputGroup* summaryGroup = nullptr;
        DesignAdviceAlertsCmdInput* alertsInput = nullptr;
        Zu::TabCommandInput* tab = nullptr;
        /// Null for a check that takes nothing from the rule.
        Zu::CommandInputGroup* ruleGroup = nullptr;
        std::vector<Zu::StringCommandInput*> ruleTexts;
        Zu::ButtonCommandInput* isolateButton = nullptr;
        Zu::CommandInputGroup* recommendationsGroup = nullptr;
    };

    struct KindInputs {
        const ProblemKind& kind;
        AlertTable table;
        DesignAdviceRecommendationCmdInput* recommendation = nullptr;
    };

    // DesignAdviceCmd.cpp: the panel's life.
    void createCompanions() { companionCreators().createCompanions(*this); }
    void onDestroy(ETerminationReason reason) override;
    void reportOpening();
    std::string takeAccessPoint();
    void resetPanel();
    void clearPanelState();
    void layoutAreaLayoutChanged(Zu::LayoutAreaLayoutChangedEvent* event) override;
    void keepLegendClearOfPanel();

    // DesignAdviceInputs.cpp
    void createPanelInputs() override;
    void createSetupTable();
    void createAnalyzeButton();
    void createSummaryTab();
    void createCheckTab(CheckInputs& inputs);
    void createThicknessDropDowns(Zu::CommandInputGroup* details);

    // DesignAdviceEvents.cpp
    void onCommandInputEvent(Zu::CommandInputEvent* event) override;
    void handleEvent(Zu::CommandInputEvent* event);
    void onValueChanged(Zu::CommandInputBase* input);
    void onHover(const Zu::CommandInputHoverEvent& event);
    void onCellClicked(const Zu::CommandInputBase* cell);
    void onSummaryGroupChanged(CheckInputs& inputs);
    void onTabChanged();
    void onThicknessDisplayChanged();
    void isolateSelectedAlert(Zu::CommandInputBase* button);
    /// False when the current tab lists nothing.
    bool isolateCurrentRow();
    void unIsolateAlert();
    void endIsolation();

    // DesignAdviceSelections.cpp: the body and the pull direction, which the host's Select command picks.
    Zu::Commands::SelectCmd* activeSelectCommand() const;
    void endOtherCommand();
    void onInputActivated(const Zu::CommandInputBase* input);
    void onBodyChanged();
    void onPullDirectionChanged();
    void onFlipped();
    void suspend();
    void resume();
    void putBack(Zu::SelectionCommandInput* input, const ChosenSelection& selection);
    /// False when both have been chosen.
    bool enableMissingSelection();
    void disableSelectionInputs();
    void clearSelectionSet();
    void updateSelectPrompt();
    void createCommandPreviewGraphics(Zu::CommandPreviews& previews) override;
    void refreshPreviewAdorners();
    void removePreviewAdorners();
    void showPullDirectionGuide();
    void hidePullDirectionGuide();
    /// False when the stored results were found along another direction, or from another location.
    bool resultsFitPullDirection() const;

    // DesignAdviceRule.cpp: the thresholds, and what the design does to them.
    QuorvinComponent* bodyComponent() const;
    /// Also lets go of the former body's component and rule data.
    void chooseBody(ChosenSelection selection);
    void holdRuleData(Zs::StrongRef<FeatRuleData> data);
    void takeComponentRule();
    void applyRule(const FeatRule& rule);
    void applyActiveRule() { applyRule(*FeatPrefRulesMgr::get()->getActiveRule()); }
    bool activeRuleDiffers() const;
    void onObservedEntityPostChange(Zs::Entity* entity, Zs::TransactKind transact,
                                    Zs::DataChange::EChangeType changeType, const Zs::DataChange* details) override;
    bool changesBody(const Zs::DataChange* details) const;
    void onComponentRuleChanged();
    void loadFromDesignAdvice();
    void reconcileRuleData(const FeatRuleData* stored);

    // DesignAdviceAnalysis.cpp
    void analyze();
    /// False when the run could not be started.
    bool executeRules();
    /// False when the host makes no request.
    bool buildRequest();
    void keyPress(Zu::KeyEvent* event) override;
    void cancelAnalysis();
    /// Also cancels a run, whose results would be for the former inputs.
    void invalidateResults();
    void releaseAnalysis();
    void updateAnalyzeState(bool resetResults);
    int showAnalysisMessage(DesignAdviceErrorType code, bool ruleRemoved);
    /// False when the user would rather assign a rule, which they are now asked to do.
    bool continuesWithDefaultRule(bool ruleRemoved);

    // DesignAdviceResults.cpp: summaries, tables and plots.
    void displayResults();
    void showSummary(CheckInputs& inputs);
    void fillCheckTab(CheckInputs& inputs);
    void offerThicknessAlertTypes();
    void updateSummaryGroupIcon(CheckInputs& inputs);
    bool showsFullRange() const;
    /// The kind whose problems the current tab lists; null on the Summary tab and for the full range.
    KindInputs* currentKind();
    void displayCurrentTab();
    void displayProblems(KindInputs& inputs);
    void displayThicknessGradientPlot();
    void hideIgnoredProblems(const AlertTable& table);
    WbGeMatrix3d voxelsToWorld() const;
    std::vector<Zs::Scene::NodePath> bodyScenePaths() const;
    Zs::StrongRef<SceneResultType> resultType(const std::string& plotId) const;
    void showLegend();
    void removeResultGraphics();

    std::unique_ptr<Zu::RegisteredCmdInputs> registeredInputs = Zu::RegisteredCmdInputs::make(this);
    Zu::SelectionCommandInput* bodySelectionInput = nullptr;
    Zu::SelectionCommandInput* pullDirectionInput = nullptr;
    Zu::BoolValueCommandInput* flipPullDirectionInput = nullptr;
    Zu::ButtonCommandInput* analyzeButton = nullptr;
    Zu::TabBarCommandInput* mainTabBar = nullptr;
    Zu::TabCommandInput* summaryTab = nullptr;
    Zu::DropDownValueCommandInput* thicknessViewDropDown = nullptr;
    Zu::DropDownValueCommandInput* thicknessIssueTypeDropDown = nullptr;
    /// In the order of `checks` and of `problemKinds`.
    std::array<CheckInputs, std::tuple_size_v<decltype(checks)>> checkInputs;
    std::deque<KindInputs> kindInputs;

    Zs::StrongRef<DesignAdvice> designAdvice;
    ChosenSelection bodySelection;
    ChosenSelection pullDirectionSelection;
    /// The last that a selection gave.
    PullDirection pullDirection;
    /// Of the body's component.
    Zs::StrongRef<FeatRuleData> ruleData;
    Zs::Units::UnitDisplaySettings unitDisplaySettings;

    Zs::RequestPtr<DesignAdviceRequest> request;
    AnalysisRun analysis{*this};

    /// From the frame of the shown results' voxels to the body's.
    Trelium::Math3D::Matrix resultsTransform;
    Zs::StrongRef<DAProblems> problems;
    Zs::StrongRef<DAThicknessPlot> thicknessPlot;
    Zu::CommandPreviews previewAdorners;
    Zs::PassiveRef<Zs::Scene::GroupNode> pullDirectionGuideNode;

    Zs::Cleanup layoutEvents;
    Zs::Cleanup componentObservation;
    Zs::Cleanup ruleObservation;

    bool panelShown = false;
    /// Only while this is set may the request's results be read: no worker lives then.
    bool resultsShown = false;
    /// The thresholds were taken from a rule of the body's component, which may since have been removed.
    bool ruleFromComponent = false;
    /// The selection inputs are frozen while a command other than Select is active.
    bool suspendedByOtherCommand = false;
    /// A Summary group's check box was clicked, and the click on its title that comes with that is still to arrive.
    bool groupClickPending = false;
    bool alertIsolated = false;
    bool selectingFromTable = false;
    bool resettingPanel = false;
    /// The current tab's plot was chosen while the panel was suspended, and is still to be drawn.
    bool drawingPutOff = false;
    /// The panel is filling its own inputs, and ignores their events.
    bool updatingSelectionInputs = false;
};

} // namespace Za

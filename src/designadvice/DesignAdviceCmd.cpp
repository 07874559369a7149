/*
 * Takes the panel from construction through opening and closing to destruction, and keeps the
 * results legend from being covered by it. showPanel(true) subscribes to layout events, reports
 * the opening and sets panelShown before it ends the other command. Both ways of closing meet in
 * onPanelCloseClicked, which does its work only while panelShown is set, then withdraws the
 * filters, graphics and analysis. The object outlives its closing, so resetting its inputs and
 * forgetting the body and pull direction are separate steps.
 */
#include "DesignAdviceCmd.h"

#include "Companions.h"
#include "DesignAdviceCmdDef.h"
#include "PanelTasks.h"
#include "ResultsLegendViewFragment.h"
#include "UsageReport.h"

#include <Za/ResultsLegendSettings.h>

namespace Zu {

/// The panel's companion. It leaves the keys pressed in the panel alone.
class DesignAdviceCmdUI : public ScCompanion<Za::DesignAdviceCmd> {
public:
    explicit DesignAdviceCmdUI(Za::DesignAdviceCmd* command) : ScCompanion(command) {}
};

} // namespace Zu

namespace Za {

namespace {

constexpr auto createDesignAdviceCmdUI = createCompanionOnce<Zu::DesignAdviceCmdUI, DesignAdviceCmd>;

const Zs::Cleanup companionRegistration = DesignAdviceCmd::companionCreators().add(createDesignAdviceCmdUI);
const Zs::InterfaceRegister registration("Za::DesignAdviceCmd", DesignAdviceCmd::queryInterfaceOrGetInterfaces);

} // namespace

Zu::CompanionRegistry<DesignAdviceCmd>& DesignAdviceCmd::companionCreators()
{
    // Built on first use, because companionRegistration calls this during static initialisation,
    // when a registry at namespace scope in another file might not be constructed yet.
    static Zu::CompanionRegistry<DesignAdviceCmd> creators;
    return creators;
}

DesignAdviceCmd::DesignAdviceCmd(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
    : DesignAdvicePanel(definition, context, L"DesignAdvice"),
      designAdvice(DesignAdvice::findOrCreate(asset()->adapter()->transientSegment()))
{
    uiData()->title = localized({"DesignAdvice", "Design Advice"});
    uiData()->setCmdDialogCategory(Zs::UniqueString::find("DefaultDesignAdvicePanelCategory"), {300, 250}, {250, 250});
    uiData()->setCmdDlgOkCancelStyle(false);
    // The input pointers are still null while the constructor runs; the definition calls
    // createInputs only afterwards.
    defer([this] { createCompanions(); });
}

DesignAdviceCmd::~DesignAdviceCmd()
{
    // destroyPanel closes an open panel before deleting it, so releaseAnalysis can run twice and
    // must bear a call with nothing left to release.
    releaseAnalysis();
}

void DesignAdviceCmd::onDestroy(ETerminationReason)
{
    Zu::CommandEventSource::get()->fire(&Zu::CommandEventSite::commandEnded, this);
}

void DesignAdviceCmd::showPanel(bool shown)
{
    show(shown);
    if (!shown) {
        clearSelectionSet();
        return onPanelCloseClicked();
    }
    unitDisplaySettings = Zs::Units::UnitDisplaySettings::get();
    layoutEvents = Zu::LayoutEventSource::get()->subscription(this);
    reportOpening();
    // Until this is set, onCommandInputEvent drops what it receives. Setting it before
    // endOtherCommand lets the panel handle input events which that call brings about.
    panelShown = true;
    endOtherCommand();
    PanelTask::post(std::make_unique<DelayedUpdateSelectionInputsTask>(*this));
    for (KindInputs& inputs : kindInputs)
        inputs.recommendation->fill(inputs.kind.recommendation);
    definition()->inputControl().active(true);
}

void DesignAdviceCmd::onPanelCloseClicked()
{
    if (!panelShown)
        return;
    // Lives to the end of the function, so the steps below count as consequences of the closing.
    // When the button closed the panel, the trigger in onClicked is already alive and this one is
    // nested in it.
    const DesignAdviceTrigger recorded;
    if (const std::string accessPoint = takeAccessPoint(); !accessPoint.empty())
        Zu::AnalyticsMgr::track(prepareAnalyticsReport(accessPoint, ETerminationReason::Cancelled));
    layoutEvents.reset();
    // Cleared before the base class is called, so that a nested call returns at the guard above,
    // and input events raised by the clean-up below are ignored.
    panelShown = false;
    DesignAdvicePanel::onPanelCloseClicked();
    definition()->inputControl().active(false);

    disableSelectionInputs();
    for (CheckInputs& inputs : checkInputs)
        inputs.summaryGroup->imageInfo(nullptr);
    if (Zu::Commands::SelectCmd* select = activeSelectCommand())
        select->cancelAndEndCommand(); // it starts again without the panel's filters and prompt
    removePreviewAdorners();
    removeResultGraphics();
    hidePullDirectionGuide();
    releaseAnalysis();
}

void DesignAdviceCmd::reportOpening()
{
    // Without an access point the analytics entry is left out, but the launch is still reported
    // below.
    if (const std::string accessPoint = takeAccessPoint(); !accessPoint.empty())
        Zu::AnalyticsMgr::track(prepareCmdBeginAnalyticsReport(accessPoint), usageReportProperties(/*toADP=*/false));
    reportUsage("Launch");
}

std::string DesignAdviceCmd::takeAccessPoint()
{
    Zu::ButtonControl& button = definition()->inputControl();
    const std::string ofButton = button.accessPoint();
    // Emptied once read, so the closing does not report the button's value from the opening again.
    // Unless the button has been given a new one by then, the closing falls back to the context's.
    button.accessPoint({});
    return ofButton.empty() ? context()->accessPoint() : ofButton;
}

void DesignAdviceCmd::resetPanel()
{
    // onTabChanged reads this flag when the switch to the Summary tab reaches it, and then spares
    // a running command other than Select.
    const Zs::ScopedValue resetting(resettingPanel, true);
    resultsShown = false;
    mainTabBar->currentTab(summaryTab);
    for (CheckInputs& inputs : checkInputs) {
        inputs.alertsInput->hide();
        inputs.summaryGroup->isGroupCollapsed(true);
        inputs.summaryGroup->imageInfo(nullptr);
        inputs.tab->hide();
    }
    for (KindInputs& inputs : kindInputs) {
        inputs.table.clear();
        inputs.recommendation->hide();
    }
    removeResultGraphics();
    enableMissingSelection();
}

void DesignAdviceCmd::clearPanelState()
{
    // Clearing the inputs below must not pass for the user's choices: while this is set,
    // onCommandInputEvent returns before onBodyChanged or onPullDirectionChanged can run.
    const Zs::ScopedValue updating(updatingSelectionInputs, true);
    releaseAnalysis();
    bodySelectionInput->clearSelections();
    pullDirectionInput->clearSelections();
    flipPullDirectionInput->value(false);
    flipPullDirectionInput->disable();
    removePreviewAdorners();
    chooseBody(nullptr);
    pullDirectionSelection.reset();
}

void DesignAdviceCmd::layoutAreaLayoutChanged(Zu::LayoutAreaLayoutChangedEvent* event)
{
    using Event = Zu::LayoutAreaLayoutChangedEvent;
    const std::wstring contentArea = L"QTCommandDialogContentPanel" + Zs::ToIString(uiData()->category.name());
    // Either bit is enough, a move or a resize; events from other layout areas are ignored.
    if ((event->aspects() & (Event::ePosition | Event::eSize)) != 0 && event->area()->name() == contentArea)
        keepLegendClearOfPanel();
}

void DesignAdviceCmd::keepLegendClearOfPanel()
{
    const auto fragment = ResultsLegendViewFragment::find(assetSession()->graphicsView());
    const auto legend = fragment && fragment->resultsLegend() ? fragment->resultsLegend()->settings() : nullptr;
    if (!legend)
        return;
    const Zu::Area* content = arrangementArea().placement(Zu::Area::Placement::Content);
    const Zs::Size2 panel = content->size();
    const Zs::Point2 corner = content->parent()->pos();
    const Zs::Size2 canvas = content->parent()->parent()->size();

    legend->evaluatePosition(canvas);
    // The legend is placed from the canvas's centre, the panel from its corner.
    const int right = legend->left() + canvas.width / 2 + legend->chartWidth();
    const int top = legend->top() + canvas.height / 2;
    // They overlap when the legend's right edge passes the panel's left edge and its top lies
    // above the panel's bottom. On a canvas of 1000 by 800, a legend at left 300, top -350 and 100
    // wide has right 900 and top 50. A panel of 300 by 400 with its corner at (700, 50) reaches
    // down to 450, so left becomes 0 and the right edge 600.
    if (right > corner.x && top < corner.y + panel.height) {
        legend->position(legend->left() - panel.width, legend->top() - legend->verticalOffset());
        legend->docking(ResultsLegendSettings::Docking::None);
    }
}

} // namespace Za

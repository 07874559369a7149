/*
 * Runs analyses with chosen regions and checks what the panel, the region table, the plots and the
 * selection make of them. The show helper picks a body and a direction, analyses and opens a tab,
 * and the table readers then work on that tab's table. Regions have to be supplied before show,
 * since it runs the analysis. Row keys such as @1 count from 1, while currentRow and the problem
 * numbers in text commands count from 0.
 */
#include "AdviceTest.h"

#include "Console.h"

#include <Za/ResultsLegendSettings.h>
#include <Zu/LayoutInputs.h>

namespace {

/// Reviewing what an analysis has found.
class AdviceResults : public AdviceTest {
protected:
    void show(const std::string& tab) const
    {
        choose();
        analyze();
        // Comes last, since the tabs beside the summary appear with the results.
        user.set(tabsKey, tab);
    }

    /// Of the table that can be seen.
    const Zu::TableCommandInput& table() const
    {
        // Reached through the first row's cell, so the visible table needs at least one row.
        return *Zs::query<Zu::TableCommandInput>(dialog.find("infoRegionNumberString@1").parent());
    }

    std::vector<std::string> values() const
    {
        std::vector<std::string> texts;
        for (int row = 1; row <= table().rowCount(); ++row)
            texts.push_back(dialog.text("infoRegionValueString@" + std::to_string(row)));
        return texts;
    }

    static Zu::SelectionMgr& selections() { return *Zu::SelectionMgr::activeSessionSelectionMgr(); }
    static std::string answerTo(const std::string& line) { return Zs::ToHString(StandIn::runLine(line)->message); }
};

TEST_F(AdviceResults, TheSummaryCountsTheRegionsOfEachKind)
{
    supply({{Problem::ExtremeThick, {0.004F}},
            {Problem::ExtremeThick, {0.005F}},
            {Problem::ExtremeThin, {0.0005F}},
            {Problem::DraftAngle, {0}},
            {Problem::KnifeEdge, {0.0002F}},
            {Problem::KnifeEdge, {0.0002F}}});
    show("infoSummaryTab");

    EXPECT_THAT(dialog.items(tabsKey),
                ElementsAre("infoSummaryTab", "infoThicknessTab", "infoDraftTab", "infoKnifeEdgesTab"));
    EXPECT_EQ(
        dialog.text("infoThicknessAlertsWidget"),
        "<b>Too Thick:</b> 2 regions are thicker than the upper limit of the <b>Thickness Range</b>.<br/><br/>"
        "<b>Too Thin:</b> 1 region is thinner than the lower limit of the <b>Thickness Range</b>. [View Details]");
    EXPECT_THAT(dialog.text("infoDraftAlertsWidget"), HasSubstr(": 1 region doesn't meet"));
    EXPECT_THAT(dialog.text("infoKnifeEdgesAlertsWidget"), HasSubstr(": 2 regions contain thin gaps"));
    EXPECT_FALSE(dialog.visible("infoUndercutsAlertsWidget"));

    // Leads to the thickness tab with the first kind the alert names. No wall variation was
    // supplied, so that kind cannot be chosen there.
    user.click("infoThicknessAlertsWidget");
    EXPECT_EQ(dialog.choice("infoThicknessIssueType"), "infoThicknessIssueTypeTooThick");
    EXPECT_THROW(user.set("infoThicknessIssueType", "infoThicknessIssueTypeLargeVariation"), Refusal);
    EXPECT_EQ(dialog.text("infoThicknessVariation"), "1 mm");
    EXPECT_EQ(dialog.text("infoThinSteelCondition"), "0.5 mm");
}

TEST_F(AdviceResults, OnlyACheckThatRanAndIsTickedHasAnIcon)
{
    const auto isCollapsed = [&](const char* key) {
        return dialog.input<Zu::CommandInputGroup>(key).isGroupCollapsed();
    };
    choose();
    user.set("infoDraftGroup", "false");
    // Holds the run at its start with draft unticked, so the tick that follows comes too late for
    // this run and earns no icon.
    analyzeUntil(Gate::Started);
    user.set("infoDraftGroup", "true");
    EXPECT_FALSE(dialog.enabled(analyzeKey));
    control().open();
    user.wait();
    EXPECT_EQ(iconOf("infoDraftGroup"), "");
    EXPECT_EQ(iconOf("infoKnifeEdgesGroup"), "Healthy");

    EXPECT_EQ(iconOf("infoUndercutGroup"), "");
    // The click folds the group, and then the icon shows. Unticking removes the icon but leaves
    // the folding as it was: the thickness group, which was not clicked, stays open.
    user.click("infoUndercutGroup");
    EXPECT_EQ(iconOf("infoUndercutGroup"), "Error");
    user.set("infoUndercutGroup", "false");
    EXPECT_EQ(iconOf("infoUndercutGroup"), "");
    EXPECT_TRUE(isCollapsed("infoUndercutGroup"));
    user.set("infoThicknessGroup", "false");
    EXPECT_FALSE(isCollapsed("infoThicknessGroup"));
}

TEST_F(AdviceResults, ARowGivesARangeOnlyWhereItsEndsDiffer)
{
    // Draft is in radians. The first pair rounds to 0 without a minus sign; 0.0035 and 0.0037 are
    // 0.201 and 0.212 degrees, both 0.2; 0.0017 to 0.007 is 0.097 to 0.401 degrees, hence 0.1~0.4.
    supply({{Problem::DraftAngle, {0.00004F, -0.00003F}},
            {Problem::DraftAngle, {0.0035F, 0.0037F}},
            {Problem::DraftAngle, {0.007F, 0.0017F, 0.0035F}},
            {Problem::ExtremeThin, {0.0008F, 0.0005F}},
            {Problem::ExtremeThin, {0.0005F, 0.00058F}}});
    show("infoDraftTab");
    EXPECT_THAT(values(), ElementsAre("0 deg", "0.2 deg", "0.1~0.4 deg"));
    EXPECT_EQ(dialog.text("infoRegionNumberString@3"), "  Region 3");
    user.set(tabsKey, "infoThicknessTab");
    // Ends 0.3 mm apart make a range, smaller first although supplied second. Ends 0.08 mm apart
    // are given as one value, the larger.
    EXPECT_THAT(values(), ElementsAre("0.5~0.8 mm", "0.58 mm"));
}

TEST_F(AdviceResults, EachTabAndDisplayDrawsItsOwnPlot)
{
    show("infoThicknessTab");
    EXPECT_TRUE(shownProblems().size() == 1 && hasLegend());
    EXPECT_THAT(dialog.text("infoThicknessRecommendationWidget"), testing::StartsWith("<b>Too Thin</b>"));

    user.set("infoThicknessView", "infoThicknessViewGradient");
    // The gradient plot takes the place of the problem nodes, so there is no single alert to
    // isolate.
    EXPECT_TRUE(graphic("Za::DAThicknessPlot") && !graphic() && hasLegend());
    EXPECT_THROW(user.click("infoIsolateSingleAlert"), Refusal);

    user.set(tabsKey, "infoUndercutTab");
    EXPECT_TRUE(shownProblems().size() == 3 && !graphic("Za::DAThicknessPlot") && !hasLegend());
    const auto body = user.selection("Base/Body");
    EXPECT_FALSE(selections().selectionState()->accepts(*body));

    // Going by way of the thickness tab leaves the summary something to remove.
    user.set(tabsKey, "infoThicknessTab");
    user.set(tabsKey, "infoSummaryTab");
    EXPECT_FALSE(graphic() || graphic("Za::DAThicknessPlot") || hasLegend());
    EXPECT_TRUE(selections().selectionState()->accepts(*body));
}

TEST_F(AdviceResults, ProblemsLieOnTheBodyWhereverItStandsAndHoweverItIsPulled)
{
    // Withdraws the constructor's results, so the regions have to come from the body analysed.
    control().supply(std::nullopt);
    user.open(movedEnclosure());
    toggle();
    user.answer("Continue");
    user.select(bodyKey, "Moved/Clip/Body");
    // Takes the drawn box from world to body coordinates, where the expected corners hold wherever
    // the component stands: x from 100 to 124 mm, y from 0 to 10, z from 0 to 12.
    const WbGeMatrix3d toBody = user.selection("Moved/Clip/Body")->localToWorldTransform().inverse();
    for (const char* direction : {"Moved/Clip/Body/Bottom", "Moved/Base/Body/RimEdge1", "Moved/Base/Body/RimEdge2"}) {
        SCOPED_TRACE(direction);
        // A finished run leaves the direction input disabled, so it is clicked before the next
        // direction is picked.
        user.click(directionKey);
        user.select(directionKey, direction);
        analyze();
        user.set(tabsKey, "infoThicknessTab");
        const Zs::BBox grid = graphic()->getWorldBox().transformedBy(toBody);
        EXPECT_LT(grid.minimum().distanceTo({100 * mm, 0, 0}), 1 * mm);
        EXPECT_LT(grid.maximum().distanceTo({124 * mm, 10 * mm, 12 * mm}), 1 * mm);
    }
}

TEST_F(AdviceResults, TheTableAndTheViewFollowEachOther)
{
    show("infoUndercutTab");
    user.hover("infoRegionNumberString@2");
    EXPECT_EQ(selections().highlightSet()->size(), 1);
    user.hover("");
    EXPECT_TRUE(selections().highlightSet()->empty());

    user.click("infoRegionNumberString@1");
    user.click("infoRegionNumberString@2");
    EXPECT_EQ(selections().selectionSet()->size(), 1);
    // Key @2 is table row 1. A click in the table does not scroll it, while the text command below
    // scrolls to its row.
    EXPECT_EQ(std::pair(table().currentRow(), table().scrolledTo), std::pair(1, 0));

    EXPECT_EQ(answerTo("Commands.DesignAdviceSelectProblem 2 0"), "ok.");
    EXPECT_EQ(std::pair(table().currentRow(), table().scrolledTo), std::pair(2, 2));
    answerTo("Commands.DesignAdviceSelectProblem 2 1");
    EXPECT_EQ(table().currentRow(), Zu::TableCommandInput::noRow);
}

TEST_F(AdviceResults, SelectingAProblemByTextSaysWhatIsMissing)
{
    show("infoUndercutTab");
    // Each step takes away more: here the problem number is out of range, then the panel's graphic
    // is gone, then the document.
    EXPECT_EQ(answerTo("Commands.DesignAdviceSelectProblem -1 0"), "Error: unable to select problem");
    toggle();
    EXPECT_EQ(answerTo("Commands.DesignAdviceSelectProblem 0 0"), "Error: missing DAProblems");
    user.close();
    EXPECT_EQ(answerTo("Commands.DesignAdviceSelectProblem 0 0"), "Error: missing DesignAdviceCmd");
    EXPECT_EQ(answerTo("Commands.DesignAdvice"), "No active session found.");
}

TEST_F(AdviceResults, IsolationFollowsTheClickedRowAndEndsWithTheIgnoredStillHidden)
{
    show("infoUndercutTab");
    user.set("infoAlertStatusOptions@3", "Ignore");
    user.click("infoAlertStatusOptions@2"); // opened and closed without a choice
    EXPECT_THAT(shownProblems(), ElementsAre(true, true, false));

    user.click("infoIsolateSingleAlert");
    // Isolation starts with the first row, so opening the status list of row 2 has not made that
    // row the current one.
    EXPECT_THAT(shownProblems(), ElementsAre(true, false, false));
    user.click("infoRegionNumberString@2");
    EXPECT_THAT(shownProblems(), ElementsAre(false, true, false));
    EXPECT_TRUE(table().inputAt(1, 0)->visible() && !table().inputAt(0, 0)->visible());

    user.click("infoUnIsolateSingleAlert");
    EXPECT_THAT(shownProblems(), ElementsAre(true, true, false));
    EXPECT_FALSE(table().inputAt(1, 0)->visible());
    user.set("infoAlertStatusOptions@3", "Alert");
    EXPECT_THAT(shownProblems(), ElementsAre(true, true, true));
    EXPECT_THAT(dialog.items("infoAlertStatusOptions@3"), ElementsAre("infoStatusError"));
}

TEST_F(AdviceResults, IsolatingAndUnisolatingWithNothingDrawnDoNoHarm)
{
    show("infoThicknessTab");
    user.start("QuorvinRestCommand");
    user.set("infoThicknessView", "infoThicknessViewGradient");
    user.set("infoThicknessView", "infoThicknessViewTransparent");
    // Changing the display under another command takes the plot away without drawing a new one.
    // The clicks that follow have no expectation of their own; the test is that they go through.
    ASSERT_FALSE(graphic());
    user.click("infoIsolateSingleAlert");
    user.click("infoUnIsolateSingleAlert");
}

TEST_F(AdviceResults, AStatusAppliedLateGoesToItsOwnRowOrNowhere)
{
    show("infoUndercutTab");
    // Holds back the status until the tab has changed. It still has to land in the undercut map,
    // although the thickness table is then in view.
    StandIn::runLine("Host.Set holdSettling true");
    user.set("infoAlertStatusOptions@1", "Ignore");
    user.set(tabsKey, "infoThicknessTab");
    StandIn::runLine("Host.Set holdSettling false");
    EXPECT_EQ(stored()->undercutProblemStatusMap.size(), 1);

    StandIn::runLine("Host.Set holdSettling true");
    user.set("infoAlertStatusOptions@1", "Ignore");
    // The flip changes the direction before the held status is applied, and the status must then
    // not be stored for the thin region.
    user.click(flipKey);
    StandIn::runLine("Host.Set holdSettling false");
    EXPECT_THAT(stored()->extremeThinProblemStatusMap, IsEmpty());
}

TEST_F(AdviceResults, TheAdviceLinksStartTheirCommands)
{
    supply({{Problem::LargeWallVariation, {0.002F}}, {Problem::Undercut, {0.002F}}});
    show("infoUndercutTab");
    auto& calls = StandIn::Journal::get().calls;
    calls.clear();
    user.set("infoUndercutsRecommendationWidget", "draftAnalysis");
    user.set(tabsKey, "infoThicknessTab");
    EXPECT_THAT(dialog.text("infoThicknessRecommendationWidget"),
                HasSubstr("ribs should be 50% of thickness. [Draft]"));
    for (const char* link : {"draft", "injectionMolding", "managePlasticRules"})
        user.set("infoThicknessRecommendationWidget", link);
    EXPECT_THAT(calls,
                ElementsAre("QuorvinDraftAnalysisCommand", "QuorvinDraftCommand", "simulation.injectionMolding"));
    // The last link opens a command dialog and adds no call to the journal, so it is recognised by
    // the dialog's command.
    EXPECT_EQ(dialog.command().definition()->id(), L"QuorvinManagePlasticRuleCommand");
}

TEST_F(AdviceResults, TheLegendMakesWayForThePanel)
{
    show("infoThicknessTab");
    const auto legend = stored()->sceneResult()->resultsLegendSettings();
    user.resizeDialog(300, 700);
    EXPECT_EQ(legend->docking(), Za::ResultsLegendSettings::Docking::None);
    const int left = legend->left();
    // The legend's left counts from the middle of the 1280 wide view: 640 + left + width may reach
    // 980, so left + width is at most 340.
    EXPECT_LE(1280 / 2 + left + legend->chartWidth(), 1280 - 300);
    user.resizeDialog(260, 700);
    EXPECT_EQ(legend->left(), left);
}

TEST_F(AdviceResults, RecordedLinesReplayToTheSameState)
{
    const auto state = [&] {
        const Za::SceneResultType* type = stored()->sceneResult()->activeResultType();
        return Json{StandIn::showDialog().data, table().currentRow(), type->lowerThresholdValue(),
                    type->upperThresholdValue()};
    };
    supply({{Problem::ExtremeThin, {0.0002F, 0.0004F}}, {Problem::ExtremeThin, {0.0005F, 0.0009F}}});
    show("infoSummaryTab");
    Zs::TranscriptMgr::get()->recording(true);
    reopen();
    user.set(tabsKey, "infoThicknessTab");
    user.click("infoRegionNumberString@2");
    answerTo("Legend.DragTo Lower 0.3");
    // Stops the recording before the replay, which walks through these same lines and must not add
    // to them.
    Zs::TranscriptMgr::get()->recording(false);
    const Json recorded = state();

    // Opens the document afresh and repeats the analysis, so that the replay begins where the
    // recording did.
    user.open(enclosure());
    toggle();
    show("infoSummaryTab");
    for (const std::wstring& line : Zs::TranscriptMgr::get()->lines) {
        if (line != L"Commands.DesignAdvice")
            user.set(tabsKey, "infoThicknessTab"); // the host's own gestures are not recorded
        EXPECT_EQ(StandIn::runLine(Zs::ToHString(line))->code, Zs::TextCommandResult::Succeeded);
    }
    EXPECT_EQ(state(), recorded);
}

} // namespace

/*
 * Drives the panel from opening to closing and checks its prompts, enabled inputs, stored state
 * and graphics on the way. Setup has a fixed order: a body, then a pull direction, then Analyze.
 * The fixture has already opened the panel, so the first toggle in a test closes it unless
 * something else has done so. An analysis is stored apart from the panel, which is why reopening
 * can show it without a second run.
 */
#include "AdviceTest.h"

#include "Console.h"

namespace {

/// Opening and closing the panel, and choosing what to analyse.
class AdvicePanel : public AdviceTest {
protected:
    // Call it while an arrow shows, as it reads the transform of the dome's last child.
    static WbGeMatrix3d arrow() { return *Zs::Scene::IEnvironment::dome()->children.back()->attributes().transform; }
    static bool showsOrigin() { return sceneNodes("Origin").at(0)["attributes"]["visible"]; }
    static std::vector<std::wstring>& transcript() { return Zs::TranscriptMgr::get()->lines; }
};

TEST_F(AdvicePanel, LeadsFromTheBodyThroughTheDirectionToAnalyze)
{
    EXPECT_THAT(dialog.items(tabsKey), ElementsAre("infoSummaryTab"));
    EXPECT_EQ(dialog.panel().companions.size(), 1);
    EXPECT_EQ(prompt(), "Select a solid body to analyze");
    EXPECT_THROW(user.select(directionKey, "XY"), Refusal);
    EXPECT_THROW(user.select(bodyKey, "Base/Body/Rim"), Refusal);

    user.select(bodyKey, "Base/Body");
    EXPECT_EQ(prompt(), "Select a pull direction");
    EXPECT_TRUE(showsOrigin());
    // The body input is done once it has its body, and the other two still wait for a direction.
    EXPECT_FALSE(dialog.enabled(bodyKey) || dialog.enabled(flipKey) || dialog.enabled(analyzeKey));
    EXPECT_THROW(user.select(directionKey, "Cover/Body"), Refusal);

    user.selectInView({"XY"});
    EXPECT_EQ(prompt(), "Click Analyze, then review results and recommendations");
    EXPECT_TRUE(hasArrow() && dialog.enabled(flipKey) && dialog.enabled(analyzeKey));

    for (const char* check : {"infoThicknessGroup", "infoUndercutGroup", "infoDraftGroup", "infoKnifeEdgesGroup"}) {
        // Checked before each untick: Analyze stays enabled down to the last ticked check and goes
        // off without it.
        EXPECT_TRUE(dialog.enabled(analyzeKey));
        user.set(check, "false");
    }
    EXPECT_FALSE(dialog.enabled(analyzeKey));

    user.set("infoDraftGroup", "true");
    analyze();
    EXPECT_FALSE(showsOrigin() || dialog.enabled(directionKey) || dialog.enabled(analyzeKey));
    EXPECT_EQ(prompt(), "");
}

TEST_F(AdvicePanel, EachSetupRowHasItsLabelFirst)
{
    EXPECT_EQ(dialog.text("infoManufactureMethodName"), "Manufacture");
    const std::vector<Zu::CommandInputBase*> inputs = dialog.inputs();
    const auto* table = Zs::query<Zu::TableCommandInput>(inputs.front());
    ASSERT_TRUE(table);
    std::vector<std::wstring> made;
    // Input 0 is the table itself, so its four rows of two are inputs 1 to 8.
    for (const Zu::CommandInputBase* input : std::span(inputs).subspan(1, 8)) {
        made.push_back(input->key());
        // The size already counts this input: the first makes it 1, odd, so column 0; the second
        // makes it 2, so column 1.
        EXPECT_EQ(table->cellOf(input)->column, made.size() % 2 == 1 ? 0 : 1) << input->key();
    }
    EXPECT_THAT(made, ElementsAre(L"infoManufactureMethodName", L"infoManufactureMethodName", L"infoBodySelectionName",
                                  L"infoBodySelectionValue", L"infoPullDirectionName", L"infoPullDirectionValue",
                                  L"infoFlipPullDirectionName", L"infoFlipDirectionValue"));
}

TEST_F(AdvicePanel, TheArrowStandsAtAnEdgesEndAndFlipsToItsStart)
{
    choose("Base/Body", "Base/Body/RimEdge1");
    const WbGeMatrix3d before = arrow();
    user.click(flipKey);
    const WbGeVector3d along = before * WbGeVector3d::kZAxis;
    EXPECT_THAT(arrow() * WbGeVector3d::kZAxis, IsAt(-along.x, 0, 0));
    // The two positions are the edge's ends, 76 mm apart. With along.x at 1, the unflipped arrow
    // stands 76 mm further in x than the flipped one; the factor lets the check hold for an edge
    // that runs the other way too.
    EXPECT_THAT(before * WbGePoint3d::kOrigin - arrow() * WbGePoint3d::kOrigin, IsAt(76 * mm * along.x, 0, 0));

    user.select(directionKey, "XY");
    EXPECT_THAT(dialog.selected(directionKey), ElementsAre("XY"));
    // The new direction replaces the edge and starts unflipped.
    EXPECT_FALSE(dialog.ticked(flipKey));
    EXPECT_THAT(arrow() * WbGeVector3d::kZAxis, IsAt(0, 0, 1));

    user.unselect(directionKey, "XY");
    EXPECT_FALSE(hasArrow() || dialog.enabled(flipKey) || dialog.enabled(analyzeKey));
}

TEST_F(AdvicePanel, EveryWayOutClosesItAndTakesItsGraphicsAlong)
{
    choose();
    analyze();
    for (const char* line : {"Commands.Start DesignAdviceCmd", "Commands.DesignAdvice", "Panel.Close",
                             "Design.Leave document", "Design.Leave environment", "Design.Activate Cover"}) {
        SCOPED_TRACE(line);
        // The thickness tab draws both problems and legend, so the closing has something to take
        // away.
        user.set(tabsKey, "infoThicknessTab");
        ASSERT_TRUE(graphic() && hasLegend() && hasArrow());
        StandIn::runLine(line);
        EXPECT_FALSE(dialog.hasPanel() || graphic() || hasLegend() || hasArrow());
        EXPECT_FALSE(
            Zu::CommandDefinitionMgr::get()->findCommandDefinitionById(L"DesignAdviceCmd")->inputControl().active());
        // Goes back to the root, as one of the lines activates another component. The panel then
        // reopens on the stored analysis, so the next pass needs no new run.
        user.activate("/");
        toggle();
    }
}

TEST_F(AdvicePanel, OpeningEndsTheRunningCommand)
{
    // Closes the panel that the constructor opened, so that the second toggle is an opening.
    toggle();
    user.start("QuorvinManagePlasticRuleCommand");
    toggle();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(prompt(), "Select a solid body to analyze");
}

TEST_F(AdvicePanel, EachOpeningAndClosingIsOneLineOfTheTranscript)
{
    choose();
    analyze();
    user.set(tabsKey, "infoUndercutTab");
    user.click("infoRegionNumberString@1"); // closing unselects it, which a replay could not
    Zs::TranscriptMgr::get()->recording(true);
    reopen();
    user.closePanel();
    // Two lines come from reopen, which closes and opens, and the third from closePanel.
    EXPECT_EQ(transcript(), std::vector<std::wstring>(3, L"Commands.DesignAdvice"));
}

TEST_F(AdvicePanel, ReportsItsOpeningEachAnalysisAndItsClosing)
{
    choose();
    analyze();
    user.closePanel();
    std::vector<std::string> reports;
    // Joins each report's name with the value of its first attribute. The panel was opened in the
    // constructor, so the journal has reports from before this test's body.
    for (const auto& report : StandIn::Journal::get().usageReports)
        reports.push_back(report.name + " " + report.attributes.front().second);
    EXPECT_THAT(reports, ElementsAre("DesignAdviceCmd Button", "DesignAdvice Launch", "DesignAdvice Analyze",
                                     "DesignAdviceCmd Toolbar"));
}

TEST_F(AdvicePanel, ReopeningShowsTheStoredAnalysisWithItsStatuses)
{
    choose();
    user.click(flipKey);
    user.set("infoDraftGroup", "false");
    analyze();
    user.set(tabsKey, "infoUndercutTab");
    user.set("infoAlertStatusOptions@2", "Ignore");
    reopen();

    // Still one run after reopening: the results shown are the stored ones. The ignored second
    // undercut stays hidden with them.
    EXPECT_EQ(control().runCount(), 1);
    EXPECT_THAT(dialog.selected(bodyKey), ElementsAre("Base/Body"));
    EXPECT_TRUE(dialog.ticked(flipKey) && hasArrow());
    EXPECT_FALSE(dialog.ticked("infoDraftGroup") || dialog.enabled(analyzeKey) || dialog.enabled(directionKey));
    user.set(tabsKey, "infoUndercutTab");
    EXPECT_EQ(dialog.choice("infoAlertStatusOptions@2"), "infoStatusIgnore");
    EXPECT_THAT(shownProblems(), ElementsAre(true, false, true));
}

TEST_F(AdvicePanel, ACleanResultIsNotShownAgain)
{
    supply({});
    choose();
    analyze();
    EXPECT_EQ(iconOf("infoThicknessGroup"), "Healthy");
    reopen();
    // Unlike an analysis with regions, one that found nothing is not brought back, and Analyze can
    // be clicked again.
    EXPECT_FALSE(showsResults());
    EXPECT_TRUE(dialog.enabled(analyzeKey));
}

TEST_F(AdvicePanel, AnotherCommandFreezesTheSelectionsAndLeavesTheResults)
{
    choose();
    analyze();
    user.start("QuorvinRestCommand");
    EXPECT_THAT(dialog.selected(bodyKey), IsEmpty());
    EXPECT_FALSE(hasArrow());
    EXPECT_THROW(user.unselect(directionKey, "XY"), Refusal);

    user.cancel();
    EXPECT_THAT(dialog.selected(bodyKey), ElementsAre("Base/Body"));
    EXPECT_TRUE(showsResults() && hasArrow());
    EXPECT_FALSE(dialog.enabled(bodyKey) || dialog.enabled(analyzeKey));

    user.start("QuorvinRestCommand");
    // Changing the tab ends the other command, and the three undercuts are drawn.
    user.set(tabsKey, "infoUndercutTab");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(shownProblems().size(), 3);
}

TEST_F(AdvicePanel, WhatIsPickedAfterAnotherCommandCanBeUnpicked)
{
    user.start("QuorvinRestCommand");
    user.cancel();
    choose();
    user.unselect(directionKey, "XY");
    user.unselect(bodyKey, "Base/Body");
    EXPECT_EQ(prompt(), "Select a solid body to analyze");
}

} // namespace

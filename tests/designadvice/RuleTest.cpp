/*
 * Drives the Design Advice panel as a user would, and checks which rule an analysis takes and
 * which edits put its results out of date. A test typically picks its inputs with choose(), gets
 * results through analysedWith(), makes a change and compares what the panel shows with what the
 * stored object holds. Several tests repeat the change with the panel suspended by another command
 * or closed, since the results must be judged alike in those states.
 */
#include "AdviceTest.h"

namespace {

/// Where the thresholds come from, and what changes to the design do to the results.
class AdviceRule : public AdviceTest {
protected:
    /// The rule and the thickness range that an analysis is shown with.
    std::string analysedWith() const
    {
        // This starts a run as well as reading the panel, so some tests call it merely to have
        // fresh results.
        analyze();
        user.set(tabsKey, "infoThicknessTab");
        return Zs::ToHString(dialog.find("infoRuleGroup").info()->name()) + ", " + dialog.text("infoThicknessRange");
    }

    void assign(const std::string& component, const std::string& rule) const
    {
        user.select("selComponentSelection", component);
        user.set("infoRules", rule);
        user.commit();
    }

    // The negated "or" requires all three to be gone at once: the results in the panel, the
    // graphics in the view and the validity of the stored results.
    void expectOutOfDate() const { EXPECT_FALSE(showsResults() || graphic() || stored()->resultsValid()); }
};

TEST_F(AdviceRule, ABodyWithoutARuleTakesTheDefaultOrIsGivenOne)
{
    user.answer("Continue");
    choose("Clip/Body");
    EXPECT_EQ(messages().back().title, L"No plastic rule assigned");
    EXPECT_TRUE(messages().back().text.ends_with(
        L"\n\nAssign a plastic rule to Clip, or continue to Design Advice and use the default plastic rule to analyze "
        L"Body ? "));
    EXPECT_EQ(analysedWith(), "Rule Details: General Purpose, 1-3.5 mm");

    // Picking the body anew is what raises the question a second time, now to be answered the
    // other way. The rule is assigned in between, and the body must still be selected afterwards.
    user.unselect(bodyKey, "Clip/Body");
    user.answer("Assign Plastic Rule");
    user.select(bodyKey, "Clip/Body");
    assign("Clip", "PP");
    EXPECT_THAT(dialog.selected(bodyKey), ElementsAre("Clip/Body"));
    EXPECT_EQ(analysedWith(), "Rule Details: PP, 0.8-3.8 mm");
}

TEST_F(AdviceRule, AFormerBodysRuleHasNoSayInTheNext)
{
    choose();
    user.click(bodyKey);
    user.answer("Continue");
    user.select(bodyKey, "Clip/Body");
    EXPECT_FALSE(stored()->featureRuleData());
    user.start("QuorvinAssignPlasticRuleCommand");
    assign("Clip", "PP");
    EXPECT_EQ(analysedWith(), "Rule Details: PP, 0.8-3.8 mm");

    // ABS and Base belonged to the first choice. With Clip and its PP rule now analysed, neither
    // editing that rule nor deleting that body may touch the results.
    changeRule("ABS", {{"minThickness", "1.3 mm"}});
    user.erase("Base/Body");
    EXPECT_TRUE(showsResults());
}

TEST_F(AdviceRule, EditingTheRuleAppliesItAndLeavesItsCommandRunning)
{
    choose();
    EXPECT_EQ(analysedWith(), "Rule Details: ABS, 1.1-3.5 mm");
    user.start("QuorvinManagePlasticRuleCommand");
    user.updateRule("ABS", {{"minThickness", "1.3 mm"}});
    EXPECT_TRUE(dialog.isOpen());
    // The results are outdated as soon as the rule is updated, while the managing command still
    // runs; cancelling it afterwards does not undo the edit.
    expectOutOfDate();
    user.cancel();
    EXPECT_EQ(analysedWith(), "Rule Details: ABS, 1.3-3.5 mm");
}

TEST_F(AdviceRule, AnalyzeAsksAboutARuleThatWasRemoved)
{
    choose();
    analysedWith();
    removeRule("Base");
    expectOutOfDate();

    user.answer("Assign Plastic Rule");
    user.click(analyzeKey);
    EXPECT_EQ(messages().back().title, L"Plastic rule removed");
    // Still just the run from before the removal: answering that a rule is to be assigned does not
    // start an analysis.
    EXPECT_EQ(control().runCount(), 1);
    user.cancel();
    user.answer("Continue");
    EXPECT_EQ(analysedWith(), "Rule Details: General Purpose, 1-3.5 mm");
}

TEST_F(AdviceRule, AnotherDefaultRuleOutdatesResultsThatUsedTheDefault)
{
    user.answer("Continue");
    choose("Clip/Body");
    for (const bool whileClosed : {false, true}) {
        analysedWith();
        if (whileClosed)
            toggle();
        user.start("QuorvinManagePlasticRuleCommand");
        // Each pass activates a different rule, so the default really changes both times, first
        // with the panel suspended and then with it closed.
        user.activateRule(whileClosed ? "Polycarbonate" : "Nylon");
        user.cancel();
        if (whileClosed)
            toggle();
        expectOutOfDate();
    }
    EXPECT_EQ(analysedWith(), "Rule Details: Polycarbonate, 1-3.8 mm");
}

TEST_F(AdviceRule, ReshapingTheBodyOutdatesTheResultsWhateverThePanelIsDoing)
{
    const Json box{{"kind", "box"}, {"from", {0, 0, 0}}, {"to", {9, 9, 9}}};
    choose();
    analysedWith();
    // Cover is not the analysed body, so its new shape leaves the results alone.
    user.reshape("Cover/Body", box);
    EXPECT_TRUE(showsResults());

    user.start("QuorvinRestCommand");
    user.reshape("Base/Body", box);
    user.cancel();
    expectOutOfDate();

    analysedWith();
    toggle();
    user.reshape("Base/Body", box);
    toggle();
    expectOutOfDate();
    EXPECT_TRUE(dialog.enabled(analyzeKey));
}

TEST_F(AdviceRule, AViewChosenWhileAnotherCommandRunsIsDrawnAfterIt)
{
    supply({{Problem::LargeWallVariation, {0.002F}}, {Problem::ExtremeThin, {0.0005F}}});
    choose();
    analysedWith();
    for (const auto& [key, item, plot] :
         {std::tuple{"infoThicknessIssueType", "infoThicknessIssueTypeTooThin", "Za::DAProblems"},
          {"infoThicknessView", "infoThicknessViewGradient", "Za::DAThicknessPlot"}}) {
        SCOPED_TRACE(item);
        user.start("QuorvinRestCommand");
        user.set(key, item);
        // The setting is accepted during the other command, but its graphics wait until that
        // command ends.
        EXPECT_FALSE(graphic(plot));
        user.cancel();
        EXPECT_TRUE(showsResults() && graphic(plot) && hasLegend());
    }
    EXPECT_EQ(dialog.choice("infoThicknessIssueType"), "infoThicknessIssueTypeTooThin");
}

TEST_F(AdviceRule, ADirectionThatTurnedOrMovedOutdatesTheResults)
{
    const Json cover{{"kind", "tray"}, {"from", {0, 0, 0}}, {"to", {80, 50, 12}}, {"wall", 2}, {"openUpwards", false}};
    Json raised = cover;
    // Moves the tray up by 3 with its size unchanged, from heights 0 to 12 to heights 3 to 15, so
    // the direction taken from its ceiling stays parallel but stands elsewhere.
    raised["from"] = {0, 0, 3};
    raised["to"] = {80, 50, 15};
    const Json box{{"kind", "box"}, {"from", {0, 0, 0}}, {"to", {9, 9, 9}}};
    for (const std::string state : {"suspended", "closed"}) {
        for (const Json& shape : {cover, raised, box}) {
            SCOPED_TRACE(state + " " + shape.dump());
            user.open(enclosure());
            toggle();
            choose("Base/Body", "Cover/Body/Ceiling"); // downwards, so the results turn about where it stands
            analysedWith();
            user.start(state == "closed" ? "DesignAdviceCmd" : "QuorvinRestCommand");
            user.reshape("Cover/Body", shape);
            state == "closed" ? toggle() : user.cancel();
            // Reshaping to an identical tray must keep the results, so an edit alone is not enough
            // to outdate them; the direction has to have changed.
            EXPECT_EQ(showsResults(), shape == cover);
            EXPECT_EQ(stored()->resultsValid(), shape == cover);
        }
    }
}

TEST_F(AdviceRule, WhatIsDeletedIsDroppedWhateverThePanelIsDoing)
{
    for (const std::string state : {"idle", "suspended", "closed"}) {
        for (const auto& [path, key] : {std::pair{"Base/Body", bodyKey}, {"XY", directionKey}}) {
            SCOPED_TRACE(state + " " + path);
            user.open(enclosure());
            toggle();
            choose();
            analysedWith();
            if (state != "idle")
                user.start(state == "closed" ? "DesignAdviceCmd" : "QuorvinRestCommand");
            user.erase(path);
            if (state != "idle")
                state == "closed" ? toggle() : user.cancel();

            EXPECT_FALSE(showsResults() || dialog.enabled(analyzeKey));
            EXPECT_TRUE(dialog.selected(key).empty() && dialog.enabled(key));
            // Deleting the direction leaves the body's subscription in place, whereas deleting the
            // body must release it.
            EXPECT_EQ(Zs::Tally::census().contains("subscription to an entity"), key != bodyKey);
            reopen();
            expectOutOfDate();
        }
    }
}

TEST_F(AdviceRule, InDirectModellingAnyChangeStartsThePanelAfresh)
{
    Json design = enclosure();
    design["directModelling"] = true;
    user.open(design);
    toggle();
    choose();
    user.click(flipKey);
    // Holds the run at a gate, so that the edit below arrives before it has ended.
    analyzeUntil(Gate::Analysed);
    user.reshape("Base/Body", {{"kind", "box"}, {"from", {0, 0, 0}}, {"to", {9, 9, 9}}});

    EXPECT_FALSE(analysing() || hasArrow() || stored()->pullDirectionSelection() ||
                 stored()->results().mouldResultsExt());
    EXPECT_TRUE(dialog.selected(bodyKey).empty() && dialog.selected(directionKey).empty());
    choose("Cover/Body");
    EXPECT_EQ(analysedWith(), "Rule Details: PP, 0.8-3.8 mm");
}

} // namespace

/*
 * Checks a run of the analysis on its worker thread, from the click to the shown results, and the
 * ways to cut it short. Gates stop the run at a chosen stage, and holding back settling keeps a
 * posted outcome from reaching the panel, so an interruption falls at a known moment without any
 * timing. catchUp() releases both and waits, after which the tests look at the panel and the
 * stored results. The parameterised tests repeat one user action for every Moment.
 */
#include "AdviceTest.h"

#include "ui/Settle.h"

#include <Zs/Application.h>

#include <pthread.h>

namespace {

/// The worker thread, and all that a user can do to a run.
class AdviceWorker : public AdviceTest {
protected:
    AdviceWorker() { choose(); }

    /// The worker has posted its outcome and ended, but the host is held back from showing it.
    void analyzeUntilPosted() const
    {
        StandIn::holdSettling(true);
        analyze();
    }

    void catchUp() const
    {
        // Settling is released before the gates open, so that a run still held at a gate can also
        // have its outcome shown during wait(). Tests call this when nothing is held, too.
        StandIn::holdSettling(false);
        control().open();
        user.wait();
    }

    static std::vector<std::string> log()
    {
        std::vector<std::string> lines;
        for (const auto& line : Zs::AppLogMgr::get()->appLog().lines())
            lines.push_back(line.text);
        return lines;
    }
};

TEST_F(AdviceWorker, ARunShowsItsProgressAndThenItsResults)
{
    analyzeUntil(Gate::Finished);
    EXPECT_TRUE(analysing());
    EXPECT_EQ(StandIn::showDialog().data["progress"], "Analyzing Solid Body...");
    EXPECT_FALSE(showsResults() || dialog.enabled(analyzeKey) || stored()->resultsValid());

    catchUp();
    EXPECT_TRUE(showsResults() && stored()->resultsValid());
    EXPECT_FALSE(analysing() || dialog.enabled(analyzeKey));
    EXPECT_THAT(log(), ElementsAre("Thread DesignAdviceCmd::executeRules has been started",
                                   "Thread DesignAdviceCmd::executeRules has been ended"));
}

TEST_F(AdviceWorker, WhileTestsAreRunningTheResultsComeWithinTheClick)
{
    Zs::Test::TestMgr::get()->testing(true);
    // Settling stays held back, so results that had to be posted first would not be seen here.
    StandIn::holdSettling(true);
    user.click(analyzeKey);
    EXPECT_TRUE(showsResults() && !analysing());
}

TEST_F(AdviceWorker, ASecondRunTakesTheFirstsResultsAway)
{
    analyze();
    // Changing a check makes Analyze available again, since it is disabled while the results are
    // up to date.
    user.set("infoDraftGroup", "false");
    user.set(tabsKey, "infoThicknessTab");
    analyzeUntil(Gate::Started);
    EXPECT_FALSE(showsResults() || graphic() || hasLegend() || stored()->resultsValid());
    user.press(Zu::Key::Escape);
    reopen();
    EXPECT_FALSE(showsResults());
}

TEST_F(AdviceWorker, AnOldOutcomeDoesNotEndTheNewRun)
{
    analyzeUntilPosted();
    user.press(Zu::Key::Escape);
    analyzeUntil(Gate::Started);
    StandIn::holdSettling(false);
    // Delivers the first run's outcome while the second is held at its start; the panel must
    // ignore it and keep showing the second run as in progress.
    StandIn::settle();
    EXPECT_TRUE(analysing() && !showsResults());
    catchUp();
    EXPECT_TRUE(showsResults());
}

TEST_F(AdviceWorker, EachErrorHasItsMessage)
{
    using enum Za::DesignAdviceErrorType;
    for (const auto& [error, answer, text] :
         {std::tuple{ModellingErrors, "OK", "Cannot analyze Body because it contains modeling errors"},
          {MeshingError, "OK", "Cannot analyze Body because the geometry cannot be used"},
          {NoPlasticRule, "Assign Plastic Rule", "Assign a plastic rule to Base,"}}) {
        control().supply(error);
        user.click(flipKey);
        user.answer(answer);
        analyze();
        EXPECT_THAT(Zs::ToHString(messages().back().text), HasSubstr(text));
        EXPECT_FALSE(analysing() || showsResults() || dialog.isOpen());
    }
}

TEST_F(AdviceWorker, AnExceptionIsLoggedAndTheRunLastsUntilEscape)
{
    control().supply(StandIn::AnalysisControl::Exception());
    analyze();
    EXPECT_EQ(log().back(), "Thread DesignAdviceCmd::executeRules ended with exception");
    EXPECT_TRUE(analysing());
    user.press(Zu::Key::Escape);
    EXPECT_TRUE(!analysing() && dialog.enabled(analyzeKey));
}

TEST_F(AdviceWorker, ARunWithoutARequestOrAThreadLeavesThePanelReady)
{
    StandIn::Circumstances::get().failingRequests = "DesignAdviceRequest";
    reopen();
    analyze();
    EXPECT_TRUE(!analysing() && dialog.enabled(analyzeKey) && dialog.enabled(directionKey));
    StandIn::Circumstances::get().failingRequests.reset();

    pthread_attr_t usual, impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // A stack of 2 to the power 60 bytes is more than can be mapped, so a thread created with the
    // default attributes fails to start. The usual default is put back before the last run, which
    // needs its thread.
    pthread_attr_setstacksize(&impossible, std::size_t(1) << 60);
    pthread_setattr_default_np(&impossible);
    analyze();
    pthread_setattr_default_np(&usual);
    EXPECT_TRUE(!analysing() && dialog.enabled(analyzeKey) && dialog.enabled(directionKey));
    EXPECT_EQ(control().runCount(), 0);

    analyze();
    EXPECT_TRUE(showsResults());
}

// In the order in which a run passes through them, as the tests compare moments with >= and
// momentName() relies on the same order.
enum class Moment { Before, Started, Analysed, Finished, Posted, Shown };

/// Each test is one thing that a user does, tried at every moment of a run.
class AdviceInterrupted : public AdviceWorker, public testing::WithParamInterface<Moment> {
protected:
    // Brings a run to the moment under test before the test body starts; for Before, no run has
    // been started.
    AdviceInterrupted()
    {
        switch (GetParam()) {
        case Moment::Before: break;
        case Moment::Started: analyzeUntil(Gate::Started); break;
        case Moment::Analysed: analyzeUntil(Gate::Analysed); break;
        case Moment::Finished: analyzeUntil(Gate::Finished); break;
        case Moment::Posted: analyzeUntilPosted(); break;
        case Moment::Shown: analyze(); break;
        }
    }

    /// Whether the results are to be seen, now and after reopening; if not, that another run brings them.
    void expectResults(bool expected)
    {
        catchUp();
        EXPECT_FALSE(analysing());
        EXPECT_EQ(showsResults(), expected);
        EXPECT_TRUE(expected || dialog.enabled(analyzeKey));
        reopen();
        EXPECT_EQ(showsResults(), expected);
        // Without results, the panel must still be able to produce them, so nothing of the
        // interrupted run may stand in the way.
        if (!expected)
            analyze();
        EXPECT_EQ(iconOf("infoDraftGroup"), "Healthy");
        EXPECT_EQ(dialog.items(tabsKey).size(), 3);
    }
};

TEST_P(AdviceInterrupted, ByEscapeShowsOnlyWhatWasComplete)
{
    user.press(Zu::Key::Escape);
    EXPECT_FALSE(analysing());
    // An outcome that was posted survives Escape and is shown later; a run held at Finished or
    // earlier has posted nothing and is lost.
    expectResults(GetParam() >= Moment::Posted);
}

TEST_P(AdviceInterrupted, ByAnotherCommandLikewise)
{
    user.start("QuorvinRestCommand");
    EXPECT_FALSE(analysing());
    user.press(Zu::Key::Escape);
    EXPECT_FALSE(dialog.isOpen());
    expectResults(GetParam() >= Moment::Posted);
}

TEST_P(AdviceInterrupted, ByEscapeAndAnalyzeShowsTheSecondRun)
{
    user.press(Zu::Key::Escape);
    // A different set of checks enables Analyze even at Shown, and lets the last line tell that
    // the results are the second run's.
    user.set("infoKnifeEdgesGroup", "false");
    user.click(analyzeKey);
    expectResults(true);
    EXPECT_FALSE(stored()->checks().runKnifeEdge());
}

TEST_P(AdviceInterrupted, ByClosingAndReopeningShowsOnlyWhatWasShown)
{
    user.closePanel();
    EXPECT_FALSE(analysing() || Zs::Tally::census().contains("task"));
    toggle();
    // Stricter than Escape: closing the panel also drops an outcome that was posted but not yet
    // shown, so Posted counts as no results here.
    expectResults(GetParam() == Moment::Shown);
}

TEST_P(AdviceInterrupted, ByFlippingShowsNothing)
{
    user.click(flipKey);
    expectResults(false);
}

TEST_P(AdviceInterrupted, ByAnotherBodyShowsNothing)
{
    user.click(bodyKey);
    user.select(bodyKey, "Cover/Body");
    expectResults(false);
}

TEST_P(AdviceInterrupted, ByUnpickingTheDirectionShowsNothing)
{
    user.unselect(directionKey, "XY");
    // expectResults() would not do here, as it starts another run, which needs a direction.
    catchUp();
    EXPECT_FALSE(analysing() || showsResults());
}

TEST_P(AdviceInterrupted, ByARuleEditShowsNothing)
{
    changeRule("ABS", {{"maxThickness", "3 mm"}});
    expectResults(false);
}

TEST_P(AdviceInterrupted, ByABodyEditShowsNothing)
{
    user.reshape("Base/Body", {{"kind", "box"}, {"from", {0, 0, 0}}, {"to", {9, 9, 9}}});
    expectResults(false);
}

TEST_P(AdviceInterrupted, ByClosingTheDesignLeavesNothing)
{
    user.close();
    EXPECT_FALSE(analysing() || Zs::Tally::census().contains("task"));
}

TEST_P(AdviceInterrupted, ByUnloadingLeavesNothing)
{
    // Puts graphics and a legend on screen, so that their removal on unloading is really tested.
    if (GetParam() == Moment::Shown)
        user.set(tabsKey, "infoThicknessTab");
    workplace.unload();
    EXPECT_FALSE(analysing() || dialog.hasPanel() || graphic() || hasLegend());
    workplace.load();
    toggle();
    expectResults(GetParam() == Moment::Shown);
}

std::string momentName(const testing::TestParamInfo<Moment>& info)
{
    // info.index counts the values in the order given to testing::Values below, so the names must
    // follow that order; at() throws if one is missing.
    return std::array{"Before", "Started", "Analysed", "Finished", "Posted", "Shown"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Run, AdviceInterrupted,
                         testing::Values(Moment::Before, Moment::Started, Moment::Analysed, Moment::Finished,
                                         Moment::Posted, Moment::Shown),
                         momentName);

} // namespace

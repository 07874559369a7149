/*
 * Runs the design advice analysis on a worker thread and stops it at chosen gates, so that a test
 * can cancel the request, erase the body or read results at a known moment. startHeldAt() sets the
 * gate and returns the worker's future; the test then acts, lets the worker go on and takes the
 * outcome from get(). Results are read both from the request and from advice(), which still has
 * them once the request is gone.
 */
#include "AnalysisTest.h"

#include "analysis/AnalysisControl.h"

#include <future>

namespace {

using Gate = StandIn::AnalysisControl::Gate;

class AnalysisRun : public AnalysisTest {
protected:
    /// Returns with the worker waiting at the gate.
    std::future<DesignAdviceErrorType> startHeldAt(Gate gate)
    {
        // The gate must be set before the worker starts, or the run could pass it first and
        // waitUntilHeld() would wait in vain.
        control.hold(gate);
        auto worker = std::async(std::launch::async, [this] { return execute(); });
        control.waitUntilHeld(gate);
        return worker;
    }

    StandIn::AnalysisControl& control = StandIn::AnalysisControl::get();
};

TEST_F(AnalysisRun, ACancelledRunLeavesNothingAndTheNextOneWorks)
{
    prepare("Clip/Body");
    for (const Gate gate : {Gate::Started, Gate::Analysed}) {
        auto worker = startHeldAt(gate);
        // The gate is not opened here, so the cancellation itself has to release the worker;
        // otherwise get() would block.
        request->executionCancelled();

        EXPECT_EQ(worker.get(), DesignAdviceErrorType::NoError);
        EXPECT_FALSE(request->getMouldResultsExt());
        EXPECT_EQ(advice()->sceneResult(), nullptr);
        request->clearResults();
    }

    auto worker = startHeldAt(Gate::Finished);
    EXPECT_TRUE(advice()->results().hasUnderCutsProblems());
    control.open();
    worker.get();
    EXPECT_EQ(request->undercutProblemGroups(), advice()->results().undercutProblemGroups());
    // Two cancelled runs, one per gate, and the one that finished.
    EXPECT_EQ(control.runCount(), 3);
}

TEST_F(AnalysisRun, TheBodyMayGoWhileItIsAnalysed)
{
    prepare("Clip/Body");
    auto worker = startHeldAt(Gate::Started);
    // A plain box has no undercuts and an erased body has no shape, so the problems found below
    // must come from the body as it was when the worker reached the gate.
    user.reshape("Clip/Body", {{"kind", "box"}, {"from", {0, 0, 0}}, {"to", {2, 2, 2}}});
    user.erase("Clip/Body");
    control.open();

    EXPECT_EQ(worker.get(), DesignAdviceErrorType::NoError);
    EXPECT_TRUE(request->hasUnderCutsProblems());
}

TEST_F(AnalysisRun, ATestDecidesTheOutcome)
{
    prepare("Clip/Body");
    control.supply(DesignAdviceErrorType::MeshingError);
    EXPECT_EQ(execute(), DesignAdviceErrorType::MeshingError);
    control.supply(StandIn::AnalysisControl::Exception());
    EXPECT_THROW(execute(), std::runtime_error);

    Za::DesignAdviceResults results;
    results.draftAngleProblemGroups(Trelium::MouldResultsExt().addGroups(Trelium::ProblemType::DraftAngle, {{}, {}}));
    control.supply(results);
    EXPECT_EQ(execute(), DesignAdviceErrorType::NoError);
    EXPECT_EQ(request->draftAngleProblemGroups(), results.draftAngleProblemGroups());
    EXPECT_FALSE(request->hasWallThciknessProblems());
}

TEST_F(AnalysisRun, TheDesignKeepsTheResultsUntilTheyAreCleared)
{
    prepare("Clip/Body");
    request->runKnifeEdge(false);
    execute();
    advice()->bodySelection(user.selection("Clip/Body"));
    // Without an entry here, the IsEmpty() check after clearResults() would prove nothing.
    advice()->undercutProblemStatusMap[request->undercutProblemGroups().at(0)] = false;
    request.reset();

    EXPECT_TRUE(advice()->results().hasUnderCutsProblems());
    EXPECT_EQ(advice()->sceneResult()->resultTypes().size(), 4);

    advice()->clearResults();
    EXPECT_FALSE(advice()->results().hasUnderCutsProblems());
    EXPECT_EQ(advice()->sceneResult(), nullptr);
    EXPECT_THAT(advice()->undercutProblemStatusMap, IsEmpty());
    EXPECT_TRUE(advice()->bodySelection());
    EXPECT_FALSE(advice()->checks().runKnifeEdge());

    // clearResults() kept the selection and the chosen checks; this call drops the selection and
    // turns the knife edge check on again.
    advice()->clearAllData();
    EXPECT_FALSE(advice()->bodySelection());
    EXPECT_TRUE(advice()->checks().runKnifeEdge());
}

TEST_F(AnalysisRun, OnlyWhatHasADirectionGivesOne)
{
    const auto deleted = user.selection("XY");
    user.erase("XY");
    for (const auto& selection : {deleted, user.selection("Clip/Body"), user.selection("Mounts/P1")}) {
        Zs::Vector3f direction;
        Zs::Point3f point;
        // Starts as true, so that a call which leaves it alone fails the test.
        bool ok = true;
        Za::DirectionalAnalysisBase::calculateDirectionAndPoint(selection, direction, point, ok);
        EXPECT_FALSE(ok);
    }
}

} // namespace

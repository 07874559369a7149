/*
 * Tests the thickness plot and the legend whose handles set its thresholds, first each by itself
 * and then together with the problem graphics under random gestures. A gesture goes from the
 * simulated viewer to the legend's observer, which issues the threshold command; the command
 * changes the active result type, and the plot rebuilds its cap from that. The tests therefore
 * read thresholds from the type and quads from the scene, not from the legend. Expected numbers
 * follow from the sample row of cells and from the scale of the chart.
 */
#include "GraphicsTest.h"

#include "Console.h"

#include "ResultsLegendObserver.h"
#include "ResultsLegendViewFragment.h"

#include <Zs/Application.h>

#include <random>

namespace {

using enum StandIn::Viewer::LegendPart;
using enum Za::ResultsLegendEntity::EEntityState;
using Docking = Za::ResultsLegendSettings::Docking;
using Fragment = Za::ResultsLegendViewFragment;
using Shape = Zs::CursorResource::Shape;
using testing::FloatNear;
using testing::Pair;
using Zs::Point2;

using ThicknessPlot = GraphicsTest;

TEST_F(ThicknessPlot, ShowsTheSurfaceAndCapsItAtTheThresholds)
{
    // Without a mesh or a result type no plot is made, and the failed attempt must not leave
    // anything in the scene.
    const std::string before = scene();
    EXPECT_FALSE(Za::DAThicknessPlot::make(nullptr, 0, 1, placement, plotType(), body()));
    EXPECT_FALSE(Za::DAThicknessPlot::make(mesh, 0, 1, placement, nullptr, body()));
    EXPECT_EQ(scene(), before);

    Zs::Test::TestMgr::get()->inTestingContext(true);
    showPlot();
    EXPECT_THAT(scene(), HasSubstr(R"(Body {"visible":false})"));
    // The thresholds start at the ends of the range, so the cap covers the whole surface: 10 quads
    // for cells 0-1, 6 for cell 3 and 14 for cells 5-7.
    EXPECT_THAT(quads(*plot), ElementsAre(30, 30));
    EXPECT_EQ(meshOf(*plot, 1).uploads, 1);
    EXPECT_EQ(plotType()->significantValues(), std::pair(0.002F, 0.004F));
    // The reference is kept across the threshold changes below, which shows that the attributes
    // are updated in place.
    const auto& look = plot->groupNode()->attributes();
    EXPECT_EQ(look.selectability, false);
    EXPECT_EQ(*look.result, (Zs::Scene::ResultAttributeData{0.001F, 0.005F, 0.001F, 0.005F, {}}));

    // Only cells 5 and 6, both 4 mm, lie in this band. Each has 4 sides and one outer end, as the
    // face between them is left out, which makes 10 quads.
    setThresholds(L"0.0035", L"0.0045");
    EXPECT_THAT(quads(*plot), ElementsAre(30, 10));
    EXPECT_THAT(meshOf(*plot, 1).texCoords, testing::Each(0.004F));
    EXPECT_EQ(look.result->lowerThresholdValue, 0.0035F);
    // No wall is between 1 and 2 m thick. The cap stays as a child with an empty mesh, and the
    // surface is still the one uploaded at the start.
    setThresholds(L"1", L"2");
    EXPECT_THAT(quads(*plot), ElementsAre(30, 0));
    EXPECT_EQ(meshOf(*plot, 0).uploads, 1);

    // Outside the scene the type still accepts thresholds, and the plot must cope with being told
    // of them.
    plot->disconnectScene();
    EXPECT_EQ(setThresholds(L"0", L"1").message, L"ok.");
    plot.reset();
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(advice()->sceneResult()->activeResultType(), nullptr);
}

// The obstacles are met from the last one the command runs into to the first: no active type, a
// failing request, no asset, no scene result and no document. The later steps take away what the
// earlier ones need, so their order can't be changed.
TEST_F(ThicknessPlot, TheTextCommandSaysWhatIsMissing)
{
    const auto failure = [] {
        const Zs::TextCommandResult result = setThresholds(L"0.002", L"0.004");
        return result.code == Zs::TextCommandResult::Failed ? result.message : L"succeeded";
    };
    EXPECT_EQ(failure(), L"Unable to get scene result type object!");

    showPlot();
    StandIn::Circumstances::get().failingRequests = "Threshold";
    EXPECT_EQ(failure(), L"Unable to set thresholds!");
    // A request that failed must be released as well.
    EXPECT_FALSE(Zs::Tally::census().contains("request"));
    StandIn::Circumstances::get().failingRequests.reset();
    user.design().transientSegment()->asset(nullptr); // no request can be made
    EXPECT_EQ(failure(), L"Unable to set thresholds!");
    // None of the failed attempts has moved the threshold from its start.
    EXPECT_EQ(plotType()->lowerThresholdValue(), 0.001F);

    plot.reset();
    advice()->clearResults();
    EXPECT_EQ(failure(), L"Unable to get scene result object!");
    user.close();
    EXPECT_EQ(failure(), L"No active asset to work on, forgot to open a document?");
}

/// The canvas is 1280 by 720. The chart is 200 units high, and runs from 1 to 5 mm.
class Legend : public GraphicsTest {
protected:
    // The plot comes first, as the legend takes its scale from the active type.
    Legend()
    {
        showPlot();
        user.perform([&] { Fragment::make(view(), advice()->sceneResult()); });
    }

    static Zu::GraphicsView* view() { return Zu::SceneUtilities::getActiveAssetGraphicView(); }
    static Shape cursor() { return Zu::CursorController::currentShape(); }
    Za::ResultsLegendSettings& legend() const { return viewer.legend(); }
    Point2 corner() const { return {legend().left(), legend().top()}; }

    auto handles() const
    {
        return std::pair(legend().lowerThresholdHandle()->entityState(),
                         legend().upperThresholdHandle()->entityState());
    }

    auto thresholds() const { return std::pair(plotType()->lowerThresholdValue(), plotType()->upperThresholdValue()); }
    // The tolerance is one unit of the chart: 4 mm over 200 units is 0.02 mm, or 2e-5 m.
    static auto Are(float lower, float upper) { return Pair(FloatNear(lower, 2e-5F), FloatNear(upper, 2e-5F)); }

    // Each offset counts from the point where the part was grabbed, not from the step before. Y
    // grows downwards, so a negative offset raises a threshold.
    bool drag(StandIn::Viewer::LegendPart part, const std::vector<Point2>& offsets) const
    {
        const Point2 from = viewer.pointOn(part);
        std::vector<Point2> steps;
        for (const Point2 offset : offsets)
            steps.push_back(from + offset);
        return viewer.drag(from, steps);
    }

    // The origin is the centre of the canvas: 1280 / 2 - 170 = 470.
    static constexpr Point2 dockedRight{470, -150};
};

TEST_F(Legend, ComesAndGoesWithItsFragment)
{
    EXPECT_THAT(scene(), HasSubstr("ResultsLegends\n  Legend {"));
    // A fragment needs a scene result, and the other view does not get one.
    EXPECT_FALSE(Fragment::make(view(), nullptr));
    EXPECT_FALSE(Fragment::make(&Zu::WorkspaceWindow::get().otherView, advice()->sceneResult()));

    // The pointer rests on the chart when the legend goes, so the removal has to give back the
    // cursor too. Removing it a second time does nothing.
    viewer.move(viewer.pointOn(Chart));
    Fragment::remove(view());
    Fragment::remove(view());
    EXPECT_FALSE(Fragment::find(view()));
    EXPECT_EQ(cursor(), Shape::Arrow);
    EXPECT_THROW(legend(), Refusal);

    // The fragment can be made without legend settings, but there is then nothing to drag.
    // Resetting the layout and switching views must still work in that state.
    advice()->sceneResult()->resultsLegendSettings(nullptr);
    user.perform([&] { EXPECT_TRUE(Fragment::make(view(), advice()->sceneResult())); });
    EXPECT_FALSE(viewer.drag({1200, 480}, {{1100, 400}}));
    viewer.resetLayout();
    viewer.activateOtherView(true);
}

TEST_F(Legend, HoveringShowsWhatCanBeDragged)
{
    // The order of the moves matters. Coming from the halo, the lower handle changes the cursor,
    // but both handles keep the look of the hot legend until the pointer reaches a label.
    const std::tuple<Point2, Shape, decltype(handles())> moves[] = {
        {viewer.pointOn(LowerHandle), Shape::SizeVertical, {eHot, eResting}},
        {viewer.pointOn(UpperHandle), Shape::SizeVertical, {eResting, eHot}},
        {viewer.pointOn(Chart), Shape::SplitVertical, {eResting, eResting}},
        {viewer.pointOn(Halo), Shape::OpenHand, {eLegendHot, eLegendHot}},
        {viewer.pointOn(LowerHandle), Shape::SizeVertical, {eLegendHot, eLegendHot}},
        {viewer.pointOn(LowerLabel), Shape::Arrow, {eResting, eResting}},
    };
    for (const auto& [point, shape, states] : moves) {
        viewer.move(point);
        EXPECT_EQ(cursor(), shape) << point.x << ", " << point.y;
        EXPECT_EQ(handles(), states) << point.x << ", " << point.y;
    }

    // A fixed handle can't be dragged, and hovering over the halo leaves its state alone while the
    // other handle changes.
    legend().lowerThresholdHandle()->entityState(eFixed);
    EXPECT_FALSE(drag(LowerHandle, {{0, -50}}));
    viewer.move(viewer.pointOn(Halo));
    EXPECT_EQ(handles(), std::pair(eFixed, eLegendHot));
    viewer.leave();
    EXPECT_EQ(cursor(), Shape::Arrow);

    // Hiding the legend stops its handles from being dragged, while the halo still takes the
    // gesture.
    legend().isHidden(true);
    EXPECT_FALSE(drag(UpperHandle, {{0, 50}}));
    EXPECT_TRUE(drag(Halo, {}));
}

TEST_F(Legend, ABurstOfDragStepsIsRecordedStepByStepAndRealisedOnce)
{
    // At 0.02 mm a unit, the steps of 10, 50 and 125 units upwards give 1.2, 2 and 3.5 mm. The
    // sideways 300 units don't count.
    Zs::TranscriptMgr::get()->recording(true);
    EXPECT_TRUE(drag(LowerHandle, {{0, -10}, {-300, -50}, {0, -125}}));
    EXPECT_THAT(thresholds(), Are(0.0035F, 0.005F));
    // Cells 5-7 remain between 3.5 and 5 mm. The cap has been uploaded once when it was made and
    // once for all three steps.
    EXPECT_THAT(quads(*plot), ElementsAre(30, 14));
    EXPECT_EQ(meshOf(*plot, 1).uploads, 2);

    // A step is written to the transcript even if its request fails, so the fourth line is there
    // although the upper threshold stays at 5 mm.
    StandIn::Circumstances::get().failingRequests = "Threshold";
    drag(UpperHandle, {{0, 50}});
    EXPECT_THAT(Zs::TranscriptMgr::get()->lines, ElementsAre(L"Commands.DesignAdviceLegendThreshold 0.0012 0.005",
                                                             L"Commands.DesignAdviceLegendThreshold 0.002 0.005",
                                                             L"Commands.DesignAdviceLegendThreshold 0.0035 0.005",
                                                             L"Commands.DesignAdviceLegendThreshold 0.0035 0.004"));
    StandIn::Circumstances::get().failingRequests.reset();

    // The handles may cross. The drag stops only at the lower end of the chart, at 1 mm, which
    // leaves the lower threshold above the upper one.
    drag(UpperHandle, {{0, 999}});
    EXPECT_THAT(thresholds(), Are(0.0035F, 0.001F)) << "past the other handle, as far as the chart's end";
    EXPECT_EQ(handles(), std::pair(eResting, eResting));
    EXPECT_EQ(cursor(), Shape::Arrow);
}

TEST_F(Legend, ItsTranscriptReplaysTheDragAsPrinted)
{
    Zs::TranscriptMgr::get()->recording(true);
    viewer.dragThreshold(LowerHandle, 0.0023F);
    viewer.dragThreshold(UpperHandle, 0.0041F);
    const std::vector<std::wstring> lines = Zs::TranscriptMgr::get()->lines;
    Zs::TranscriptMgr::get()->recording(false);
    ASSERT_EQ(lines.size(), 2U);

    // The double click moves the thresholds away from the recorded values, so that the lines have
    // something to restore.
    viewer.doubleClick(viewer.pointOn(LowerHandle));
    for (const std::wstring& line : lines)
        EXPECT_EQ(StandIn::runLine(Zs::ToHString(line))->message, L"ok.");
    // The comparison is exact here: the replay has to set just what was printed, rounded to float.
    // The looser check after it ties the values to the drag.
    std::wistringstream printed(lines.back());
    std::wstring name;
    double lower = 0, upper = 0;
    printed >> name >> lower >> upper;
    EXPECT_EQ(thresholds(), std::pair(float(lower), float(upper)));
    EXPECT_THAT(thresholds(), Are(0.0023F, 0.0041F));
}

TEST_F(Legend, OnlyTheHandlesChangeTheThresholds)
{
    // Neither a drag across the chart nor a double click on another part may change a threshold or
    // move the legend.
    EXPECT_TRUE(drag(Chart, {{0, 3}, {40, 60}}));
    for (const auto part : {Chart, LowerLabel, UpperLabel, Halo})
        viewer.doubleClick(viewer.pointOn(part));
    EXPECT_THAT(thresholds(), Are(0.001F, 0.005F));
    EXPECT_EQ(corner(), dockedRight);

    // The thresholds are set back for each handle, as the second double click would otherwise find
    // the values left by the first. Either handle resets both thresholds, to values far outside
    // the chart.
    for (const auto handle : {LowerHandle, UpperHandle}) {
        setThresholds(L"0.002", L"0.004");
        viewer.doubleClick(viewer.pointOn(handle));
        EXPECT_THAT(thresholds(), Are(0.1F, 10));
    }

    setThresholds(L"0.002", L"0.004");
    // Releasing the plot leaves no active type, so the drag has nothing to act on, and the
    // thresholds of the plot's type stay.
    plot.reset();
    drag(UpperHandle, {{0, 50}});
    EXPECT_THAT(thresholds(), Are(0.002F, 0.004F)) << "no type is active";
}

TEST_F(Legend, SticksToItsDockUntilPulledFree)
{
    // A pull of 10 units is not enough to free the legend, and it stays where it was.
    drag(Halo, {{-5, 0}, {-10, 4}});
    EXPECT_EQ(corner(), dockedRight);
    EXPECT_EQ(legend().docking(), Docking::Right);

    // At 20 units it comes free and follows sideways, from 470 to 450. The 4 units downwards in
    // the same step are not taken over.
    drag(Halo, {{-5, 0}, {-10, 0}, {-15, 0}, {-20, 4}});
    EXPECT_EQ(corner(), dockedRight + (Point2{-20, 0}));
    EXPECT_EQ(legend().docking(), Docking::None);

    // A drag far past the corner docks the legend there, and resetting the layout brings it back
    // to the right.
    drag(Halo, {{-5000, -5000}});
    EXPECT_EQ(legend().docking(), Docking::TopLeft);
    viewer.resetLayout();
    EXPECT_EQ(corner(), dockedRight);
}

TEST_F(Legend, FollowsTheCanvasAtAnyResolution)
{
    struct Case {
        bool dpiAware;
        double hostFactor, factor;
    };
    view()->canvas()->scaleFactor(2);
    const auto fragment = Fragment::find(view());
    // The canvas factor of 2 counts only when the host is aware of the resolution. In the first
    // case, 1800 by 900 pixels become 1600 by 800 units at 1.125, and the left edge is at 800 -
    // 170 = 630.
    for (const Case& each : {Case{false, 1.5, 1.125}, Case{false, 0.8, 0.8}, Case{true, 1.5, 2}}) {
        Zu::WorkspaceWindow::get().dpiAware = each.dpiAware;
        Zu::WorkspaceWindow::get().resolutionFactor = each.hostFactor;
        viewer.resize({1800, 900});
        EXPECT_THAT(fragment->viewport()->edges, ElementsAre(0, 1800, 0, 900));
        EXPECT_DOUBLE_EQ(fragment->camera()->extentsHeight(), 900 / each.factor);
        EXPECT_EQ(legend().left(), int(1800 / each.factor) / 2 - 170);

        // The thresholds are set back because the drag of the round before left the upper one at 3
        // mm.
        setThresholds(L"0.001", L"0.005");
        viewer.dragThreshold(UpperHandle, 0.003F);
        EXPECT_THAT(thresholds(), Are(0.001F, 0.003F));
    }

    // The position is set by hand to see whether something moves it back. Only a change of the
    // legend's size, as with the chart width below, lays it out again.
    legend().position(0, 0);
    viewer.leave();
    EXPECT_EQ(corner(), Point2()) << "a draw at the same size lays nothing out";
    legend().chartWidth(200);
    EXPECT_EQ(legend().left(), 450 - 210);
}

TEST_F(Legend, ItsTitleTellsWhetherItsViewIsActive)
{
    // The title is fixed while its view is the active one. Configuring the legend anew must keep
    // that state.
    EXPECT_EQ(legend().title()->entityState(), eFixed);
    viewer.activateOtherView(true);
    EXPECT_EQ(legend().title()->entityState(), eResting);
    viewer.activateOtherView(false);
    EXPECT_EQ(legend().title()->entityState(), eFixed);
    legend().configure({});
    EXPECT_EQ(legend().title()->entityState(), eFixed);
}

TEST_F(Legend, DoesWithoutItsOptionalParts)
{
    // Hovering and dragging must work with only the upper handle: 50 units down take it from 5 to
    // 4 mm.
    legend().configure({.lowerThreshold = false});
    viewer.move(viewer.pointOn(Halo));
    viewer.move({0, 0});
    drag(UpperHandle, {{0, 50}});
    EXPECT_THAT(thresholds(), Are(0.001F, 0.004F));

    // The parts are removed between the start and the end of a drag, so the later events reach an
    // observer whose grabbed handle is gone. They are fired directly to have the change fall in
    // between.
    Zu::MouseEvent event(viewer.pointOn(UpperHandle));
    Zu::MouseEventSource::get()->fire(&Zu::MouseEventSite::mouseDragBegin, &event);
    legend().configure({.chart = false, .values = false, .lowerThreshold = false, .upperThreshold = false});
    Zu::MouseEventSource::get()->fire(&Zu::MouseEventSite::mouseDrag, &event);
    Zu::MouseEventSource::get()->fire(&Zu::MouseEventSite::mouseDragEnd, &event);
    EXPECT_TRUE(drag(Halo, {}));
}

TEST_F(Legend, ACopyOfItsObserverStartsAfresh)
{
    const auto shown = Fragment::find(view())->resultsLegend();
    // The second observer starts without a legend and is activated, so the assignment has to
    // replace its legend and also end its subscription.
    Za::ResultsLegendObserver original(shown.get()), assigned(nullptr);
    assigned.activate();
    Zu::MouseEvent grab(viewer.pointOn(UpperHandle)), pull(grab.position() + Point2{0, 50});
    original.activate();
    static_cast<Zu::MouseEventSite&>(original).mouseDragBegin(&grab);
    const auto cursors = Zs::Tally::census().at("cursor controller");

    // The grab in progress stays with the original: the copies are not subscribed, and a drag sent
    // to them directly changes nothing. The original also keeps the cursor it has set.
    assigned = original;
    for (Za::ResultsLegendObserver copy(original); Zu::MouseEventSite * site : {&copy, &assigned}) {
        EXPECT_FALSE(Zu::MouseEventSource::get()->isSubscribed(site));
        site->mouseDrag(&pull);
    }
    EXPECT_THAT(thresholds(), Are(0.001F, 0.005F));
    EXPECT_EQ(Zs::Tally::census().at("cursor controller"), cursors);
    EXPECT_EQ(cursor(), Shape::SizeVertical);

    // The double click works, so the assignment did hand over the legend.
    static_cast<Zu::MouseEventSite&>(assigned).mouseDoubleClick(&grab);
    EXPECT_THAT(thresholds(), Are(0.1F, 10));
}

using AllGraphics = GraphicsTest;

/// The quads of the cells of `drawn` in the band, where each face towards a cell in the band is left out.
std::size_t facesInBand(const Trelium::VoxelMesh& row, float lower, float upper, const std::set<std::uint32_t>& drawn)
{
    // From the lower to the upper threshold, both included; with the two crossed, all but what lies between them.
    const auto inBand = [&](std::uint32_t x) {
        // For cell 0 the left neighbour is 0 - 1, which wraps round to the largest unsigned number
        // and so counts as outside the row.
        if (x >= row.cellsX())
            return false;
        const float value = row.value({x, 0, 0});
        // Equal thresholds take the second branch and let every thickness in.
        return lower < upper ? lower <= value && value <= upper : value >= lower || value <= upper;
    };
    std::size_t faces = 0;
    for (const std::uint32_t x : drawn) {
        // Four sides always show, and an end shows only where the neighbour is out of the band.
        // From 2 to 4 mm, cell 1 has both ends open and gives 6.
        if (inBand(x))
            faces += 4 + (inBand(x - 1) ? 0 : 1) + (inBand(x + 1) ? 0 : 1);
    }
    return faces;
}

TEST_F(AllGraphics, SurviveGesturesInAnyOrder)
{
    const std::string before = scene();
    // The trace prints the seed with a failure, so that the same gestures can be run again.
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto any = [&](int count) { return int(random() % count); };
    const auto anyPart = [&] { return StandIn::Viewer::LegendPart(any(6)); };
    const auto view = [] { return Zu::SceneUtilities::getActiveAssetGraphicView(); };

    // The loop below refers to a gesture by its index, so a new one belongs at the end. The last
    // one sets thresholds from 0 to 6 mm, which includes crossed, equal and out-of-range pairs.
    const std::vector<std::function<void()>> steps{
        [&] { showPlot(); }, // the new one comes before the old one goes
        [&] { plot.reset(); },
        [&] { showProblems(); },
        [&] { problems.reset(); },
        [&] {
            user.perform([&] {
                if (Fragment::find(view()))
                    Fragment::remove(view());
                else
                    Fragment::make(view(), advice()->sceneResult());
            });
        },
        [&] {
            const Point2 from = viewer.pointOn(any(2) == 0 ? LowerHandle : UpperHandle);
            // The offsets run from -100 to 100 in steps of 25 units, up to 2 mm either way.
            viewer.drag(from, {from + Point2{0, any(9) * 25 - 100}});
        },
        [&] { viewer.doubleClick(viewer.pointOn(anyPart())); },
        [&] { viewer.move(viewer.pointOn(anyPart())); },
        [&] { viewer.pickRegion(1 + any(3)); },
        [&] { viewer.hoverRegion(any(4)); },
        [&] { problems->isolateRegion(thin[any(3)], any(2) == 0); },
        [&] { setThresholds(L"0.00" + std::to_wstring(any(7)), L"0.00" + std::to_wstring(any(7))); },
    };
    for (int step = 0; step < 1000; ++step) {
        const int chosen = any(int(steps.size()));
        // Gesture 10 isolates a region and is the one that uses the problems directly, so it is
        // skipped when there are none.
        if (chosen == 10 && !problems)
            continue;
        try {
            steps[chosen]();
        } catch (const Refusal&) { // no legend, a hidden region, or one handle over the other
        }

        SCOPED_TRACE("step " + std::to_string(step) + ", gesture " + std::to_string(chosen));
        if (plot) {
            const auto type = plotType();
            const std::size_t capping =
                facesInBand(*mesh, type->lowerThresholdValue(), type->upperThresholdValue(), {0, 1, 3, 5, 6, 7});
            ASSERT_THAT(quads(*plot), ElementsAre(30, capping));
        }
        if (problems) {
            const auto type = thinType();
            // Problems draw nothing when the thresholds are pushed together, unless the scale
            // itself has a single value. The plot makes no such exception.
            const bool closed = type->lowerThresholdValue() == type->upperThresholdValue() &&
                                type->lowerReferentialValue() != type->upperReferentialValue();
            std::vector<std::size_t> expected;
            // Hidden regions are counted too, as isolating one changes its visibility and not its
            // mesh.
            for (const auto& region : std::vector<std::set<std::uint32_t>>{{0, 1}, {3}, {5, 6, 7}}) {
                expected.push_back(
                    closed ? 0 : facesInBand(*mesh, type->lowerThresholdValue(), type->upperThresholdValue(), region));
            }
            ASSERT_EQ(quads(*problems), expected);
        }
    }
    // What is still shown goes in one step. Any of the three may be gone already.
    user.perform([&] {
        plot.reset();
        problems.reset();
        Fragment::remove(view());
    });
    EXPECT_EQ(scene(), before);
}

} // namespace

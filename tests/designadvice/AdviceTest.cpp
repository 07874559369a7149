/*
 * Gives the advice tests their fixture: prepared analysis results, the gestures that drive the
 * panel, and readers for what the dialog and the scene then show. The constructor supplies one
 * thin region and three undercuts and then opens the panel. A test picks a body and a direction,
 * analyses, and reads back icons, tabs, prompts or drawn nodes. Results go through the shared
 * AnalysisControl, so a test that wants other regions supplies them before it analyses.
 */
#include "AdviceTest.h"

#include <Zs/Resources.h>
#include <Zu/View.h>

#ifdef __SANITIZE_THREAD__
#include <tbb/global_control.h>

// oneTBB is not instrumented, so work shared among its threads would look like races.
const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
#endif

AdviceTest::AdviceTest()
{
    supply({{Problem::ExtremeThin, {0.0005F, 0.0008F}},
            {Problem::Undercut, {0.002F}},
            {Problem::Undercut, {0.002F}},
            {Problem::Undercut, {0.002F}}});
    toggle();
}

void AdviceTest::supply(const Regions& regions)
{
    // A row of cells and as many triangles, one of each for every element.
    std::vector<float> values;
    std::vector<Trelium::Triangle> triangles;
    std::map<Problem, std::vector<Trelium::MouldResultsExt::Region>> byProblem;
    for (const auto& [problem, elements] : regions) {
        auto& region = byProblem[problem].emplace_back();
        for (const float value : elements) {
            // The count before the push is the new cell's index: in the constructor's supply the
            // thin values take cells 0 and 1, the undercuts 2 to 4.
            region.push_back({std::uint32_t(values.size()), value});
            values.push_back(value);
            triangles.push_back({{{{0, 0, 0}, {0.001, 0, 0}, {0, 0.001, 0}}}, {0, 0, 1}});
        }
    }
    // One cell outside the regions keeps the mesh from being empty when there are none. The
    // constructor's supply thus has 6 cells and 5 triangles.
    values.push_back(0.002F);
    const auto mesh = std::make_shared<Trelium::VoxelMesh>(
        Trelium::Box{{0, 0, 0}, {0.01, 0.001, 0.001}}, Trelium::MeshCoord{std::uint32_t(values.size()), 1, 1}, values);
    const auto mould = std::make_shared<Trelium::MouldResultsExt>(mesh, triangles);
    // Looking up a problem that was not supplied creates an empty list, so that kind is given no
    // regions.
    const auto groups = [&](Problem problem) { return mould->addGroups(problem, byProblem[problem]); };

    Za::DesignAdviceResults results;
    results.mouldResultsExt(mould);
    results.extremeThinProblemGroups(groups(Problem::ExtremeThin));
    results.extremeThickProblemGroups(groups(Problem::ExtremeThick));
    results.largeWallVariationProblemGroups(groups(Problem::LargeWallVariation));
    results.undercutProblemGroups(groups(Problem::Undercut));
    results.knifeEdgeProblemGroups(groups(Problem::KnifeEdge));
    results.draftAngleProblemGroups(groups(Problem::DraftAngle));
    control().supply(results);
}

// Creates the object when there is none, so getting one does not show that an analysis was stored.
Zs::StrongRef<Za::DesignAdvice> AdviceTest::stored()
{
    return Za::DesignAdvice::findOrCreate(Zu::ActiveAssetUtils::assetAdapter()->transientSegment());
}

void AdviceTest::reopen() const
{
    toggle();
    toggle();
}

void AdviceTest::choose(const std::string& body, const std::string& direction) const
{
    // The body goes first, as the panel refuses a direction without one.
    user.select(bodyKey, body);
    user.select(directionKey, direction);
}

void AdviceTest::analyze() const
{
    user.click(analyzeKey);
    user.wait();
}

void AdviceTest::analyzeUntil(Gate gate) const
{
    // Held before the click, or the worker could pass the gate first. The caller has to open it
    // before waiting for the outcome.
    control().hold(gate);
    user.click(analyzeKey);
    control().waitUntilHeld(gate);
}

void AdviceTest::changeRule(const std::string& name, const StandIn::User::RuleValues& values) const
{
    user.start("QuorvinManagePlasticRuleCommand");
    user.updateRule(name, values);
    user.cancel();
}

void AdviceTest::removeRule(const std::string& component) const
{
    Zu::SelectionMgr::activeSessionSelectionSet()->add(user.selection(component + "/Rule")); // in the browser
    user.start("QuorvinRemovePlasticRuleCommand");
}

bool AdviceTest::showsResults() const
{
    // The summary tab is there without results, so it takes a second tab or, for an analysis that
    // found nothing, the thickness icon.
    return dialog.hasPanel() && (dialog.items(tabsKey).size() > 1 || !iconOf("infoThicknessGroup").empty());
}

bool AdviceTest::analysing()
{
    const bool progressShows = Zu::ProgressBar::get()->isEnabled();
    // Exactly one of the two must hold: the hot keys let Escape cancel just while the progress bar
    // is hidden.
    EXPECT_NE(progressShows, Zu::HotKeyMgr::get()->escapeCancels());
    return progressShows;
}

std::string AdviceTest::iconOf(const std::string& group) const
{
    const Zs::Resource* image = dialog.find(group).imageInfo();
    return image ? image->localPath().stem().string() : "";
}

std::string AdviceTest::prompt()
{
    const auto* select = Zs::query<Zu::Commands::SelectCmd>(Zu::CommandMgr::getActiveCommandManager()->activeCommand());
    return Zs::ToHString(select->selectionCommandInput()->cursorPrompt());
}

const Zs::Scene::GroupNode* AdviceTest::graphic(const std::string& name) const
{
    for (const auto& node : user.design().activeEditScene()->children) {
        if (node->name == Zs::ToIString(name))
            return Zs::query<Zs::Scene::GroupNode>(node);
    }
    return nullptr;
}

std::vector<bool> AdviceTest::shownProblems() const
{
    std::vector<bool> shown;
    if (const Zs::Scene::GroupNode* problems = graphic()) {
        // A node without a visibility attribute counts as shown. With no graphic the list is
        // empty, not filled with false.
        for (const auto& node : problems->children)
            shown.push_back(!node->attributes().visibility || node->attributes().visibility->value);
    }
    return shown;
}

bool AdviceTest::hasLegend()
{
    return Zu::SceneUtilities::getActiveAssetGraphicView()->viewFragments().size() > 1;
}

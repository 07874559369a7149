/*
 * Tests the graphics of the problem regions: how they are drawn, follow the thresholds, are
 * hidden, and are selected and highlighted from the view or the panel. Both ways of selecting end
 * in the session's selection sets, from which adorners draw the regions again in the adornment
 * scenes, while the callback reports selections to the test. Most tests show the three thin
 * regions and compare the nodes, the sets and the adorners. Releasing the graphic must undo all of
 * it, which the last test tries with random gestures.
 */
#include "GraphicsTest.h"

#include "DAProblemAdorner.h"

#include <random>

namespace {

using testing::Not;
using testing::UnorderedElementsAre;

class ProblemGraphics : public GraphicsTest {
protected:
    static Zu::SelectionMgr& selections() { return *Zu::SelectionMgr::activeSessionSelectionMgr(); }
    static Zu::AdornerMgr& adorners() { return *Zu::AdornerMgr::getSessionAdornerManager(); }

    static Zs::Scene::GroupNode* faces(Zu::AdornmentScene scene)
    {
        return Zs::Scene::findFacesChild(adorners().sceneRoot(scene));
    }

    /// The colours in which regions are drawn again there.
    static std::vector<Zs::Color> adorned(Zu::AdornmentScene scene)
    {
        // The colour is read from the effect for occluded parts, which each adorned reference is
        // expected to have.
        std::vector<Zs::Color> colors;
        for (const auto& reference : faces(scene)->children)
            colors.push_back(reference->attributes().occludedEffect->color);
        return colors;
    }

    static std::vector<std::string> adornerIds()
    {
        std::vector<std::string> ids;
        // Adorners without an id are left out, so the lists hold just the ones that name a state.
        for (const auto& adorner : adorners().adorners()) {
            if (!adorner->id().empty())
                ids.push_back(adorner->id());
        }
        return ids;
    }

    /// "101" when the first and the third region are visible and selectable.
    std::string shown() const
    {
        // An attribute that is not set counts as visible or selectable. A region whose two flags
        // disagree shows up as "?", which no test expects.
        std::string flags;
        for (const auto& node : problems->groupNode()->children) {
            const auto& attributes = node->attributes();
            const bool visible = !attributes.visibility || attributes.visibility->value;
            flags += visible != attributes.selectability.value_or(true) ? '?' : visible ? '1' : '0';
        }
        return flags;
    }

    // Adornments are drawn in full colour; the alpha of the given colour is used as the opacity of
    // the occluded parts instead.
    static Zs::Color opaque(Zs::Color color) { return {color.red, color.green, color.blue, 1}; }

    static constexpr auto selection = Zu::AdornmentScene::Selection, highlight = Zu::AdornmentScene::Highlight;
};

TEST_F(ProblemGraphics, DrawEachRegionOverASeeThroughBodyAndLeaveNoTrace)
{
    const std::string before = scene();
    showProblems();
    // The regions were handed over last to first, yet come out in the order of their cells.
    EXPECT_THAT(quads(*problems), ElementsAre(10, 6, 14));
    EXPECT_THAT(scene(), HasSubstr(R"(Body {"opacity":0.3})"));

    const auto& look = problems->groupNode()->attributes();
    EXPECT_EQ(look.transform, placement);
    EXPECT_EQ(look.opacity->value, red.alpha);
    // The glow is half of red: 0.8 and 0.2 become 0.4 and 0.1.
    EXPECT_EQ(look.material->emissive, (Zs::Color{0.4F, 0.1F, 0}));
    EXPECT_EQ(look.material->specular, (Zs::Color{1, 0.5F, 0.3F}));
    EXPECT_EQ(look.cullMode, Vrx::Scene::CullMode::Back);
    EXPECT_EQ(thinType()->getResultAttributeData(),
              (Zs::Scene::ResultAttributeData{0.001F, 0.005F, 0.001F, 0.005F, red}));
    // While the problems are shown, the body behind them can't be picked. Releasing them makes it
    // selectable again.
    EXPECT_THROW(user.selectInView({"Clip/Body"}), Refusal);

    problems.reset();
    EXPECT_EQ(scene(), before);
    user.selectInView({"Clip/Body"});
}

TEST_F(ProblemGraphics, FollowTheThresholdsWhereTheyAreVoxels)
{
    // The draft group names the only triangle twice, and two triangles count as one quad. Its
    // values don't take part in the thresholds, so its count stays at 1 throughout.
    auto groups = results->addGroups(Trelium::ProblemType::DraftAngle, {{{0, 0.002F}, {0, 0.002F}}});
    groups.push_back(thin[2]);
    problems = makeProblems(groups, thinType(), Problems::eTriangles);
    EXPECT_EQ(problems->groupNode()->attributes().cullMode, Vrx::Scene::CullMode::None);

    // Of cells 5-7, the band keeps the two of 4 mm, which gives 10 quads.
    setThresholds(L"0.002", L"0.004");
    EXPECT_THAT(quads(*problems), UnorderedElementsAre(1, 10));
    // With the thresholds crossed, what is at least 5 mm or at most 2 mm remains: cell 7 alone,
    // with 6 quads.
    setThresholds(L"0.005", L"0.002");
    EXPECT_THAT(quads(*problems), UnorderedElementsAre(1, 6)) << "inverted";
    setThresholds(L"0.004", L"0.004");
    EXPECT_THAT(quads(*problems), UnorderedElementsAre(1, 0)) << "pushed together";

    problems.reset();
    // The region has a single wall of 3 mm, so both ends of the scale and both thresholds are
    // equal. That must not be taken for thresholds pushed together, which would hide it.
    problems = makeProblems({thin[1]}, thinType());
    EXPECT_THAT(quads(*problems), ElementsAre(6)) << "a scale of one value";
}

TEST_F(ProblemGraphics, NeedAnElementOnlyForAResultType)
{
    // This is one group without elements. With a result type there is no value to make a scale
    // from, so no graphic is made and the type is left untouched; without a type even an empty
    // list will do.
    const auto hollow = results->addGroups(Trelium::ProblemType::ExtremeThick, {{}});
    EXPECT_FALSE(makeProblems(hollow, thinType()));
    EXPECT_EQ(thinType()->getResultAttributeData(), Zs::Scene::ResultAttributeData());
    EXPECT_TRUE(makeProblems(hollow, nullptr));
    EXPECT_TRUE(makeProblems({}, nullptr));
}

TEST_F(ProblemGraphics, AreHiddenAndIsolatedWithoutARebuild)
{
    showProblems();
    const auto stranger = std::make_shared<Trelium::MouldResultsExt::EntityGroup>();
    problems->isolateRegion(thin[1], true);
    EXPECT_EQ(shown(), "010");
    EXPECT_THROW(viewer.pickRegion(1), Refusal);
    // Isolating a group that is not shown hides all regions, as none of them matches.
    problems->isolateRegion(stranger, true);
    EXPECT_EQ(shown(), "000");
    // This ends the isolation and shows every region again, whatever was passed before.
    problems->isolateRegion(nullptr, false);
    problems->setProblemVisible(thin[2], false);
    problems->setProblemVisible(stranger, false);
    EXPECT_EQ(shown(), "110");
    viewer.pickRegion(1);
    // All the hiding and showing has worked on the node's attributes, with the mesh uploaded just
    // once.
    EXPECT_EQ(meshOf(*problems, 0).uploads, 1);
}

TEST_F(ProblemGraphics, OneIsSelectedAtATimeFromTheViewOrThePanel)
{
    showProblems();
    Zs::TranscriptMgr::get()->recording(true);
    viewer.pickRegion(1);
    // Region 1 is selected already, so this call succeeds and is recorded without a second report.
    EXPECT_TRUE(problems->selectProblem(thin[0], Problems::eSelect));
    EXPECT_TRUE(problems->selectProblemAt(2, Problems::eSelect));
    // Region 2 is not selected. Unselecting it still succeeds and is recorded, but the callback
    // hears nothing.
    EXPECT_TRUE(problems->selectProblem(thin[1], Problems::eUnselect));
    EXPECT_FALSE(problems->selectProblemAt(3, Problems::eSelect));
    EXPECT_FALSE(problems->selectProblem(nullptr, Problems::eSelect));
    // The first number counts regions from 0, and the second is 0 for selecting and 1 for
    // unselecting. The pick in the view and the two refused calls leave no line.
    EXPECT_THAT(Zs::TranscriptMgr::get()->lines,
                ElementsAre(L"Commands.DesignAdviceSelectProblem 0 0", L"Commands.DesignAdviceSelectProblem 2 0",
                            L"Commands.DesignAdviceSelectProblem 1 1"));
    EXPECT_FALSE(problems->selectProblemAt(0, Problems::ESelectOp(4)));

    ASSERT_EQ(selections().selectionSet()->size(), 1U);
    const auto picked = selections().selectionSet()->selections().front();
    EXPECT_EQ(picked->onUserNameSingular(), L"Voxel Problem");
    Zs::BBox box;
    ASSERT_TRUE(picked->onProvidesBoundingBox(box));
    // The box is in centimetres with the placement applied: cells 5-7 reach from 5 to 8 along the
    // row, and the shift puts them between 10 and 11 in height.
    EXPECT_LT(box.minimum().distanceTo({5, 0, 10}) + box.maximum().distanceTo({8, 1, 11}), 1e-5);

    viewer.unpickRegion(3);
    EXPECT_THAT(reports, ElementsAre("+1", "-1", "+3", "-3"));
    viewer.hoverRegion(3);
    // Hovering over a region yields the same object as picking it.
    EXPECT_EQ(selections().highlightSet()->selections().front(), picked);

    // No cell of the third region is this thin, so there is nothing left to put a box around. The
    // object also outlives the graphic here and must then answer without it.
    setThresholds(L"0.001", L"0.002");
    EXPECT_FALSE(picked->onProvidesBoundingBox(box));
    problems.reset();
    EXPECT_FALSE(picked->onProvidesBoundingBox(box));
}

TEST_F(ProblemGraphics, AreAdornedByTheirState)
{
    showProblems();
    viewer.pickRegion(2);
    EXPECT_THAT(adorned(selection), ElementsAre(opaque(blue)));
    EXPECT_EQ(faces(selection)->children[0]->attributes().occludedEffect->occludedOpacity, 0.5F);
    // The group's own visibility is switched off while it holds an adorned region, and the
    // attribute is removed again when the last one goes.
    EXPECT_FALSE(faces(selection)->attributes().visibility->value);
    EXPECT_THAT(scene(), HasSubstr(R"("region":2)"));

    // Region 2 is now both selected and highlighted, and is drawn in both scenes. The colours come
    // in the order of highlighting, and the two white regions share one adorner.
    viewer.hoverRegion(2);
    problems->selectProblem(thin[0], Problems::eHighlight);
    problems->selectProblem(thin[2], Problems::eHighlight);
    EXPECT_THAT(adorned(selection), ElementsAre(opaque(blue)));
    EXPECT_THAT(adorned(highlight), ElementsAre(opaque(teal), opaque(white), opaque(white)));
    EXPECT_THAT(adornerIds(), ElementsAre("SelectedDesignAdviceProblem", "SelectedAndHighlightedDesignAdviceProblem",
                                          "HighlightedDesignAdviceProblem"));

    // Region 2 is still hovered over, so it only changes from teal to white and stays with region
    // 3.
    viewer.unpickRegion(2);
    problems->selectProblem(thin[0], Problems::eUnhighlight);
    EXPECT_THAT(adorned(selection), IsEmpty());
    EXPECT_FALSE(faces(selection)->attributes().visibility);
    EXPECT_THAT(adorned(highlight), ElementsAre(opaque(white), opaque(white)));
    EXPECT_THAT(adornerIds(), ElementsAre("HighlightedDesignAdviceProblem"));
}

TEST_F(ProblemGraphics, ReleasedWhileSelectedAndHoveredTheyTakeBothAlongAndHearNoMore)
{
    showProblems();
    viewer.pickRegion(1);
    viewer.hoverRegion(2);
    problems.reset();
    EXPECT_TRUE(selections().highlightSet()->empty());
    EXPECT_THAT(adorners().adorners(), IsEmpty());
    EXPECT_THAT(scene(), Not(HasSubstr("Reference")));

    // The selection changes again after the release, but the callback is not told, not even that
    // region 1 was unselected.
    user.selectInView({"Clip/Body"});
    EXPECT_THAT(reports, ElementsAre("+1"));
}

TEST_F(ProblemGraphics, OutsideTheSceneNothingTouchesTheNodes)
{
    showProblems();
    viewer.hoverRegion(1);
    // The object is kept so that it can be put back into the highlight set once the graphic has
    // left the scene.
    const auto hovered = selections().highlightSet()->selections().front();
    viewer.hoverRegion(0);
    problems->disconnectScene();

    problems->isolateRegion(thin[0], true);
    problems->setProblemVisible(thin[0], false);
    EXPECT_FALSE(problems->selectProblem(thin[0], Problems::eSelect));
    EXPECT_EQ(setThresholds(L"0.002", L"0.003").message, L"ok.");
    selections().highlightSet()->add(hovered);
    EXPECT_THAT(adorned(highlight), IsEmpty());

    // The thresholds set in the meantime take effect now. From 2 to 3 mm, cells 1 and 3 remain
    // with 6 quads each, and the third region is empty.
    problems->connectScene();
    EXPECT_THAT(quads(*problems), ElementsAre(6, 6, 0));
}

TEST_F(ProblemGraphics, DoWithoutAFacesGroupInTheAdornmentScene)
{
    showProblems();
    viewer.pickRegion(1);
    // This takes away the group that holds the adornment of region 1. Later picks have to go on
    // without a place to draw.
    adorners().sceneRoot(selection)->children.clear();
    viewer.pickRegion(2);
    viewer.unpickRegion(2);
    EXPECT_THAT(adornerIds(), IsEmpty());
}

TEST_F(ProblemGraphics, SurviveGesturesInAnyOrder)
{
    const std::string before = scene();
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto any = [&](int count) { return int(random() % count); };

    // The first gesture must stay in front, as the loop falls back on index 0. The thresholds run
    // from 0 to 6 mm, so regions may also become empty.
    const std::vector<std::function<void()>> steps{
        [&] { showProblems(); }, // the new graphic comes before the old one goes
        [&] { problems.reset(); },
        [&] { viewer.pickRegion(1 + any(3)); },
        [&] { viewer.unpickRegion(1 + any(3)); },
        [&] { viewer.hoverRegion(any(4)); },
        [&] { problems->selectProblemAt(any(3), Problems::ESelectOp(any(4))); },
        [&] { problems->isolateRegion(thin[any(3)], any(2) == 0); },
        [&] { problems->setProblemVisible(thin[any(3)], any(2) == 0); },
        [&] { setThresholds(L"0.00" + std::to_wstring(any(7)), L"0.00" + std::to_wstring(any(7))); },
    };
    for (int step = 0; step < 1000; ++step) {
        try {
            // Without a graphic, only showing one makes sense; the other gestures would use a null
            // pointer or find no region.
            steps[problems ? any(int(steps.size())) : 0]();
        } catch (const Refusal&) { // a hidden or empty region
        }
        // Whatever was done, at most one region is selected, and each scene draws as many regions
        // as its set holds.
        ASSERT_LE(selections().selectionSet()->size(), 1U);
        ASSERT_EQ(adorned(selection).size(), selections().selectionSet()->size());
        ASSERT_EQ(adorned(highlight).size(), selections().highlightSet()->size());
    }
    // Only the graphic is released here. It has to take any selection, highlight and adornment
    // with it for the scene to be as before.
    problems.reset();
    EXPECT_EQ(scene(), before);
}

} // namespace

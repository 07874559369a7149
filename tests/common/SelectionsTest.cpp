/*
 * Feeds a selection input with plain, grouped and wrapped picks and checks what the collecting,
 * finding and casting helpers make of them. The fixture starts a scratch command whose callback
 * stores the input that the tests then fill and empty. Collectors see through wrappers that stand
 * directly in the input, finders do not, and both look into groups.
 */
#include "AddInTest.h"
#include "ScratchCommand.h"

#include "Selections.h"

namespace {

class Wrapper : public Zs::Selection {
public:
    // The inner selection may be null, and the wrapper calls itself valid even then, so isValid
    // does not tell an empty one.
    explicit Wrapper(Zs::StrongRef<Zs::Selection> inner) { wrapped = std::move(inner); }
    bool isValid() const override { return true; }
};

class Selections : public AddInTest {
protected:
    static Zs::StrongRef<Zs::Selection> wrap(const Zs::StrongRef<Zs::Selection>& inner)
    {
        return Zs::makeRef<Wrapper>(inner);
    }
    static Zs::StrongRef<Zs::Selection> group(const Zs::Selections& members)
    {
        return Zs::makeRef<Zs::GroupSelection>(members);
    }

    // Has to stay ahead of command: members are initialised in declaration order, so the null is
    // set first and the callback's input then replaces it.
    Zu::SelectionCommandInput* input = nullptr;
    Zs::Cleanup command = ScratchCommand::start([this](Zu::CommandInputSet* inputs) {
        input = Zu::SelectionCommandInput::make(inputs, 1, ScratchCommand::info(L"picks"));
    });
};

TEST_F(Selections, CollectorsOpenGroupsOnceUnwrapPlainSelectionsAndKeepDuplicates)
{
    const auto point = [&](const char* name) {
        return Zs::StrongRef(Zs::query<Zs::Geometry::SketchPointSelection>(user.selection(name)));
    };
    const auto p1 = point("Mounts/P1"), p2 = point("Mounts/P2"), p3 = point("Mounts/P3"), p4 = point("Mounts/P4");
    // p4 is found only inside the group, once wrapped and once in a nested group, and neither is
    // followed. The double wrapper yields p3, the empty one nothing, and p1 counts twice.
    input->addSelections({p1, group({p2, user.selection("XY"), p1, wrap(p4), group({p4})}), wrap(wrap(p3)), wrap({})});

    EXPECT_THAT(Za::collectSketchPointSelections(input), ElementsAre(p1, p2, p1, p3));
    EXPECT_EQ(Za::firstCollectedSketchPointSelection(input), p1);
    EXPECT_THAT(Za::collectSelections(input), testing::ElementsAreArray(input->selectionSet().selections()));
    EXPECT_THAT(Za::collectFaceSelections(input), IsEmpty());
    EXPECT_THAT(Za::collectFaceSelections(nullptr), IsEmpty());

    input->clearSelections();
    input->addSelections({user.selection("XY"), group({user.selection("XY"), wrap(p4), p2}), p1});
    // The group's p2 comes before the later p1; the wrapped p4 ahead of it is passed over.
    EXPECT_EQ(Za::firstCollectedSketchPointSelection(input), p2);
    EXPECT_FALSE(Za::firstCollectedSketchPointSelection(nullptr));
}

TEST_F(Selections, ASketchWatchFindsTheFirstWholeSketchAsTheInputChanges)
{
    Za::SketchSelectionWatch watch;
    // Compares the watch with a full collection after the changes, so an outdated answer shows up
    // as a difference.
    const auto firstSketch = [&] {
        const auto expected = Za::collectSketchSelections(input);
        const auto found = watch.first(input);
        EXPECT_EQ(found, expected.empty() ? nullptr : expected.front());
        return found;
    };
    const auto p1 = user.selection("Mounts/P1"), p2 = user.selection("Mounts/P2"), p3 = user.selection("Mounts/P3"),
               p4 = user.selection("Mounts/P4");
    const auto sketch = wrap(user.selection("Mounts"));
    EXPECT_FALSE(watch.first(nullptr));
    EXPECT_FALSE(firstSketch());
    input->addSelections({p1, p2});
    EXPECT_FALSE(firstSketch());

    input->addSelections({p3, sketch, p4});
    input->removeSelections({p1});
    EXPECT_TRUE(firstSketch()) << "neither what came after it nor what was taken out hides it";
    input->removeSelections({sketch});
    EXPECT_FALSE(firstSketch());
    // The input goes from p2, p3, p4 to p2, p4, the group, p1. The group is at index 2, among the
    // three places already looked at, so a search that went on from index 3 would miss it.
    input->addSelections({group({user.selection("XY"), user.selection("Mounts")}), p1});
    input->removeSelections({p3});
    EXPECT_TRUE(firstSketch());
}

TEST_F(Selections, FindersLookIntoGroupsButNotThroughWrappers)
{
    EXPECT_FALSE(Za::firstBodySelection(input));
    input->addSelections({wrap(user.selection("Base/Body")), group({user.selection("XY")}),
                          group({user.selection("Cover/Body")}), user.selection("Clip/Body")});
    // The wrapped Base/Body is passed over and the first group holds no body, so Cover/Body is the
    // first.
    EXPECT_EQ(Za::firstBodySelection(input)->logicalPath(), user.path("Cover/Body"));
    EXPECT_EQ(Za::firstValidPath(input), user.selection("XY")->logicalPath());
}

TEST_F(Selections, CastsGiveNullForAnotherKind)
{
    EXPECT_TRUE(Za::leafAsBody(user.path("Base/Body")));
    EXPECT_FALSE(Za::leafAsBody(user.path("XY")) || Za::leafAsPoint3D({}));
    EXPECT_TRUE(Za::leafAsWorkPlane(user.path("XY")));
    EXPECT_FALSE(Za::leafAsWorkPlane(user.path("Base/Body")) || Za::leafAsWorkPlane({}));

    const auto xy = user.selection("XY");
    const Zs::StrongRef<Zs::Selection> none;
    EXPECT_FALSE(Za::targetsDiffer(xy, xy) || Za::targetsDiffer(none, none));
    EXPECT_TRUE(Za::targetsDiffer(xy, none) && Za::targetsDiffer(none, xy) &&
                Za::targetsDiffer(xy, user.selection("Mounts/P1")));
    EXPECT_TRUE(Za::entityAsComponent(user.design().rootComponent()));
    EXPECT_FALSE(Za::entityAsComponent(Zs::makeRef<Zs::Comp::Component>(L"Foreign").get()));

    const Zs::CommonData::ComponentDataChange wanted(nullptr, Zs::DataChange::eGeometry);
    Zs::FeatRuleDataChangeDetails first;
    EXPECT_EQ(Za::findComponentDataChange(&first), nullptr);
    first.next = &wanted;
    EXPECT_EQ(Za::findComponentDataChange(&first), &wanted);
}

} // namespace

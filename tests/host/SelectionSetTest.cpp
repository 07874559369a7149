/*
 * Checks that a selection set keeps its order, tells of removals and tracks validity, using
 * selections named by single letters. The fixture's listener logs each removal as the letter
 * removed, a colon and the letters still held, and then calls a hook through which a test can
 * change the set in the middle of an operation.
 */
#include "AddInTest.h"

#include <Zs/Selection.h>

namespace {

class Named : public Zs::Selection {
public:
    Named(char name, bool valid) : name(name), valid(valid) {}
    bool isValid() const override { return valid; }

    const char name;
    const bool valid;
};

char nameOf(const Zs::Selection& selection)
{
    // The cast to a reference throws if the selection is of another type, instead of yielding
    // null.
    return dynamic_cast<const Named&>(selection).name;
}

std::string names(Zs::SelectionsView selections)
{
    std::string text;
    for (const auto& selection : selections)
        text += nameOf(*selection);
    return text;
}

class SelectionSet : public testing::Test {
protected:
    Zs::StrongRef<Zs::Selection> add(char name, bool valid = true)
    {
        auto selection = Zs::makeRef<Named>(name, valid);
        set.add(selection);
        return selection;
    }

    /// At each removal, what was removed and what the set still held.
    std::vector<std::string> heard;
    std::function<void(const Zs::Selection&)> onRemoval = [](const Zs::Selection&) {};
    // Declared after the log and the hook that its listener uses, so it is destroyed before them.
    Zs::SelectionSet set{[this](Zs::SelectionSet::Change change, const Zs::StrongRef<Zs::Selection>& selection) {
        if (change == Zs::SelectionSet::Change::Removed) {
            heard.push_back(std::string{nameOf(*selection), ':'} + names(set.selections()));
            onRemoval(*selection);
        }
    }};
};

TEST_F(SelectionSet, EachRemovalIsToldWhileTheRestIsStillHeldInTheOrderOfSelecting)
{
    const auto a = add('a'), b = add('b'), c = add('c');
    add('d');
    add('e');
    set.remove(*c);
    set.remove(*a);
    add('f');
    EXPECT_TRUE(set.clear());
    EXPECT_FALSE(set.clear());
    // The listener runs after the selection has left the set, so its letter is missing from the
    // rest. Clearing goes from the oldest to the newest.
    EXPECT_THAT(heard, ElementsAre("c:abde", "a:bde", "b:def", "d:ef", "e:f", "f:"));
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(*b));
}

TEST_F(SelectionSet, ARemovalNearEitherEndKeepsTheOrderAndWhatIsKnownValid)
{
    add('a');
    const auto b = add('b');
    add('c');
    add('d', /*valid=*/false);
    add('e');
    add('f');
    const auto g = add('g');
    add('h');
    // Asked before the removals, so that anything the set remembers of the answer has to survive
    // them: d moves from place 3 to 2 as b goes.
    EXPECT_FALSE(set.allValid());
    set.remove(*b);
    set.remove(*g);
    EXPECT_EQ(names(set.selections()), "acdefh");
    EXPECT_FALSE(set.contains(*b));
    EXPECT_FALSE(set.allValid());
    EXPECT_TRUE(set.removeInvalid());
    EXPECT_EQ(names(set.selections()), "acefh");
    EXPECT_TRUE(set.allValid());
}

TEST_F(SelectionSet, AClearTakesOutWhatWasHeldAndKeepsWhatTheListenerAddedMeanwhile)
{
    add('a');
    const auto b = add('b'), c = add('c');
    onRemoval = [&](const Zs::Selection& removed) {
        // While b is being removed, c goes as well and x arrives. The clear must neither tell of c
        // twice nor take out x, which was not held when it began.
        if (&removed == b.get()) {
            set.remove(*c);
            add('x');
        }
    };
    set.clear();
    EXPECT_THAT(heard, ElementsAre("a:bc", "b:c", "c:"));
    EXPECT_EQ(names(set.selections()), "x");
}

TEST_F(SelectionSet, AnInvalidSelectionIsStillFoundAfterThoseBeforeItAreRemoved)
{
    const auto a = add('a'), b = add('b');
    add('c', /*valid=*/false);
    add('d');
    EXPECT_FALSE(set.allValid());
    // Moves the invalid c from place 2 to 1, and removing b moves it to 0; it must be found at
    // each.
    set.remove(*a);
    EXPECT_FALSE(set.allValid());
    set.remove(*b);
    EXPECT_FALSE(set.allValid());
    EXPECT_TRUE(set.removeInvalid());
    EXPECT_TRUE(set.allValid());
    EXPECT_EQ(names(set.selections()), "d");
}

} // namespace

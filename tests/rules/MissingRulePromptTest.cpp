/*
 * Runs the rest command on an enclosure whose renamed Base component has no rule, and checks when
 * a message box asks about that, what it says and how its check box ends the asking. The fixture
 * opens the altered design anew for each test, so the answer to the box must be set before
 * makeRest() is called. The last test calls two helper functions directly.
 */
#include "AddInTest.h"

#include "MissingRule.h"

#include <Zs/Application.h>

namespace {

class MissingRulePrompt : public AddInTest {
protected:
    MissingRulePrompt()
    {
        Json description = enclosure();
        componentOf(description, "Base").erase("rule");
        // Renaming comes last because both lookups go by "Base". The new name holds markup
        // characters and a placeholder, to show that it is escaped and that its own %1% is not
        // filled in.
        componentOf(description, "Base")["name"] = "Lid<A> & \"%1%\"";
        user.open(description);
    }

    void makeRest()
    {
        user.start("QuorvinRestCommand");
        user.commit();
    }

    static bool optionIsOn() { return Zs::GeneralOptionGroup::get()->showMissingRuleMessage(); }
};

TEST_F(MissingRulePrompt, NamesTheComponentAsPlainText)
{
    user.answer("Close");
    makeRest();
    EXPECT_EQ(features().size(), 1) << "closing the box goes on";
    EXPECT_EQ(messages().at(0).title, L"No plastic rule assigned");
    EXPECT_THAT(Zs::ToHString(messages().at(0).text),
                HasSubstr("assigned:<br/>Lid&lt;A&gt; &amp; &quot;%1%&quot;<br/><br/>"));
    EXPECT_EQ(Za::replaceFirstPlaceholder(L"%1% and %1%", L"A"), L"A and %1%");
    EXPECT_EQ(Za::replaceFirstPlaceholder(L"%1", L"A"), L"%1");
}

TEST_F(MissingRulePrompt, TheCheckBoxTurnsItOffWhicheverButtonIsChosen)
{
    user.answer("Continue");
    makeRest();
    EXPECT_TRUE(optionIsOn());
    user.answer("Assign Plastic Rule", /*tickCheckBox=*/true);
    makeRest();
    EXPECT_FALSE(optionIsOn());
    makeRest();
    // Three runs leave two features: the one answered with Assign Plastic Rule builds none, and
    // the last is not asked at all.
    EXPECT_EQ(features().size(), 2);
    EXPECT_EQ(messages().size(), 2);
}

TEST_F(MissingRulePrompt, ATestingContextGoesOnUnasked)
{
    Zs::Test::TestMgr::get()->inTestingContext(true);
    makeRest();
    EXPECT_EQ(features().size(), 1);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(MissingRulePrompt, ASideWithARuleIsNotAskedAbout)
{
    const Zs::Comp::OccurrencePath lid(user.path("Lid<A> & \"%1%\"")), cover(user.path("Cover")),
        clip(user.path("Clip"));
    // The lists are the two sides. Clip stands in both but comes out once; in the next call Cover
    // has a rule, which spares Lid on the same side too.
    EXPECT_THAT(Za::targetsWithoutRule({lid, clip}, {clip}), ElementsAre(lid, clip));
    EXPECT_THAT(Za::targetsWithoutRule({lid, cover}, {clip}), ElementsAre(clip));
    EXPECT_THAT(Za::targetsWithoutRule({cover}, {clip, cover}), IsEmpty());
    EXPECT_THAT(Za::targetsWithoutRule({lid}, {cover, clip}), ElementsAre(lid));
    EXPECT_EQ(Za::componentNames({clip, cover}), L"Clip, Cover");
}

} // namespace

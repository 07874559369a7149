#include "AddInTest.h"
#include "ScratchCommand.h"

#include "ui/Settle.h"

#include <Za/RuleRequests.h>
#include <Zu/SelectionInput.h>
#include <Zu/ValueInputs.h>

#include <thread>

namespace {

class InputEvents : public AddInTest {
protected:
    InputEvents()
    {
        // Members are initialised before this body runs, so the command has already started, and
        // what happened during its start is not logged.
        ScratchCommand::running().onEvent = [this](Zu::CommandInputEvent& event) {
            const auto* activation = Zs::query<Zu::CommandInputActivateChangeEvent>(&event);
            heard.push_back((activation ? activation->activated() ? "+" : "-" : "") +
                            Zs::ToHString(event.input()->key()));
            // Gives the tests a change that the handler itself makes, which must not come back as
            // an event.
            if (event.input() == first)
                second->value(first->value());
        };
    }

    Zu::BoolValueCommandInput* first = nullptr;
    Zu::BoolValueCommandInput* second = nullptr;
    std::vector<std::string> heard;
    // Declared last because its callback fills the two pointers; initialised any later, they would
    // be reset to null. It is also the first member to be destroyed.
    Zs::Cleanup command = ScratchCommand::start([this](Zu::CommandInputSet* inputs) {
        first = Zu::BoolValueCommandInput::make(inputs, 1, ScratchCommand::info(L"first"));
        second = Zu::BoolValueCommandInput::make(inputs, 1, ScratchCommand::info(L"second"));
        Zu::SelectionCommandInput::make(inputs, 2, ScratchCommand::info(L"a"));
        Zu::SelectionCommandInput::make(inputs, 2, ScratchCommand::info(L"b"));
    });
};

TEST_F(InputEvents, ACommandHearsOfRealChangesButNotOfItsHandlersOwn)
{
    user.set("first", "true");
    // The value is already true, so nothing is heard. The later false comes from code outside a
    // handler: it is heard, but is no edit by the user.
    user.set("first", "true");
    second->value(false);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_FALSE(second->editedByUI());
}

TEST_F(InputEvents, PreviewsAreCoalesced)
{
    // Counted from here, as starting the command may have previewed already.
    const int before = ScratchCommand::running().previews;
    StandIn::holdSettling(true);
    user.set("first", "true");
    user.set("second", "false");
    StandIn::holdSettling(false);
    StandIn::settle();
    EXPECT_EQ(ScratchCommand::running().previews, before + 1);
}

TEST_F(InputEvents, ALineOfPicksFiresEachPickAndPreviewsOnce)
{
    const int before = ScratchCommand::running().previews;
    user.selectAll("a", {"Base/Body", "XY", "Mounts/P1"});
    EXPECT_THAT(heard, ElementsAre("a", "a", "a"));
    EXPECT_EQ(ScratchCommand::running().previews, before + 1);

    user.unselectAll("a", {"XY", "Mounts/P1"});
    EXPECT_THAT(dialog.selected("a"), ElementsAre("Base/Body"));
    EXPECT_EQ(ScratchCommand::running().previews, before + 2);

    // XY comes first and could be picked, yet it is not: the line is taken whole or not at all.
    EXPECT_THROW(user.selectAll("a", {"XY", "Nowhere"}), Refusal) << "a path that leads nowhere refuses the line";
    EXPECT_THAT(dialog.selected("a"), ElementsAre("Base/Body"));
}

TEST_F(InputEvents, TheFocusMovesAndOnlyDisablingLocks)
{
    user.select("b", "XY");
    user.select("b", "XY");
    // The focus leaves a before it reaches b, and picking XY a second time changes nothing.
    EXPECT_THAT(heard, ElementsAre("-a", "+b", "b"));

    // Merely setting enabled to false still lets the user unselect; after disable() a pick is
    // refused.
    dialog.find("b").enabled(false);
    user.unselect("b", "XY");
    dialog.find("b").disable();
    EXPECT_THROW(user.select("b", "XY"), Refusal);
}

TEST_F(InputEvents, AHeldSelectionIsValidForAsLongAsItsEntityLives)
{
    auto* body = Zs::query<Zs::BREP::Body>(user.path("Base/Body").leaf());
    StandIn::holdSettling(true); // settling would drop what has gone
    user.select("a", "Base/Body");
    user.select("a", "XY");
    EXPECT_TRUE(dialog.valid("a"));
    body->markDeleted(true);
    EXPECT_FALSE(dialog.valid("a"));
    // One deleted entity spoils the whole selection, even as a living one joins it, and its return
    // makes the selection valid again.
    user.select("a", "Cover/Body");
    EXPECT_FALSE(dialog.valid("a"));
    body->markDeleted(false);
    EXPECT_TRUE(dialog.valid("a"));
    StandIn::holdSettling(false);
}

TEST_F(InputEvents, ACommandEndedInItsOwnHandlerLivesUntilTheStackHasUnwound)
{
    // A passive reference does not keep the command alive but turns false once it is gone.
    const Zs::PassiveRef<ScratchCommand> running(&ScratchCommand::running());
    running->onEvent = [&](Zu::CommandInputEvent&) {
        user.start("QuorvinRestCommand");
        EXPECT_TRUE(running);
    };
    user.set("first", "true");
    EXPECT_FALSE(running);
    EXPECT_TRUE(dialog.visible("infoRestThickness"));
}

class Strictness : public AddInTest {
protected:
    // In this style each death test starts the program afresh for its child process, which suits
    // the case that uses a thread.
    Strictness() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Strictness, MisuseIsFatalAndNamed)
{
    const auto dropSubscribedSite = [] {
        Zu::KeyEventSite site;
        Zu::KeyEventSource::get()->subscribe(&site);
    };
    const auto closeUnderRequest = [&] {
        const auto request = Za::RemovePlasticRuleRequest::make(Zu::ActiveAssetUtils::editingAsset());
        user.close();
    };
    EXPECT_DEATH(dropSubscribedSite(), "destroyed while subscribed to key events");
    EXPECT_DEATH(closeUnderRequest(), "a request outlives its design");
    EXPECT_DEATH(std::thread([&] { user.start("QuorvinRestCommand"); }).join(), "outside the UI thread");
}

} // namespace

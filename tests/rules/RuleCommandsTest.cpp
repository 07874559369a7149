/*
 * Drives the commands that manage, assign, switch and remove plastic rules, and compares the
 * design, the rule library, the dialog and the messages afterwards. Edits in the manager take
 * effect at once and outlast a cancel, whereas assigning and switching wait for the commit, and
 * removing happens as the command starts. A refused request throws Refusal, leaves one message and
 * does not alter the design. Most checks rely on the enclosure's setup, in which Base has the rule
 * ABS, Cover has PP and Clip has none.
 */
#include "AddInTest.h"

#include <Za/RulesCmdInput.h>

namespace {

class Rules : public AddInTest {
protected:
    void manage() { user.start("QuorvinManagePlasticRuleCommand"); }
    void assign() { user.start("QuorvinAssignPlasticRuleCommand"); }

    // The selection has to be made before the start, because the switch and remove commands take
    // their component from the selected rule node.
    void startOnRule(const std::string& id, const std::string& component)
    {
        user.selectInView({component + "/Rule"});
        user.start(id);
    }

    // Gives null when the library has no such rule, so dereference the result only for a rule that
    // was saved before.
    static const Za::FeatRule* inLibrary(const wchar_t* name) { return Za::FeatPrefRulesMgr::get()->find(name); }
    // Makes later requests fail as read-only. Call it once the dialog is filled in, so that the
    // refusal comes from the commit.
    static void lockDesign() { Zu::ActiveAssetUtils::editingAsset()->document()->readOnly(true); }
};

TEST_F(Rules, EachEditInTheManagerIsKeptEvenOnCancel)
{
    manage();
    user.addRule("POM", {{"thickness", "1.2 mm"}});
    EXPECT_EQ(dialog.choice("infoRulesWidget"), "POM");
    user.addRule("Scrap");
    // Renames and changes a value in one request. The thickness entered earlier must survive, and
    // the calls that follow have to use the new name.
    user.updateRule("POM", {{"name", "Acetal"}, {"draftAngle", "3 deg"}});
    user.activateRule("Acetal");
    user.deleteRule("Scrap");
    // Nylon is a rule of the library and not of the design, so this deletes it there. The design
    // ends with three rules: ABS, PP and Acetal.
    user.deleteRule("Nylon");
    // Choosing a rule in the list does not activate it; Acetal is still the active one below.
    user.set("infoRulesWidget", "PP");
    user.cancel();

    const Json rules = design()["rules"];
    EXPECT_EQ(rules.size(), 3);
    EXPECT_NEAR(rules["Acetal"]["thickness"], 1.2 * mm, 1e-12);
    EXPECT_NEAR(rules["Acetal"]["draftAngle"], 3 * deg, 1e-12);
    EXPECT_EQ(Za::FeatPrefRulesMgr::get()->getActiveRule()->ruleName(), L"Acetal");
    EXPECT_FALSE(inLibrary(L"Nylon"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Rules, SavingToTheLibraryAddsAndThenReplaces)
{
    manage();
    user.saveRuleToLibrary("PP");
    EXPECT_NEAR(inLibrary(L"PP")->thickness().value(), 1.5 * mm, 1e-12);
    user.updateRule("PP", {{"thickness", "1.7 mm"}});
    // The library holds a copy: changing the design's rule to 1.7 mm leaves 1.5 mm there until the
    // rule is saved again.
    EXPECT_NEAR(inLibrary(L"PP")->thickness().value(), 1.5 * mm, 1e-12);
    user.saveRuleToLibrary("PP");
    EXPECT_NEAR(inLibrary(L"PP")->thickness().value(), 1.7 * mm, 1e-12);
}

TEST_F(Rules, ARefusedEditChangesNothingSaysSoAndIsForgotten)
{
    const Json before = design();
    manage();
    EXPECT_THROW(user.addRule("ABS"), Refusal);
    // Repeating the request shows that it is refused afresh each time, which makes four messages
    // for the four calls.
    EXPECT_THROW(user.addRule("ABS"), Refusal);
    EXPECT_THROW(user.deleteRule("PP"), Refusal);
    EXPECT_THROW(user.updateRule("PP", {{"name", "ABS"}}), Refusal);
    EXPECT_EQ(design(), before);
    EXPECT_EQ(messages().size(), 4);
    EXPECT_FALSE(dialog.find("infoRulesWidget").errorMessage().empty());

    // A valid request straight after the refusals must go through without a fifth message, so
    // nothing of the refused ones may linger.
    user.addRule("POM");
    EXPECT_EQ(messages().size(), 4);
    EXPECT_TRUE(design()["rules"].contains("POM"));
}

TEST_F(Rules, ARefusedEditShowsTheRequestsReason)
{
    // The thickness row is used again by its index, cases[3], so a new row must go after it. The
    // name with a null character is built with an explicit length, since the literal alone would
    // end at "P". The limits differ: a thickness of 0 mm is refused, while a clearance may be 0 mm
    // but not less.
    const struct {
        std::string name;
        StandIn::User::RuleValues values;
        const wchar_t* reason;
    } cases[] = {
        {"", {}, L"A rule needs a name."},
        {std::string("P\0M", 3), {}, L"A rule's name cannot hold a control character."},
        {"ABS", {}, L"There is already a rule named ABS."},
        {"POM", {{"thickness", "0 mm"}}, L"The rule's thickness must be more than 0 mm and less than 1000 mm."},
        {"POM", {{"minThickness", "4 mm"}}, L"The rule's minThickness must not be more than its maxThickness."},
        {"POM", {{"draftAngle", "100 deg"}}, L"The rule's draftAngle must be at least 0 deg and less than 90 deg."},
        {"POM", {{"clearance", "-1 mm"}}, L"The rule's clearance must be at least 0 mm and less than 1000 mm."},
    };
    const Json before = design();
    manage();
    for (const auto& [name, values, reason] : cases) {
        EXPECT_THAT([&] { user.addRule(name, values); },
                    testing::ThrowsMessage<Refusal>(testing::StrEq(Zs::ToHString(reason))));
        // The same reason has to reach three places: the exception, the error on the widget and
        // the latest message.
        EXPECT_EQ(dialog.find("infoRulesWidget").errorMessage(), reason) << name;
        EXPECT_EQ(messages().back().text, reason);
    }
    EXPECT_THROW(user.updateRule("PP", {{"thickness", "0 mm"}}), Refusal);
    EXPECT_EQ(messages().back().text, cases[3].reason);
    EXPECT_EQ(design(), before);
}

TEST_F(Rules, TheWidgetFollowsTheDialogButForTheFirstHeight)
{
    const struct {
        const char* command;
        const char* key;
        int width;
    } cases[] = {{"QuorvinManagePlasticRuleCommand", "infoRulesWidget", 405},
                 {"QuorvinAssignPlasticRuleCommand", "infoRules", 460},
                 {"QuorvinSwitchPlasticRuleCommand", "infoSwitchRule", 460}};
    for (const auto& [command, key, width] : cases) {
        user.start(command);
        const auto& widget = dialog.input<Za::RulesCmdInput>(key);
        // The height starts at 150 for each command, and only the width depends on it. After the
        // resize the widget is 20 narrower and 85 lower than the dialog: 620 by 580 gives 600 by
        // 495.
        EXPECT_EQ(std::pair(widget.width(), widget.height()), std::pair(width, 150)) << command;
        user.resizeDialog(620, 580);
        EXPECT_EQ(std::pair(widget.width(), widget.height()), std::pair(600, 495)) << command;
    }
}

TEST_F(Rules, AssignTakesTheFirstPreselectedComponentAndCopiesALibraryRule)
{
    Zu::CommandContext context;
    // Paths handed over in the context outrank the selection in the view, and the first of them
    // wins: Clip, neither Cover nor Base.
    context.arguments[Zu::CommandContext::objectPathArgumentName()] = {user.path("Clip"), user.path("Cover")};
    user.selectInView({"Base"});
    Zu::CommandDefinitionMgr::get()
        ->findCommandDefinitionById(L"QuorvinAssignPlasticRuleCommand")
        ->executeCommand(&context);
    EXPECT_THAT(dialog.selected("selComponentSelection"), ElementsAre("Clip"));
    EXPECT_EQ(dialog.find("selComponentSelection").cursorPrompt(), L"Select a plastic rule");

    user.set("infoRules", "Nylon");
    EXPECT_EQ(ruleOf("Clip"), nullptr) << "there is no preview";
    user.commit();
    // The commit does two things for a library rule: it copies Nylon into the design and gives it
    // to Clip.
    EXPECT_EQ(ruleOf("Clip"), "Nylon");
    EXPECT_TRUE(design()["rules"].contains("Nylon"));
}

TEST_F(Rules, AssignSilentlyDropsAComponentThatCannotTakeARule)
{
    for (const char* obstacle : {"readOnly", "sheetMetal"}) {
        Json description = enclosure();
        componentOf(description, "Clip")[obstacle] = true;
        user.open(description);
        assign();
        user.select("selComponentSelection", "Clip");
        // The select call itself does not throw; the component just fails to stay selected, and
        // the prompt goes on asking for one.
        EXPECT_THAT(dialog.selected("selComponentSelection"), IsEmpty()) << obstacle;
        EXPECT_EQ(dialog.find("selComponentSelection").cursorPrompt(), L"Select a component in the browser or canvas");
        EXPECT_FALSE(dialog.canCommit());
    }
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Rules, SwitchNeedsAnotherRuleThanTheComponents)
{
    startOnRule("QuorvinSwitchPlasticRuleCommand", "Cover");
    EXPECT_EQ(dialog.text("infoCompName"), "Cover");
    EXPECT_EQ(dialog.choice("infoSwitchRule"), "PP");
    EXPECT_FALSE(dialog.canCommit());
    // Choosing the present rule by hand counts no more than finding it preset, so the commit stays
    // blocked.
    user.set("infoSwitchRule", "PP");
    EXPECT_FALSE(dialog.canCommit());
    user.set("infoSwitchRule", "ABS");
    EXPECT_EQ(ruleOf("Cover"), "PP");
    user.commit();
    EXPECT_EQ(ruleOf("Cover"), "ABS");

    user.start("QuorvinSwitchPlasticRuleCommand");
    // Cover now has ABS, so PP would be a real change. Only the lack of a target holds the commit
    // back.
    user.set("infoSwitchRule", "PP");
    EXPECT_FALSE(dialog.canCommit()) << "there is neither a context nor a selection";
}

TEST_F(Rules, SwitchPrefersTheNodeThatItsMenuWasOpenedOn)
{
    Zu::CommandContext context;
    // The path from the menu must win over the different node selected in the view.
    context.alternateSelectionSetObjectPaths({user.path("Base/Rule")});
    user.selectInView({"Cover/Rule"});
    Zu::CommandDefinitionMgr::get()
        ->findCommandDefinitionById(L"QuorvinSwitchPlasticRuleCommand")
        ->executeCommand(&context);
    EXPECT_EQ(dialog.text("infoCompName"), "Base");
}

TEST_F(Rules, SwitchAndRemoveAreForOneRuleNodeAlone)
{
    user.selectInView({"Base/Rule"});
    EXPECT_THAT(user.contextMenu(), ElementsAre("QuorvinSwitchPlasticRuleCommand", "QuorvinRemovePlasticRuleCommand"));
    // Two nodes, a component instead of its node, and nothing at all: none offers the menu
    // entries, and starting the remove command regardless must leave Base with ABS.
    for (const StandIn::User::Paths& paths : {StandIn::User::Paths{"Base/Rule", "Cover/Rule"}, {"Base"}, {}}) {
        user.selectInView(paths);
        EXPECT_THAT(user.contextMenu(), IsEmpty());
        user.start("QuorvinRemovePlasticRuleCommand");
    }
    EXPECT_EQ(ruleOf("Base"), "ABS");
    startOnRule("QuorvinRemovePlasticRuleCommand", "Base");
    EXPECT_EQ(ruleOf("Base"), nullptr);
}

TEST_F(Rules, ARefusedRequestLeavesTheDesignUnchangedAndSaysSo)
{
    const Json before = design();
    assign();
    user.select("selComponentSelection", "Clip");
    user.set("infoRules", "Nylon");
    lockDesign();
    const auto readOnly = testing::ThrowsMessage<Refusal>(HasSubstr("plastic rule cannot be changed: it is read-only"));
    EXPECT_THAT([&] { user.commit(); }, readOnly);
    EXPECT_THAT(dialog.problems(), ElementsAre("COMPONENT_READ_ONLY"));
    user.cancel();

    startOnRule("QuorvinSwitchPlasticRuleCommand", "Base");
    user.set("infoSwitchRule", "PP");
    EXPECT_THAT([&] { user.commit(); }, readOnly);
    EXPECT_THAT(dialog.problems(), ElementsAre("COMPONENT_READ_ONLY"));
    user.cancel();

    // Removal has no dialog to commit, so here the start itself throws. The design is still locked
    // from the first part.
    EXPECT_THAT([&] { startOnRule("QuorvinRemovePlasticRuleCommand", "Base"); }, readOnly);
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(design(), before);
}

} // namespace

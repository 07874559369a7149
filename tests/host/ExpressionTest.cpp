/*
 * Evaluates expressions against a small design's parameters, first directly, then as entries typed
 * into command dialogs, and lastly has a translator swap stored names for shown ones. The fixture
 * opens the design; the user then starts commands and fills entries, while the dialog is read for
 * values, validity and reasons. Lengths come out in centimetres and angles in radians, so 3 mm is
 * expected as 0.3.
 */
#include "AddInTest.h"

#include <Zu/Translator.h>
#include <Zu/ValueInputs.h>

namespace {

using Zs::Units::Dimension;

class Expressions : public AddInTest {
protected:
    Expressions()
    {
        Json description = enclosure();
        description["parameters"] = {{"wall", "2 mm"}, {"twice", "wall * 2"}, {"count", "3"}};
        user.open(description);
    }

    // The dimension decides both what a bare number means and which kind of result is accepted: 3
    // is 3 mm when a length is wanted, while 3 deg is then refused.
    static auto evaluate(const std::wstring& text, Dimension dimension = Dimension::Length)
    {
        return Zu::ActiveAssetUtils::editingAsset()->parameters().evaluate(text, dimension);
    }
};

TEST_F(Expressions, EvaluateInInternalUnits)
{
    // A bare number takes the unit beside a length but stays a plain factor in a product: (wall +
    // 1) * 2 + 1 cm is (0.2 + 0.1) * 2 + 1 = 1.6. 1/8 in is an eighth of an inch, 2.54 / 8 =
    // 0.3175, not one over eight inches.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"3", 0.3},
        {L"1in", 2.54},
        {L"1/8 in", 0.3175},
        {L"0.01 m + 1 cm - 5 mm", 1.5},
        {L"-(1 + 2) mm", -0.3},
        {L"1 mm + 2 mm * 3", 0.7},
        {L"twice / count * 3", 0.4},
        {L"wall * wall / 1 mm", 0.4},
        {L"1e1 mm", 1},
        {L"ABS_Thickness / 4", 0.05},
        {L"wall + 1", 0.3},
        {L"1 - wall * 2", -0.3},
        {L"(wall + 1) * 2 + 1 cm", 1.6},
    };
    for (const auto& [text, value] : cases)
        EXPECT_NEAR(evaluate(text).value().value(), value, 1e-12) << text;
    EXPECT_NEAR(evaluate(L"90 deg - 1 rad", Dimension::Angle)->value(), 90 * deg - 1, 1e-12);
    // The rule's draft angle is 2 deg, and the bare 1 counts as one degree more.
    EXPECT_NEAR(evaluate(L"ABS_DraftAngle + 1", Dimension::Angle)->value(), 3 * deg, 1e-12);
    EXPECT_EQ(evaluate(L"1 + 2")->expression(), L"(1 + 2) mm") << "a bare number keeps the unit that it was given";
}

TEST_F(Expressions, NonsenseDoesNotEvaluateAndSaysWhy)
{
    // The quoted remainder is cut after twelve characters. A full-width 5 is no digit, and nan is
    // looked up as a name. 1e999 does not fit a double and fails as a number, whereas 1e308 does
    // fit and fails at the bounds. The thousand open brackets are refused for their depth, not for
    // being unclosed.
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {L"", L"The expression is empty."},
        {L"1 +", L"The expression ends too soon."},
        {L"(1 mm", L"A bracket is not closed."},
        {L"1 mm)", L"The expression is not valid from \")\" on."},
        {L"1 2", L"The expression is not valid from \"2\" on."},
        {L"2 ^ 2 + 1 mm + 2 mm", L"The expression is not valid from \"^ 2 + 1 mm +…\" on."},
        {L"５ mm", L"The expression is not valid from \"５ mm\" on."},
        {L"stranger", L"There is no parameter named \"stranger\"."},
        {L"nan", L"There is no parameter named \"nan\"."},
        {L"{Thickness(T)}", L"There is no parameter named \"{Thickness(T)}\"."},
        {L"3 mmm", L"There is no unit \"mmm\"."},
        {L"1 ft", L"There is no unit \"ft\"."},
        {L"2 mm mm", L"The expression is not valid from \"mm\" on."},
        {L"3 deg", L"The expression gives an angle, not a length."},
        {L"wall * wall", L"The expression gives an area, not a length."},
        {L"wall * wall + 1", L"The expression gives an area, not a length."},
        {L"wall + 1 deg", L"A length and an angle cannot be added or subtracted."},
        {L"1 mm / 0", L"The expression divides by zero."},
        {L"1e999 mm", L"The number 1e999 is out of range."},
        {L"1e308 mm * 10", L"The value must lie within a million mm either way."},
        {L"-1000001", L"The value must lie within a million either way."},
        {std::wstring(1000, L'(') + L"1", L"The expression nests more than 64 levels deep."},
    };
    for (const auto& [text, reason] : cases) {
        const auto evaluated = evaluate(text);
        EXPECT_FALSE(evaluated) << text;
        EXPECT_EQ(evaluated.fault(), reason) << text;
    }
    EXPECT_NEAR(evaluate(L"-1000000")->value(), -1e5, 1e-9) << "a million is within the bounds";
    // The bound counts degrees, not radians: 1000001 deg is a mere 17453 rad or so.
    EXPECT_EQ(evaluate(L"1000001 deg", Dimension::Angle).fault(),
              L"The value must lie within a million deg either way.");
}

TEST_F(Expressions, TakeTimeLinearInTheirLength)
{
    // Read by a scan that copies the rest of the text at each number, these take minutes.
    std::wstring sum = L"1";
    // One and 100'000 tenths make 10001 mm, which is 1000.1 in centimetres.
    for (int term = 0; term < 100'000; ++term)
        sum += L"+1e-1";
    EXPECT_NEAR(evaluate(sum)->value(), 1000.1, 1e-6);
    // The e in 1e-1 belongs to the number, so the mapping for e1 finds nothing to replace.
    EXPECT_EQ(Zu::CommandExpressionTranslator::make({{L"e1", L"Width"}})->translateForSave(sum), sum);
}

TEST_F(Expressions, BareNumbersTakeTheDesignsUnitInEntriesRulesAndFiles)
{
    Json description = enclosure();
    description["units"] = "InchImperial";
    // In an inch design the bare 0.1 means 0.1 * 2.54 = 0.254 cm.
    description["rules"]["ABS"]["thickness"] = "0.1";
    user.open(description);
    EXPECT_NEAR(design()["rules"]["ABS"]["thickness"], 0.254, 1e-12);

    user.start("QuorvinRestCommand");
    user.set("infoRestOffset", "{Thickness(RT)} + 1");
    EXPECT_TRUE(dialog.valid("infoRestOffset"));
    EXPECT_NEAR(dialog.value("infoRestOffset"), dialog.value("infoRestThickness") + 2.54, 1e-12);
    user.cancel();

    user.start("QuorvinManagePlasticRuleCommand");
    // 0.05 in is 0.127 cm, but the inch setting leaves angles alone, so 1 + 1 is still two
    // degrees.
    user.addRule("POM", {{"thickness", "0.05"}, {"draftAngle", "1 + 1"}});
    EXPECT_NEAR(design()["rules"]["POM"]["thickness"], 0.127, 1e-12);
    EXPECT_NEAR(design()["rules"]["POM"]["draftAngle"], 2 * deg, 1e-12);
}

TEST_F(Expressions, EveryInvalidEntryGivesItsReason)
{
    struct Case {
        const char* command;
        const char* key;
        const char* entry;
        const wchar_t* reason;
    };
    // Whether or not the command hears of the input's validity.
    const Case cases[] = {
        {"QuorvinRestCommand", "infoRestDraftAngle", "95 deg", L"The value must be below 90 deg."},
        {"QuorvinSnapFitCommand", "SnapFitHookBeamLengthInfo", "-5 mm", L"The value must be above 0 mm."},
        {"QuorvinRestCommand", "infoRestOffset", "{Thickness(RT)} * 2 mm",
         L"The expression gives an area, not a length."},
        {"QuorvinRestCommand", "infoRestOffset", "{Nope} + 1", L"There is no parameter named \"{Nope}\"."},
        {"QuorvinBossCommand", "infoRibs1Quantity", "99", L"The value must be from 1 to 60."},
    };
    for (const auto& [command, key, entry, reason] : cases) {
        // The boss case needs a point picked before the command starts, and its rib count is
        // entered with the ribs tab open and the first side switched on.
        const bool boss = std::string_view(command) == "QuorvinBossCommand";
        if (boss)
            user.selectInView({"Mounts/P1"});
        user.start(command);
        if (boss) {
            user.set("infoTabBar", "infoRibsTab");
            user.set("infoRibsSide1", "true");
        }
        user.set(key, entry);
        EXPECT_FALSE(dialog.valid(key)) << key;
        EXPECT_EQ(dialog.find(key).errorMessage(), reason) << key;
        user.cancel();
    }
}

TEST_F(Expressions, ADragIsHeldToTheBoundsOfNumbers)
{
    user.start("QuorvinRestCommand");
    user.select("infoRestSketch", "Pad/Outline");
    EXPECT_THAT(
        [&] { user.drag("infoRestOffset", "1e308 mm"); },
        testing::ThrowsMessage<Refusal>(HasSubstr("infoRestOffset cannot be dragged to 1e308 mm: The value must "
                                                  "lie within a million mm either way.")));
    // Exactly a million millimetres is still within the bounds, and reads as -1e5.
    user.drag("infoRestOffset", "-1e6 mm");
    EXPECT_NEAR(dialog.value("infoRestOffset"), -1e5, 1e-6);
}

TEST_F(Expressions, ACycleMakesTheEntryInvalid)
{
    user.start("QuorvinRestCommand");
    user.set("infoRestOffset", "{Thickness(RT)} * 2");
    // The offset already refers to the thickness, so this entry closes the ring and is the one
    // that carries the reason.
    user.set("infoRestThickness", "{Offset Position(O)} + wall");
    EXPECT_FALSE(dialog.valid("infoRestThickness"));
    EXPECT_EQ(dialog.find("infoRestThickness").errorMessage(), L"The expression refers back to itself.");
    EXPECT_FALSE(dialog.canCommit());

    // Once the ring is broken, the offset's untouched text works again: twice is 4 mm, so it
    // becomes 8 mm.
    user.set("infoRestThickness", "twice");
    EXPECT_NEAR(dialog.value("infoRestOffset"), 8 * mm, 1e-12);
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(Expressions, SoDoesOneThroughAnotherFeature)
{
    user.start("QuorvinRestCommand");
    user.commit();
    user.start("QuorvinRestCommand");
    // The second rest now depends on d1, so that d5 * 2 in Rest1 closes a ring through both
    // features, though neither entry names itself.
    user.set("infoRestThickness", "d1 * 2");
    user.commit();
    user.edit("Rest1");
    user.set("infoRestThickness", "d5 * 2");
    EXPECT_FALSE(dialog.valid("infoRestThickness"));
}

TEST_F(Expressions, AnEntryFollowsWhatItNamesIntoNonsenseAndBack)
{
    user.start("QuorvinRestCommand");
    // The factor of 1 deg cancels the angle in the divisor and leaves a length. At 0 the division
    // has no result and blocks the commit; at 0.25 the offset is 1 / 0.25 = 4 mm, without having
    // been entered again.
    user.set("infoRestOffset", "1 mm / {Draft Angle(DA1)} * 1 deg");
    user.set("infoRestDraftAngle", "0");
    EXPECT_FALSE(dialog.canCommit());

    user.set("infoRestDraftAngle", "0.25");
    EXPECT_TRUE(dialog.canCommit());
    const auto* arrow = dialog.input<Zu::RealValueCommandInput>("infoRestOffset").placement();
    EXPECT_THAT(Zs::query<Zu::LinearManipulatorPlacementData>(arrow)->endPoint, IsAt(4.0, 2.5, -1.0));
}

TEST_F(Expressions, StoredFeaturesFollowTheRuleThatTheyName)
{
    user.start("QuorvinRestCommand");
    user.set("infoRestThickness", "{Thickness(T)} * 2");
    user.commit();
    user.start("QuorvinManagePlasticRuleCommand");
    // Thickness and name change in one update; the stored link must outlast the renaming and give
    // 3 * 2 = 6 mm.
    user.updateRule("ABS", {{"thickness", "3 mm"}, {"name", "Renamed"}});
    EXPECT_NEAR(feature("Rest1")["parameters"]["Thickness(RT)"], 6 * mm, 1e-12);
}

TEST(Translator, MapsWholeNamesBothWays)
{
    const auto translator = Zu::CommandExpressionTranslator::make({{L"d1", L"Height (A)"}, {L"e1", L"Width (B)"}});
    EXPECT_EQ(translator->translateForLoad(L"{Height (A)} + {Other}"), L"d1 + {Other}");
    // Neither the d1 at the start of d12 nor the e1 inside the number 2e1 is a whole name, so both
    // stay.
    EXPECT_EQ(translator->translateForSave(L"d1*d12 + 2e1 * e1"), L"{Height (A)}*d12 + 2e1 * {Width (B)}");
}

} // namespace

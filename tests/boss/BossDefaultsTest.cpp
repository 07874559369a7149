/*
 * Checks the expressions and values that the boss dialog fills in by itself, and when they change.
 * A test starts the command on a sketch point, enters choices and compares the fields, either as
 * text with the parameters' display names or as evaluated lengths and angles. The defaults depend
 * on the screw, the plastic rule of the component on that side, the hole and step types and the
 * unit system, while typed values stay.
 */
#include "BossFixture.h"

namespace {

class BossDefaults : public BossFixture {
protected:
    // Compares the text of the expressions and not their values, so a default that gives the right
    // number through the wrong parameter still fails. A mismatch is reported with its key and the
    // remaining keys are still checked.
    void expectExpressions(const Entries& expected)
    {
        for (const auto& [key, text] : expected)
            EXPECT_EQ(expression(key), text) << key;
    }
};

TEST_F(BossDefaults, FollowTheRulesAndTheScrew)
{
    start();
    expectExpressions({{"infoBoss1B", "{Thread Diameter(TD)} + 0.5 mm"},
                       {"infoBoss1A", "{Head Diameter(HD)} + 0.5 mm"},
                       {"infoBoss1D", "{Counterbore Diameter(A1)} + {Thickness(T1)}"},
                       {"infoBoss1E", "{Thickness(T1)} + 1mm"},
                       {"infoBoss1Alpha4", "{Draft Angle(DA1)}"},
                       {"infoBoss2D", "{Thread Diameter(TD)}*2"},
                       {"infoBoss2J", "{Thickness(T2)} * 0.8"},
                       {"infoBoss2G", "{Counterbore Depth(I2)} + {Inner Hole Diameter(B2)}"}});
    // The boss diameter is A1 + T1, and A1 is the head diameter + 0.5 mm: a 4 mm head, 0.5 mm and
    // a 1.5 mm thickness give 6 mm.
    EXPECT_NEAR(dialog.value("infoBoss1D"), (4 + 0.5 + 1.5) * mm, 1e-9);

    enter({{"infoBCDiameter", "4 mm"}, {"infoBoss1R", "0.7 mm"}});
    // The 4 mm screw has an 8 mm head, so the same expression now gives 10 mm.
    EXPECT_NEAR(dialog.value("infoBoss1D"), (8 + 0.5 + 1.5) * mm, 1e-9);
    EXPECT_NEAR(dialog.value("infoBoss2G"), 1.5 * 0.8 * 4 * mm, 1e-9);

    user.click("infoBossFlipDirection");
    // Only the thickness term changes with the flip, from 1.5 mm to 2 mm, which gives 10.5 mm.
    EXPECT_NEAR(dialog.value("infoBoss1D"), (8 + 0.5 + 2) * mm, 1e-9) << "side 1 is now on the base";
    EXPECT_NEAR(dialog.value("infoBoss2Alpha4"), 1 * deg, 1e-9);
    EXPECT_EQ(dialog.text("infoBoss1R"), "0.7 mm") << "what the user typed is spared";
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(BossDefaults, FollowTheHolesAndSteps)
{
    // The rows build on each other in one open dialog, so their order matters: the counterbore
    // row, for example, still has the inner step of the row before it. Within a row the entries
    // are made from first to last, which is why the last row opens the Ribs tab before it sets the
    // ribs.
    const std::pair<Entries, Entries> steps[] = {
        {{{"infoBoss1Hole", "infoBoss1HoleCommon"}},
         {{"infoBoss1D", "{Inner Hole Diameter(B1)} + {Thickness(T1)}"}, {"infoBoss1A", "3.5 mm"}}},
        {{{"infoBoss1Step", "infoBoss1StepIn"}},
         {{"infoBoss1C", "{Thread Diameter(TD)} * 1.5 + 0.5 mm"},
          {"infoBoss1D", "{Step Diameter(C1)} + {Thickness(T1)}"},
          {"infoBoss2D", "{Thread Diameter(TD)} * 1.5"}}},
        {{{"infoBoss1Hole", "infoBoss1HoleCounterBore"}}, {{"infoBoss1A", "{Head Diameter(HD)} + 0.5 mm"}}},
        // This head is less than twice as wide as the thread.
        {{{"infoBCHeadType", "infoBCHeadTypeFlat"}},
         {{"infoBoss1A", "{Step Diameter(C1)}"}, {"infoBoss1CounterSinkAngle", "{Head Angle(HA)}"}}},
        {{{"infoBoss1Step", "infoBoss1StepOut"}},
         {{"infoBoss1C", "{Thread Diameter(TD)} * 1.5"}, {"infoBoss2C", "{Thread Diameter(TD)} * 1.5 + 0.5 mm"}}},
        {{{"infoBoss2Depth", "infoBoss2DepthFromTop"}, {"infoBoss2Hole", "infoBoss2HoleCounterBore"}},
         {{"infoBoss2A", "{Thread Diameter(TD)} + 0.5 mm"},
          {"infoBoss2J", "{Counterbore Diameter(A2)} + {Thickness(T2)}"}}},
        {{{"infoTabBar", "infoRibsTab"},
          {"infoRibsSide2", "true"},
          {"infoRibs2Quantity", "7"},
          {"infoTabBar", "infoBossTab"},
          {"infoBossFlipDirection", "true"}},
         {{"infoRibs2K", "{Boss Diameter(D2)}"},
          {"infoRibs2Thickness", "{Thickness(T2)} * 0.3"},
          {"infoRibs2Quantity", "7"},
          {"infoRibs1K", "10 mm"},
          {"infoRibs1Beta2", "30 deg"}}},
    };
    start();
    for (const auto& [changes, expected] : steps) {
        // Names the failing row by the last value that it enters.
        SCOPED_TRACE(changes.back().second);
        enter(changes);
        expectExpressions(expected);
    }
}

TEST_F(BossDefaults, FollowTheUnitSystemAndFallBackOnTheActiveRule)
{
    Json design = enclosure();
    design["units"] = "InchImperial";
    // The base is side 2, so side 2 has no rule of its own here, and infoBoss2R below shows a
    // plain 2.5 mm where a rule would give a named thickness.
    componentOf(design, "Base").erase("rule");
    user.open(design);
    start();

    EXPECT_EQ(dialog.choice("infoBCThreadType"), "Inch Forming");
    expectExpressions({{"infoBoss1B", "{Thread Diameter(TD)} + 0.02 in"},
                       {"infoBoss1E", "{Thickness(T1)} + 0.0625 in"},
                       {"infoBoss1F", "0.0625 in"},
                       {"infoBoss2R", "2.5 mm * 0.25"},
                       {"infoBoss2Alpha4", "0.0 deg"}});
    // A thread of 0.086 in and the 0.02 in allowance make 0.106 in, which is 2.6924 mm.
    EXPECT_NEAR(dialog.value("infoBoss1B"), (0.086 + 0.02) * 25.4 * mm, 1e-9);
}

TEST_F(BossDefaults, AreConstantsInDirectModelling)
{
    Json design = enclosure();
    design["directModelling"] = true;
    user.open(design);
    start();
    EXPECT_EQ(dialog.text("infoBoss1D"), "5 mm");
    user.commit();
    // The match is exact, so direct modelling must store the two bosses without a BoltConn1.
    EXPECT_THAT(featureNames(), ElementsAre("Boss1", "Boss2"));
}

} // namespace

/*
 * Checks the values that a new snap fit gets before the user types any, by committing it untouched
 * and reading the stored parameters, or by reading the dialog. The values depend on the joint
 * type, the wall thickness from the plastic rule and the units of the design. The last test covers
 * which presets a new snap fit and an edit may use.
 */
#include "SnapFitTest.h"

#include <Zu/Presets.h>

namespace {

// Some values follow the wall and some do not. With 2 mm, the Hook Depth of a parallel hook is a
// third of the wall, 2/3 mm, and its Base Width twice the wall, 4 mm. Its Groove Width is that
// width plus a fixed 1 mm, which makes 5 mm.
TEST_F(SnapFit, EachTypeScalesWithTheWallOfSide1)
{
    // Millimetres and degrees, for a wall of 2 mm.
    const std::map<std::string, std::map<std::string, double>> expected{
        {parallelHook,
         {{"Thickness(T1)", 2},
          {"Rotation (RR)", 0},
          {"Depth (DD)", 4},
          {"Root Blend Radius (RBR)", 0},
          {"Base Depth (A)", 1},
          {"Beam Length (B)", 5},
          {"Transition Depth (C)", 1},
          {"Base Width (D)", 4},
          {"Transition Width (E)", 4},
          {"Hook Depth (F)", 2. / 3},
          {"Tip Length (G)", 1},
          {"Hook Length (H)", 2},
          {"Exit Angle (a1)", 50},
          {"Entry Angle (a2)", 50},
          {"Groove Depth (J)", 0.2},
          {"Deflection Clearance (K)", 2. / 3},
          {"Groove Width (L)", 5},
          {"Length Clearance (M)", 0.5},
          {"Corner Radius (R)", 0}}},
        {perpendicularHook,
         {{"Thickness(T1)", 2},
          {"Rotation (RR)", 0},
          {"Root Blend Radius (RBR)", 0},
          {"Base Depth (A)", 2},
          {"Beam Length (B)", 5},
          {"Transition Depth (C)", 2},
          {"Base Width (D)", 4},
          {"Transition Width (E)", 4},
          {"Hook Depth (F)", 2. / 3},
          {"Tip Length (G)", 1},
          {"Hook Length (H)", 4},
          {"Exit Angle (a1)", 90},
          {"Entry Angle (a2)", 40},
          {"Undercut Width (U)", 2. / 3},
          {"Undercut Length (V)", 4 + 4. / 3},
          {"Undercut Corner Radius (RU)", 1. / 3},
          {"Beam Clearance (J)", 0.2},
          {"Ramp Depth (K)", 0.2},
          {"Groove Width (L)", 5},
          {"Groove Length (M)", 2. / 3 + 2.2},
          {"Corner Radius (R)", 0},
          {"Ramp Angle (a3)", 45}}},
        {hookAndLoop,
         {{"Thickness(T1)", 2},
          {"Rotation (RR)", 0},
          {"Depth (DD)", 4},
          {"Root Blend Radius (RBR)", 0},
          {"Base Depth (A)", 1},
          {"Beam Length (B)", 5},
          {"Loop Depth (C)", 1},
          {"Base Width (D)", 4},
          {"Loop Length (E)", 2},
          {"Tip Length (F)", 2. / 3},
          {"Side Width (G)", 2. / 3},
          {"Hook Depth (J)", 1},
          {"Hook Tip Length (K)", 2. / 3},
          {"Hook Clearance (L)", 0.2},
          {"Rib Width (M)", (3.6 - 4. / 3) / 3},
          {"Entry Angle (a1)", 30}}},
    };
    for (const auto& [joint, values] : expected) {
        user.open(enclosure());
        start();
        user.set(type, joint);
        user.commit();
        const Json stored = feature("SnapFit1")["parameters"];
        // Comparing the sizes catches a parameter that the table does not list. One that is not
        // stored reads as -1 below and fails there.
        EXPECT_EQ(stored.size(), values.size()) << joint;
        for (const auto& [name, value] : values) {
            // The unit is told from the name alone. "Rotation (RR)" lacks the word Angle and would
            // be taken as millimetres, which does no harm only while its expected value is 0.
            const double unit = name.find("Angle") == std::string::npos ? mm : deg;
            EXPECT_NEAR(stored.value(name, -1.0), value * unit, 1e-9) << joint << ": " << name;
        }
    }
}

TEST_F(SnapFit, TheDefaultsFollowTheUnitsAndMakeDoWithoutARuleOrParameters)
{
    Json description = enclosure();
    description["units"] = "InchImperial";
    user.open(description);
    start();
    EXPECT_EQ(dialog.text(beamLength), "0.2in");
    // The fixed allowance changes with the units: 4 mm of beam plus 0.04 in, or 1.016 mm, instead
    // of 1 mm.
    EXPECT_NEAR(dialog.value("SnapFitParallelGrooveWidthInfo"), (4 + 0.04 * 25.4) * mm, 1e-9);

    user.open(withPointOverClip());
    start();
    EXPECT_FALSE(dialog.ticked(groove));
    EXPECT_NEAR(dialog.value("SnapFitHookBeamWidthAtWallInfo"), 5 * mm, 1e-9) << "twice the active rule's wall";
    // This one does not follow the active rule: a third of its 2.5 mm wall would be about 0.83 mm.
    EXPECT_NEAR(dialog.value("SnapFitHookRetentionUndercutInfo"), 0.5 * mm, 1e-9) << "plain";

    description = withPointOverClip();
    description["directModelling"] = true;
    user.open(description);
    start();
    user.set(type, perpendicularHook);
    user.commit(); // asks nothing about the missing rule
    // With a 2 mm wall both of these depths would be 2 mm; here the transition is twice as deep as
    // the base.
    EXPECT_NEAR(feature("SnapFit1")["parameters"]["Base Depth (A)"], 0.75 * mm, 1e-9);
    EXPECT_NEAR(feature("SnapFit1")["parameters"]["Transition Depth (C)"], 1.5 * mm, 1e-9);
}

TEST_F(SnapFit, APresetOfAnotherTypeDoesNotFitAnEdit)
{
    // Asks whichever command is running at the time of the call, so each use below must come after
    // the matching edit or start.
    const auto shown = [&](const Zs::Uuid& preset) {
        return Zs::query<Zu::SupportsCommandPresets>(&dialog.command())->onQueryPresetDisplayInfo(preset);
    };
    // Order matters: the parallel hook comes first and becomes SnapFit1, then the hook and loop
    // becomes the last used preset. That preset therefore has the wrong type for editing SnapFit1
    // but suits a new snap fit.
    start();
    user.commit();
    start();
    user.set(type, hookAndLoop);
    user.commit();

    user.edit("SnapFit1");
    EXPECT_THROW(user.set(type, hookAndLoop), Refusal);
    EXPECT_FALSE(shown(Zu::CommandPresets::lastUsedPresetId()).enabled);
    EXPECT_TRUE(shown(Zu::CommandPresets::featureValuesPresetId()).enabled);
    start();
    EXPECT_TRUE(shown(Zu::CommandPresets::lastUsedPresetId()).enabled);
}

} // namespace

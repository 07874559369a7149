/*
 * Covers how a snap fit is turned: by one typed angle, by an angle for each point, or by aligning
 * it with an object. The flip reverses the sign of the angles, and several tests change the points
 * afterwards, which makes the dialog work out its defaults again and must not disturb an angle the
 * user gave. withGuides() adds objects to align with, either to the whole design or inside a moved
 * component, so that both can be held to the same expected angles.
 */
#include "SnapFitTest.h"

#include <Zu/HUD.h>

namespace {

/// With one of everything that a snap fit can align with, beside "Mounts/P1" at (10, 10).
Json withGuides(Json description, const char* pointer)
{
    // An empty pointer means the whole description; "/components/0" puts the guides inside its
    // first component. The description was passed by value, so the caller's own stays unchanged.
    Json& owner = description[Json::json_pointer(pointer)];
    owner["workPlanes"]["YZ"] = {{"normal", {1, 0, 0}}};
    owner["workAxes"]["Slant"] = {{"origin", {0, 0, 0}}, {"direction", {-1, 1, 5}}};
    // "Above" is straight over P1 and "Same" coincides with it. Neither gives a direction in the
    // plane of the sketch, and the alignment test needs them to be refused.
    owner["workPoints"] = {{"North", {10, 30, 0}}, {"Above", {10, 10, 7}}, {"Same", {10, 10, 0}}};
    owner["sketches"].push_back(
        {{"name", "Guide"}, {"xAxis", {0, 1, 0}}, {"lines", {{"L", {{"from", {10, 0}}, {"to", {15, 5}}}}}}});
    return description;
}

TEST_F(SnapFit, AFlippedAngleOutlastsANewPoint)
{
    startAt({"Mounts/P1"});
    user.set(rotation, "30 deg");
    user.click(flip);
    user.select(points, "Mounts/P2");
    EXPECT_NEAR(dialog.value(rotation), -30 * deg, 1e-9);
}

TEST_F(SnapFit, EachPointKeepsItsOwnAngle)
{
    const auto controls = [] {
        return Zu::HUDManager::get()
            ->hudById("Za::SnapFitCommand")
            ->dynamicControls["DynSnapFitIndepRotationId"]
            .size();
    };
    startAt({"Mounts/P1", "Mounts/P2", "Mounts/P3"});
    user.set(rotation, "30 deg");
    user.set(rotationType, "Independent");
    EXPECT_EQ(dialog.find("#SnapFitIndependentRotationInputInfo_0").id(), 76);
    user.set(angleKeys()[1], "50 deg");
    user.click(flip);
    user.select(points, "Mounts/P4");
    // Only P2 was typed. P1 and P3 took over the uniform 30 deg, the flip turned all three
    // negative, and the late P4 gets the flipped uniform angle.
    EXPECT_THAT(angles(), ElementsAre(-30, -50, -30, -30)) << "the defaults spare those that were not typed, too";

    user.unselect(points, "Mounts/P1");
    EXPECT_THAT(angles(), ElementsAre(-50, -30, -30));
    EXPECT_EQ(controls(), 3);
    user.set(angleKeys()[0], "360 deg");
    EXPECT_FALSE(dialog.canCommit());

    user.set(rotationType, "Uniform");
    EXPECT_THAT(angles(), IsEmpty());
    EXPECT_EQ(controls(), 0);
    // The 360 deg that blocked the commit went away with the fields per point, so it must not
    // count any longer.
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(SnapFit, AlignmentIsTheSameInATurnedOccurrence)
{
    // For a point, the angle is the direction from P1 plus 90 deg. Corner at (0, 0) lies at 225
    // deg from (10, 10), which gives 315; North lies at 90 deg, which gives 180.
    const std::pair<std::string, double> objects[] = {
        {"YZ", 270},
        {"Slant", 45},
        {"North", 180},
        {"Guide/L", 45},
        {"Guide/LStart", 270},
        {"Base/Body/Front", 180},
        {"Base/Body/Corner", 315},
        {"Mounts/P4", 180},
    };
    Json plain = enclosure(), moved = movedEnclosure();
    // The base sits one level deeper in the moved enclosure, so the same body is reached by two
    // different routes.
    for (Json* body : {&plain["components"][0]["bodies"][0], &moved["components"][0]["components"][0]["bodies"][0]}) {
        (*body)["faces"]["Front"] = {40, 0, -10};
        (*body)["vertices"]["Corner"] = {0, 0, 0};
    }

    for (const auto& [description, in] :
         {std::pair{withGuides(plain, ""), std::string()}, {withGuides(moved, "/components/0"), "Moved/"}}) {
        user.open(description);
        startAt({in + "Mounts/P1"});
        user.set(rotationType, "Aligned");
        for (const char* useless : {"XY", "Base/Body/Rim", "Above", "Same", "Mounts/P1"})
            EXPECT_THROW(user.select(alignment, in + useless), Refusal) << in << useless;
        for (const auto& [object, angle] : objects) {
            user.select(alignment, in + object);
            EXPECT_NEAR(dialog.value(rotation), angle * deg, 1e-9) << in << object;
            user.unselect(alignment, in + object);
        }

        user.select(alignment, in + "Base/Body/RimEdge1");
        // An edge has no preferred sense, so 90 and 270 deg are both accepted.
        EXPECT_NEAR(std::fmod(dialog.value(rotation), 180 * deg), 90 * deg, 1e-9) << in;
        changeBody(alignment, in + "Mounts/P4");
        EXPECT_THROW(user.select(points, in + "Mounts/P4"), Refusal);
        user.click(alignmentFlip);
        // P4 gives 180 deg and the alignment flip adds another 180. The sum of 360 has to be
        // brought back to 0.
        EXPECT_NEAR(dialog.value(rotation), 0, 1e-9) << in << "not a full turn, which would be out of range";
        changeBody(alignment, in + "YZ");
        user.click(flip);
        // The alignment flip is still on: 270 plus 180 is 450, or 90 deg, and the general flip
        // then makes it negative.
        EXPECT_NEAR(dialog.value(rotation), -90 * deg, 1e-9) << in;
        EXPECT_TRUE(dialog.canCommit());
    }
}

TEST_F(SnapFit, AligningReplacesAnAngleOutOfRangeAndWhatItGivesSurvivesTheDefaults)
{
    start();
    user.set(rotation, "400 deg");
    // Marks the 400 deg as not typed by the user. It nevertheless stays in the field when the
    // rotation type changes, so only an alignment can replace it.
    dialog.find(rotation).editedByUI(false);
    user.set(rotationType, "SnapFitRotationOptionDirectionInfo");
    EXPECT_FALSE(dialog.canCommit()) << "without an object to align with, that angle would be built";
    user.select(alignment, "Base/Body/RimEdge1");
    EXPECT_TRUE(dialog.canCommit());

    const double aligned = dialog.value(rotation);
    user.set(rotationType, dialog.items(rotationType).front());
    user.unselect(points, "Mounts/P1");
    // The default rotation is 0, so an aligned angle of 0 would let the next check pass without
    // proving anything.
    EXPECT_NE(aligned, 0);
    EXPECT_EQ(dialog.value(rotation), aligned);
}

TEST_F(SnapFit, AStoredAngleComesBackUnderTheFlipOfTheDialog)
{
    startAt({"Mounts/P1", "Mounts/P2"});
    user.set(rotation, "10 deg");
    user.set(rotationType, "SnapFitRotationOptionIndependentInfo");
    // The uniform angle is not stored for independent rotation, so the expression cannot be kept.
    // What comes back is its value, 2 times 10, or 20 deg.
    user.set(angleKeys().back(), "{Rotation (RR)} * 2"); // which the commit does not store
    user.commit();

    user.edit("SnapFit1");
    EXPECT_TRUE(dialog.canCommit());
    user.click(flip);
    user.unselect(points, "Mounts/P2");
    user.select(points, "Mounts/P2");
    // P2 was taken out and selected again after the flip. Its stored 20 deg must return as -20, in
    // line with the flip that is now set.
    EXPECT_THAT(angles(), ElementsAre(-10, -20));
}

} // namespace

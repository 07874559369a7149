/*
 * Checks what the snap-fit command draws: the colours of its previews, the planes that cut them
 * open and the places of its manipulators. The helpers read the scene as it stands after the last
 * user action, so each check sees the current preview. Previews are measured in world coordinates,
 * manipulators in those of the component that holds the sketch.
 */
#include "SnapFitTest.h"

#include <Zs/Scene.h>

namespace {

using testing::FloatNear;
using testing::Pointwise;

class SnapFitView : public SnapFit {
protected:
    static inline const Json orange{1.0, 0.788, 0.517, 0.8}, blue{0.517, 0.788, 1.0, 0.8};
    static inline const Json seeThrough{0.517, 0.788, 1.0, 0.2}, cut{0.9, 0.25, 0.2, 0.6};

    static std::vector<Json> colors()
    {
        std::vector<Json> found;
        // The order is that of the walk through the scene, and the tests compare it too.
        for (const Json& node : sceneNodes("Preview"))
            found.push_back(node["attributes"]["color"]);
        return found;
    }

    /// The planes that cut the previews, as (a, b, c, d) with the normal away from the viewer.
    static std::vector<std::vector<float>> sections()
    {
        std::vector<std::vector<float>> planes;
        for (const Json& node : sceneNodes("Preview")) {
            if (node["attributes"].contains("slice"))
                planes.push_back(node["attributes"]["slice"]);
        }
        return planes;
    }

    // Pointwise also requires equal length, so a plane with a missing coefficient fails. The
    // tolerance suits single precision.
    static auto isPlane(float a, float b, float c, float d) { return Pointwise(FloatNear(1e-5F), {a, b, c, d}); }

    /// Around the one preview that is cut open.
    static Zs::BBox beamBox()
    {
        for (const auto& node : Zs::Scene::IEnvironment::dome()->children) {
            if (node->attributes().sliceCap)
                return node->modelBox;
        }
        // With no cut preview the box is a default one, and the comparisons with it are what fail.
        return {};
    }

    template <class Placement>
    const Placement& placement(const std::string& key)
    {
        // A cast to a reference throws if the input has another kind of manipulator, which ends
        // the test there.
        return dynamic_cast<const Placement&>(*dialog.input<Zu::UsesManipulator>(key).placement());
    }
};

TEST_F(SnapFitView, ThePreviewFollowsTheTypeAndTheVisibilityOptions)
{
    // A node without an opacity of its own counts as opaque.
    const auto opacityOfBase = [] { return sceneNodes("Body").front()["attributes"].value("opacity", 1.0); };
    startAt({"Mounts/P1"});
    EXPECT_THAT(colors(), ElementsAre(seeThrough, seeThrough, orange, cut));
    EXPECT_EQ(opacityOfBase(), 0.3);

    // Setting an option of this list toggles it: both were on at the start, and the same call
    // further down turns the section on again.
    user.set("SnapFitPreviewOptionsInfo", "SnapFitPreviewOptionsTransparentSide1Info");
    user.set("SnapFitPreviewOptionsInfo", "SnapFitPreviewOptionsSectionInfo");
    EXPECT_THAT(colors(), ElementsAre(seeThrough, orange, cut));
    EXPECT_THAT(sections(), IsEmpty());
    EXPECT_EQ(opacityOfBase(), 1);
    EXPECT_TRUE(
        Zu::SelectionMgrUIData::make(&dialog.input<Zu::SelectionCommandInput>(hookBody))->changeSelectionAdornment());

    user.set("SnapFitPreviewOptionsInfo", "SnapFitPreviewOptionsSectionInfo");
    EXPECT_EQ(sections().size(), 1);
    user.set(type, hookAndLoop);
    EXPECT_THAT(colors(), ElementsAre(seeThrough, orange, blue));
    user.set(type, perpendicularHook);
    user.set("SnapFitUndercutGroupInfo", "true");
    EXPECT_THAT(colors(), ElementsAre(seeThrough, orange, cut, cut));
}

TEST_F(SnapFitView, EachHookIsCutAlongItsOwnAngleAndOpensTowardsTheViewer)
{
    startAt({"Mounts/P1", "Mounts/P3"});
    user.set(rotation, "180 deg");
    // The normal is (cos a, sin a) of the hook's angle, and d makes the plane pass through the
    // point. For 180 degrees and x = 7 that is (-1, 0, 0, 7).
    EXPECT_THAT(sections(), ElementsAre(isPlane(-1, 0, 0, 1), isPlane(-1, 0, 0, 7)));
    user.set(rotationType, "Independent");
    user.drag(angleKeys()[1], "60 deg");
    const float sine = std::sin(60 * deg);
    // Only the second point was dragged. With P3 at (7, 4) and 60 degrees, d = -(0.5 * 7 + sine *
    // 4) = -3.5 - 4 * sine.
    EXPECT_THAT(sections(), ElementsAre(isPlane(-1, 0, 0, 1), isPlane(0.5, sine, 0, -3.5F - 4 * sine)));

    const auto unflipped = sections();
    user.click(flip);
    EXPECT_THAT(sections().back(), Pointwise(FloatNear(1e-5F), unflipped.back()));
}

TEST_F(SnapFitView, InATurnedOccurrenceTheHookStandsInTheWorldAndItsManipulatorsInTheComponent)
{
    user.open(movedEnclosure());
    startAt({"Moved/Mounts/P2"});
    EXPECT_THAT(dialog.selected(hookBody), ElementsAre("Moved/Base/Body"));
    user.drag(beamLength, "8 mm");

    // The point lies at (85, -40, 35) mm, and its sketch's normal along -Y.
    EXPECT_THAT(beamBox().minimum(), IsAt(8.3, -5.0, 3.4));
    EXPECT_THAT(beamBox().maximum(), IsAt(8.7, -3.6, 3.5 + 0.2 / 3));
    // In the component the point is (7, 1, 0), and 8 mm of beam end 0.8 above it. The turn takes
    // (70, 10, 0) mm to (70, 0, 10), and the move by (15, -40, 25) gives the world point above.
    EXPECT_THAT(placement<Zu::LinearManipulatorPlacementData>(beamLength).endPoint, IsAt(7, 1, 0.8));

    user.click(flip);
    EXPECT_THAT(placement<Zu::LinearManipulatorPlacementData>(beamLength).endPoint, IsAt(7, 1, -0.8))
        << "the defaults spare a dragged length";
    const auto& ring = placement<Zu::AngleManipulatorPlacementData>(rotation);
    EXPECT_THAT(ring.rotationAxis, IsAt(0, 0, -1));
    // Seen from the point at (7, 1, 0), one step along both pivot axes leads back in X and on in
    // Y.
    EXPECT_THAT((ring.initialPivot * WbGePoint3d{1, 1, 0}), IsAt(6, 2, 0));
    EXPECT_EQ(Zs::query<Zs::Entity>(ring.nodePath.leaf()->subject)->name(), L"Moved");
    EXPECT_THAT(placement<Zu::DirectionManipulatorPlacementData>(flip).direction, IsAt(0, 0, -1));
}

} // namespace

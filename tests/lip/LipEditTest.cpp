/*
 * Checks how stored lips and grooves come back into the dialog and what an edit writes back. The
 * tests commit a lip, a groove or a pair, then reopen a feature by name and compare the dialog or
 * the stored data with what went in. Between these two steps some of them damage, hide or erase
 * what the feature depends on. A pair is stored as two features, and editing either one opens both
 * sides.
 */
#include "LipFixture.h"

#include <Za/LipRequest.h>

namespace {

TEST_F(Lip, ARoundTripChangesNothing)
{
    // Each row holds an input's key, the text typed, the name of the stored parameter and its
    // value. The width follows from 1.2 / 2 + 0.1 = 0.7 mm: Clearance(CL) supplies the 0.1 mm and
    // is a different quantity from Clearance (E), which is set to 0.3 mm.
    const std::tuple<const char*, const char*, const char*, double> dimensions[] = {
        {"infoLipHeight", "1.2 mm", "Height (A)", 1.2 * mm},
        {"infoLipWidth", "{Height (A)} / 2 + {Clearance(CL)}", "Width (B)", 0.7 * mm},
        {"infoLipShoulderWidth", "0.6 mm", "Shoulder Width (C)", 0.6 * mm},
        {"infoLipRevealWidth", "0.4 mm", "Reveal Height (D)", 0.4 * mm},
        {"infoLipClearance", "0.3 mm", "Clearance (E)", 0.3 * mm},
        {"infoLipInsideAngle", "3 deg", "Inside Angle (a1)", 3 * deg},
        {"infoLipOutsideAngle", "5 deg", "Outside Angle (a2)", 5 * deg},
    };
    for (const bool faceGuide : {false, true}) {
        SCOPED_TRACE(faceGuide ? "guide face" : "pull direction");
        user.open(marked(enclosure()));
        startLip(2);
        if (faceGuide) {
            useFaceGuide();
            user.select("infoLipGuide", "Base/Body/Rim");
        }
        setType("Lip And Groove");
        user.select("infoLipExtent1", faceGuide ? "Base/X40" : "Base/OnRim");
        user.select("infoLipExtent2", "Base/Body/Corner");
        // The two extents give four results to choose from. Option 4 is stored as a flip of the
        // second extent alone, as the expected settings show.
        user.set("LipPartialResultOptionInfo", "Option 4");
        setAdvanced("LipGrooveShoulderInfo", "Exclude Groove Shoulder");
        for (const auto& [key, entry, parameter, value] : dimensions)
            setAdvanced(key, entry);
        user.commit();

        const Json stored = features();
        // The second feature is the groove. It must carry the same dimensions, although they were
        // typed once for the pair.
        for (const auto& [key, entry, parameter, value] : dimensions)
            EXPECT_NEAR(stored[1]["parameters"][parameter], value, 1e-9) << key;
        // A pull direction also ends up with a guide face, the cover's rim, so guideSurfaces is
        // the same in both passes. With a face guide the two pull fields stay empty.
        EXPECT_EQ(settings("Lip2"), Json({{"side", "groove"},
                                          {"path", "Cover/Body/RimEdge1, Cover/Body/RimEdge2"},
                                          {"guide", faceGuide ? "faces" : "pull direction"},
                                          {"guideSurfaces", "Cover/Body/Rim"},
                                          {"pullDirection", faceGuide ? "" : "XY"},
                                          {"pullVector", faceGuide ? "" : "0 0 1"},
                                          {"grooveShoulder", "off"},
                                          {"extent1", faceGuide ? "Base/X40" : "Base/OnRim"},
                                          {"extent2", "Base/Body/Corner (flipped)"}}));

        // Reopening either half of the pair and committing it untouched must leave both features
        // as they were.
        for (const char* name : {"Lip1", "Lip2"}) {
            user.edit(name);
            EXPECT_EQ(dialog.find("infoLipGuide").errorMessage(), L"");
            user.commit();
            EXPECT_EQ(features(), stored) << name;
        }
        user.edit("Lip1");
        // Had the width come back as the plain number 0.7 mm, it would stay put. As an expression
        // it becomes 2 / 2 + 0.1 = 1.1 mm.
        setAdvanced("infoLipHeight", "2 mm");
        EXPECT_NEAR(dialog.value("infoLipWidth"), 1.1 * mm, 1e-9) << "the expression came back with the number";
        user.cancel();
        EXPECT_EQ(features(), stored);
    }
}

// Each case commits an ordinary feature, alters its stored record directly and then opens Lip1.
// The alteration has to come after the commit and before the edit, and the cancel keeps the
// dialog's replacement values from being stored.
TEST_F(Lip, KindsOfAnotherVersionAndMissingDimensionsOpenAsTheStoredFeatureAllows)
{
    using namespace Za::DesignCapture;
    // Gives access to the stored feature itself and not to a copy, so what damage changes is what
    // the next edit reads.
    const auto stored = [&](const std::string& name) { return Zs::query<DcLipFeature>(user.path(name).leaf()); };
    const auto faceGuidedLip = [&] {
        startOnRim();
        useFaceGuide();
        user.select("infoLipGuide", "Base/Body/Rim");
    };
    const struct {
        const char* what;
        std::function<void()> enter;
        const char* damaged;
        std::function<void(DcLipFeature&)> damage;
        std::function<void()> expect;
    } cases[] = {
        {"a guide kind that no version has keeps the dialog's", faceGuidedLip, "Lip1",
         [](DcLipFeature& lip) { lip.settings.guideKind = LipGuideKind(5); },
         [&] {
             EXPECT_EQ(dialog.choice("LipGuideTypeInfo"), "LipGuideTypePullDirectionInfo");
             EXPECT_EQ(feature("Lip1")["settings"]["guide"], "unknown (5)");
             EXPECT_THAT(dialog.selected("infoLipGuide"), ElementsAre("Base/Body/Rim"));
         }},
        {"a groove shoulder kind that no version has keeps the dialog's",
         [&] {
             // Exclude is stored first, so that Include after reopening must be the dialog's own
             // starting value.
             startPair();
             setAdvanced("LipGrooveShoulderInfo", "Exclude Groove Shoulder");
         },
         "Lip1", [](DcLipFeature& lip) { lip.settings.grooveShoulderKind = GrooveShoulderKind(3); },
         [&] {
             EXPECT_EQ(dialog.choice("LipGrooveShoulderInfo"), "LipGrooveShoulderIncludeInfo");
             EXPECT_EQ(feature("Lip1")["settings"]["grooveShoulder"], "unknown (3)");
         }},
        {"a lone side of another kind is neither lip nor groove", faceGuidedLip, "Lip1",
         [](DcLipFeature& lip) { lip.settings.sideKind = LipSideKind(2); },
         [&] {
             // With its one side unrecognised, nothing is read into the path, and the dialog
             // reports both path and guide face as missing.
             EXPECT_EQ(feature("Lip1")["settings"]["side"], "unknown (2)");
             EXPECT_EQ(type(), "Lip");
             EXPECT_THAT(dialog.selected("infoLipPath"), IsEmpty());
             EXPECT_EQ(dialog.find("infoLipPath").errorMessage(), L"Missing Path");
             EXPECT_EQ(dialog.find("infoLipGuide").errorMessage(), L"Missing Guide Face");
         }},
        {"a pair's side of another kind is left out", [&] { startPair(); }, "Lip2",
         [](DcLipFeature& groove) { groove.settings.sideKind = LipSideKind(2); },
         [&] {
             EXPECT_EQ(type(), "Lip");
             EXPECT_THAT(dialog.selected("infoLipPath"), Contains("Base/Body/RimEdge1"));
         }},
        {"a dimension that is not stored keeps the dialog's value",
         [&] {
             // A height of 1.2 mm is stored and then removed. The 1 mm that appears is neither
             // that nor the 2/3 mm that the base's rule gives a new lip.
             startLip();
             setAdvanced("infoLipHeight", "1.2 mm");
         },
         "Lip1", [](DcLipFeature& lip) { lip.record.data.parameters.clear(); },
         [&] { EXPECT_NEAR(dialog.value("infoLipHeight"), 1 * mm, 1e-9); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        user.open(marked(enclosure()));
        each.enter();
        user.commit();
        each.damage(*stored(each.damaged));
        user.edit("Lip1");
        each.expect();
        user.cancel();
    }
}

TEST_F(Lip, EditFeatureIsOfferedForAWritableSelectionThatHoldsALip)
{
    startLip();
    user.commit();
    // The lip is the second of two selected objects, so it need be neither the first nor the sole
    // pick.
    user.selectInView({"Mounts/P1", "Lip1"});
    EXPECT_THAT(user.contextMenu(), ElementsAre("DcLipEdit"));
    Zu::ActiveAssetUtils::editingAsset()->document()->readOnly(true);
    EXPECT_THAT(user.contextMenu(), IsEmpty());
    Zu::ActiveAssetUtils::editingAsset()->document()->readOnly(false);
    user.selectInView({"Mounts/P1"});
    EXPECT_THAT(user.contextMenu(), IsEmpty());

    user.selectInView({"Lip1"});
    user.start("DcLipEdit");
    EXPECT_EQ(dialog.command().definition()->id(), L"DcLipEdit");
    EXPECT_THAT(dialog.selected("infoLipPath"), Contains("Base/Body/RimEdge1"));
}

TEST_F(Lip, AnEditKeepsAGrooveWhoseBodyIsHidden)
{
    startPair();
    user.commit();
    const Json stored = features();
    // A hidden body is not offered as the other side of a new lip, so here the groove has to come
    // from the stored feature.
    Zs::query<Zs::BREP::Body>(user.path("Cover/Body").leaf())->shown(false);

    user.edit("Lip1");
    EXPECT_EQ(type(), "Lip And Groove");
    user.commit();
    EXPECT_EQ(features(), stored);
}

TEST_F(Lip, AnEditCanAddSwapAndDropTheOtherSide)
{
    // Describes each stored feature by its side and guide face, in the order of the features.
    const auto sides = [] {
        std::vector<std::string> found;
        for (const Json& each : features())
            found.push_back(std::string(each["settings"]["side"]) + " on " +
                            std::string(each["settings"]["guideSurfaces"]));
        return found;
    };
    startLip();
    setType("Groove");
    user.commit();
    const Json parameters = feature("Lip1")["parameters"];

    user.edit("Lip1");
    EXPECT_EQ(type(), "Groove");
    // The lone groove on the base becomes a pair, and after the flip the lip is on the cover and
    // the groove on the base.
    setType("Lip And Groove");
    user.click("infoLipFlipSides");
    user.commit();
    EXPECT_THAT(sides(), ElementsAre("lip on Cover/Body/Rim", "groove on Base/Body/Rim"));
    EXPECT_EQ(feature("Lip1")["parameters"], parameters) << "an edit takes no defaults from the new side";

    // Opened through its groove, the pair is reduced to a lip. The lip on the cover remains and
    // the groove feature is removed.
    user.edit("Lip2");
    setType("Lip");
    user.commit();
    EXPECT_THAT(sides(), ElementsAre("lip on Cover/Body/Rim"));
}

TEST_F(Lip, AnEditNamesWhatHasGone)
{
    const auto message = [&](const char* key) { return dialog.find(key).errorMessage(); };
    // The pair is guided by XY, and the third feature, Lip3, by a face. Their references are then
    // erased one after another, and the first two edits are cancelled so that the stored features
    // reach the next step unchanged.
    startPair();
    user.commit();
    startOnRim();
    useFaceGuide();
    user.select("infoLipGuide", "Base/Body/Rim");
    user.commit();

    user.erase("XY");
    user.edit("Lip1");
    EXPECT_EQ(message("infoLipPullDirection"), L"missing pull direction");
    EXPECT_FALSE(dialog.canCommit());
    user.select("infoLipPullDirection", "Base/Body/Floor");
    EXPECT_EQ(type(), "Lip And Groove");
    user.cancel();

    user.erase("Cover/Body");
    user.edit("Lip1");
    EXPECT_EQ(type(), "Lip");
    user.cancel();

    user.erase("Base/Body");
    user.edit("Lip3");
    EXPECT_EQ(message("infoLipPath"), L"Missing Path");
    EXPECT_EQ(message("infoLipGuide"), L"Missing Guide Face");
    // The stored height, a third of 2 mm, still shows although path and guide are gone.
    EXPECT_NEAR(dialog.value("infoLipHeight"), 2 * mm / 3, 1e-9);
}

} // namespace

/*
 * Checks the lip dialog mainly while a new lip is being defined: which inputs appear, where the
 * defaults come from, when a pair is possible, what is warned about and what the preview draws.
 * The tests open a variant of the sample design where they need one, drive the dialog through the
 * helpers of the Lip fixture and read it back before or after a commit. Side 1 is the body that
 * holds the picked path, and side 2 is the body whose edges match it. In the sample, base and
 * cover carry different rules, so a default tells which side it came from.
 */
#include "LipFixture.h"

#include <Zu/ValueInputs.h>

namespace {

using Keys = std::vector<std::string>;

/// What the user can reach on the Feature tab.
Keys featureInputs(const StandIn::Dialog& dialog)
{
    Keys keys;
    for (const Zu::CommandInputBase* input : dialog.find("infoFeatureTab").children()) {
        // Keeps the order of the tab, so the lists compared below also fix the order of the rows.
        if (input->isReachable())
            keys.push_back(Zs::ToHString(input->key()));
    }
    return keys;
}

TEST_F(Lip, TheDialogGrowsWithWhatIsPicked)
{
    start();
    EXPECT_THAT(featureInputs(dialog), ElementsAre("LipTypeOptionInfo", "infoLipPath", "infoLipTangentChain"));
    // Without a path there is no other side yet, so a pair is refused.
    EXPECT_THROW(setType("Lip And Groove"), Refusal);

    // One edge brings up the flip and the guide rows, but nothing can be committed until a pull
    // direction is picked.
    user.select("infoLipPath", "Base/Body/RimEdge1");
    Keys expected{"LipPreviewOptionsInfo", "LipTypeOptionInfo", "infoLipPath",         "infoLipTangentChain",
                  "infoLipFlipSides",      "LipGuideTypeInfo",  "infoLipPullDirection"};
    EXPECT_EQ(featureInputs(dialog), expected);
    EXPECT_FALSE(dialog.visible("infoAdvancedTab"));
    EXPECT_FALSE(dialog.canCommit());

    // The pull direction completes the lip: the extents and the Advanced tab appear, and the
    // commit is allowed.
    user.select("infoLipPullDirection", "XY");
    expected.insert(expected.end(), {"infoLipExtent1", "infoLipExtent2"});
    EXPECT_EQ(featureInputs(dialog), expected);
    EXPECT_TRUE(dialog.visible("infoAdvancedTab"));
    EXPECT_TRUE(dialog.canCommit());
}

TEST_F(Lip, TheTypeDecidesRowsDiagramAndTooltips)
{
    Json description = enclosure();
    // A body name that differs from the component's shows which of the two the tooltips use.
    componentOf(description, "Cover")["bodies"][0]["name"] = "Lid";
    user.open(description);
    startLip();
    // A pair takes the height title of its lip, but has the clearance and shoulder rows of a
    // groove.
    const struct {
        const char* type;
        bool hasGroove;
        const char* diagram;
        std::wstring heightTitle;
        std::wstring flip;
    } cases[] = {
        {"Groove", true, "GrooveOnlyShoulderOn", L"Groove Height", L"Flips the groove feature to Lid."},
        {"Lip", false, "LipOnly", L"Lip Height", L"Flips the lip feature to Lid."},
        {"Lip And Groove", true, "LipAndGrooveShoulderOn", L"Lip Height", L"Swaps the lip and groove features."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        setType(each.type);
        EXPECT_EQ(dialog.visible("infoLipClearance"), each.hasGroove);
        EXPECT_EQ(dialog.visible("LipGrooveShoulderInfo"), each.hasGroove);
        EXPECT_THAT(dialog.text("infoLipAdvancedImage"), HasSubstr(each.diagram));
        EXPECT_EQ(dialog.find("infoLipHeight").info()->tooltip().base(), each.heightTitle);
        EXPECT_EQ(dialog.find("infoLipFlipSides").info()->tooltip().description(), each.flip);
    }
    // The loop ends on a pair, so the groove shoulder input is available here.
    setAdvanced("LipGrooveShoulderInfo", "Exclude Groove Shoulder");
    EXPECT_THAT(dialog.text("infoLipAdvancedImage"), HasSubstr("LipAndGrooveShoulderOff"));
    // Item 1 is the transparency of side 2, hence the name of the cover's body in its description.
    EXPECT_EQ(
        dialog.input<Zu::MultiSelectCommandInput>("LipPreviewOptionsInfo").items()[1].info->tooltip().description(),
        L"Lowers the opacity of Lid while you edit.");
}

TEST_F(Lip, TheOtherSideIsAVisibleBodyWhoseEdgesMatchInTheWorld)
{
    // Turning by 180 degrees and moving by (80, 50) takes (2, 2) to (78, 48), the opposite corner,
    // so the rim lands on itself although each edge has changed places. A shift of 1 mm leaves the
    // faces touching, but the edges no longer coincide.
    const struct {
        const char* why;
        const char* coverPatch;
        bool found;
    } cases[] = {
        {"turned end for end", R"({"turn": {"axis": [0, 0, 1], "degrees": 180}, "move": [80, 50, 0]})", true},
        {"touching, but shifted", R"({"move": [1, 0, 0]})", false},
        {"lifted", R"({"move": [0, 0, 1]})", false},
        {"hidden", R"({"visible": false})", false},
    };
    for (const auto& [why, coverPatch, found] : cases) {
        Json description = enclosure();
        componentOf(description, "Cover").update(Json::parse(coverPatch));
        user.open(description);
        startLip();
        EXPECT_EQ(dialog.visible("infoLipFlipSides"), found) << why;
        // The flip and the menu's second item both need a second body, so they must agree.
        EXPECT_EQ(dialog.input<Zu::MultiSelectCommandInput>("LipPreviewOptionsInfo").items()[1].enabled(), found)
            << why;
    }
}

TEST_F(Lip, APairFallsBackToALipWhenThePathLeavesTheOtherSide)
{
    startLip(1);
    setType("Lip And Groove");
    // Upright has no matching edge on the cover, so the pair cannot go on and a single feature is
    // stored.
    user.select("infoLipPath", "Base/Body/Upright");
    EXPECT_EQ(type(), "Lip");
    EXPECT_THAT(dialog.text("infoLipAdvancedImage"), HasSubstr("LipOnly"));
    user.commit();
    EXPECT_EQ(features().size(), 1);
}

TEST_F(Lip, TheDefaultsFollowTheRuleOfSide1)
{
    startPair();
    // These values come from the base's rule; the height is a third of 2 mm, about 0.67 mm.
    EXPECT_NEAR(dialog.value("infoLipHeight"), 2 * mm / 3, 1e-9);
    EXPECT_NEAR(dialog.value("infoLipRevealWidth"), 0.5 * mm, 1e-9);
    EXPECT_NEAR(dialog.value("infoLipClearance"), 0.1 * mm, 1e-9);
    EXPECT_NEAR(dialog.value("infoLipInsideAngle"), 2 * deg, 1e-9);
    EXPECT_EQ(dialog.text("infoLipShoulderWidth"), "0mm");

    user.click("infoLipFlipSides");
    EXPECT_THAT(dialog.selected("infoLipPath"), Contains("Cover/Body/RimEdge1"));
    EXPECT_EQ(type(), "Lip And Groove");
    // Side 1 is now the cover, whose 1.5 mm give a width of 0.5 mm.
    EXPECT_NEAR(dialog.value("infoLipWidth"), 1.5 * mm / 3, 1e-9);
    EXPECT_NEAR(dialog.value("infoLipOutsideAngle"), 1 * deg, 1e-9);

    // A value typed by hand ends the resetting, so the width stays at the cover's 0.5 mm although
    // side 1 is the base again.
    setAdvanced("infoLipHeight", "1 mm");
    user.click("infoLipFlipSides");
    EXPECT_THAT(dialog.selected("infoLipPath"), Contains("Base/Body/RimEdge1"));
    EXPECT_NEAR(dialog.value("infoLipWidth"), 1.5 * mm / 3, 1e-9) << "once one is set by hand, Flip resets none";
}

TEST_F(Lip, WithoutARuleTheActiveRulesThicknessServesAndTheUserIsAskedOnce)
{
    Json description = enclosure();
    description["units"] = "Imperial";
    componentOf(description, "Base").erase("rule");
    user.open(description);
    startLip();
    // The active rule serves for the thickness alone: the angle is 0, and the shoulder is zero,
    // shown in inches.
    EXPECT_NEAR(dialog.value("infoLipHeight"), Za::FeatPrefRulesMgr::get()->getActiveRule()->thickness().value() / 3,
                1e-6);
    EXPECT_EQ(dialog.value("infoLipInsideAngle"), 0);
    EXPECT_EQ(dialog.text("infoLipShoulderWidth"), "0in");

    // The commit fails after the question has been answered. The next commit and the edit have no
    // answer queued, so they must get by without asking again.
    StandIn::Circumstances::get().failingRequests = "Lip";
    user.answer("Continue");
    EXPECT_THROW(user.commit(), Refusal);
    EXPECT_THAT(dialog.problems(), ElementsAre("REQUEST_FAILED"));
    StandIn::Circumstances::get().failingRequests.reset();
    user.commit();
    user.edit("Lip1");
    user.commit();

    // A new lip asks again. Choosing to assign a rule stores no second lip and leads to a dialog
    // with the base already selected.
    startLip();
    user.answer("Assign Plastic Rule");
    user.commit();
    EXPECT_EQ(features().size(), 1);
    EXPECT_THAT(dialog.selected("selComponentSelection"), ElementsAre("Base"));
}

TEST_F(Lip, DifferentRulesOnTheTwoSidesOfAPairRaiseAWarning)
{
    const struct {
        // An empty name stands for no rule. One missing rule counts as a difference, two missing
        // rules do not.
        std::string base, cover;
        bool warned;
    } cases[] = {{"ABS", "PP", true}, {"ABS", "", true}, {"ABS", "ABS", false}, {"", "", false}};
    for (const auto& [base, cover, warned] : cases) {
        SCOPED_TRACE(base + " / " + cover);
        Json description = enclosure();
        for (const auto& [name, rule] : {std::pair{"Base", base}, {"Cover", cover}}) {
            componentOf(description, name)["rule"] = rule;
            // The entry is removed altogether, so that the component has no rule instead of one
            // with an empty name.
            if (rule.empty())
                componentOf(description, name).erase("rule");
        }
        user.open(description);
        startLip();
        // A lip alone involves one side, so the rules are not compared until the pair is chosen.
        EXPECT_THAT(dialog.problems(), IsEmpty());
        setType("Lip And Groove");
        EXPECT_EQ(dialog.problems(), warned ? Keys{"LIP_PLASTIC_RULE_MISMATCH"} : Keys());
        // Without a rule on the base, the commit would ask about it, and no answer is queued here.
        if (!base.empty()) {
            user.commit();
            EXPECT_EQ(features().size(), 2) << "only side 1 needs a rule";
        }
    }
}

TEST_F(Lip, AnErrorIsDroppedOnlyFromThePreviewThatAwaitsTheDefaults)
{
    // Makes lip requests fail from the first preview on. That preview still awaits the defaults,
    // so its error is held back; the change to Groove runs another one, whose error shows.
    StandIn::Circumstances::get().failingRequests = "Lip";
    startLip();
    EXPECT_THAT(messages(), IsEmpty());
    setType("Groove");
    EXPECT_THAT(dialog.problems(), ElementsAre("REQUEST_FAILED"));
    user.cancel();

    Json description = enclosure();
    // The requests are still set to fail, so the first preview has an error to report here too.
    description["directModelling"] = true;
    user.open(description);
    startLip();
    EXPECT_THAT(dialog.problems(), ElementsAre("REQUEST_FAILED")) << "direct modelling awaits no defaults";
}

TEST_F(Lip, AShoulderIsNoneOrThickEnoughToMould)
{
    startLip(1);
    // The order matters: the last width, 0.2 mm, stays in the input for the checks that follow.
    for (const auto& [width, valid] : {std::pair{"0.5 mm", true}, {"0 mm", true}, {"0.2 mm", false}}) {
        setAdvanced("infoLipShoulderWidth", width);
        EXPECT_EQ(dialog.canCommit(), valid) << width;
    }
    // The same 0.2 mm passes for a groove and fails for a lip, so a change of type has to check
    // the value again.
    setType("Groove");
    EXPECT_TRUE(dialog.valid("infoLipShoulderWidth"));
    setType("Lip");
    EXPECT_FALSE(dialog.valid("infoLipShoulderWidth"));
    // The path has one edge, so this empties it.
    user.unselect("infoLipPath", "Base/Body/RimEdge1");
    EXPECT_TRUE(dialog.valid("infoLipShoulderWidth")) << "no component, no rule";

    setAdvanced("infoLipHeight", "0 mm");
    EXPECT_FALSE(dialog.valid("infoLipHeight"));
}

TEST_F(Lip, EachExtentDoublesTheResultsOffered)
{
    const std::string key = "LipPartialResultOptionInfo";
    const auto icon = [&] { return dialog.input<Zu::DropDownValueCommandInput>(key).items()[0]->icon()->name(); };
    startLip();
    user.select("infoLipExtent1", "Base/X40");
    user.select("infoLipExtent2", "Base/X60");
    // Two extents give 2 x 2 = 4 results, one gives 2, and with none the input is hidden.
    EXPECT_EQ(dialog.items(key).size(), 4);
    EXPECT_THAT(icon(), HasSubstr(L"1of4"));

    // Option 3 does not exist among two results, so removing an extent takes the choice back to
    // Option 1.
    user.set(key, "Option 3");
    user.unselect("infoLipExtent1", "Base/X40");
    EXPECT_EQ(dialog.items(key).size(), 2);
    EXPECT_EQ(dialog.text(key), "Option 1");
    EXPECT_THAT(icon(), HasSubstr(L"1of2"));

    user.unselect("infoLipExtent2", "Base/X60");
    EXPECT_FALSE(dialog.visible(key));
}

TEST_F(Lip, ThePreviewShowsBothToolsAndFadesTheChosenBodies)
{
    // Follows the first child of each node down to the one named Body and counts a missing opacity
    // as 1. It relies on such a node lying on that path.
    const auto opacity = [](const char* component) {
        Json node = sceneNodes(component).front();
        while (node["name"] != "Body")
            node = Json(node["children"][0]);
        return node["attributes"].value("opacity", 1.0);
    };
    const auto isLip = [](const Json& node) { return node["attributes"]["color"] == Json{0.517, 0.788, 1.0, 0.8}; };
    startPair();
    // Four edges with two tools each make eight nodes, four of them in the lip's colour.
    EXPECT_EQ(sceneNodes("Preview").size(), 8);
    EXPECT_EQ(std::ranges::count_if(sceneNodes("Preview"), isLip), 4);
    EXPECT_EQ(opacity("Base"), 1);
    EXPECT_EQ(opacity("Cover"), 0.3);

    // Drops the earlier warning about the differing rules, so the check below sees just the
    // messages that follow.
    messages().clear();
    // Setting a menu item toggles it: side 1 goes on, and side 2, which was on from the start,
    // goes off.
    user.set("LipPreviewOptionsInfo", "LipPreviewOptionsTransparentSide1Info");
    user.set("LipPreviewOptionsInfo", "LipPreviewOptionsTransparentSide2Info");
    user.set("infoTabBar", "infoAdvancedTab");
    EXPECT_EQ(opacity("Base"), 0.3);
    EXPECT_EQ(opacity("Cover"), 1);
    EXPECT_THAT(messages(), IsEmpty()) << "an execution would have warned of the rules again";

    // Cancel has to undo the fading of the bodies as well as remove the preview.
    user.cancel();
    EXPECT_EQ(opacity("Base"), 1);
    EXPECT_THAT(sceneNodes("Preview"), IsEmpty());
}

TEST_F(Lip, TheToolsLieOnTheGuideFaceBesideTheEdge)
{
    startLip(1);
    setType("Lip And Groove");
    setAdvanced("infoLipHeight", "3 mm");
    setAdvanced("infoLipWidth", "1 mm");
    setAdvanced("infoLipShoulderWidth", "0.5 mm");

    const auto& nodes = user.design().activeEditScene()->children;
    // The two tools are the last nodes in the scene, the lip before the groove.
    const Zs::BBox lip = nodes.end()[-2]->modelBox, groove = nodes.back()->modelBox;
    // Shoulder and width are measured from the edge at y = 2 into the wall: the shoulder takes 2
    // to 1.5 and the lip 1.5 to 0.5. The groove adds the 0.1 mm clearance on its far side and in
    // its depth, reaching y = 0.4 and z = 3.1, but not on the side of the shoulder.
    EXPECT_THAT(lip.minimum(), IsAt(2 * mm, 0.5 * mm, 0));
    EXPECT_THAT(lip.maximum(), IsAt(78 * mm, 1.5 * mm, 3 * mm));
    EXPECT_THAT(groove.minimum(), IsAt(2 * mm, 0.4 * mm, 0));
    EXPECT_THAT(groove.maximum(), IsAt(78 * mm, 1.5 * mm, 3.1 * mm));
}

TEST_F(Lip, TheGuideFaceThatFlipLeftGuidesBothSides)
{
    startLip(1);
    setType("Lip And Groove");
    user.click("infoLipFlipSides");
    // Nothing is picked as a guide face in this test. With the pull direction gone, the face that
    // the flip left has to serve the enlarged path, and its match on the base has to serve the
    // groove.
    user.unselect("infoLipPullDirection", "XY");
    user.select("infoLipPath", "Cover/Body/RimEdge2");
    useFaceGuide();
    user.commit();
    EXPECT_EQ(settings("Lip2")["guideSurfaces"], "Base/Body/Rim");
}

TEST_F(Lip, ANewLipGoesOntoTheOccurrenceThatIsEditedInPlace)
{
    // With the cover active, the edge picked on the base is replaced by the matching edge of the
    // cover.
    user.activate("Cover");
    user.selectInView({"Base/Body/RimEdge1"});
    start();
    EXPECT_THAT(dialog.selected("infoLipPath"), ElementsAre("Cover/Body/RimEdge1"));
}

TEST_F(Lip, DirectModellingStartsFromPlainNumbers)
{
    Json description = enclosure();
    description["directModelling"] = true;
    user.open(description);
    startPair();
    user.commit();
    // The rules do not apply here: the height is 1 mm and not 2/3 mm, and the clearance is 0 and
    // not 0.1 mm.
    EXPECT_NEAR(feature("Lip2")["parameters"]["Height (A)"], 1 * mm, 1e-9);
    EXPECT_EQ(feature("Lip2")["parameters"]["Clearance (E)"], 0);
}

TEST_F(Lip, ABodyOfTheRootComponentDoesNotTakeThePathOver)
{
    Json description = enclosure();
    // The cover's bodies are copied to the root before component 1 is erased. The copy still
    // matches the rim, but unlike an occurrence edited in place it must not draw the path to
    // itself.
    description["bodies"] = componentOf(description, "Cover")["bodies"];
    description["components"].erase(1);
    user.open(description);
    startOnRim(2);
    EXPECT_THAT(dialog.selected("infoLipPath"), ElementsAre("Base/Body/RimEdge1", "Base/Body/RimEdge2"));
}

TEST_F(Lip, AGuideFaceMustBorderThePathInItsOwnOccurrence)
{
    Json description = enclosure();
    componentOf(description, "Base")["copies"] = {{{"name", "Spare"}, {"move", {0, 100, 0}}}};
    user.open(description);
    startLip(1);
    // The flip moves path and guide to the cover. The path is then brought back to the base by
    // hand, which leaves a guide face that no longer borders it.
    user.click("infoLipFlipSides");
    user.unselect("infoLipPath", "Cover/Body/RimEdge1");
    user.select("infoLipPath", "Base/Body/RimEdge1");
    useFaceGuide();
    EXPECT_THAT(dialog.selected("infoLipGuide"), IsEmpty()) << "the flip had left the cover's rim there";
    // Spare is a copy of the base, so its rim is the same face in another place.
    EXPECT_FALSE(accepts("infoLipGuide", "Spare/Body/Rim"));
    EXPECT_TRUE(accepts("infoLipGuide", "Base/Body/Rim"));
}

} // namespace

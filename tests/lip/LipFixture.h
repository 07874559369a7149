/*
 * Provides the sample design with extra named geometry and the short steps that the lip tests
 * share. The constructor opens that design, the start helpers open the command with more and more
 * filled in, and the other helpers change or read a dialog that is already open. startOnRim picks
 * edges, startLip adds the XY pull direction, and startPair adds the groove.
 */
#pragma once

#include "AddInTest.h"

using testing::UnorderedElementsAre;

class Lip : public AddInTest {
protected:
    Lip() { user.open(marked(enclosure())); }

    /// The sample design, moved or not, with names for more of the base and with work geometry around its rim.
    static Json marked(Json description)
    {
        // A design with a single component is taken as a wrapper around the sample, so Base is
        // looked up inside it. The reference points into description, so the additions below end
        // up in the returned value.
        Json& base =
            componentOf(description["components"].size() == 1 ? description["components"][0] : description, "Base");
        base["bodies"][0]["faces"].update({{"Wall1", {40, 2, -9}}, {"Wall2", {78, 25, -9}}, {"Outside", {0, 25, -9}}});
        base["bodies"][0]["edges"]["Upright"] = {78, 2, -9};
        base["bodies"][0]["vertices"] = {{"Start", {2, 2, 0}}, {"Corner", {78, 2, 0}}};
        // OnRim lies on the first rim edge, OffRim 1 mm beside it.
        base["workPoints"] = {{"OnRim", {40, 2, 0}}, {"OffRim", {40, 3, 0}}};
        // X40 and X40Again are the same plane, x = 40, with opposite normals. Askew passes through
        // OnRim, as X40 does.
        base["workPlanes"] = {{"X40", {{"origin", {40, 0, 0}}, {"normal", {1, 0, 0}}}},
                              {"X40Again", {{"origin", {40, 9, 9}}, {"normal", {-1, 0, 0}}}},
                              {"X60", {{"origin", {60, 0, 0}}, {"normal", {1, 0, 0}}}},
                              {"Askew", {{"origin", {40, 2, 0}}, {"normal", {1, -1, 0}}}}};
        return description;
    }

    void start() { user.start("QuorvinLipCommand"); }

    /// Starts a lip on the first edges of a body's rim.
    void startOnRim(int edgeCount = 4, const std::string& body = "Base/Body")
    {
        start();
        for (int number = 1; number <= edgeCount; ++number)
            user.select("infoLipPath", body + "/RimEdge" + std::to_string(number));
    }

    void startLip(int edgeCount = 4)
    {
        startOnRim(edgeCount);
        user.select("infoLipPullDirection", "XY");
    }

    void startPair()
    {
        startLip();
        setType("Lip And Groove");
    }

    void setType(const std::string& name) { user.set("LipTypeOptionInfo", name); }
    std::string type() const { return dialog.text("LipTypeOptionInfo"); }
    void useFaceGuide() { user.set("LipGuideTypeInfo", "Face Guide"); }

    /// Sets an input of the Advanced tab, and goes back.
    void setAdvanced(const std::string& key, const std::string& value)
    {
        user.set("infoTabBar", "infoAdvancedTab");
        user.set(key, value);
        user.set("infoTabBar", "infoFeatureTab");
    }

    /// Tries a pick, and takes it back.
    bool accepts(const std::string& key, const std::string& path)
    {
        try {
            user.select(key, path);
        } catch (const Refusal& refusal) {
            // A refusal for another reason fails the test instead of passing for a rejected pick.
            EXPECT_THAT(refusal.what(), HasSubstr("does not permit"));
            return false;
        }
        user.unselect(key, path);
        return true;
    }

    static Json settings(const std::string& name) { return feature(name)["settings"]; }
};

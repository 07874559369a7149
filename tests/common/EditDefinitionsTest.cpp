/*
 * Checks how existing features are edited again, through the context menu and through the edit
 * command. The fixture's constructor first makes Boss1, SnapFit1, Lip1 and Rest1 by running their
 * commands, and the tests refer to them by those names. One test compares the menu entries for
 * different selections, and the other opens each feature and looks at the command behind the
 * dialog.
 */
#include "AddInTest.h"

#include <Za/QuorvinCmd.h>
#include <Zu/Session.h>

namespace {

/// A boss, a snap fit, a lip and a rest, each made with its defaults.
class EditDefinitions : public AddInTest {
protected:
    EditDefinitions()
    {
        user.start("QuorvinBossCommand");
        user.select("infoBossSketchPoints", "Mounts/P1");
        user.commit();

        user.start("QuorvinSnapFitCommand");
        user.commit();

        user.start("QuorvinLipCommand");
        for (const char* edge :
             {"Base/Body/RimEdge1", "Base/Body/RimEdge2", "Base/Body/RimEdge3", "Base/Body/RimEdge4"})
            user.select("infoLipPath", edge);
        user.select("infoLipPullDirection", "XY");
        user.commit();

        user.start("QuorvinRestCommand");
        user.commit();
    }
};

TEST_F(EditDefinitions, EachOffersItselfForAWritableSelectionThatHoldsItsFeature)
{
    const struct {
        std::vector<std::string> selection;
        // The entries keep an order of their own: selecting Rest1, Boss1 and Lip1 lists boss, rest
        // and lip. Other objects in the selection, such as a sketch point, neither add an entry
        // nor suppress one.
        std::vector<std::string> entries;
    } cases[] = {
        {{"Boss1", "Mounts/P2"}, {"DcBossEdit"}},
        {{"Mounts/P2", "Rest1"}, {"DcRestEdit"}},
        {{"Lip1"}, {"DcLipEdit"}},
        {{"SnapFit1"}, {"DcSnapFitEdit"}},
        {{"Rest1", "Boss1", "Lip1"}, {"DcBossEdit", "DcRestEdit", "DcLipEdit"}},
        {{"Mounts/P2", "Base/Body"}, {}},
        {{}, {}},
    };
    for (const auto& [selection, entries] : cases) {
        user.selectInView(selection);
        EXPECT_EQ(user.contextMenu(), entries) << testing::PrintToString(selection);
    }

    // Both features would offer an entry in a writable document, so an empty menu can be put down
    // to the read-only state.
    user.selectInView({"Boss1", "Rest1"});
    Zu::ActiveAssetUtils::editingAsset()->document()->readOnly(true);
    EXPECT_THAT(user.contextMenu(), IsEmpty()) << "a read-only selection";
    Zu::ActiveAssetUtils::editingAsset()->document()->readOnly(false);
}

TEST_F(EditDefinitions, EditFeatureOpensTheCommandOfTheButton)
{
    // The first pair fixes the element type of the list, and the bare braces after it are
    // converted to that type.
    for (const auto& [feature, command] : {std::pair{"Boss1", "Za::BossCommand"},
                                           {"SnapFit1", "Za::SnapFitCommand"},
                                           {"Lip1", "Za::LipCommand"},
                                           {"Rest1", "Za::RestCommand"}}) {
        user.edit(feature);
        EXPECT_EQ(dialog.command().getInterfaceId(), Zs::UniqueString::find(command)) << feature;
        const auto* opened = Zs::query<Za::QuorvinCmd>(&dialog.command());
        // The right command is not enough; it must also hold the very feature that was selected.
        EXPECT_EQ(opened->editingFeature(), Zs::query<Za::FeatureSelection>(user.selection(feature))->dcFeature())
            << feature;
        // Closes the dialog so that the next feature can be opened.
        user.cancel();
    }
}

} // namespace

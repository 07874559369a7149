/*
 * Checks an input that shows one marker per value and steps a marker to its next state on a click.
 * The fixture starts a scratch command that builds the input, and as an event site it answers the
 * placement query with three points. The tests change the states by click, by code or by text
 * command, then compare the input's values with the markers found in the scene.
 */
#include "AddInTest.h"
#include "ScratchCommand.h"

#include "Console.h"
#include "ui/Settle.h"

#include <ZaClientBrevanta/CyclicState.h>
#include <Zu/Automation.h>
#include <Zu/ValueInputs.h>

namespace {

using namespace ZaClientBrevanta;
using Marker = std::pair<std::wstring, double>;

/// Three markers of two states, the n-th of them at x = n.
class CyclicState : public AddInTest, public Zu::ManipulatorEventSite {
protected:
    // Without valid points the input would not know where to put its markers. The x of each point
    // is its index, so a marker's position tells which one it is.
    void onManipulatorEvent(Zu::ManipulatorEvent* event) override
    {
        auto* data = Zs::query<CyclicStateMultiManipulatorPlacementData>(
            Zs::query<Zu::ManipulatorPlacementQueryEvent>(event)->placementData());
        data->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        data->valid = true;
    }

    void build(Zu::CommandInputSet* inputs)
    {
        const Zs::ResourceMgr images("/images");
        input = CyclicStateCommandInput::make(inputs, 1, ScratchCommand::info(L"markers"),
                                              {images.image(L"off"), images.image(L"on")});
        input->info()->tooltip().base(L"Click me");
        input->value({0, 0, 0});
        Zu::BoolValueCommandInput::make(inputs, 2, ScratchCommand::info(L"other"));
    }

    Zu::ManipulatorUI& view() { return *Zs::query<Zu::ManipulatorUI>(input->manipulator()->companions.at(0)); }

    // Lets pending work settle first, so the scene matches the latest values. Each marker is read
    // back as its image name and the x to which its transform moves the origin.
    std::vector<Marker> markers()
    {
        StandIn::settle();
        std::vector<Marker> shown;
        for (const auto& node : Zs::query<Zs::Scene::GroupNode>(view().sceneNode())->children)
            shown.emplace_back(node->name, (node->attributes().transform.value() * WbGePoint3d::kOrigin).x);
        return shown;
    }

    // The order of these members matters: the pointer gets its null and the placement its
    // subscription before the command starts and build fills the pointer in.
    CyclicStateCommandInput* input = nullptr;
    Zs::Cleanup placing = Zu::ManipulatorEventSource::get()->subscription(this);
    Zs::Cleanup command = ScratchCommand::start([this](Zu::CommandInputSet* inputs) { build(inputs); });
};

TEST_F(CyclicState, AClickStepsOneMarkerAndHoveringShowsTheHint)
{
    user.clickMarker("markers", 1);
    EXPECT_THAT(markers(), ElementsAre(Marker(L"off", 0), Marker(L"on", 1), Marker(L"off", 2)));
    // With two states, the second click wraps the marker round from 1 to 0.
    user.clickMarker("markers", 1);
    EXPECT_THAT(input->value(), ElementsAre(0, 0, 0));

    input->hover(0);
    EXPECT_EQ(view().cursorController()->hint(), L"Click me");
    // The command's own cursor controller is silent while a marker is hovered, so that the
    // marker's hint is the one shown.
    EXPECT_TRUE(view().commandUI()->cursorController()->isSilent());
    input->hover(std::nullopt);
    EXPECT_FALSE(view().commandUI()->cursorController()->isSilent());
}

TEST_F(CyclicState, AStateWithoutAnImageIsRefusedAndTheMarkersStay)
{
    // The refused list differs from this one only in its middle value, and the whole of it must be
    // dropped.
    input->value({0, 1, 1});
    EXPECT_THAT(
        [&] {
            input->value({0, 9, 1});
        },
        testing::ThrowsMessage<Refusal>(HasSubstr("markers has no state 9: it has 2 states")));
    EXPECT_THAT(input->value(), ElementsAre(0, 1, 1));
    EXPECT_THAT(markers(), ElementsAre(Marker(L"off", 0), Marker(L"on", 1), Marker(L"on", 2)));
}

TEST_F(CyclicState, ANewSceneHasAllItsMarkersAndADisabledInputShowsNone)
{
    input->hide();
    StandIn::settle();
    EXPECT_EQ(view().sceneNode(), nullptr);
    input->show();
    input->disable();
    // A disabled input keeps its three marker nodes; it is their group that is switched invisible.
    EXPECT_EQ(markers().size(), 3);
    EXPECT_FALSE(view().sceneNode()->attributes().visibility->value);
}

TEST_F(CyclicState, TheTextCommandReplacesTheStates)
{
    const auto set = [](const std::string& arguments) {
        return StandIn::runLine("Commands.SetCyclicStateInput " + arguments).value();
    };
    // 256 and 257 end up as states 0 and 1, which are the values of their low bytes.
    EXPECT_EQ(set("markers 256 257 1").code, 0);
    EXPECT_THAT(input->value(), ElementsAre(0, 1, 1));
    EXPECT_FALSE(input->editedByUI());
    // One unusable number refuses the whole line, so the states set before remain.
    EXPECT_EQ(set("markers 0 300 -1").code, 1);
    EXPECT_THAT(input->value(), ElementsAre(0, 1, 1));
    // While a transcript is replayed, the same command counts as an edit by the user. Without
    // numbers it empties the list.
    Zs::TranscriptMgr::get()->replaying(true);
    set("markers");
    EXPECT_THAT(input->value(), IsEmpty());
    EXPECT_TRUE(input->editedByUI());

    // The key exists, but it belongs to a checkbox, which the command does not accept as a match.
    EXPECT_EQ(set("other 1").message, L"There are no matching command inputs");
    Zu::CommandInputSet panelInputs(&ScratchCommand::running());
    const auto* inPanel =
        CyclicStateCommandInput::make(&panelInputs, 1, ScratchCommand::info(L"other"), {nullptr, nullptr, nullptr});
    Zu::ToolPropertiesCommandInput panel(panelInputs);
    panel.isVisible(false);
    // The hidden panel does not matter until the visibility check is switched on. After that the
    // same input is refused and keeps its 1, although it has three states.
    EXPECT_EQ(set("other 1").code, 0);
    panel.validatePanelVisibilityForAutomation(true);
    EXPECT_EQ(set("other 2").code, 1);
    EXPECT_THAT(inPanel->value(), ElementsAre(1));
}

} // namespace

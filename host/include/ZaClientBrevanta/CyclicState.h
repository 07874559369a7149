#pragma once

#include <Zs/Resources.h>
#include <Zu/ManipulatorUI.h>

/// An input that is a row of markers in the view; a click steps a marker to its next state. Drawing them is left to
/// companions.
namespace ZaClientBrevanta {

class CyclicStateCommandInput;

class CyclicStateMultiManipulatorPlacementData : public Zu::ManipulatorPlacementData {
    ZS_INTERFACE(ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData, Zu::ManipulatorPlacementData)

    /// One for each marker.
    std::vector<WbGePoint3d> points;
};

/// All the markers of one input.
class CyclicStateMultiManipulator : public Zu::Manipulator {
    ZS_INTERFACE(ZaClientBrevanta::CyclicStateMultiManipulator, Zu::Manipulator)

    explicit CyclicStateMultiManipulator(CyclicStateCommandInput* input);

    CyclicStateCommandInput* commandInput() const { return input; }

private:
    CyclicStateCommandInput* input;
};

/// Its value is one state for each marker. The placement is asked through the `Zu::ManipulatorEventSource`.
class CyclicStateCommandInput : public Zu::CommandInput<std::vector<std::uint8_t>>, public Zu::UsesManipulator {
    ZS_INTERFACE(ZaClientBrevanta::CyclicStateCommandInput, Zu::CommandInputBase, Zu::UsesManipulator)

    using Images = std::vector<const Zs::ImageResource*>;

    /// One image for each state.
    static CyclicStateCommandInput* make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info, Images states);

    CyclicStateCommandInput(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info, Images states);

    using CommandInput::value;
    /// Refuses a state that the input does not have, and then keeps the states that it held.
    void value(std::vector<std::uint8_t> states);

    std::size_t numberOfManipulators() const { return value().size(); }
    /// Null for a state that has no image.
    const Zs::ImageResource* manipulatorIconAt(std::size_t index) const;
    void nextStateAt(std::size_t index);
    Zu::Manipulator* manipulator() override { return &markers; }

    // The user's side.
    void draw() override;
    /// Moves the pointer onto a marker, counted from 0, or off them all.
    void hover(std::optional<std::size_t> index);
    void clickMarker(std::size_t index);
    Zu::Reading read() const override;

protected:
    std::unique_ptr<Zu::ManipulatorPlacementData> makePlacementData() const override;
    void askForPlacement(Zu::ManipulatorPlacementData& data) override;

private:
    std::vector<Zu::ManipulatorUI*> views() const;

    Images images;
    CyclicStateMultiManipulator markers{this};
    std::vector<std::uint8_t> drawn;
    bool hovering = false;
};

struct CompanionClassFactoryForCyclicStateCommandInput : Zu::CompanionRegistry<CyclicStateCommandInput> {
    static CompanionClassFactoryForCyclicStateCommandInput* get();
};

struct CompanionClassFactoryForCyclicStateMultiManipulator : Zu::CompanionRegistry<CyclicStateMultiManipulator> {
    static CompanionClassFactoryForCyclicStateMultiManipulator* get();
};

} // namespace ZaClientBrevanta

#pragma once

#include <Zu/ValueInputs.h>

/// The inputs for particular kinds of number.
namespace Zu {

class DiameterCommandInput : public RealValueCommandInput {
    ZS_INTERFACE(Zu::DiameterCommandInput, RealValueCommandInput)
    using RealValueCommandInput::RealValueCommandInput;

    static DiameterCommandInput* make(CommandInputSet* set, InputId id, Info* info);
};

class RadiusCommandInput : public RealValueCommandInput {
    ZS_INTERFACE(Zu::RadiusCommandInput, RealValueCommandInput)
    using RealValueCommandInput::RealValueCommandInput;

    static RadiusCommandInput* make(CommandInputSet* set, InputId id, Info* info);
};

class CircularAngleManipulatorPlacementData : public ManipulatorPlacementData {
    ZS_INTERFACE(Zu::CircularAngleManipulatorPlacementData, ManipulatorPlacementData)

    WbGePoint3d axisPoint;
    WbGeVector3d axisDirection;
    WbGePoint3d startPoint;
    Zs::Parameters::ParameterValue<double> angle;
    bool wantVisualCircle = false;
    bool wantUsedAngleArc = false;
};

/// An angle that is dragged around a full circle.
class CircularAngleCommandInput : public RealValueCommandInput {
    ZS_INTERFACE(Zu::CircularAngleCommandInput, RealValueCommandInput)
    using RealValueCommandInput::RealValueCommandInput;

    static CircularAngleCommandInput* make(CommandInputSet* set, InputId id, Info* info);

protected:
    std::unique_ptr<ManipulatorPlacementData> makePlacementData() const override;
};

struct SliderControlAppearance {
    int minimum;
    int maximum;
};

/// A whole number. One beyond its slider's ends is kept, and makes the input invalid.
class RangeCommandIntInput : public CommandInput<int> {
    ZS_INTERFACE(Zu::RangeCommandIntInput, CommandInputBase)
    using CommandInput::CommandInput;

    static RangeCommandIntInput* make(CommandInputSet* set, InputId id, Info* info, int initial);

    void makeSliderIntControl(const SliderControlAppearance& appearance) { slider = appearance; }

    Reading read() const override { return {value(), std::to_wstring(value())}; }
    std::wstring fault() const override;

protected:
    bool holdsValidValue() const override { return fault().empty(); }
    void onEnter(const std::wstring& text) override;

private:
    std::optional<SliderControlAppearance> slider;
};

} // namespace Zu

namespace Za {

/// A length that can only be one of a list: a drop-down whose items carry distances.
class DiscontinuousDistanceCommandInput : public Zu::DropDownValueCommandInput, public Zu::UsesManipulator {
    ZS_INTERFACE(Za::DiscontinuousDistanceCommandInput, Zu::DropDownValueCommandInput, Zu::UsesManipulator)

    static DiscontinuousDistanceCommandInput* make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info);

    DiscontinuousDistanceCommandInput(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info);

    void addItemDistance(const Zu::Info* item, double distance) { distances[item->key()] = distance; }
    void clearItemDistance() { distances.clear(); }

    /// Nothing for null, and for an item that has no distance.
    std::optional<double> getDistanceByItem(const Zu::Info* item) const;
    std::optional<double> getCurrentItemDistance() const { return getDistanceByItem(selectedItem()); }
    /// The first of the items nearest to it; null when there are none.
    Zu::Info* getItemByDistance(double distance) const;

    /// A preset's item that is no longer offered is passed over.
    void loadPresetValue(const Zu::PresetValue& preset) override;

protected:
    std::unique_ptr<Zu::ManipulatorPlacementData> makePlacementData() const override;

private:
    std::map<std::wstring, double> distances;
};

} // namespace Za

#pragma once

#include <Zu/ValueInputs.h>

/// What every dialog does to its inputs.
namespace Za {

using Limit = Zu::RealValueCommandInput::Limit;

constexpr Limit atLeast(double value)
{
    return {.enabled = true, .value = value, .inclusive = true};
}

constexpr Limit above(double value)
{
    return {.enabled = true, .value = value, .inclusive = false};
}

constexpr Limit below(double value)
{
    return above(value);
}

struct DimensionSettings {
    double initial = 0;
    Limit minimum = {};
    Limit maximum = {};
    bool manipulator = false;
};

/// An angle input for an angle; for anything else, a value in the active length unit.
Zu::RealValueCommandInput* makeDimensionInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                                              Zs::Units::Dimension quantity);

/// Sets up a value input as a feature's dimension: stored with presets, offering parameters, reporting its validity.
void setUpDimension(Zu::RealValueCommandInput* input, const DimensionSettings& settings);

/// The preview's options, ticked one by one, shown as a row of icons.
Zu::MultiSelectCommandInput* makePreviewOptionsInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                                                     std::vector<Zu::MenuItem> items);

/// Enables and shows the input, or disables and hides it. A selection input that was enabled keeps its hands off the
/// focus.
void setAvailable(Zu::CommandInputBase* input, bool available);

/// The input is valid, or the user could not mend it: it is hidden, disabled or read-only.
bool isAcceptable(const Zu::CommandInputBase* input);

/// The input whose manipulator it is counts as edited by the user, so that the defaults spare the value dragged.
void markDragged(const std::vector<Zu::CommandInputBase*>& inputs, const Zu::Manipulator* manipulator);

/// The event is a change of its input's value that the command is to act on.
bool isCommittedChange(const Zu::CommandInputEvent* event);

Zu::DropDownValueCommandInput* asDropDownValueInput(Zu::CommandInputBase* input);

/// The active design measures in inches.
bool isImperial();

} // namespace Za

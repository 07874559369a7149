/*
 * Gathers the steps that dialogs share in making inputs, setting them up and judging them. The
 * makers create an input inside the given set and return it, and setUpDimension() then gives a
 * value input its start value and limits. The remaining functions work on existing inputs or
 * events and keep no state of their own.
 */
#include "Inputs.h"

#include <Zu/Session.h>

namespace Za {

Zu::RealValueCommandInput* makeDimensionInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                                              Zs::Units::Dimension quantity)
{
    if (quantity == Zs::Units::Dimension::Angle)
        return Zu::AngleValueCommandInput::make(inputs, id, info);
    // The length unit is the one active when the input is made.
    return Zu::RealValueCommandInput::make(inputs, id, info, Zu::ActiveAssetUtils::makeLengthUnit());
}

void setUpDimension(Zu::RealValueCommandInput* input, const DimensionSettings& settings)
{
    input->storeWithPresets(true);
    input->value(settings.initial);
    input->setUseManipulator(settings.manipulator);
    input->minimumValue(settings.minimum);
    input->maximumValue(settings.maximum);
    input->hasMenuParameters(true);
    input->reportValidityChanges(true);
}

Zu::MultiSelectCommandInput* makePreviewOptionsInput(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                                                     std::vector<Zu::MenuItem> items)
{
    auto* input = Zu::MultiSelectCommandInput::make(inputs, id, info);
    input->items(std::move(items));
    Zu::CommandInputUIData::make(input)->presentationStyle(Zu::CommandInputUIData::EPresentationStyle::Icons);
    return input;
}

void setAvailable(Zu::CommandInputBase* input, bool available)
{
    // Enabling is skipped for an input that is enabled already, since doing it again could move
    // the focus. Visibility is set in both cases.
    if (!available)
        input->disable();
    else if (!input->enabled())
        input->enable();
    input->visible(available);
}

bool isAcceptable(const Zu::CommandInputBase* input)
{
    // Validity decides only for an input that is visible, enabled and writable. A hidden input
    // with an invalid value therefore does not hold the dialog up.
    return !input->visible() || !input->enabled() || input->readOnly() || input->valid();
}

void markDragged(const std::vector<Zu::CommandInputBase*>& inputs, const Zu::Manipulator* manipulator)
{
    const auto owner = std::ranges::find_if(inputs, [manipulator](Zu::CommandInputBase* input) {
        // Inputs that have no manipulator fail the query and are passed over. The search ends at
        // the first owner, and when there is none no input is marked.
        auto* handle = Zs::query<Zu::UsesManipulator>(input);
        return handle && handle->usesManipulator(manipulator);
    });
    if (owner != inputs.end())
        (*owner)->editedByUI(true);
}

bool isCommittedChange(const Zu::CommandInputEvent* event)
{
    // Both tests are needed: the event has to be a value change, and its kind has to be the
    // committed one, so changes of another kind are turned away.
    return Zs::query<Zu::CommandInputValueChangeEvent>(event) && event->kind() == Zu::ChangeKind::Committed;
}

Zu::DropDownValueCommandInput* asDropDownValueInput(Zu::CommandInputBase* input)
{
    return Zs::query<Zu::DropDownValueCommandInput>(input);
}

bool isImperial()
{
    const Zs::Units::UnitSystem* units = Zu::ActiveAssetUtils::activeUnitSystem();
    // Without an active unit system the answer is false, as for a metric design.
    return units && (units->id() == "Imperial" || units->id() == "InchImperial");
}

} // namespace Za

/*
 * Builds inputs for lengths, angles, whole numbers and preset distances, and turns what is typed
 * or loaded into the value they hold. The factories add an input to the command's set, along with
 * the active length or angle unit where the input measures something. The whole-number input
 * parses its text before it sets the value, and reports a value outside its slider's range. The
 * distance drop-down keeps a map from item key to distance and reads it both ways: from an item to
 * its distance, and from a distance to the nearest item.
 */
#include <Zu/NumberInputs.h>

#include <Zu/Session.h>

#include <charconv>

namespace Zu {

DiameterCommandInput* DiameterCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<DiameterCommandInput>(id, info, ActiveAssetUtils::makeLengthUnit());
}

RadiusCommandInput* RadiusCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<RadiusCommandInput>(id, info, ActiveAssetUtils::makeLengthUnit());
}

CircularAngleCommandInput* CircularAngleCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<CircularAngleCommandInput>(id, info, ActiveAssetUtils::makeAngleUnit());
}

std::unique_ptr<ManipulatorPlacementData> CircularAngleCommandInput::makePlacementData() const
{
    return std::make_unique<CircularAngleManipulatorPlacementData>();
}

RangeCommandIntInput* RangeCommandIntInput::make(CommandInputSet* set, InputId id, Info* info, int initial)
{
    auto* input = set->add<RangeCommandIntInput>(id, info);
    // Written straight to the field, whereas a typed number goes through value().
    input->current = initial;
    return input;
}

std::wstring RangeCommandIntInput::fault() const
{
    // Without a slider there is no range to break. Both ends belong to the range: with a slider
    // from 1 to 10, 10 gives no fault and 11 does.
    if (!slider || (value() >= slider->minimum && value() <= slider->maximum))
        return {};
    return L"The value must be from " + std::to_wstring(slider->minimum) + L" to " + std::to_wstring(slider->maximum) +
           L".";
}

void RangeCommandIntInput::onEnter(const std::wstring& text)
{
    const std::string digits = Zs::ToHString(text);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars reports success as soon as it has read some digits, so the check of the end is
    // what turns down "12mm" and "3.5". Empty text, a leading space and a number too large for int
    // show up in the error code instead.
    if (error != std::errc() || end != digits.data() + digits.size())
        refuse("takes a whole number");
    value(number);
}

} // namespace Zu

namespace Za {

DiscontinuousDistanceCommandInput* DiscontinuousDistanceCommandInput::make(Zu::CommandInputSet* set, Zu::InputId id,
                                                                           Zu::Info* info)
{
    return set->add<DiscontinuousDistanceCommandInput>(id, info);
}

DiscontinuousDistanceCommandInput::DiscontinuousDistanceCommandInput(Zu::CommandInputSet* set, Zu::InputId id,
                                                                     Zu::Info* info)
    : DropDownValueCommandInput(set, id, info), UsesManipulator(static_cast<CommandInputBase&>(*this))
{}

std::optional<double> DiscontinuousDistanceCommandInput::getDistanceByItem(const Zu::Info* item) const
{
    // A null item takes the same way out as an item with no recorded distance.
    const auto entry = item ? distances.find(item->key()) : distances.end();
    return entry == distances.end() ? std::nullopt : std::optional(entry->second);
}

Zu::Info* DiscontinuousDistanceCommandInput::getItemByDistance(double distance) const
{
    std::vector<Zu::Info*> candidates = items();
    // This has to come before the search, because gap dereferences the distance without a check.
    std::erase_if(candidates, [this](const Zu::Info* item) { return !getDistanceByItem(item); });
    const auto gap = [&](const Zu::Info* item) { return std::abs(*getDistanceByItem(item) - distance); };
    // The minimum of an empty range is undefined, hence the test. With distances 2, 5 and 10,
    // asking for 6 gives gaps of 4, 1 and 4 and so the item for 5. On a tie the item listed first
    // wins.
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, gap);
}

void DiscontinuousDistanceCommandInput::loadPresetValue(const Zu::PresetValue& preset)
{
    // A preset can name an item that this list does not hold; the present choice then stays.
    if (itemBy(std::get<std::wstring>(preset)))
        DropDownValueCommandInput::loadPresetValue(preset);
}

std::unique_ptr<Zu::ManipulatorPlacementData> DiscontinuousDistanceCommandInput::makePlacementData() const
{
    return std::make_unique<Zu::LinearManipulatorPlacementData>();
}

} // namespace Za

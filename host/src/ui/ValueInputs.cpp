/*
 * Implements the inputs for text, flags, directions, drop-down lists and multiple choice. read
 * reports the value together with its shown text, and for the lists also the keys on offer and
 * those disabled. onEnter takes entered text and refuses what it cannot match or what is disabled
 * before it changes the value.
 */
#include <Zu/ValueInputs.h>

#include "base/Run.h"
#include "model/Names.h"
#include "ui/Entries.h"

#include <Zu/PanelInputs.h>

bool StandIn::parseFlag(const std::wstring& text)
{
    // The match is exact, so "True" and "1" are refused too.
    if (text != L"true" && text != L"false")
        throw Refusal("\"" + Zs::ToHString(text) + "\" is neither true nor false");
    return text == L"true";
}

namespace Zu {

StringCommandInput* StringCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<StringCommandInput>(id, info);
}

Reading StringCommandInput::read() const
{
    Reading reading{value(), value()};
    std::ranges::transform(menu, std::back_inserter(reading.itemKeys), &MRUData::text);
    return reading;
}

BoolValueCommandInput* BoolValueCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<BoolValueCommandInput>(id, info);
}

void BoolValueCommandInput::onEnter(const std::wstring& text)
{
    value(StandIn::parseFlag(text));
}

FlipDirectionCommandInput* FlipDirectionCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<FlipDirectionCommandInput>(id, info);
}

FlipDirectionCommandInput::FlipDirectionCommandInput(CommandInputSet* set, InputId id, Info* info)
    : BoolValueCommandInput(set, id, info), UsesManipulator(static_cast<CommandInputBase&>(*this))
{}

std::unique_ptr<ManipulatorPlacementData> FlipDirectionCommandInput::makePlacementData() const
{
    return std::make_unique<DirectionManipulatorPlacementData>();
}

DropDownValueCommandInput* DropDownValueCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<DropDownValueCommandInput>(id, info);
}

std::vector<Info*> DropDownValueCommandInput::items() const
{
    std::vector<Info*> list(itemList.size());
    std::ranges::transform(itemList, list.begin(), &HeldInfo::get);
    return list;
}

void DropDownValueCommandInput::items(const std::vector<Info*>& newItems)
{
    // Items in both lists keep the HeldInfo they had. Going from A, B to B, C moves B over, wraps
    // C anew and lets go of A when the function returns. disabledKeys is left alone, so a disabled
    // key stays disabled in the new list.
    std::vector<HeldInfo> former = std::exchange(itemList, {});
    for (Info* item : newItems) {
        const auto kept = std::ranges::find(former, item, &HeldInfo::get);
        itemList.push_back(kept == former.end() ? HeldInfo(item) : std::move(*kept));
    }
}

Info* DropDownValueCommandInput::itemBy(const std::wstring& itemKey) const
{
    const auto item = std::ranges::find(itemList, itemKey, &Info::key);
    return item == itemList.end() ? nullptr : item->get();
}

void DropDownValueCommandInput::setItemEnabled(const Info* item, bool isEnabled)
{
    if (isEnabled)
        disabledKeys.erase(item->key());
    else
        disabledKeys.insert(item->key());
}

Reading DropDownValueCommandInput::read() const
{
    Reading reading{value(), selectedItem() ? selectedItem()->name() : std::wstring()};
    std::ranges::transform(itemList, std::back_inserter(reading.itemKeys), &Info::key);
    // disabledKeys may hold keys that are not in the list at present. Only listed ones are
    // reported, in list order.
    std::ranges::copy_if(reading.itemKeys, std::back_inserter(reading.disabledItemKeys),
                         [this](const std::wstring& key) { return disabledKeys.contains(key); });
    return reading;
}

Zs::Cleanup DropDownValueCommandInput::openList()
{
    // Outside a panel there is no list to open, so neither event fires. Otherwise the caller must
    // keep the returned cleanup for as long as the list should count as open.
    if (!inPanel())
        return {};
    DropDownInputPrepareListEvent opening(this);
    commandInputSet()->fire(opening);
    return Zs::Cleanup([this] {
        DropDownInputMenuCanceledEvent closed(this);
        commandInputSet()->fire(closed);
    });
}

void DropDownValueCommandInput::onEnter(const std::wstring& text)
{
    // Opened before the search, because handlers of the opening event may change the items. The
    // closing event fires at the end of the function, also when refuse leaves it early.
    const Zs::Cleanup list = openList();
    const auto named = std::ranges::find_if(itemList, [&](const auto& item) { return item->name() == text; });
    // A key wins over a name. With item a named "b" and item b named "c", entering "b" selects the
    // second.
    const Info* item = itemBy(text) || named == itemList.end() ? itemBy(text) : named->get();
    if (!item)
        refuse("offers no item " + Zs::ToHString(text));
    if (disabledKeys.contains(item->key()))
        refuse("lists " + Zs::ToHString(item->key()) + " as disabled");
    selectedItem(item);
}

MultiSelectCommandInput* MultiSelectCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<MultiSelectCommandInput>(id, info);
}

MenuItem* MultiSelectCommandInput::getItem(const Info* item)
{
    // Items are matched by address, not by key. The result points into menu, so changes made
    // through it reach the entry itself.
    const auto entry = std::ranges::find(menu, item, &MenuItem::info);
    return entry == menu.end() ? nullptr : &*entry;
}

bool MultiSelectCommandInput::isSelected(const Info* item) const
{
    return std::ranges::any_of(menu, [&](const MenuItem& entry) { return entry.info == item && entry.selected(); });
}

void MultiSelectCommandInput::enableItem(const Info* item, bool isEnabled)
{
    // An item that is not in the menu is silently ignored.
    if (MenuItem* entry = getItem(item))
        entry->enabled(isEnabled);
}

Reading MultiSelectCommandInput::read() const
{
    std::vector<std::wstring> all, disabled, keys, names;
    for (const MenuItem& entry : menu) {
        all.push_back(entry.info->key());
        if (!entry.enabled())
            disabled.push_back(entry.info->key());
        // Selection is read apart from enabling, so an entry that is selected and disabled appears
        // among both the keys and the disabled ones.
        if (entry.selected()) {
            keys.push_back(entry.info->key());
            names.push_back(entry.info->name());
        }
    }
    return {keys, StandIn::join(names), all, disabled};
}

void MultiSelectCommandInput::onEnter(const std::wstring& text)
{
    // Only keys match here; unlike in the drop-down list, an item's name is not accepted.
    const auto entry = std::ranges::find_if(menu, [&](const MenuItem& each) { return each.info->key() == text; });
    if (entry == menu.end())
        refuse("offers no item " + Zs::ToHString(text));
    if (!entry->enabled())
        refuse("lists " + Zs::ToHString(text) + " as disabled");
    // Entering a key toggles its entry and leaves the others alone, so entering it twice restores
    // the former choice and fires two value changes.
    entry->selected(!entry->selected());
    fireValueChange();
}

} // namespace Zu

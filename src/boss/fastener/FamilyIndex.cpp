/*
 * Matches the text in a template's properties to the dialog's head and drive items, and gives
 * those items the order by which the nested index is sorted. Both jobs read the same two tables: a
 * row's text finds its item, and a row's position is its rank. The starting thread form is picked
 * by looking for a unit word in the template ids.
 */
#include "FamilyIndex.h"

#include "FastenerInfos.h"

namespace Za {

namespace {

// Holds the accessor and not the item, so the tables can be constexpr while the items are made on
// first call.
struct FamilyValue {
    std::wstring_view value;
    Zu::Info* (*item)();
};

// In the order of their rank.
constexpr FamilyValue headTypes[] = {
    {L"Flat", infoBCHeadTypeFlat},           {L"Pan", infoBCHeadTypePan},   {L"RoundWasher", infoBCHeadTypeRoundWasher},
    {L"Round", infoBCHeadTypeRound},         {L"Oval", infoBCHeadTypeOval}, {L"Hex", infoBCHeadTypeHex},
    {L"HexWasher", infoBCHeadTypeHexWasher},
};

constexpr FamilyValue driveTypes[] = {
    {L"Phillips", infoBCSlotTypePhillips},
    {L"Pozidriv", infoBCSlotTypePozidriv},
    {L"TorxPlus", infoBCSlotTypeTorxPlus},
    {L"SecurityTorxPlus", infoBCSlotTypeSecurityTorx},
    {L"Slotted", infoBCSlotTypeSlotted},
    {L"SlottedPhillips", infoBCSlotTypeSlottedPhillips},
    {L"SlottedPozidriv", infoBCSlotTypeSlottedPozidriv},
    {L"SlottedTorxPlus", infoBCSlotTypeSlottedTorxPlus},
    {L"Hex", infoBCSlotTypeInternalHex},
    {L"NoSlot", infoBCSlotTypeNoSlot},
};

Zu::Info* itemIn(std::span<const FamilyValue> table, const std::wstring& value)
{
    const auto entry = std::ranges::find(table, value, &FamilyValue::value);
    return entry == table.end() ? nullptr : entry->item();
}

/// The table's size for a stranger.
std::ptrdiff_t rankIn(std::span<const FamilyValue> table, const Zu::Info* item)
{
    return std::ranges::find_if(table, [item](const FamilyValue& entry) { return entry.item() == item; }) -
           table.begin();
}

} // namespace

Zu::Info* headTypeItem(const std::wstring& value)
{
    return itemIn(headTypes, value);
}

Zu::Info* driveTypeItem(const std::wstring& value)
{
    return itemIn(driveTypes, value);
}

bool ItemOrder::operator()(const Zu::Info* a, const Zu::Info* b) const
{
    const auto place = [](const Zu::Info* item) {
        // A head gives (0 to 6, 10, key), a drive (7, 0 to 9, key) and a thread form (7, 10, key).
        // The key thus decides only among strangers, and two strangers with equal keys share one
        // map entry.
        return std::tuple(rankIn(headTypes, item), rankIn(driveTypes, item), std::wstring_view(item->key()));
    };
    return place(a) < place(b);
}

Zu::Info* defaultThreadForm(const std::vector<Zu::Info*>& forms, const TemplatesByThreadForm* templates, bool imperial)
{
    const auto suited = std::ranges::find_if(forms, [&](const Zu::Info* form) {
        // A form without a template suits neither unit and is passed over.
        const std::wstring* id = entryOf(templates, form);
        return id && (id->find(L"Inch") != std::wstring::npos) == imperial;
    });
    if (suited != forms.end())
        return *suited;
    return forms.empty() ? nullptr : forms.front();
}

} // namespace Za

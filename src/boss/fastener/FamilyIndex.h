#pragma once

#include <Zu/Info.h>

#include <map>

/// The screw library's templates, by the items with which the user chooses one.
namespace Za {

/// The item for a template's "headType" or "driveType"; null for a value that the dialog does not know.
Zu::Info* headTypeItem(const std::wstring& value);
Zu::Info* driveTypeItem(const std::wstring& value);

/// Heads and drives have a fixed rank; thread forms go by their keys.
struct ItemOrder {
    bool operator()(const Zu::Info* a, const Zu::Info* b) const;
};

template <class Value>
using ByItem = std::map<const Zu::Info*, Value, ItemOrder>;

/// Head, then drive, then thread form, to the template's id.
using TemplatesByThreadForm = ByItem<std::wstring>;
using FamilyIndex = ByItem<ByItem<TemplatesByThreadForm>>;

/// Null for a null level or item, and for an item that the level lacks.
template <class Value>
const Value* entryOf(const ByItem<Value>* level, const Zu::Info* item)
{
    return level && item && level->contains(item) ? &level->at(item) : nullptr;
}

/// The first of the forms whose template is in inches, or is not; else the first form. Null without forms.
Zu::Info* defaultThreadForm(const std::vector<Zu::Info*>& forms, const TemplatesByThreadForm* templates, bool imperial);

} // namespace Za

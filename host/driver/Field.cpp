/*
 * Reads a design file step by step: a `Field` pairs a JSON value with the address that led to it,
 * and a step down to a member or an element yields a new one with a longer address. Type and range
 * are checked when a value is read, and a mismatch throws a `Refusal` that bears the address. A
 * `Field` points into the document and to the unit and owns neither, so both must outlive it.
 */
#include "Field.h"

#include "base/Run.h"
#include "model/Names.h"

#include <Zs/Strings.h>

namespace StandIn {

void Field::refuse(const std::string& reason) const
{
    throw Refusal((address.empty() ? "" : address + ": ") + reason);
}

// A value that is no object is refused by `members` before a key is compared.
void Field::allow(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, member] : members()) {
        if (std::ranges::count(keys, key) == 0)
            member.refuse("there is no such field");
    }
}

Field Field::operator[](const std::string& key) const
{
    const auto found = value->find(key);
    // The missing member borrows its parent's value, as `refuse` reads only the address.
    if (found == value->end())
        member(key, *value).refuse("is missing");
    return member(key, *found);
}

Field Field::member(const std::string& key, const Json& memberValue) const
{
    return {memberValue, memberAddress(address, key), *lengthUnit};
}

std::vector<Field> Field::elements() const
{
    if (!value->is_array())
        refuse("must be a list");
    std::vector<Field> list;
    // The list's size before the insertion is the element's index, so the second one of
    // "components" gets "components[1]".
    for (const Json& element : *value)
        list.emplace_back(element, address + "[" + std::to_string(list.size()) + "]", *lengthUnit);
    return list;
}

std::vector<Field> Field::elements(const std::string& key) const
{
    // An absent list counts as empty, but one given as null is refused.
    return has(key) ? (*this)[key].elements() : std::vector<Field>();
}

std::vector<std::pair<std::string, Field>> Field::members() const
{
    if (!value->is_object())
        refuse("must be an object");
    std::vector<std::pair<std::string, Field>> list;
    for (const auto& [key, memberValue] : value->items())
        list.emplace_back(key, member(key, memberValue));
    return list;
}

std::vector<std::pair<std::string, Field>> Field::members(const std::string& key) const
{
    return has(key) ? (*this)[key].members() : std::vector<std::pair<std::string, Field>>();
}

bool Field::flag(const std::string& key, bool fallback) const
{
    // Checked first, since the library's own type error would lack the address.
    if (has(key) && !value->at(key).is_boolean())
        (*this)[key].refuse("must be true or false");
    return value->value(key, fallback);
}

std::wstring Field::text() const
{
    if (!value->is_string())
        refuse("must be a text");
    return Zs::ToIString(value->get<std::string>());
}

std::wstring Field::name() const
{
    return pathStep(*this, text());
}

double Field::number() const
{
    if (!value->is_number() || !withinBounds(value->get<double>()))
        refuse("must be " + std::string(boundedNumber));
    return value->get<double>();
}

WbGeVector3d Field::triple(std::size_t size) const
{
    const std::vector<Field> parts = elements();
    if (parts.size() != size)
        refuse("must hold " + std::to_string(size) + " numbers");
    // With `size` 2 the third coordinate is 0. `size` must be at least 2, as two parts are read in
    // either case.
    return {parts[0].number(), parts[1].number(), size > 2 ? parts[2].number() : 0};
}

WbGeVector3d Field::direction() const
{
    if (triple(3).isZeroLength())
        refuse("must not be zero");
    return triple(3).normal();
}

std::wstring pathStep(const Field& field, const std::wstring& name)
{
    if (name.empty())
        field.refuse("must be a name, not empty");
    if (name.find(L'/') != std::wstring::npos || !isWritable(name))
        field.refuse("must be a name without a slash or a control character");
    return name;
}

} // namespace StandIn

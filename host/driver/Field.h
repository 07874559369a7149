#pragma once

#include "Json.h"
#include "base/Bounds.h"

#include <WbGe/Geometry.h>
#include <Zs/Units.h>

namespace StandIn {

/// A place in a design file. Whatever is wrong with it is refused with its address: "components[1].rule: ...".
class Field {
public:
    Field(const Json& value, std::string address, const Zs::Units::Unit& lengthUnit)
        : value(&value), address(std::move(address)), lengthUnit(&lengthUnit)
    {}

    [[noreturn]] void refuse(const std::string& reason) const;

    /// Refuses anything but an object with no other members than these.
    void allow(std::initializer_list<std::string_view> keys) const;
    bool has(const std::string& key) const { return value->contains(key); }
    Field operator[](const std::string& key) const;
    /// Of an array, and of an object. An absent member has none.
    std::vector<Field> elements() const;
    std::vector<Field> elements(const std::string& key) const;
    std::vector<std::pair<std::string, Field>> members() const;
    std::vector<std::pair<std::string, Field>> members(const std::string& key) const;

    bool flag(const std::string& key, bool fallback) const;
    std::wstring text() const;
    /// A text that `pathStep` takes.
    std::wstring name() const;
    double number() const;
    /// In the file's unit of length; the results are in centimetres.
    double length() const { return lengthUnit->toInternal(number()); }
    WbGePoint3d point() const { return WbGePoint3d::kOrigin + triple(3) * lengthUnit->size; }
    WbGePoint3d sketchPoint() const { return WbGePoint3d::kOrigin + triple(2) * lengthUnit->size; }
    /// A unit vector.
    WbGeVector3d direction() const;

private:
    Field member(const std::string& key, const Json& memberValue) const;
    WbGeVector3d triple(std::size_t size) const;

    const Json* value;
    std::string address;
    const Zs::Units::Unit* lengthUnit;
};

/// A name that a path can reach: not empty, without a slash or a control character. Refused as the field's.
std::wstring pathStep(const Field& field, const std::wstring& name);

} // namespace StandIn

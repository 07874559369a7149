#pragma once

#include <string>

/// Inside the host lengths are centimetres and angles radians.
namespace Zs::Units {

enum class Dimension { None, Length, Angle };

struct Unit {
    /// "mm", "cm", "m", "in", "deg" or "rad"; null for anything else.
    static const Unit* find(std::wstring_view abbreviation);

    double toThisUnit(double internal) const { return internal / size; }
    double toInternal(double value) const { return value * size; }
    /// "2.5 mm", with enough digits to read back.
    std::wstring format(double internal) const;

    std::wstring_view symbol;
    Dimension dimension;
    double size;
};

class UnitSystem {
public:
    /// "MmMetric", "CmMetric", "Imperial" or "InchImperial"; null for anything else.
    static const UnitSystem* find(std::string_view id);

    UnitSystem(std::string id, std::wstring_view length) : name(std::move(id)), length(Unit::find(length)) {}

    const std::string& id() const { return name; }
    /// Null for plain numbers.
    const Unit* unit(Dimension dimension) const;

private:
    std::string name;
    const Unit* length;
};

} // namespace Zs::Units

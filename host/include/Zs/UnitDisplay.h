#pragma once

#include <Zs/Property.h>
#include <Zs/Units.h>

#include <memory>

/// Quantities as they are shown to the user: rounded, where `Unit::format` is exact.
namespace Zs::Units {

struct UnitDisplaySettings {
    /// The user's preferences.
    static UnitDisplaySettings& get();

    /// Decimal places.
    Property<int> generalPrecision{3};
    Property<int> angularPrecision{1};
    Property<bool> scientificNotation;
    Property<bool> hideTrailingZeroes{true};
};

/// The unit in which a text such as "mm" expects its numbers. A text that names no unit is fatal.
class UnitContext {
public:
    explicit UnitContext(const std::wstring& units);

    const Unit& expectedUnits() const { return *expected; }

private:
    const Unit* expected;
};

/// A unit chosen for display.
struct ComplexUnit : Unit {
    /// Not inline: the unit may outlive the library that asked for it, and so must the code that frees it.
    static std::shared_ptr<const ComplexUnit> make(const Unit& unit);

    explicit ComplexUnit(const Unit& unit) : Unit(unit) {}

    /// The number alone, in this unit: "2.5".
    std::wstring reconstructString(double internal, const UnitDisplaySettings& settings) const;
    std::wstring abbreviation() const { return std::wstring(symbol); }
};

struct UnitMeter {
    static const Unit* get() { return Unit::find(L"m"); }
};

} // namespace Zs::Units

#include <Zs/UnitDisplay.h>

#include "base/Run.h"

#include <Zs/Strict.h>
#include <Zs/Strings.h>

#include <sstream>

namespace Zs::Units {

UnitDisplaySettings& UnitDisplaySettings::get()
{
    return StandIn::runState<UnitDisplaySettings>();
}

UnitContext::UnitContext(const std::wstring& units) : expected(Unit::find(units))
{
    if (!expected)
        fail("\"" + ToHString(units) + "\" is no unit");
}

std::shared_ptr<const ComplexUnit> ComplexUnit::make(const Unit& unit)
{
    return std::make_shared<ComplexUnit>(unit);
}

std::wstring ComplexUnit::reconstructString(double internal, const UnitDisplaySettings& settings) const
{
    std::wostringstream stream;
    stream.precision(dimension == Dimension::Angle ? settings.angularPrecision() : settings.generalPrecision());
    stream << (settings.scientificNotation() ? std::scientific : std::fixed) << toThisUnit(internal);
    const std::wstring text = stream.str();

    std::wstring digits = text.substr(0, text.find(L'e'));
    const std::wstring exponent = text.substr(digits.size());
    if (settings.hideTrailingZeroes() && digits.find(L'.') != std::wstring::npos) {
        digits.erase(digits.find_last_not_of(L'0') + 1);
        if (digits.ends_with(L'.'))
            digits.pop_back();
    }
    if (digits.starts_with(L'-') && digits.find_first_not_of(L"-0.") == std::wstring::npos)
        digits.erase(0, 1);
    return digits + exponent;
}

} // namespace Zs::Units

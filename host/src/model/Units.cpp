#include <Zs/Units.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <sstream>

namespace Zs::Units {

const Unit* Unit::find(std::wstring_view abbreviation)
{
    using enum Dimension;
    static constexpr std::array<Unit, 6> units{{
        {L"mm", Length, 0.1},
        {L"cm", Length, 1},
        {L"m", Length, 100},
        {L"in", Length, 2.54},
        {L"deg", Angle, std::numbers::pi / 180},
        {L"rad", Angle, 1},
    }};
    const auto* unit = std::ranges::find(units, abbreviation, &Unit::symbol);
    return unit == units.end() ? nullptr : unit;
}

std::wstring Unit::format(double internal) const
{
    std::wostringstream text;
    text.precision(12);
    text << toThisUnit(internal) + 0.0 << L' ' << symbol; // adding zero turns -0 into 0
    return text.str();
}

const UnitSystem* UnitSystem::find(std::string_view id)
{
    static const std::array<UnitSystem, 4> systems{
        {{"MmMetric", L"mm"}, {"CmMetric", L"cm"}, {"Imperial", L"in"}, {"InchImperial", L"in"}}};
    const auto* system = std::ranges::find(systems, id, &UnitSystem::name);
    return system == systems.end() ? nullptr : system;
}

const Unit* UnitSystem::unit(Dimension dimension) const
{
    if (dimension == Dimension::None)
        return nullptr;
    return dimension == Dimension::Length ? length : Unit::find(L"deg");
}

} // namespace Zs::Units

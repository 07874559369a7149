#pragma once

#include "Checks.h"

#include <boost/format.hpp>

/// What the panel says of the results of an analysis.
namespace Za {

/// A translation whose placeholders do not fit shows as well as it can.
template <class... Arguments>
std::wstring formatted(const Text& text, const Arguments&... arguments)
{
    boost::wformat format;
    format.exceptions(boost::io::no_error_bits);
    return (format.parse(localized(text)) % ... % arguments).str();
}

/// A sentence for each of the check's kinds that has problems.
std::wstring alertMessage(const Check& check, const DesignAdviceResults& results);

/// Writes values in the units of the applied rule.
class ValueWriter {
public:
    ValueWriter(const DesignAdviceChoices& rule, Measure measure, const Zs::Units::UnitDisplaySettings& settings);

    /// "1.1-3.5 mm", "0.5 deg".
    std::wstring ruleText(const RuleText& text) const;
    /// "0.6~0.8 mm" over the group's elements, or one value where they hardly differ.
    std::wstring rangeText(const Trelium::MouldResultsExt::EntityGroup& group) const;

private:
    std::wstring number(double internal) const { return unit.reconstructString(internal, settings); }

    const DesignAdviceChoices& rule;
    Measure measure;
    const Zs::Units::ComplexUnit& unit;
    const Zs::Units::UnitDisplaySettings& settings;
};

} // namespace Za

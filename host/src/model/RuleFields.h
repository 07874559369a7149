#pragma once

#include <Za/FeatRule.h>

#include <span>

namespace StandIn {

/// One value of a plastic rule, by the name that design files, the console and the rules widget give it.
struct RuleField {
    const char* name;
    Zs::Units::Dimension dimension;
    double (*get)(const Za::FeatRule&);
    void (*set)(Za::FeatRule&, double);
};

std::span<const RuleField> ruleFields();

/// Sets a value from a quantity such as "2 mm", where a bare number takes the design's unit, or a unit from its
/// abbreviation. Refuses anything else.
void setRuleField(Za::FeatRule& rule, const std::string& name, const std::wstring& text,
                  const Zs::Units::UnitSystem& units);

/// A value of the rule as one quantity, in the rule's units.
std::wstring ruleValueText(const Za::FeatRule& rule, double value, Zs::Units::Dimension dimension);

} // namespace StandIn

#pragma once

#include <Za/FeatRule.h>

#include <optional>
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
/// abbreviation. Refuses text that is neither; whether the rule may then be stored is for `faultOf`.
void setRuleField(Za::FeatRule& rule, const std::string& name, const std::wstring& text,
                  const Zs::Units::UnitSystem& units);

/// Why the rule requests refuse to store a rule: the field at fault ("name", "minThickness", ...) and the reason.
struct RuleFault {
    std::string field;
    std::wstring reason;
};

/// The one check of a rule, wherever one comes from: a name that a script can write, units of their kind, and values
/// in their ranges, with the minimum thickness at most the maximum. Nothing when the rule is sound.
std::optional<RuleFault> faultOf(const Za::FeatRule& rule);

/// A value of the rule as one quantity, in the rule's units.
std::wstring ruleValueText(const Za::FeatRule& rule, double value, Zs::Units::Dimension dimension);

} // namespace StandIn

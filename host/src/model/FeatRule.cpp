/*
 * Reads, checks and stores feature rules. One table, `fields`, lets a rule's numbers be set by
 * name and checked in a loop; another, `ruleParameters`, ties four of them to parameters in a
 * design. FeatRuleData creates those parameters when it is built and brings them into line on each
 * update. The rules manager keeps a library of rules and picks the active one by name, looking in
 * the open design before the library.
 */
#include <Za/FeatRule.h>

#include "base/Run.h"
#include "model/Expression.h"
#include "model/Names.h"
#include "model/RuleFields.h"

#include <Za/Design.h>
#include <Zu/Session.h>

#include <cwctype>
#include <numbers>

using Za::FeatRule;
using Zs::Units::Dimension;

namespace StandIn {

namespace {

// Builds the getter and setter for one property. Stored is the type that the property returns, so
// the setter converts a double to whatever the property holds. The member is a template argument,
// which lets both lambdas do without captures.
template <auto member>
constexpr RuleField field(const char* name, Dimension dimension)
{
    using Stored = std::remove_cvref_t<decltype((FeatRule().*member)())>;
    return {name, dimension, [](const FeatRule& rule) { return FeatRule::Value((rule.*member)()).value(); },
            [](FeatRule& rule, double value) { (rule.*member)(Stored(value)); }};
}

constexpr RuleField fields[] = {
    field<&FeatRule::thickness>("thickness", Dimension::Length),
    field<&FeatRule::draftAngle>("draftAngle", Dimension::Angle),
    field<&FeatRule::revealWidth>("revealWidth", Dimension::Length),
    field<&FeatRule::clearance>("clearance", Dimension::Length),
    field<&FeatRule::thinSteelCondition>("thinSteelCondition", Dimension::Length),
    field<&FeatRule::thicknessVariation>("thicknessVariation", Dimension::Length),
    field<&FeatRule::minThickness>("minThickness", Dimension::Length),
    field<&FeatRule::maxThickness>("maxThickness", Dimension::Length),
    field<&FeatRule::minTaperAngle>("minTaperAngle", Dimension::Angle),
};

} // namespace

std::span<const RuleField> ruleFields()
{
    return fields;
}

void setRuleField(FeatRule& rule, const std::string& name, const std::wstring& text, const Zs::Units::UnitSystem& units)
{
    if (name == "lengthUnits" || name == "angleUnits") {
        const bool isLength = name == "lengthUnits";
        (isLength ? rule.lengthUnits : rule.angleUnits)(text);
        return;
    }
    const auto* entry = std::ranges::find_if(fields, [&](const RuleField& each) { return name == each.name; });
    if (entry == std::end(fields))
        throw Refusal("a rule has no value named " + name);
    // No lookup is passed, so a name in the text is a fault: a rule's values cannot refer to
    // parameters.
    const auto whole = evaluateExpression(text, {}, &units);
    // A failed evaluation is passed on as it is, so that the refusal below can quote its reason.
    const auto quantity = whole ? asDimension(*whole, entry->dimension, units) : whole;
    if (!quantity)
        throw Refusal("\"" + Zs::ToHString(text) + "\" is no value for " + name + ": " +
                      Zs::ToHString(quantity.fault()));
    // Reached once the text has passed, so a refused one leaves the rule as it was.
    entry->set(rule, quantity->value);
}

std::optional<RuleFault> faultOf(const FeatRule& rule)
{
    if (rule.ruleName().empty())
        return RuleFault{"name", L"A rule needs a name."};
    if (!isWritable(rule.ruleName()))
        return RuleFault{"name", L"A rule's name cannot hold a control character."};
    // The units must be checked before the numbers, because the messages further down call
    // ruleValueText, which uses the units it finds without a null test.
    for (const auto& [field, units, dimension] : {std::tuple{"lengthUnits", rule.lengthUnits(), Dimension::Length},
                                                  {"angleUnits", rule.angleUnits(), Dimension::Angle}}) {
        const auto* unit = Zs::Units::Unit::find(units);
        if (!unit || unit->dimension != dimension)
            return RuleFault{field, L"The rule's " + Zs::ToIString(field) + L" must be a unit of " +
                                        (dimension == Dimension::Length ? L"length." : L"angle.")};
    }
    // No part is a metre thick, and a draft of a right angle or more has no meaning.
    constexpr double largestLength = 100, largestAngle = std::numbers::pi / 2;
    for (const RuleField& field : fields) {
        const double value = field.get(rule),
                     largest = field.dimension == Dimension::Angle ? largestAngle : largestLength;
        // A thickness of 0 is refused, while the other values may be 0.
        const bool mustExceedZero = field.name == std::string_view("thickness");
        // The comparisons are negated so that NaN, which fails each of them, counts as a fault.
        // The upper limit is itself excluded: a length of 99.9 passes and 100 does not.
        if (!(mustExceedZero ? value > 0 : value >= 0) || !(value < largest))
            return RuleFault{field.name, L"The rule's " + Zs::ToIString(field.name) + L" must be " +
                                             (mustExceedZero ? L"more than " : L"at least ") +
                                             ruleValueText(rule, 0, field.dimension) + L" and less than " +
                                             ruleValueText(rule, largest, field.dimension) + L"."};
    }
    // Equal limits are allowed, and leave a single thickness.
    if (rule.minThickness() > rule.maxThickness())
        return RuleFault{"minThickness", L"The rule's minThickness must not be more than its maxThickness."};
    return std::nullopt;
}

// The value is in internal units. The rule's unit names must be known ones, as the result of the
// search is used at once.
std::wstring ruleValueText(const FeatRule& rule, double value, Dimension dimension)
{
    return Zs::Units::Unit::find(dimension == Dimension::Angle ? rule.angleUnits() : rule.lengthUnits())->format(value);
}

} // namespace StandIn

namespace Za {

namespace {

// Ties a design parameter to the rule property that supplies its value. The pointer to member is
// applied to whichever rule is at hand.
struct RuleParameter {
    const wchar_t* systemName;
    const wchar_t* suffix;
    Dimension dimension;
    Zs::Property<FeatRule::Value> FeatRule::*value;
};

// The constructor and `update` both run through this table, so a new entry needs no further code
// in either. The reveal width goes out under the name of a reveal height.
constexpr RuleParameter ruleParameters[] = {
    {FeatRuleData::thicknessName, L"_Thickness", Dimension::Length, &FeatRule::thickness},
    {FeatRuleData::draftAngleName, L"_DraftAngle", Dimension::Angle, &FeatRule::draftAngle},
    {FeatRuleData::revealHeightName, L"_RevealHeight", Dimension::Length, &FeatRule::revealWidth},
    {FeatRuleData::clearanceName, L"_Clearance", Dimension::Length, &FeatRule::clearance},
};

/// The rule's name as the start of a parameter's.
std::wstring identifier(std::wstring name)
{
    // "General Purpose" becomes "GeneralPurpose". A name that starts with a digit gets a prefix,
    // so "3 mm" becomes "Rule3mm", and one with nothing left becomes "Rule".
    std::erase_if(name, [](wchar_t c) { return c >= 0x80 || !std::iswalnum(c); });
    return name.empty() || std::iswdigit(name.front()) ? L"Rule" + name : name;
}

// Whatever is not set here, such as the draft angle, keeps the value that a new FeatRule has.
FeatRule libraryRule(const wchar_t* name, double thickness, double minThickness, double maxThickness)
{
    FeatRule rule;
    rule.ruleName(name);
    rule.thickness(FeatRule::Value(thickness));
    rule.minThickness(minThickness);
    rule.maxThickness(maxThickness);
    return rule;
}

} // namespace

FeatRuleData::FeatRuleData(Zs::Asset& asset, const FeatRule& rule) : values(rule)
{
    // The name has to be set before the loop, which builds the parameters' names from it.
    name(rule.ruleName());
    auto& table = asset.parameters();
    for (const auto& [systemName, suffix, dimension, value] : ruleParameters) {
        const std::wstring userName = table.unusedName(identifier(name()) + suffix);
        parameterList.push_back(table.store(*this, systemName, userName, dimension, (rule.*value)()));
    }
}

Zs::Parameters::Parameter* FeatRuleData::parameter(std::wstring_view systemName) const
{
    // The temporary ends with this statement, but the parameter found is still held by
    // parameterList.
    return DesignCapture::FeatureData{parameterList}.paramByName(systemName);
}

void FeatRuleData::update(const FeatRule& rule)
{
    values = rule;
    name(rule.ruleName());
    // Relies on the constructor having stored a parameter for each entry. Their user names stay as
    // first given, even if the rule gets a new name.
    for (const RuleParameter& each : ruleParameters)
        parameter(each.systemName)->value((rule.*each.value)());
    // Comes last, so that observers of this notice find the values, the name and the parameters in
    // agreement.
    notifyChange(Zs::DataChange::eProperties);
}

FeatPrefRulesMgr* FeatPrefRulesMgr::get()
{
    return &StandIn::runState<FeatPrefRulesMgr>();
}

// The active name is read from the library, so the class must declare `library` before
// `activeRuleName`: members are initialised in the order of their declaration. The three entries
// also give getActiveRule a first rule to fall back on.
FeatPrefRulesMgr::FeatPrefRulesMgr()
    : library{libraryRule(L"General Purpose", 0.25, 0.1, 0.35), libraryRule(L"Nylon", 0.18, 0.075, 0.3),
              libraryRule(L"Polycarbonate", 0.24, 0.1, 0.38)},
      activeRuleName(library.front().ruleName())
{}

const FeatRule* FeatPrefRulesMgr::getActiveRule() const
{
    const auto* design = Zs::query<QuorvinAssetAdapter>(Zu::ActiveAssetUtils::assetAdapter());
    // A design's rule hides a library rule of the same name. If neither place knows the name, the
    // first library rule is used, so the result is not null.
    if (const FeatRuleData* rule = design ? design->findRule(activeRuleName) : nullptr)
        return rule->featRule();
    const FeatRule* rule = find(activeRuleName);
    return rule ? rule : &library.front();
}

const FeatRule* FeatPrefRulesMgr::find(const std::wstring& name) const
{
    const auto rule = std::ranges::find_if(library, [&](const FeatRule& each) { return each.ruleName() == name; });
    return rule == library.end() ? nullptr : &*rule;
}

} // namespace Za

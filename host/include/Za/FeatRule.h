#pragma once

#include <Zs/Parameters.h>

namespace Zs {
class Asset;
}

namespace Za {

/// A plastic rule: the values that suit one material. Lengths and angles are in internal units.
struct FeatRule {
    using Value = Zs::Parameters::ParameterValue<double>;

    Zs::Property<std::wstring> ruleName;
    Zs::Property<Value> thickness{Value(0.2)};
    Zs::Property<Value> draftAngle{Value(0.03490658503988659)};
    Zs::Property<Value> revealWidth{Value(0.05)};
    Zs::Property<Value> clearance{Value(0.01)};
    Zs::Property<Value> thinSteelCondition{Value(0.05)};
    Zs::Property<Value> thicknessVariation{Value(0.1)};
    Zs::Property<double> minThickness{0.1};
    Zs::Property<double> maxThickness{0.35};
    Zs::Property<double> minTaperAngle{0.008726646259971648};
    /// The units in which the rule is shown.
    Zs::Property<std::wstring> lengthUnits{L"mm"};
    Zs::Property<std::wstring> angleUnits{L"deg"};

    bool operator==(const FeatRule&) const = default;
};

/// A rule of the design. The components that carry it share this entity, and expressions can name its values.
class FeatRuleData : public Zs::Entity {
    ZS_INTERFACE(Za::FeatRuleData, Zs::Entity)

    /// The system names of the rule's parameters.
    static constexpr const wchar_t* thicknessName = L"Thickness(T)";
    static constexpr const wchar_t* draftAngleName = L"DraftAngle(DA)";
    static constexpr const wchar_t* revealHeightName = L"RevealHeight(RH)";
    static constexpr const wchar_t* clearanceName = L"Clearance(CL)";

    FeatRuleData(Zs::Asset& asset, const FeatRule& rule);

    const FeatRule* featRule() const { return &values; }
    const std::vector<Zs::StrongRef<Zs::Parameters::Parameter>>& parameters() const { return parameterList; }
    Zs::Parameters::Parameter* parameter(std::wstring_view systemName) const;

    /// Tells the observers.
    void update(const FeatRule& rule);

private:
    FeatRule values;
    std::vector<Zs::StrongRef<Zs::Parameters::Parameter>> parameterList;
};

/// The user's library of rules, and which rule applies where none is assigned.
class FeatPrefRulesMgr {
public:
    static FeatPrefRulesMgr* get();

    FeatPrefRulesMgr();

    /// The open design's rule of the active name, else the library's, else the library's first. Never null.
    const FeatRule* getActiveRule() const;
    const FeatRule* find(const std::wstring& name) const;

    std::vector<FeatRule> library;
    std::wstring activeRuleName;
};

} // namespace Za

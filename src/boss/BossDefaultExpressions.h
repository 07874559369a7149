#pragma once

#include "BossInputs.h"
#include "BossTypes.h"

/// Which dimension of a boss follows which, by default.
namespace Za {

/// What a side's expressions say for the wall thickness and the draft of its plastic rule.
struct RuleTexts {
    std::wstring thickness;
    std::wstring draft;
};

struct DefaultsBasis {
    struct Screw {
        double threadDiameter;
        double headDiameter;
        /// It is placed as a component.
        bool created;
    };

    bool imperial;
    PerSide<SideTypes> types = {};
    PerSide<RuleTexts> rules = {};
    /// The side is ticked and has a body.
    PerSide<bool> active = {};
    /// None without a fastener panel.
    std::optional<Screw> screw = {};
};

/// A number, or an expression that names parameters by their display names in braces.
struct BossDefault {
    BossInputs::Real BossInputs::*input;
    std::variant<double, std::wstring> value;
};

// In the order to apply them. What they leave out keeps its constant.
std::vector<BossDefault> sideDefaults(BossSide side, const DefaultsBasis& basis);
std::vector<BossDefault> ribDefaults(BossSide side, const RuleTexts& rule);

/// Those that name the rule's parameters.
RuleTexts ruleParameterTexts(BossSide side);
std::wstring headAngleExpression();

} // namespace Za

#pragma once

#include "SnapFitTables.h"

/// The defaults of a snap fit's dimensions, which scale the joint with the wall that it stands on.
namespace Za::SnapFit {

/// What a dimension is before any wall is known; nothing leaves it alone.
std::optional<double> plainDefault(const Dimension& row, SnapFitType type);

struct Circumstances {
    SnapFitType type;
    /// The wall's thickness as one term of an expression; empty when it is unknown.
    std::wstring wall = {};
    /// `wall` names the thickness of a plastic rule.
    bool hasRule = false;
    bool hasSide2 = false;
    bool imperial = false;
};

struct DefaultExpression {
    InputId id;
    /// Names other dimensions by their display names in braces.
    std::wstring text;
};

/// In the order in which to apply them. A dimension that is not listed keeps its plain default.
std::vector<DefaultExpression> defaultExpressions(const Circumstances& given);

} // namespace Za::SnapFit

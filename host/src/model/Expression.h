#pragma once

#include <Zs/Units.h>

#include <functional>
#include <optional>
#include <string>

namespace StandIn {

/// A number in internal units, with the powers of length and angle that it carries.
struct Quantity {
    Quantity(double value, Zs::Units::Dimension dimension);

    bool sameDimension(const Quantity& other) const { return length == other.length && angle == other.angle; }
    bool is(Zs::Units::Dimension dimension) const { return sameDimension({0, dimension}); }

    double value;
    int length;
    int angle;
};

using NameLookup = std::function<std::optional<Quantity>(const std::wstring& name)>;

/// Evaluates `+ - * /`, brackets, numbers with units, and names. Nothing when the text makes no finite sense.
std::optional<Quantity> evaluateExpression(const std::wstring& text, const NameLookup& lookUp = {});

/// The text with each name replaced by what `rename` gives for it.
std::wstring renameIn(const std::wstring& text, const std::function<std::wstring(const std::wstring&)>& rename);

} // namespace StandIn

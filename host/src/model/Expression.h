#pragma once

#include <Zs/Parameters.h>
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
using Evaluation = Zs::Parameters::Evaluated<Quantity>;

/// Evaluates `+ - * /`, brackets, numbers with units, and names, in time linear in the text. With the design's units,
/// a bare number that is added to or taken from a quantity takes its unit: `d1 + 1` is `d1 + 1 mm` in millimetres.
/// Nothing, with the reason, when the text makes no sense or its value lies beyond the bounds of numbers in the
/// design's units.
Evaluation evaluateExpression(const std::wstring& text, const NameLookup& lookUp = {},
                              const Zs::Units::UnitSystem* units = nullptr);

/// The quantity as one of that dimension: itself, or a bare number in the design's unit. Nothing for any other.
Evaluation asDimension(const Quantity& quantity, Zs::Units::Dimension dimension, const Zs::Units::UnitSystem& units);

/// The text with each name replaced by what `rename` gives for it.
std::wstring renameIn(const std::wstring& text, const std::function<std::wstring(const std::wstring&)>& rename);

} // namespace StandIn

#include "model/Expression.h"

#include <Zs/Scoped.h>
#include <Zs/Strings.h>

#include <charconv>
#include <cmath>
#include <cwctype>

namespace StandIn {

namespace {

using Zs::Units::Dimension;
using Result = std::optional<Quantity>;

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool startsName(wchar_t c)
{
    return c == L'_' || (c < 0x80 && std::iswalpha(c));
}

std::size_t nameLength(std::wstring_view text)
{
    if (text.empty() || !startsName(text[0]))
        return 0;
    return std::ranges::find_if(text, [](wchar_t c) { return !startsName(c) && !isDigit(c); }) - text.begin();
}

/// The length of the number that the text starts with, and its value.
std::pair<std::size_t, double> leadingNumber(std::wstring_view text)
{
    if (text.empty() || !(isDigit(text[0]) || text[0] == L'.'))
        return {0, 0};
    const std::wstring_view candidate = text.substr(0, text.find_first_not_of(L"0123456789.eE+-"));
    const std::string digits(candidate.begin(), candidate.end());
    double value = NAN; // stays so when out of range
    return {std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data(), value};
}

/// Recursive descent: sum = product {+|- product}; product = factor {*|/ factor}; factor = {+|-} primary [unit].
class Parser {
public:
    Parser(std::wstring_view text, const NameLookup& lookUp, const Zs::Units::UnitSystem* units)
        : rest(text), lookUp(lookUp), units(units)
    {}

    Result whole()
    {
        const Result result = sum();
        skipBlanks();
        return result && rest.empty() && std::isfinite(result->value) ? result : std::nullopt;
    }

private:
    Result sum()
    {
        Result left = product();
        while (const double sign = left ? takeSign(L'+', L'-') : 0) {
            Result right = product();
            if (!right || !(takeUnitOf(*right, *left) || takeUnitOf(*left, *right)))
                return std::nullopt;
            left->value += sign * right->value;
        }
        return left;
    }

    /// Whether the two can be added, once a bare number has taken the design's unit of the other's dimension.
    bool takeUnitOf(Quantity& bare, const Quantity& other) const
    {
        if (bare.sameDimension(other))
            return true;
        if (!units || !bare.is(Dimension::None))
            return false;
        const auto* length = units->unit(Dimension::Length);
        const auto* angle = units->unit(Dimension::Angle);
        if ((other.length != 0 && !length) || (other.angle != 0 && !angle))
            return false;
        bare.value *=
            std::pow(length ? length->size : 1, other.length) * std::pow(angle ? angle->size : 1, other.angle);
        bare.length = other.length;
        bare.angle = other.angle;
        return true;
    }

    Result product()
    {
        Result left = factor();
        while (const int power = left ? takeSign(L'*', L'/') : 0) {
            const Result right = factor();
            if (!right)
                return std::nullopt;
            left->value = power > 0 ? left->value * right->value : left->value / right->value;
            left->length += power * right->length;
            left->angle += power * right->angle;
        }
        return left;
    }

    Result factor()
    {
        constexpr int deepestNesting = 64;
        const Zs::ScopedValue nested(depth, depth + 1);
        if (depth > deepestNesting)
            return std::nullopt;
        if (const int sign = takeSign(L'+', L'-')) {
            Result operand = factor();
            if (operand)
                operand->value *= sign;
            return operand;
        }
        const Result operand = primary();
        const auto* unit = nextUnit();
        if (!operand || !unit || !operand->is(Dimension::None))
            return operand;
        rest.remove_prefix(unit->symbol.size());
        return Quantity(unit->toInternal(operand->value), unit->dimension);
    }

    Result primary()
    {
        if (take(L'(')) {
            const Result inner = sum();
            return take(L')') ? inner : std::nullopt;
        }
        if (const std::size_t length = nameLength(rest)) {
            const std::wstring name(rest.substr(0, length));
            rest.remove_prefix(length);
            return lookUp ? lookUp(name) : std::nullopt;
        }
        const auto [length, value] = leadingNumber(rest);
        rest.remove_prefix(length);
        return length > 0 ? Result(Quantity(value / denominator(), Dimension::None)) : std::nullopt;
    }

    /// In "1/8 in" the unit belongs to the fraction. Anything else is left to `product`.
    double denominator()
    {
        const std::wstring_view start = rest;
        if (take(L'/')) {
            skipBlanks();
            const auto [length, value] = leadingNumber(rest);
            rest.remove_prefix(length);
            if (length > 0 && nextUnit())
                return value;
        }
        rest = start;
        return 1;
    }

    const Zs::Units::Unit* nextUnit()
    {
        skipBlanks();
        return Zs::Units::Unit::find(rest.substr(0, nameLength(rest)));
    }

    int takeSign(wchar_t positive, wchar_t negative) { return take(positive) ? 1 : -int(take(negative)); }

    bool take(wchar_t symbol)
    {
        skipBlanks();
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void skipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(L" \t"), rest.size())); }

    std::wstring_view rest;
    const NameLookup& lookUp;
    const Zs::Units::UnitSystem* units;
    int depth = 0;
};

} // namespace

Quantity::Quantity(double value, Dimension dimension)
    : value(value), length(dimension == Dimension::Length), angle(dimension == Dimension::Angle)
{}

std::optional<Quantity> evaluateExpression(const std::wstring& text, const NameLookup& lookUp,
                                           const Zs::Units::UnitSystem* units)
{
    return Parser(text, lookUp, units).whole();
}

std::optional<Quantity> asDimension(const Quantity& quantity, Dimension dimension, const Zs::Units::UnitSystem& units)
{
    if (quantity.is(dimension))
        return quantity;
    const Zs::Units::Unit* unit = units.unit(dimension);
    if (!unit || !quantity.is(Dimension::None) || !std::isfinite(unit->toInternal(quantity.value)))
        return std::nullopt;
    return Quantity(unit->toInternal(quantity.value), dimension);
}

std::wstring renameIn(const std::wstring& text, const std::function<std::wstring(const std::wstring&)>& rename)
{
    std::wstring renamed;
    for (std::wstring_view rest = text; !rest.empty();) {
        const std::size_t name = nameLength(rest);
        const std::size_t length = name > 0 ? name : std::max<std::size_t>(leadingNumber(rest).first, 1);
        const std::wstring token(rest.substr(0, length));
        renamed += name > 0 ? rename(token) : token;
        rest.remove_prefix(length);
    }
    return renamed;
}

} // namespace StandIn

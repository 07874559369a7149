/*
 * Evaluates typed expressions with units and names. A Parser goes through the text from left to
 * right, each method taking what it has read off the front of `rest`, and values carry their
 * powers of length and angle along. A failing method stores its reason in `fault` and returns
 * nothing, which its callers pass up to `whole`, where the result is also checked against the
 * bounds. renameIn splits text with the same helpers, so both agree on what a name is.
 */
#include "model/Expression.h"

#include "base/Bounds.h"

#include <Zs/Scoped.h>
#include <Zs/Strings.h>

#include <array>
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
    // The range test keeps names to ASCII letters whatever the locale says of others.
    return c == L'_' || (c < 0x80 && std::iswalpha(c));
}

std::size_t nameLength(std::wstring_view text)
{
    if (text.empty() || !startsName(text[0]))
        return 0;
    return std::ranges::find_if(text, [](wchar_t c) { return !startsName(c) && !isDigit(c); }) - text.begin();
}

std::size_t digitsFrom(std::wstring_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

/// The length of the number that the text starts with, read by its own grammar (digits with at most one point among
/// them, then an exponent if digits follow the "e" and its sign), and its value: NaN when it is out of range.
std::pair<std::size_t, double> leadingNumber(std::wstring_view text)
{
    std::size_t length = digitsFrom(text, 0);
    // Digits are counted apart from the point, so that "5." and ".5" are numbers while "." alone
    // is none.
    std::size_t digits = length;
    if (length < text.size() && text[length] == L'.') {
        const std::size_t fraction = digitsFrom(text, length + 1);
        length += 1 + fraction;
        digits += fraction;
    }
    if (digits == 0)
        return {0, 0};
    if (length < text.size() && (text[length] == L'e' || text[length] == L'E')) {
        // The sign counts as 0 or 1 characters. "2e-3" is read whole, with a length of 4, but in
        // "2e" or "2e+" no digit follows, so the number ends after the 2 and the "e" is left for
        // the caller.
        const std::size_t sign = length + 1 < text.size() && (text[length + 1] == L'+' || text[length + 1] == L'-');
        if (const std::size_t exponent = digitsFrom(text, length + 1 + sign))
            length += 1 + sign + exponent;
    }
    // Only ASCII characters get this far, so narrowing them loses nothing. from_chars pays no heed
    // to the locale, so the point stays the decimal sign everywhere.
    const std::string number(text.begin(), text.begin() + std::ptrdiff_t(length));
    double value = NAN; // stays so when out of range
    std::from_chars(number.data(), number.data() + number.size(), value);
    return {length, value};
}

/// "a length", "an angle", "an area", …
std::wstring kindOf(const Quantity& quantity)
{
    // The power of length is the index: 0 gives a number and 3 a volume. The range test above it
    // guards the array.
    if (quantity.angle == 0 && quantity.length >= 0 && quantity.length <= 3)
        return std::array{L"a number", L"a length", L"an area", L"a volume"}[std::size_t(quantity.length)];
    return quantity.length == 0 && quantity.angle == 1 ? L"an angle" : L"a quantity of another kind";
}

std::wstring capitalised(std::wstring text)
{
    // The text must not be empty, which holds for what kindOf gives.
    text[0] = wchar_t(std::towupper(text[0]));
    return text;
}

/// Recursive descent: sum = product {+|- product}; product = factor {*|/ factor}; factor = {+|-} primary [unit]. The
/// first fault met is the reason.
class Parser {
public:
    Parser(std::wstring_view text, const NameLookup& lookUp, const Zs::Units::UnitSystem* units)
        : rest(text), lookUp(lookUp), units(units)
    {}

    Evaluation whole()
    {
        skipBlanks();
        if (rest.empty())
            return Evaluation::failed(L"The expression is empty.");
        Result result = sum();
        skipBlanks();
        // A complete sum may stop before the end, as at the bracket in "1 + 2)", and what is left
        // over is a fault.
        if (result && !rest.empty())
            result = syntaxBreaks();
        if (!result)
            return Evaluation::failed(fault);
        if (const auto [scale, unit] = designUnitOf(*result); !withinBounds(result->value / scale))
            return Evaluation::failed(L"The value must lie within a million" + unit + L" either way.");
        return *result;
    }

private:
    Result sum()
    {
        Result left = product();
        // The sign is 1, -1 or, when neither symbol follows or the left side has failed, 0, which
        // ends the loop. Terms are joined from the left, so "5 - 2 - 1" gives 2.
        while (const double sign = left ? takeSign(L'+', L'-') : 0) {
            Result right = product();
            if (!right)
                return right;
            // Either side may be the bare one, so "1 + d1" works as "d1 + 1" does. Two bare
            // numbers match at once and are left unscaled.
            if (!(takeUnitOf(*right, *left) || takeUnitOf(*left, *right)))
                return fail(capitalised(kindOf(*left)) + L" and " + kindOf(*right) +
                            L" cannot be added or subtracted.");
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
        // The unit is raised to the other's powers. With a length unit of size 0.1, a bare 2 added
        // to an area becomes 2 * 0.1 * 0.1 = 0.02, that is 2 square units.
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
                return right;
            // This has to come before the division, which would otherwise give an infinity or NaN
            // instead of a reason.
            if (power < 0 && right->value == 0)
                return fail(L"The expression divides by zero.");
            left->value = power > 0 ? left->value * right->value : left->value / right->value;
            // Dividing subtracts the powers: a length over a length has 1 - 1 = 0 and is a bare
            // number again, and a length times a length has 2.
            left->length += power * right->length;
            left->angle += power * right->angle;
        }
        return left;
    }

    Result factor()
    {
        constexpr int deepestNesting = 64;
        // Brackets and repeated signs both come back through this method, so both add to the
        // depth, and "((1))" reaches 3. The old depth returns when the method is left. Without the
        // limit, a long run of "(" or "-" could exhaust the stack.
        const Zs::ScopedValue nested(depth, depth + 1);
        if (depth > deepestNesting)
            return fail(L"The expression nests more than " + std::to_wstring(deepestNesting) + L" levels deep.");
        if (const int sign = takeSign(L'+', L'-')) {
            Result operand = factor();
            if (operand)
                operand->value *= sign;
            return operand;
        }
        const Result operand = primary();
        // A unit may follow a bare value alone, brackets included: "(2 + 3) mm" is 5 mm. After a
        // value that has a dimension, a further word stays in `rest` and ends as a syntax fault.
        if (!operand || !operand->is(Dimension::None))
            return operand;
        skipBlanks();
        const std::wstring_view word = rest.substr(0, nameLength(rest));
        if (word.empty())
            return operand;
        const auto* unit = Zs::Units::Unit::find(word);
        if (!unit)
            return fail(L"There is no unit \"" + std::wstring(word) + L"\".");
        rest.remove_prefix(word.size());
        return Quantity(unit->toInternal(operand->value), unit->dimension);
    }

    Result primary()
    {
        skipBlanks();
        if (take(L'(')) {
            const Result inner = sum();
            if (!inner)
                return inner;
            skipBlanks();
            if (rest.empty())
                return fail(L"A bracket is not closed.");
            return take(L')') ? inner : syntaxBreaks();
        }
        // No other rule reads a brace, so this gives a braced name a clearer reason than a syntax
        // fault would.
        if (rest.starts_with(L'{') && rest.find(L'}') != std::wstring_view::npos)
            return fail(L"There is no parameter named \"" + std::wstring(rest.substr(0, rest.find(L'}') + 1)) + L"\".");
        if (const std::size_t length = nameLength(rest)) {
            const std::wstring name(rest.substr(0, length));
            rest.remove_prefix(length);
            // The lookup may be an empty function, as it is by default, and calling that would
            // throw. A word in this place is a name even if it is spelt like a unit, since units
            // are read after a value.
            Result named = lookUp ? lookUp(name) : std::nullopt;
            return named ? named : fail(L"There is no parameter named \"" + name + L"\".");
        }
        const auto [length, value] = leadingNumber(rest);
        if (length == 0)
            return syntaxBreaks();
        const std::wstring number(rest.substr(0, length));
        rest.remove_prefix(length);
        if (std::isnan(value))
            return fail(L"The number " + number + L" is out of range.");
        // The value is divided before `factor` converts it, so "1/8 in" becomes 0.125 and then
        // takes the inch.
        return Quantity(value / denominator(), Dimension::None);
    }

    /// In "1/8 in" the unit belongs to the fraction. Anything else is left to `product`.
    double denominator()
    {
        const std::wstring_view start = rest;
        if (take(L'/')) {
            skipBlanks();
            const auto [length, value] = leadingNumber(rest);
            rest.remove_prefix(length);
            // Only a number followed by a unit counts. In "6/2" none follows, so the text is put
            // back and `product` divides. A zero is put back too, so that "1/0 in" is reported
            // there as a division by zero.
            if (length > 0 && value != 0 && nextUnit())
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

    /// What the value is divided by to read it in the design's units, and that unit's symbol if it has one.
    std::pair<double, std::wstring> designUnitOf(const Quantity& quantity) const
    {
        const auto* length = units ? units->unit(Dimension::Length) : nullptr;
        const auto* angle = units ? units->unit(Dimension::Angle) : nullptr;
        // With a length unit of size 0.1 the scale of an area is 0.01, so an internal 5 is read as
        // 500 square units. A bare number has scale 1.
        const double scale =
            std::pow(length ? length->size : 1, quantity.length) * std::pow(angle ? angle->size : 1, quantity.angle);
        const auto* unit = quantity.is(Dimension::Length) ? length : quantity.is(Dimension::Angle) ? angle : nullptr;
        return {scale, unit ? L" " + std::wstring(unit->symbol) : L""};
    }

    Result syntaxBreaks()
    {
        skipBlanks();
        if (rest.empty())
            return fail(L"The expression ends too soon.");
        constexpr std::size_t shown = 12;
        return fail(L"The expression is not valid from \"" + std::wstring(rest.substr(0, shown)) +
                    (rest.size() > shown ? L"…" : L"") + L"\" on.");
    }

    Result fail(std::wstring reason)
    {
        // Keeps the first reason, so a later failure cannot cover up the cause. The reason must
        // not be empty, or the next one would replace it.
        if (fault.empty())
            fault = std::move(reason);
        return std::nullopt;
    }

    // The negative symbol is tried only if the positive one is absent, so one call takes one sign
    // at most.
    int takeSign(wchar_t positive, wchar_t negative) { return take(positive) ? 1 : -int(take(negative)); }

    bool take(wchar_t symbol)
    {
        skipBlanks();
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // With nothing but blanks left the search gives npos, which min cuts down to the whole rest.
    void skipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(L" \t"), rest.size())); }

    std::wstring_view rest;
    // Held by reference, as the text is held by view, so a Parser must not outlive either.
    // evaluateExpression uses it within one statement.
    const NameLookup& lookUp;
    const Zs::Units::UnitSystem* units;
    int depth = 0;
    std::wstring fault;
};

} // namespace

Quantity::Quantity(double value, Dimension dimension)
    : value(value), length(dimension == Dimension::Length), angle(dimension == Dimension::Angle)
{}

Evaluation evaluateExpression(const std::wstring& text, const NameLookup& lookUp, const Zs::Units::UnitSystem* units)
{
    return Parser(text, lookUp, units).whole();
}

Evaluation asDimension(const Quantity& quantity, Dimension dimension, const Zs::Units::UnitSystem& units)
{
    if (quantity.is(dimension))
        return quantity;
    const Zs::Units::Unit* unit = units.unit(dimension);
    // A length where an angle is wanted is refused, not converted. Only a bare number may take on
    // a dimension.
    if (!unit || !quantity.is(Dimension::None))
        return Evaluation::failed(L"The expression gives " + kindOf(quantity) + L", not " +
                                  kindOf(Quantity(0, dimension)) + L".");
    return Quantity(unit->toInternal(quantity.value), dimension);
}

std::wstring renameIn(const std::wstring& text, const std::function<std::wstring(const std::wstring&)>& rename)
{
    std::wstring renamed;
    for (std::wstring_view rest = text; !rest.empty();) {
        const std::size_t name = nameLength(rest);
        // Numbers are passed over whole, so the "e" in "2e3" is not taken for a name. Any other
        // character goes through singly, and the minimum of 1 keeps the loop moving. Unit words
        // count as names here: "d1 + 2 mm" calls `rename` with "d1" and with "mm", so it must
        // return unchanged whatever it does not mean to replace.
        const std::size_t length = name > 0 ? name : std::max<std::size_t>(leadingNumber(rest).first, 1);
        const std::wstring token(rest.substr(0, length));
        renamed += name > 0 ? rename(token) : token;
        rest.remove_prefix(length);
    }
    return renamed;
}

} // namespace StandIn

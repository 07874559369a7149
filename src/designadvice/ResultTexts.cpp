/*
 * Builds the panel's alert sentences and writes rule limits and measured ranges as text with a
 * unit. Alerts come from walking `problemKinds` and counting each kind's groups. `ValueWriter`
 * takes its unit from the rule, so limits and measurements read alike.
 */
#include "ResultTexts.h"

#include <cmath>
#include <cwchar>

namespace Za {

namespace {

bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < 0.0001;
}

double leadingNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

} // namespace

std::wstring alertMessage(const Check& check, const DesignAdviceResults& results)
{
    std::wstring message;
    for (const ProblemKind& kind : problemKinds) {
        const std::size_t count = (results.*kind.groups)().size();
        // Checks are matched by address, so a copy of a check would match no kind.
        if (&kind.check != &check || count == 0)
            continue;
        const AlertSentence& sentence = kind.sentence;
        const std::wstring wording = localized(count > 1 ? sentence.plural : sentence.singular);
        const std::wstring separator = message.empty() ? L"" : L"<br/><br/>";
        // A format with `takesSeparator` expects the separator as its first argument, which moves
        // count and wording to second and third place.
        message += sentence.takesSeparator ? formatted(sentence.format, separator, count, wording)
                                           : formatted(sentence.format, count, wording);
    }
    return message;
}

// Keeps references to the rule, its unit and the settings, so these must outlive the writer.
ValueWriter::ValueWriter(const DesignAdviceChoices& rule, Measure measure,
                         const Zs::Units::UnitDisplaySettings& settings)
    : rule(rule), measure(measure), unit(measure == Measure::Angle ? *rule.angleUnit() : *rule.lengthUnit()),
      settings(settings)
{}

std::wstring ValueWriter::ruleText(const RuleText& text) const
{
    const std::wstring upper = text.upperValue ? L"-" + number((rule.*text.upperValue)()) : L"";
    return number((rule.*text.value)()) + upper + L" " + unit.abbreviation();
}

std::wstring ValueWriter::rangeText(const Trelium::MouldResultsExt::EntityGroup& group) const
{
    if (group.elements.empty())
        return {};
    const auto [least, most] =
        std::ranges::minmax(group.elements, {}, &Trelium::MouldResultsExt::EntityGroup::Element::value);
    const auto shown = [this](double value) {
        // Snapping to 0 keeps a tiny negative angle from showing a minus sign.
        if (measure == Measure::Angle)
            return number(nearlyEqual(value, 0) ? 0 : value);
        return number(Zs::Units::UnitMeter::get()->toInternal(value));
    };
    const std::wstring low = shown(least.value), high = shown(most.value);
    // Angles are compared as shown, lengths in metres.
    const bool single = measure == Measure::Angle ? nearlyEqual(leadingNumber(low), leadingNumber(high))
                                                  : nearlyEqual(least.value, most.value);
    // Lengths 0.00060 m and 0.00065 m differ by 0.00005, under the 0.0001 tolerance, so only the
    // higher is written.
    return (single ? high : low + L"~" + high) + L" " + unit.abbreviation();
}

} // namespace Za

/*
 * Works out which components to name in the question about missing plastic rules, and builds its
 * texts. targetsWithoutRule() picks the occurrences, componentNames() joins their names, and
 * MissingRuleTexts puts the joined names into the localized message. Names stay plain text until
 * replaceFirstPlaceholder() escapes them, so callers must not escape them beforehand.
 */
#include "MissingRule.h"

#include "Selections.h"
#include "Texts.h"

namespace Za {

namespace {

std::wstring escaped(const std::wstring& plainText)
{
    std::wstring richText;
    for (const wchar_t character : plainText) {
        // Each character is looked at once, so an ampersand that is written here is not escaped
        // again: "A<B" becomes "A&lt;B".
        switch (character) {
        case L'&': richText += L"&amp;"; break;
        case L'<': richText += L"&lt;"; break;
        case L'>': richText += L"&gt;"; break;
        case L'"': richText += L"&quot;"; break;
        default: richText += character;
        }
    }
    return richText;
}

/// Appends the side's components up to the first that has a rule, and answers whether there was one.
bool appendUntilRule(const Occurrences& side, Occurrences& targets)
{
    for (const Zs::Comp::OccurrencePath& occurrence : side) {
        const auto component = entityAsComponent(occurrence.targetComponent());
        // Components appended before the rule was found stay in the list; the caller decides
        // whether to drop them.
        if (component && component->featRuleData())
            return true;
        // The list is shared by both sides, so a component that side 1 has added is not named
        // again for side 2. Occurrences without a component are skipped.
        if (component && std::ranges::count(targets, component.get(), &Zs::Comp::OccurrencePath::targetComponent) == 0)
            targets.push_back(occurrence);
    }
    return false;
}

} // namespace

MissingRuleTexts::MissingRuleTexts(const std::wstring& componentNames)
    : title(localized({"MissingPlasticRuleTitle", "No plastic rule assigned"})),
      text(replaceFirstPlaceholder(
          localized({"MissingPlasticRuleText",
                     "The solid bodies you are modifying are contained in the following components with no plastic "
                     "rules assigned:<br/>%1%<br/><br/>Assign plastic rules, or continue creating a feature without "
                     "assign plastic rules?"}),
          componentNames)),
      checkBox(localized({"MissingPlasticRuleCheckBox", "Do not show this again"})),
      assign(localized({"MissingPlasticRuleAssignPlasticRule", "Assign Plastic Rule"})),
      proceed(localized({"MissingPlasticRuleContinue", "Continue"}))
{}

std::wstring replaceFirstPlaceholder(std::wstring richText, const std::wstring& plainText)
{
    constexpr std::wstring_view placeholder = L"%1%";
    // Only the inserted text is escaped, so the line breaks in the surrounding message remain
    // markup.
    if (const std::size_t position = richText.find(placeholder); position != std::wstring::npos)
        richText.replace(position, placeholder.size(), escaped(plainText));
    return richText;
}

Occurrences targetsWithoutRule(const Occurrences& side1, const Occurrences& side2)
{
    Occurrences targets;
    if (appendUntilRule(side1, targets))
        targets.clear();
    // This has to be noted before side 2 is appended, as the list no longer tells the sides apart
    // afterwards. Say side 2 holds B without a rule, then C with one. If side 1 holds only A
    // without a rule, the result is A and B. If side 1 has a rule, B is dropped and nothing is
    // asked.
    const bool askingAboutSide1 = !targets.empty();
    if (appendUntilRule(side2, targets) && !askingAboutSide1)
        targets.clear();
    return targets;
}

std::wstring componentNames(const Occurrences& occurrences)
{
    std::wstring names;
    for (const Zs::Comp::OccurrencePath& occurrence : occurrences)
        names += (names.empty() ? L"" : L", ") + occurrence.targetComponent()->name();
    return names;
}

} // namespace Za

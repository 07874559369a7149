#pragma once

#include <Za/Design.h>

/// What the feature commands share of the question "No plastic rule assigned".
namespace Za {

/// The answers, in the order of their buttons. Any other lets the command go on.
enum MissingRuleAnswer { AssignPlasticRule = 0, ContinueWithoutRule = 1 };

struct MissingRuleTexts {
    /// `componentNames` is plain text.
    explicit MissingRuleTexts(const std::wstring& componentNames);

    std::wstring title;
    std::wstring text;
    std::wstring checkBox;
    std::wstring assign;
    std::wstring proceed;
};

/// Puts plain text in place of the first "%1%" of a rich text, if there is one.
std::wstring replaceFirstPlaceholder(std::wstring richText, const std::wstring& plainText);

using Occurrences = std::vector<Zs::Comp::OccurrencePath>;

/// The targets to ask about, one occurrence for each component. A side on which any component has a rule is not asked
/// about; but when side 1 is, side 2's components up to the first with a rule are named along with it.
Occurrences targetsWithoutRule(const Occurrences& side1, const Occurrences& side2 = {});

/// The names of their components, joined by ", ".
std::wstring componentNames(const Occurrences& occurrences);

} // namespace Za

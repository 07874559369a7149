/*
 * Translates names in expressions between the user's and the system's, using one list of pairs for
 * both directions.
 */
#include <Zu/Translator.h>

#include "model/Expression.h"

#include <boost/algorithm/string/replace.hpp>

namespace Zu {

std::shared_ptr<CommandExpressionTranslator> CommandExpressionTranslator::make(Pairs pairs)
{
    return std::make_shared<CommandExpressionTranslator>(std::move(pairs));
}

std::wstring CommandExpressionTranslator::translateForLoad(std::wstring text) const
{
    for (const auto& [userName, systemName] : pairs) {
        // Only names in braces are replaced: with Width paired to d1, "{d1} + d1" becomes "Width +
        // d1".
        if (text.find(systemName) != std::wstring::npos)
            boost::replace_all(text, L"{" + systemName + L"}", userName);
    }
    return text;
}

std::wstring CommandExpressionTranslator::translateForSave(const std::wstring& text) const
{
    return StandIn::renameIn(text, [this](const std::wstring& name) {
        // A name without a pair is kept unchanged.
        const auto pair = std::ranges::find(pairs, name, &Pair::userName);
        return pair == pairs.end() ? name : L"{" + pair->systemName + L"}";
    });
}

} // namespace Zu

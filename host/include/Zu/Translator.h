#pragma once

#include <Zs/Object.h>

#include <memory>
#include <string>

namespace Zu {

class CommandInputBase;

/// Maps "{display name}" in an expression to the user name of that parameter, and back.
class CommandExpressionTranslator {
public:
    struct Pair {
        std::wstring userName;
        std::wstring systemName;
    };
    using Pairs = std::vector<Pair>;

    static std::shared_ptr<CommandExpressionTranslator> make(Pairs pairs);

    explicit CommandExpressionTranslator(Pairs pairs) : pairs(std::move(pairs)) {}

    /// What neither knows stays as it is. Where names repeat, the first pair holds.
    std::wstring translateForLoad(std::wstring text) const;
    std::wstring translateForSave(const std::wstring& text) const;

private:
    Pairs pairs;
};

using TranslatorPtr = std::shared_ptr<CommandExpressionTranslator>;

class IProvidesCommandExpressionsTranslator {
    ZS_MIXIN(Zu::IProvidesCommandExpressionsTranslator)

    virtual ~IProvidesCommandExpressionsTranslator() = default;

    /// Null while there is nothing to translate.
    virtual TranslatorPtr createCommandExpressionsTranslator() = 0;
    /// The user name of the parameter that the input edits, or nothing.
    virtual std::wstring parameterNameForInput(CommandInputBase* input) = 0;
};

} // namespace Zu

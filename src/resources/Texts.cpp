#include "Texts.h"

namespace Za {

std::string stringTableName()
{
    return "ZaBrevanta";
}

std::wstring localizedString(const std::string& table, const std::string& id, const std::string& english)
{
    return Zs::StringTable::getLocalizedString(table, id, english);
}

std::wstring localized(const Text& text)
{
    const std::string english = text.english ? text.english : "";
    return text.id ? localizedString(stringTableName(), text.id, english) : Zs::ToIString(english);
}

} // namespace Za

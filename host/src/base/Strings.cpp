/*
 * Converts between wide and UTF-8 text, interns names and looks up translations. The conversions
 * pass explicit lengths, so a NUL inside the text doesn't cut it short.
 */
#include <Zs/Strings.h>

#include "base/Run.h"

#include <QString>

#include <set>

namespace Zs {

std::string ToHString(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), std::ssize(text)).toStdString();
}

std::wstring ToIString(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text)).toStdWString();
}

UniqueString UniqueString::find(std::string_view name, bool create)
{
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;

    const std::scoped_lock lock(mutex);
    const auto entry = create ? names.emplace(name).first : names.find(name);
    UniqueString id;
    // Points into the set, whose elements neither move nor get erased, so equal names share one
    // address for the life of the process. An unknown name that isn't to be created gives a null
    // id.
    id.text = entry == names.end() ? nullptr : &*entry;
    return id;
}

const std::string& UniqueString::name() const
{
    static const std::string none;
    return text ? *text : none;
}

std::wstring StringTable::getLocalizedString(const std::string& table, const std::string& id,
                                             const std::string& fallback)
{
    const auto& tables = StandIn::Circumstances::get().strings;
    // Looked up without operator[], which would add an empty table for each unknown name.
    if (const auto strings = tables.find(table); strings != tables.end() && strings->second.contains(id))
        return strings->second.at(id);
    return ToIString(fallback);
}

} // namespace Zs

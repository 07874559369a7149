#pragma once

#include <string>
#include <string_view>

namespace Zs {

/// Wide text to UTF-8, and back. What is not valid Unicode becomes U+FFFD.
std::string ToHString(std::wstring_view text);
std::wstring ToIString(std::string_view text);

/// An interned name: equal names are one object for the life of the process, so comparing is comparing pointers.
class UniqueString {
public:
    UniqueString() = default;

    /// The null id for an unknown name, unless `create` is set.
    static UniqueString find(std::string_view name, bool create = true);

    const std::string& name() const;
    explicit operator bool() const { return text != nullptr; }
    bool operator==(const UniqueString&) const = default;

private:
    const std::string* text = nullptr;
};

namespace StringTable {

/// The table's translation of `id`, or `fallback` when it has none. Answers while libraries are still loading.
std::wstring getLocalizedString(const std::string& table, const std::string& id, const std::string& fallback);

} // namespace StringTable

} // namespace Zs

#pragma once

#include <Zs/Strings.h>

#include <string>

namespace Za {

std::string stringTableName();

/// The text of that id in the table, or else the English default, which may hold markup.
std::wstring localizedString(const std::string& table, const std::string& id, const std::string& english);

/// A text of this module: its string id and its English default, in UTF-8.
struct Text {
    const char* id = nullptr;
    const char* english = nullptr;
};

/// Looked up afresh on every call. A `Text` without an id is not translated; the empty `Text` is the empty string.
std::wstring localized(const Text& text);

} // namespace Za

#pragma once

#include "Texts.h"

#include <Zu/Info.h>

namespace Za {

/// Everything that an Info can say, for a getter to spell out.
struct InfoDescription {
    std::wstring key;
    Text name = {};
    /// The tooltip's title, its longer text and its illustration.
    Text tooltip = {};
    Text description = {};
    const Zs::Resource* toolClip = nullptr;
    const Zs::ImageSetResource* icon = nullptr;
    /// Of a dimension: the display name of the feature parameter that it edits.
    const wchar_t* parameter = nullptr;
    /// Of a command.
    const char* helpId = "";
};

Zu::Info makeInfo(const InfoDescription& description);

/// The display name of the parameter that an input edits; null when it edits none.
const wchar_t* parameterDisplayName(const Zu::Info* info);

} // namespace Za

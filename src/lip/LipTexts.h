#pragma once

#include "LipChoices.h"

/// The texts that the Lip command writes while it runs. They are looked up when the library loads.
namespace Za::LipTexts {

// The cursor prompts.
extern const std::wstring selectPath;
extern const std::wstring selectMorePath;
extern const std::wstring selectPullDirection;
extern const std::wstring selectGuideFace;
extern const std::wstring selectExtent;

// What a tooltip calls a body that is not known, and what the Visibility items say around a body's name.
extern const std::wstring side1BodyName;
extern const std::wstring side2BodyName;
extern const std::wstring visibilityPrefix;
extern const std::wstring visibilitySuffix;

struct TypeTooltips {
    std::wstring path;
    /// For a lone lip or groove, the other body's name is to follow.
    std::wstring flip;
    std::wstring heightTitle;
    std::wstring height;
    std::wstring widthTitle;
    std::wstring width;
    std::wstring shoulderWidth;
    /// A lone lip has no clearance.
    std::optional<std::wstring> clearance;
};

const TypeTooltips& tooltipsFor(LipKind type);

} // namespace Za::LipTexts

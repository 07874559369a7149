#pragma once

#include "Choices.h"

#include <Za/LipRequest.h>

/// The items of the Lip dialog's drop-downs.
namespace Za {

using DesignCapture::GrooveShoulderKind;
using DesignCapture::LipGuideKind;
using DesignCapture::LipKind;

/// For each extent, whether the lip is kept on its other side.
struct ExtentSideFlags {
    bool first = false;
    bool second = false;

    bool operator==(const ExtentSideFlags&) const = default;
};

extern const Choices<LipKind, 3> lipTypes;
extern const Choices<LipGuideKind, 2> lipGuideTypes;
extern const Choices<GrooveShoulderKind, 2> grooveShoulders;
extern const Choices<ExtentSideFlags, 4> extentResults;

} // namespace Za

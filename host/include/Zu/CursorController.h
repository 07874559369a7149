#pragma once

#include <Zs/Property.h>

#include <string>

namespace Zu {

/// One party's say in what the cursor shows.
class CursorController {
public:
    /// While silent, it leaves the cursor to others.
    void silent() { quiet = true; }
    void unsilent() { quiet = false; }
    bool isSilent() const { return quiet; }

    Zs::Property<std::wstring> hint;

private:
    bool quiet = false;
};

} // namespace Zu

#pragma once

#include <Zs/Asset.h>

/// A screw is placed as an external component, which needs a design in the cloud and a folder in its project.
namespace Za {

enum class FastenerAvailability {
    Unsaved = 0,
    /// On disk only.
    Local = 1,
    /// In the cloud, but the folder is not there and cannot be made.
    Offline = 2,
    Online = 3,
    /// Offline, but the folder is there.
    FolderFound = 4,
};

constexpr bool allowsFastener(FastenerAvailability availability)
{
    return availability >= FastenerAvailability::Online;
}

/// Of the design being edited.
FastenerAvailability fastenerAvailability();

/// Null stands for the design being edited.
bool boltFolderAvailable(const Zs::Document* document);

} // namespace Za

#pragma once

#include "Drawing.h"

#include <string>
#include <utility>

namespace Artist {

/// The resource folder being filled. A file that cannot be written throws.
class Folder {
public:
    explicit Folder(std::string root) : m_root(std::move(root)) {}

    /// Writes the image set "ImageSets/<name>".
    void addImageSet(const std::string& name, const Drawing& drawing) const;

    /// Writes the source from which the build renders "ToolClip/<file>".
    void addToolClip(const std::string& file, const Drawing& drawing) const;

private:
    std::string m_root;
};

} // namespace Artist

/*
 * Turns a picture's name into a path under the root and writes the drawing there as SVG, creating
 * folders on the way.
 */
#include "Folder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Artist {
namespace {

void write(std::filesystem::path path, const Drawing& drawing)
{
    // Appended, not substituted: "SnapFit_Flip.png" is written as "SnapFit_Flip.png.svg".
    path += ".svg";
    std::filesystem::create_directories(path.parent_path());
    // Without the flush, an error in writing buffered text would come after the test.
    if (!(std::ofstream(path) << drawing.svg() << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void Folder::addImageSet(const std::string& name, const Drawing& drawing) const
{
    write(m_root + "/ImageSets/" + name, drawing);
}

void Folder::addToolClip(const std::string& file, const Drawing& drawing) const
{
    write(m_root + "/ToolClip/" + file, drawing);
}

} // namespace Artist

/*
 * Finds the host's installed files and keeps one object per resource file. Resources are made
 * whether or not their file is there, which exists() tells.
 */
#include <Zs/Resources.h>

#include "base/Installation.h"
#include "base/Run.h"

#include <Zs/Strings.h>

#include <boost/filesystem/operations.hpp>

#include <dlfcn.h>

Zs::Path StandIn::libraryDirectory()
{
    static const Zs::Path directory = [] {
        Dl_info library{};
        // Asks the loader which file holds this very function. Resolving symbolic links then gives
        // the real directory, so paths relative to it hold even if the library was loaded through
        // a link.
        dladdr(reinterpret_cast<void*>(&libraryDirectory), &library);
        return boost::filesystem::canonical(library.dli_fname).parent_path();
    }();
    return directory;
}

namespace Zs {

namespace {

template <class Kind>
Kind* cached(const Path& directory, const std::wstring& name, const char* extension = "")
{
    static std::mutex mutex;
    // Each Kind has a map of its own, so one path can be cached as an image and as a plain
    // resource. Entries are never erased and map nodes don't move, so the returned pointers stay
    // valid.
    static std::map<Path, Kind> resources;

    const Path file = directory / (ToHString(name) + extension);
    const std::scoped_lock lock(mutex);
    return &resources.try_emplace(file, name, file).first->second;
}

} // namespace

Path PathInfo::localizationDirectoryApplication(const std::wstring& /*application*/)
{
    // One application is installed, so its name decides nothing.
    return StandIn::Circumstances::get().localizationDirectory.value_or(StandIn::libraryDirectory().parent_path() /
                                                                        "share" / "brevanta");
}

bool Resource::exists() const
{
    boost::system::error_code error;
    // The overload with an error code doesn't throw; a path that can't be examined counts as
    // missing.
    return boost::filesystem::is_regular_file(file, error);
}

ImageSetResource* ResourceMgr::imageSet(const std::wstring& path) const
{
    return cached<ImageSetResource>(directory, path, ".svg");
}

ImageResource* ResourceMgr::image(const std::wstring& path) const
{
    return cached<ImageResource>(directory, path);
}

Resource* ResourceMgr::resource(const std::wstring& path) const
{
    return cached<Resource>(directory, path);
}

} // namespace Zs

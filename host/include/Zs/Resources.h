#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

namespace Zs {

using Path = boost::filesystem::path;

namespace PathInfo {

/// The folder under which the named application and its modules keep their resources.
Path localizationDirectoryApplication(const std::wstring& application);

} // namespace PathInfo

/// A file that may or may not exist. One path always gives one object, which lives as long as the process.
class Resource {
public:
    Resource(std::wstring name, Path file) : relativePath(std::move(name)), file(std::move(file)) {}

    /// As it was asked for: "ImageSets/Flip".
    const std::wstring& name() const { return relativePath; }
    const Path& localPath() const { return file; }
    bool exists() const;

private:
    std::wstring relativePath;
    Path file;
};

class ImageResource : public Resource {
    using Resource::Resource;
};

/// An image for every size and state: one SVG file.
class ImageSetResource : public Resource {
    using Resource::Resource;
};

class ResourceMgr {
public:
    explicit ResourceMgr(Path directory) : directory(std::move(directory)) {}
    virtual ~ResourceMgr() = default;

    ImageSetResource* imageSet(const std::wstring& path) const;
    ImageResource* image(const std::wstring& path) const;
    Resource* resource(const std::wstring& path) const;

private:
    Path directory;
};

} // namespace Zs

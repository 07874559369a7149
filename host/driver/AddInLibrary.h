#pragma once

#include <Zs/AddIn.h>
#include <Zs/Resources.h>

namespace StandIn {

/// An add-in, loaded for as long as this lives.
class AddInLibrary {
public:
    /// Beside the host library.
    static Zs::Path installedPath();

    /// Loads the library and asks it for its add-in object. Refuses one that cannot be loaded.
    explicit AddInLibrary(Zs::Path path = installedPath());
    AddInLibrary(const AddInLibrary&) = delete;
    AddInLibrary& operator=(const AddInLibrary&) = delete;
    /// Ends the running command and unloads. It is fatal if the library stays in memory, or leaves anything behind.
    ~AddInLibrary();

    Zs::IAddIn& addIn() const;
    /// Null when the library does not export it.
    void* symbol(const char* name) const;

private:
    Zs::Path path;
    void* handle;
};

} // namespace StandIn

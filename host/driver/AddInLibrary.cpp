/*
 * Loads a shared library, checks that it exports the entry function, and on destruction unloads it
 * and then fails if traces of it remain in the process.
 */
#include "AddInLibrary.h"

#include "base/Installation.h"
#include "base/Run.h"

#include <Za/Resources.h>
#include <Zs/Application.h>
#include <Zu/Command.h>

#include <dlfcn.h>

namespace StandIn {

namespace {

constexpr const char* entryName = "GetIAddIn";

} // namespace

Zs::Path AddInLibrary::installedPath()
{
    return libraryDirectory() / "libBrevanta.so";
}

AddInLibrary::AddInLibrary(Zs::Path file) : path(std::move(file)), handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle)
        throw Refusal(std::string("cannot load the add-in: ") + dlerror());
    if (!symbol(entryName)) {
        // A constructor that throws runs no destructor, so the handle is closed here.
        dlclose(handle);
        throw Refusal(path.string() + " is no add-in");
    }
    addIn();
}

AddInLibrary::~AddInLibrary()
{
    // Ending the command and emptying the queue come before dlclose, while the library's code is
    // still mapped.
    if (Zu::CommandMgr* commands = Zu::CommandMgr::getActiveCommandManager())
        commands->endActiveCommand();
    // What is still queued may be the library's code.
    Zs::Application::get()->tasks().removeIf([](const Zs::Task&) { return true; });
    dlclose(handle);

    // RTLD_NOLOAD loads nothing: it gives a handle only if the library is still resident.
    if (dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD))
        Zs::fail("the add-in stays in memory after unloading");
    if (Za::IPlasticFeaturesBrowser::s_interface)
        Zs::fail("the browser hook outlives the add-in");
    for (const auto& [kind, count] : Zs::Tally::census())
        Zs::fail("a " + kind + " outlives the add-in");
}

Zs::IAddIn& AddInLibrary::addIn() const
{
    return *reinterpret_cast<Zs::IAddIn* (*)()>(symbol(entryName))();
}

void* AddInLibrary::symbol(const char* name) const
{
    return dlsym(handle, name);
}

} // namespace StandIn

/*
 * Provides the root of the interface queries, a register of classes by name, and the end of
 * reference-counted objects. Object answers only to its own id, which ends a search through base
 * classes.
 */
#include <Zs/Object.h>

#include <map>

namespace Zs {

namespace {

auto& registeredClasses()
{
    // A local static is made on first use, so registrations during static initialization work in
    // whatever order the source files are initialized.
    static std::map<std::string, InterfaceRegister::Query, std::less<>> classes;
    return classes;
}

} // namespace

Object::Object() : life(std::make_shared<char>()) {}

Object::~Object() = default;

UniqueString Object::interfaceId()
{
    static const auto id = UniqueString::find("Zs::Object");
    return id;
}

const InterfaceIds& Object::staticInterfaceIds()
{
    static const InterfaceIds ids{interfaceId()};
    return ids;
}

UniqueString Object::getInterfaceId() const
{
    return interfaceId();
}

Object* Object::queryInterface(UniqueString id)
{
    return isSameOrDerivedFrom(id) ? this : nullptr;
}

const Object* Object::isSameOrDerivedFrom(UniqueString id) const
{
    return id == interfaceId() ? this : nullptr;
}

void Object::getInterfaces(InterfaceIds&, bool) const
{
    // The root has no bases.
}

InterfaceRegister::InterfaceRegister(std::string_view className, Query query) : className(className)
{
    registeredClasses().emplace(className, query);
}

InterfaceRegister::~InterfaceRegister()
{
    registeredClasses().erase(className);
}

InterfaceRegister::Query InterfaceRegister::find(std::string_view className)
{
    const auto entry = registeredClasses().find(className);
    return entry == registeredClasses().end() ? nullptr : entry->second;
}

void RefCounted::release() const noexcept
{
    if (--references > 0)
        return;
    // References taken and dropped inside onPreDelete must not start a second deletion.
    references = 1;
    // Deletes the object on leaving the function, after both calls below. With the count at 1, a
    // reference taken and dropped in onPreDelete goes to 2 and back to 1, and so returns early
    // above; from 0 it would reach 0 again.
    const std::unique_ptr<RefCounted> self(const_cast<RefCounted*>(this));
    self->onPreDelete();
    self->endLifetime();
}

} // namespace Zs

#pragma once

#include <Zs/Strings.h>

#include <algorithm>
#include <atomic>
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zs {

using InterfaceIds = std::vector<UniqueString>;

/// The root of everything that answers interface queries. A subclass joins in with `ZS_INTERFACE`.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an object's identity is never assigned
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static UniqueString interfaceId();
    static const InterfaceIds& staticInterfaceIds();

    virtual UniqueString getInterfaceId() const;
    virtual Object* queryInterface(UniqueString id);
    virtual const Object* isSameOrDerivedFrom(UniqueString id) const;
    /// Appends the ids of the direct bases, or with `all` of every base; never the object's own.
    virtual void getInterfaces(InterfaceIds& ids, bool all) const;

    /// Expires with the object.
    std::weak_ptr<const void> lifetime() const { return life; }

protected:
    void endLifetime() { life.reset(); }

private:
    std::shared_ptr<const void> life;
};

/// The interface queries of a class with the given bases.
template <class... Bases>
struct InterfaceQueries {
    static InterfaceIds list(UniqueString own)
    {
        InterfaceIds ids{own};
        appendBases(ids, /*all=*/true);
        return ids;
    }

    static void appendBases(InterfaceIds& ids, [[maybe_unused]] bool all)
    {
        (append(ids, all ? Bases::staticInterfaceIds() : InterfaceIds{Bases::interfaceId()}), ...);
    }

    static Object* queryOrList(Object* object, UniqueString id, InterfaceIds* ids, bool all)
    {
        if (id)
            return object ? object->queryInterface(id) : nullptr;
        if (ids)
            appendBases(*ids, all);
        return nullptr;
    }

private:
    static void append(InterfaceIds& ids, const InterfaceIds& more) { ids.insert(ids.end(), more.begin(), more.end()); }
};

/// Names an interface that is mixed into objects without being one. Leaves the access public.
#define ZS_MIXIN(Name, ...)                                                                                            \
public:                                                                                                                \
    static ::Zs::UniqueString interfaceId()                                                                            \
    {                                                                                                                  \
        static const auto id = ::Zs::UniqueString::find(#Name);                                                        \
        return id;                                                                                                     \
    }                                                                                                                  \
    static const ::Zs::InterfaceIds& staticInterfaceIds()                                                              \
    {                                                                                                                  \
        static const auto ids = ::Zs::InterfaceQueries<__VA_ARGS__>::list(interfaceId());                              \
        return ids;                                                                                                    \
    }

/// Makes a subclass of `Object` answer for its own name and for the listed bases. Leaves the access public.
#define ZS_INTERFACE(Name, ...)                                                                                        \
    ZS_MIXIN(Name, __VA_ARGS__)                                                                                        \
    static constexpr auto queryInterfaceOrGetInterfaces = ::Zs::InterfaceQueries<__VA_ARGS__>::queryOrList;            \
    ::Zs::UniqueString getInterfaceId() const override                                                                 \
    {                                                                                                                  \
        return interfaceId();                                                                                          \
    }                                                                                                                  \
    const ::Zs::Object* isSameOrDerivedFrom(::Zs::UniqueString wanted) const override                                  \
    {                                                                                                                  \
        return std::ranges::count(staticInterfaceIds(), wanted) > 0 ? this : nullptr;                                  \
    }                                                                                                                  \
    void getInterfaces(::Zs::InterfaceIds& list, bool all) const override                                              \
    {                                                                                                                  \
        ::Zs::InterfaceQueries<__VA_ARGS__>::appendBases(list, all);                                                   \
    }

/// Makes a library's class known to the host for as long as the library is loaded.
class InterfaceRegister {
public:
    using Query = Object* (*)(Object*, UniqueString, InterfaceIds*, bool);

    InterfaceRegister(std::string_view className, Query query);
    InterfaceRegister(const InterfaceRegister&) = delete;
    InterfaceRegister& operator=(const InterfaceRegister&) = delete;
    ~InterfaceRegister();

    static Query find(std::string_view className);

private:
    std::string className;
};

/// An object that lives while a `StrongRef` refers to it.
class RefCounted : public Object {
    ZS_INTERFACE(Zs::RefCounted, Object)

    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void addRef() const noexcept { ++references; }
    void release() const noexcept;

protected:
    /// The last reference is going. The object is still whole, and passive references to it still resolve.
    virtual void onPreDelete() {}

private:
    mutable std::atomic<int> references = 0;
};

template <class T>
class StrongRef {
public:
    StrongRef() = default;
    StrongRef(T* object) : target(object), counted(object) { retain(); }
    StrongRef(const StrongRef& other) : target(other.target), counted(other.counted) { retain(); }
    StrongRef(StrongRef&& other) noexcept { swap(other); }
    template <std::derived_from<T> U>
    StrongRef(const StrongRef<U>& other) : StrongRef(other.get())
    {}
    StrongRef& operator=(StrongRef other) noexcept
    {
        swap(other);
        return *this;
    }
    ~StrongRef() { reset(); }

    /// The reference is empty before the target hears of its deletion.
    void reset()
    {
        target = nullptr;
        if (const RefCounted* former = std::exchange(counted, nullptr))
            former->release();
    }

    T* get() const { return target; }
    T* operator->() const { return target; }
    T& operator*() const { return *target; }
    explicit operator bool() const { return target != nullptr; }
    friend bool operator==(const StrongRef& a, const StrongRef& b) { return a.target == b.target; }
    friend bool operator==(const StrongRef& a, const T* b) { return a.target == b; }

private:
    void retain() const
    {
        if (counted)
            counted->addRef();
    }
    void swap(StrongRef& other) noexcept
    {
        std::swap(target, other.target);
        std::swap(counted, other.counted);
    }

    T* target = nullptr;
    const RefCounted* counted = nullptr; // kept apart so that `T` may be incomplete where the reference is dropped
};

template <class T, class... Arguments>
StrongRef<T> makeRef(Arguments&&... arguments)
{
    return StrongRef<T>(new T(std::forward<Arguments>(arguments)...));
}

/// Refers to an object without keeping it alive; null once the object has gone.
template <class T>
class PassiveRef {
public:
    PassiveRef() = default;
    PassiveRef(T* object) : target(object), life(object ? object->lifetime() : std::weak_ptr<const void>()) {}
    template <std::derived_from<T> U>
    PassiveRef(const StrongRef<U>& object) : PassiveRef(object.get())
    {}

    T* get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const PassiveRef& a, const PassiveRef& b) { return a.get() == b.get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

/// The object as a `T` when it answers that interface, else null. Null stays null.
template <class T, std::derived_from<Object> From>
auto* query(From* object)
{
    using Result = std::conditional_t<std::is_const_v<From>, const T, T>;
    return object && object->isSameOrDerivedFrom(T::interfaceId()) ? dynamic_cast<Result*>(object) : nullptr;
}

template <class T, class From>
T* query(const StrongRef<From>& object)
{
    return query<T>(object.get());
}

template <class T, class From>
T* query(const PassiveRef<From>& object)
{
    return query<T>(object.get());
}

} // namespace Zs

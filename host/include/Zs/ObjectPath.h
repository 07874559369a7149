#pragma once

#include <Zs/Object.h>

#include <cstdint>

namespace Zs {

/// What of its leaf a path means.
enum class LeafClientType : std::uint32_t {
    None = 0,
    Profile = 8,
    Face = 64,
    Edge = 128,
    /// The qualifier is an edge's.
    EdgeStartVertex = 256,
    EdgeEndVertex = 512,
    WorkGeometry = 0x1000000,
};

/// Locates something in the assembly: instance, component, ..., leaf. It keeps none of them alive.
class ObjectPath {
public:
    bool empty() const { return steps.empty(); }
    /// Those that have gone are null.
    std::vector<Object*> objects() const;
    Object* front() const { return empty() ? nullptr : steps.front().get(); }
    Object* leaf() const { return empty() ? nullptr : steps.back().get(); }
    bool contains(const Object* object) const;
    /// Not empty, and everything on it is alive.
    bool isValid() const;

    /// Pushing and popping drop the former leaf's client type and qualifier.
    void push(Object* object);
    void pop();
    /// Pops until `object` is the leaf; a path without it stays as it is.
    void pop_to(const Object* object);
    void append(const ObjectPath& tail);

    LeafClientType leafClientType() const { return clientType; }
    std::uintptr_t leafQualifier() const { return qualifier; }
    void qualifyLeaf(LeafClientType type, std::uintptr_t leafQualifier = 0);

    bool operator==(const ObjectPath& other) const;
    /// An order for maps, which means nothing else.
    bool operator<(const ObjectPath& other) const;

private:
    std::vector<PassiveRef<Object>> steps;
    LeafClientType clientType = LeafClientType::None;
    std::uintptr_t qualifier = 0;
};

} // namespace Zs

#pragma once

#include <Zs/Entity.h>

namespace Zs {

class Asset;

/// A compartment of a design, which keeps entities that belong to no component.
class Segment : public Object {
    ZS_INTERFACE(Zs::Segment, Object)

    void add(StrongRef<Entity> entity) { entities.push_back(std::move(entity)); }

    /// The first entity of that kind, or null.
    template <class Kind>
    Kind* find() const
    {
        const auto found = std::ranges::find_if(entities, [](const auto& entity) { return query<Kind>(entity); });
        return found == entities.end() ? nullptr : query<Kind>(*found);
    }

    Property<Asset*> asset;

private:
    std::vector<StrongRef<Entity>> entities;
};

} // namespace Zs

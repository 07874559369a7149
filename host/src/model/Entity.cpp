/*
 * Gives entities their identity, their place under an owner, their liveness and their notices to
 * observers, and looks them up by name. Liveness is worked out on demand along the chain of
 * parents.
 */
#include <Zs/Entity.h>

#include <Zs/Component.h>

namespace Zs {

bool MetaType::isBaseOrSame(const MetaType* base, const MetaType* derived)
{
    // Climbs from derived through its bases and ends with false at null.
    return derived && (derived == base || isBaseOrSame(base, derived->base));
}

Entity::Entity()
{
    static std::atomic<std::uint64_t> lastId = 0;
    // Ids start at 1, and the atomic counter keeps them distinct across threads.
    identity = ++lastId;
}

Entity::~Entity()
{
    noteValidityChange();
}

void NameIndex::erase(const Entity& entity)
{
    const auto entry = named.find(entity.name());
    if (entry == named.end())
        return;
    std::erase(entry->second, &entity);
    if (entry->second.empty())
        named.erase(entry);
}

Entity* NameIndex::find(const std::wstring& name) const
{
    const auto entry = named.find(name);
    if (entry == named.end())
        return nullptr;
    // Entities may share a name and dead ones may still be listed, so the first live one wins.
    const auto alive = std::ranges::find_if(entry->second, &Entity::isAlive);
    return alive == entry->second.end() ? nullptr : *alive;
}

bool Entity::isAlive() const
{
    // The attached flag tells an entity that lost its parent, which is dead, from one that never
    // had any, which is alive.
    return !deleted && (!attached || (parent && parent->isAlive()));
}

ObjectPath Entity::objectPath() const
{
    // A component starts a path of its own, even when it has an owner.
    ObjectPath path = owner() && !query<Comp::Component>(this) ? owner()->objectPath() : ObjectPath();
    path.push(const_cast<Entity*>(this));
    return path;
}

Cleanup Entity::subscription(INonTxdEntityObserver* observer)
{
    subscribe(observer);
    // The cleanup may outlive the entity, but the observer is a raw pointer and must still exist
    // when the cleanup runs on a live entity.
    return Cleanup([entity = PassiveRef(this), observer] {
        if (entity)
            entity->unsubscribe(observer);
    });
}

void Entity::attachTo(Entity& newOwner)
{
    parent = &newOwner;
    attached = true;
    noteValidityChange();
}

void Entity::notifyChange(DataChange::EChangeType changeType, const DataChange* details)
{
    const StrongRef self(this); // an observer may drop the last other reference
    observers.fire(&INonTxdEntityObserver::onObservedEntityPostChange, this, TransactKind::Edit, changeType, details);
}

void Entity::onPreDelete()
{
    observers.fire(&INonTxdEntityObserver::onObservedEntityPreDeletion, this);
}

void Entity::makeSceneNode()
{
    node = makeRef<Scene::GroupNode>();
    node->subject = this;
}

} // namespace Zs

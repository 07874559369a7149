#pragma once

#include <Zs/DataChange.h>
#include <Zs/Events.h>
#include <Zs/Property.h>
#include <Zs/Scene.h>

#include <unordered_map>

namespace Zs {

class Entity;
class ObjectPath;

/// The persistent type of an entity.
struct MetaType {
    const MetaType* base = nullptr;

    static bool isBaseOrSame(const MetaType* base, const MetaType* derived);
};

/// Why an entity changed.
enum class TransactKind { Edit = 1, Replay = 4 };

class INonTxdEntityObserver : public EventSite {
    ZS_MIXIN(Zs::INonTxdEntityObserver)

    virtual void onObservedEntityPostChange(Entity* entity, TransactKind transact, DataChange::EChangeType changeType,
                                            const DataChange* details) = 0;
    virtual void onObservedEntityPreDeletion(Entity*) {}
};

/// Anything that a design holds. References keep a deleted entity in memory, but it is no longer alive.
class Entity : public RefCounted {
    ZS_INTERFACE(Zs::Entity, RefCounted)

    Entity();
    ~Entity() override;

    /// Counts the changes that may make a selection valid or invalid: an entity deleted, restored, attached or
    /// destroyed, a body reshaped, a component's rule replaced. What a selection's path holds are entities.
    static std::uint64_t validityChanges() { return validityChangeCount; }

    std::uint64_t id() const { return identity; }
    virtual const MetaType* metaType() const { return nullptr; }
    Entity* owner() const { return parent.get(); }
    /// Neither deleted nor part of something deleted.
    bool isAlive() const;
    /// From the component that holds the entity down to the entity.
    ObjectPath objectPath() const;
    /// Null for an entity that is not drawn.
    Scene::GroupNode* sceneNode() const { return node.get(); }

    void subscribe(INonTxdEntityObserver* observer) { observers.subscribe(observer); }
    void unsubscribe(INonTxdEntityObserver* observer) { observers.unsubscribe(observer); }
    Cleanup subscription(INonTxdEntityObserver* observer);

    Property<std::wstring> name;

    // For the host's own modelling operations.
    void attachTo(Entity& newOwner);
    void markDeleted(bool isDeleted)
    {
        deleted = isDeleted;
        noteValidityChange();
    }
    void notifyChange(DataChange::EChangeType changeType, const DataChange* details = nullptr);

protected:
    void onPreDelete() override;
    void makeSceneNode();
    static void noteValidityChange() { ++validityChangeCount; }

private:
    static inline std::uint64_t validityChangeCount = 0;

    std::uint64_t identity;
    PassiveRef<Entity> parent;
    bool attached = false;
    bool deleted = false;
    StrongRef<Scene::GroupNode> node;
    EventSource<INonTxdEntityObserver> observers{"an entity"};
};

/// Finds the entities of one list by name, at the cost of a hash look-up however long the list. An entity counts under
/// the name that it had when it was added.
class NameIndex {
public:
    void add(Entity& entity) { named[entity.name()].push_back(&entity); }
    void erase(const Entity& entity);
    /// The first alive one added under that name; null if none is.
    Entity* find(const std::wstring& name) const;

private:
    std::unordered_map<std::wstring, std::vector<Entity*>> named;
};

/// An entity that only groups others. Object paths mean the same with or without it.
class Collection : public Entity {
    ZS_INTERFACE(Zs::Collection, Entity)
};

} // namespace Zs

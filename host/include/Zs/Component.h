#pragma once

#include <Zs/Body.h>
#include <Zs/ObjectPath.h>
#include <Zs/Sketch.h>

namespace Zs::Comp {

class ComponentInstance;

class Component : public Entity {
    ZS_INTERFACE(Zs::Comp::Component, Entity)

    static const MetaType* const s_metaType;

    explicit Component(std::wstring componentName);

    const MetaType* metaType() const override { return s_metaType; }
    bool isRootComponent() const { return rootComponentParent() != nullptr; }
    /// The instance through which the design holds its root component; null for any other component.
    ComponentInstance* rootComponentParent() const { return rootInstance.get(); }

    BREP::Bodies* bodies() const { return bodyCollection.get(); }
    std::vector<StrongRef<Geometry::Sketch>> sketches() const;
    const std::vector<StrongRef<ComponentInstance>>& instances() const { return children; }
    /// Sketches and work geometry.
    const std::vector<StrongRef<Entity>>& construction() const { return constructionEntities; }
    /// The alive occurrence, body, sketch or work feature of that name, looked for in that order and in constant time;
    /// null if there is none.
    Entity* child(const std::wstring& name) const;

    /// Referenced from another design.
    Property<bool> readOnly;

    void add(const StrongRef<ComponentInstance>& instance);
    void addConstruction(const StrongRef<Entity>& entity);
    StrongRef<ComponentInstance> makeRoot();

private:
    StrongRef<BREP::Bodies> bodyCollection = makeRef<BREP::Bodies>();
    StrongRef<Collection> constructionCollection = makeRef<Collection>();
    std::vector<StrongRef<Entity>> constructionEntities;
    std::vector<StrongRef<ComponentInstance>> children;
    NameIndex constructionNames;
    NameIndex childNames;
    PassiveRef<ComponentInstance> rootInstance;
};

/// A component placed in another by a rigid transform.
class ComponentInstance : public Entity {
    ZS_INTERFACE(Zs::Comp::ComponentInstance, Entity)

    ComponentInstance(std::wstring instanceName, StrongRef<Component> target, const WbGeMatrix3d& placement);

    Component* targetComponent() const { return component.get(); }
    const WbGeMatrix3d& transform() const { return placement; }

    Property<bool> shown{true};

private:
    StrongRef<Component> component;
    WbGeMatrix3d placement;
};

/// One place of a component in the assembly: the instances from below the root down to it. The root occurrence is
/// empty but valid; a cleared path is invalid and has no component.
class OccurrencePath {
public:
    OccurrencePath() = default;
    /// The occurrence in which the path's leaf lies.
    explicit OccurrencePath(const ObjectPath& path);

    bool valid() const;
    bool empty() const { return size() == 0; }
    std::size_t size() const { return chain.empty() ? 0 : chain.size() - 1; }
    ComponentInstance* componentInstance(std::size_t index) const { return chain.at(index + 1).get(); }
    /// For the root occurrence, the root instance.
    ComponentInstance* backInstance() const { return chain.empty() ? nullptr : chain.back().get(); }
    Component* sourceComponent() const;
    Component* targetComponent() const;
    /// From the target component's coordinates to the world's.
    WbGeMatrix3d transform() const;
    /// Down to the target component; empty for an invalid occurrence.
    ObjectPath objectPath() const;

    void push(ComponentInstance* instance) { chain.emplace_back(instance); }
    bool operator==(const OccurrencePath&) const = default;

private:
    std::vector<PassiveRef<ComponentInstance>> chain;
};

/// What the instances above a component impose on its contents.
class ComponentTraversalContext {
public:
    explicit ComponentTraversalContext(const OccurrencePath& occurrence);

    /// Some instance on the way is hidden.
    bool overrideVisibilitySuppression() const { return hidden; }

private:
    bool hidden = false;
};

} // namespace Zs::Comp

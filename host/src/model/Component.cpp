/*
 * Holds the tree of components and the instances that place them, and walks it by occurrence. A
 * component lists its child instances, and each instance points to a component that may be placed
 * elsewhere too. An OccurrencePath is the chain of instances from the root down, which tells one
 * placement from another. The asset adapter makes the root instance and lists all occurrences
 * beneath it.
 */
#include <Zs/Component.h>

#include <Zs/Asset.h>

namespace Zs::Comp {

namespace {

constexpr MetaType componentType;

// Lists a parent before what is below it and skips a dead instance with its whole subtree. The
// occurrence passed in must be valid, as its target is used unchecked. If the root holds A twice
// and A holds B once, the list has 1 + 2 + 2 = 5 entries.
void collectOccurrences(const OccurrencePath& occurrence, std::vector<OccurrencePath>& all)
{
    all.push_back(occurrence);
    for (const auto& instance : occurrence.targetComponent()->instances()) {
        OccurrencePath below = occurrence;
        below.push(instance.get());
        if (below.valid())
            collectOccurrences(below, all);
    }
}

} // namespace

// constinit sets this pointer before any dynamic initialisation, so a derived type in another
// source file can read it while setting up its own MetaType.
constinit const MetaType* const Component::s_metaType = &componentType;

Component::Component(std::wstring componentName)
{
    name(std::move(componentName));
    makeSceneNode();
    // Entities are attached to a collection and the collection to the component, so the component
    // is two owners up from a body.
    bodyCollection->attachTo(*this);
    constructionCollection->attachTo(*this);
}

std::vector<StrongRef<Geometry::Sketch>> Component::sketches() const
{
    std::vector<StrongRef<Geometry::Sketch>> found;
    for (const auto& entity : constructionEntities) {
        if (auto* sketch = query<Geometry::Sketch>(entity); sketch && sketch->isAlive())
            found.emplace_back(sketch);
    }
    return found;
}

// Where names coincide, an instance wins over a body and a body over a construction entity.
Entity* Component::child(const std::wstring& name) const
{
    if (Entity* instance = childNames.find(name))
        return instance;
    if (Entity* body = bodyCollection->named(name))
        return body;
    return constructionNames.find(name);
}

void Component::add(const StrongRef<ComponentInstance>& instance)
{
    instance->attachTo(*this);
    children.push_back(instance);
    childNames.add(*instance);
    Scene::NodeChange(sceneNode()).addChild(instance->sceneNode());
}

void Component::addConstruction(const StrongRef<Entity>& entity)
{
    entity->attachTo(*constructionCollection);
    constructionEntities.push_back(entity);
    constructionNames.add(*entity);
}

// The root instance is attached to no owner and is not among any component's children. Each call
// makes a new one.
StrongRef<ComponentInstance> Component::makeRoot()
{
    auto instance = makeRef<ComponentInstance>(name(), this, WbGeMatrix3d::kIdentity);
    rootInstance = instance;
    return instance;
}

ComponentInstance::ComponentInstance(std::wstring instanceName, StrongRef<Component> target,
                                     const WbGeMatrix3d& placement)
    : component(std::move(target)), placement(placement)
{
    name(std::move(instanceName));
    makeSceneNode();
    Scene::NodeChange change(sceneNode());
    // The component's own node is shared, not copied, so a change in the component shows under all
    // its instances.
    change.addChild(component->sceneNode());
    if (placement != WbGeMatrix3d::kIdentity)
        change.transform(placement);
}

// Keeps only the instances and drops components, bodies and whatever else the path holds;
// objectPath puts the components back.
OccurrencePath::OccurrencePath(const ObjectPath& path)
{
    for (Object* object : path.objects()) {
        if (auto* instance = query<ComponentInstance>(object))
            push(instance);
    }
}

// An empty path is not valid, and one dead step anywhere spoils the whole chain.
bool OccurrencePath::valid() const
{
    return !chain.empty() && std::ranges::all_of(chain, [](const auto& step) { return step && step->isAlive(); });
}

Component* OccurrencePath::sourceComponent() const
{
    return valid() ? chain.front()->targetComponent() : nullptr;
}

Component* OccurrencePath::targetComponent() const
{
    return valid() ? chain.back()->targetComponent() : nullptr;
}

// Multiplies from the outside in, giving the matrix from the target component to the root's space.
// If A is moved by 10 along x and B by 5 within A, B's origin ends up at 15.
WbGeMatrix3d OccurrencePath::transform() const
{
    WbGeMatrix3d matrix;
    for (const auto& instance : chain) {
        if (instance)
            matrix = matrix * instance->transform();
    }
    return matrix;
}

ObjectPath OccurrencePath::objectPath() const
{
    ObjectPath path;
    if (!valid())
        return path;
    // Each instance is followed by its component, so code that searches a path for components,
    // such as the read-only check, finds every level.
    for (const auto& instance : chain) {
        path.push(instance.get());
        path.push(instance->targetComponent());
    }
    return path;
}

ComponentTraversalContext::ComponentTraversalContext(const OccurrencePath& occurrence)
{
    // One missing or hidden instance on the way down hides everything below it.
    for (std::size_t i = 0; i < occurrence.size(); ++i)
        hidden = hidden || !occurrence.componentInstance(i) || !occurrence.componentInstance(i)->shown();
}

ComponentAssetAdapter::ComponentAssetAdapter(const StrongRef<Component>& root) : rootInstance(root->makeRoot())
{
    scene->name = L"Scene";
    scene->children.emplace_back(rootInstance->sceneNode());
    // Needs rootInstance, which the initialiser list has already set.
    activeOccurrencePath(rootOccurrence());
}

OccurrencePath ComponentAssetAdapter::rootOccurrence() const
{
    OccurrencePath root;
    root.push(rootInstance.get());
    return root;
}

std::vector<OccurrencePath> ComponentAssetAdapter::occurrences() const
{
    std::vector<OccurrencePath> all;
    collectOccurrences(rootOccurrence(), all);
    return all;
}

} // namespace Zs::Comp

/*
 * Keeps a tree of render nodes in step with the sources that own them. A source creates its nodes
 * through NodeChange when it connects, and is then realised in full. Later changes only set marks,
 * which realizePending works off for the sources still connected. Disconnecting takes the node out
 * of its parent and releases it. The attributes that a NodeChange sets belong to its current node
 * and scope, so what was pushed before decides where a value lands.
 */
#include <Zs/Scene.h>

#include "base/Run.h"

#include <Zs/Entity.h>
#include <Zs/ObjectPath.h>
#include <Zu/Session.h>

#include <ranges>

namespace Vrx::Graphics {

// Gives the attributes that apply without any scope. Looking them up does not add an entry; a node
// without them shares one empty set.
const Scene::Attributes& ARenderNode::attributes() const
{
    static const Scene::Attributes none;
    const auto entry = scopedAttributes.find({});
    return entry == scopedAttributes.end() ? none : entry->second;
}

Zs::BBox ARenderNode::getWorldBox() const
{
    return modelBox.transformedBy(attributes().transform.value_or(WbGeMatrix3d::kIdentity));
}

// The children's boxes are already in this group's space, so they are joined first and transformed
// together. A child box from 0 to 1, moved by 10 in the child and by 5 here, ends up from 15 to
// 16.
Zs::BBox GroupNode::getWorldBox() const
{
    Zs::BBox box = modelBox;
    for (const auto& child : children)
        box.add(child->getWorldBox());
    return box.transformedBy(attributes().transform.value_or(WbGeMatrix3d::kIdentity));
}

} // namespace Vrx::Graphics

namespace Zs::Scene {

namespace {

// The newest value always wins, but repeated sets with the same overriding precedence are counted.
// Two such sets need two calls of unset before the attribute goes; any other set starts again at
// 1.
template <class T>
void set(std::optional<Vrx::Scene::Attribute<T>>& attribute, const T& value, Precedence precedence)
{
    const bool shared = precedence.overrides && attribute && attribute->precedence == precedence;
    attribute = {value, precedence, shared ? attribute->uses + 1 : 1};
}

template <class T>
void unset(std::optional<Vrx::Scene::Attribute<T>>& attribute)
{
    if (attribute && --attribute->uses == 0)
        attribute.reset();
}

struct ConnectedSources : std::vector<INodeSource*> {};

ConnectedSources& connectedSources()
{
    return StandIn::runState<ConnectedSources>();
}

} // namespace

// Only the first source adds its parent group, and only when no node comes before it. Objects
// without a node add nothing, as push drops null.
NodePath NodePath::logicalPathToScenePath(const ObjectPath& path)
{
    NodePath nodes;
    for (Object* object : path.objects()) {
        if (const auto* entity = query<Entity>(object)) {
            nodes.push(entity->sceneNode());
        } else if (const auto* source = dynamic_cast<INodeSource*>(object)) {
            if (nodes.empty())
                nodes.push(source->parentGroupNode());
            nodes.push(source->sceneNode());
        }
    }
    return nodes;
}

// Neighbouring nodes of one subject become a single step: nodes for A, A and B give the path A, B.
// Nodes without a subject are passed over.
ObjectPath NodePath::scenePathToLogicalPath(const NodePath& path)
{
    ObjectPath objects;
    for (const auto& node : path.nodes) {
        if (Object* subject = node->subject.get(); subject && subject != objects.leaf())
            objects.push(subject);
    }
    return objects;
}

void NodePath::push(Node* node)
{
    if (node)
        nodes.emplace_back(node);
}

// The first node created becomes the current one; later ones do not replace it and are not
// attached to a parent here. The subject stays null when the source is not an Object.
template <class Kind>
StrongRef<Kind> NodeChange::create(INodeSource* source)
{
    auto created = makeRef<Kind>();
    created->source = source;
    created->subject = dynamic_cast<Object*>(source);
    if (!current)
        current = created;
    return created;
}

StrongRef<GroupNode> NodeChange::createGroupNode(INodeSource* source)
{
    return create<GroupNode>(source);
}

StrongRef<GeometryNode> NodeChange::createGeometryNode(INodeSource* source)
{
    return create<GeometryNode>(source);
}

Node& NodeChange::target() const
{
    if (!current)
        fail("a node change was used without a node");
    return *current;
}

GroupNode& NodeChange::group() const
{
    auto* node = query<GroupNode>(&target());
    if (!node)
        fail("only a group node has children");
    return *node;
}

// Makes the entry for the current scope if there is none yet.
Vrx::Scene::Attributes& NodeChange::attributes() const
{
    return target().scopedAttributes[scope];
}

void NodeChange::addChild(Node* child)
{
    group().children.emplace_back(child);
}

void NodeChange::removeChild(Node* child)
{
    // Searched from the end, where previews that come down in the reverse of their making find theirs at once.
    auto& children = group().children;
    // A reverse iterator's base lies one past its element, hence the step before base(). For the
    // last of three children, that leads from the end back to index 2. A child that is not found
    // changes nothing.
    if (const auto entry =
            std::ranges::find_if(std::views::reverse(children), [&](const auto& each) { return each == child; });
        entry != children.rend())
        children.erase(std::next(entry).base());
}

void NodeChange::clearSource()
{
    target().source = nullptr;
    target().subject = nullptr;
}

void NodeChange::invalidate(DataChange::EChangeType changes)
{
    if (INodeSource* source = target().source)
        source->onPostChangeScene(changes);
}

// Attributes set from here on belong to the child, but only as seen through the node that was
// current, so the order of the two lines matters.
void NodeChange::pushNodeAttributeSet(Node* child)
{
    scope.through.push_back(&target());
    current = child;
}

// Replaces the clients of the scope instead of adding to them, so these sets do not nest.
void NodeChange::pushAttributeSet(const Vrx::Scene::ClientTypeSet& clients)
{
    scope.clients = clients.types;
}

void NodeChange::popAttributeSet()
{
    scope.clients.clear();
}

void NodeChange::visibility(bool visible, Precedence precedence)
{
    set(attributes().visibility, visible, precedence);
}

void NodeChange::opacity(float value, Precedence precedence)
{
    set(attributes().opacity, value, precedence);
}

void NodeChange::colorEffect(const Color& color, Precedence precedence)
{
    set(attributes().colorEffect, color, precedence);
}

void NodeChange::occludedEffect(const Color& color, float visibleOpacity, float occludedOpacity)
{
    attributes().occludedEffect = {color, visibleOpacity, occludedOpacity};
}

void NodeChange::SliceCap(const Vector4f& plane, const Vector4f& color)
{
    attributes().sliceCap = {plane, color};
}

void NodeChange::transform(const WbGeMatrix3d& matrix)
{
    attributes().transform = matrix;
}

void NodeChange::depthPriority(int priority)
{
    attributes().depthPriority = priority;
}

void NodeChange::modelBox(const BBox& box)
{
    target().modelBox = box;
}

// Visibility, opacity and colour effect are counted, so one call may leave them in force;
// selectability goes at once.
void NodeChange::removeAttribute(Vrx::Scene::EAttributeType type)
{
    using enum Vrx::Scene::EAttributeType;
    switch (type) {
    case Visibility: unset(attributes().visibility); break;
    case Opacity: unset(attributes().opacity); break;
    case Selectability: attributes().selectability.reset(); break;
    case ColorEffect: unset(attributes().colorEffect); break;
    }
}

// The list of connected sources holds plain pointers, so a source destroyed while connected would
// leave one dangling for realizePending.
INodeSource::~INodeSource()
{
    if (connection)
        fail("a node source was destroyed while connected to the scene");
}

void INodeSource::connectScene()
{
    requireUiThread("connectScene");
    if (connection)
        return;
    // A source counts as connected even if it makes no node; the repeated call above then does
    // nothing.
    connection.emplace("scene source");
    connectedSources().push_back(this);

    NodeChange creation;
    onCreateScene(creation);
    if (!sceneNode())
        return;
    // The parent is kept so that disconnectScene removes the node from the same group it was added
    // to.
    parent = parentGroupNode();
    if (parent)
        NodeChange(parent.get()).addChild(sceneNode());
    NodeChange change(sceneNode());
    realizeChildNodes(change);
    // Everything is marked and realised at once, after the children, so a new source does not wait
    // for realizePending.
    marked = DataChange::eAll;
    realize();
}

void INodeSource::disconnectScene()
{
    requireUiThread("disconnectScene");
    if (!connection)
        return;
    connection.reset();
    std::erase(connectedSources(), this);
    // The node has to leave its parent before releaseScene lets go of it.
    if (parent)
        NodeChange(parent.get()).removeChild(sceneNode());
    releaseScene();
}

void INodeSource::onPostChangeScene(DataChange::EChangeType changes)
{
    marked = marked | changes;
}

void INodeSource::realizePending()
{
    // Works on a copy, since realising one source may connect or disconnect others. The check
    // against the live list skips those that have gone; newly connected ones have already realised
    // themselves.
    for (INodeSource* source : ConnectedSources(connectedSources())) {
        if (std::ranges::count(connectedSources(), source) > 0 && source->marked != DataChange::eNone)
            source->realize();
    }
}

// Transform, appearance and geometry come in that order, then the rest. A mark set again after its
// turn stays for the next round. Without a node the marks are kept.
void INodeSource::realize()
{
    if (!sceneNode())
        return;
    // Each mark is taken when its turn comes, so that one which an earlier aspect renews is still realised only once.
    const auto take = [this](std::uint32_t aspects) {
        const auto taken = DataChange::EChangeType(marked & aspects);
        DataChange::clear(marked, taken);
        return taken;
    };
    NodeChange change(sceneNode());
    if (take(DataChange::eTransform))
        realizeTransform(change);
    if (take(DataChange::eAppearance))
        realizeAppearance(change);
    if (take(DataChange::eGeometry))
        realizeGeometry(change);
    const std::uint32_t others = ~(DataChange::eTransform | DataChange::eAppearance | DataChange::eGeometry);
    // Marks outside getChangeTypesThatAffectScene are dropped here. realizeExtra must clear each
    // bit that it handles, as what is left counts as a failure.
    auto own = DataChange::EChangeType(take(others) & getChangeTypesThatAffectScene());
    if (own != DataChange::eNone)
        realizeExtra(change, own);
    if (own != DataChange::eNone)
        fail("a node source left a change of its own unrealised");
}

void INodeSource::onCreateScene(NodeChange& change)
{
    // An override may set its own node first and then call this for the name.
    if (!sceneNode())
        sceneNode(change.createGroupNode(this).get());
    if (const Object* subject = sceneNode()->subject.get())
        sceneNode()->name = ToIString(subject->getInterfaceId().name());
}

// The node may outlive its source in other hands, so its links back are cleared before it is let
// go.
void INodeSource::releaseScene()
{
    if (sceneNode())
        NodeChange(sceneNode()).clearSource();
    sceneNode(nullptr);
}

GroupNode* IEnvironment::dome()
{
    const auto* design = query<SceneAssetAdapter>(Zu::ActiveAssetUtils::assetAdapter());
    return design ? design->activeEditScene() : nullptr;
}

} // namespace Zs::Scene

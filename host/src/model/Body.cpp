/*
 * Joins a kernel shape to the model and the scene. A Body keeps one child node for each face of
 * its shape, and may for a while show faces of other bodies behind them. Faces and edges are
 * addressed by qualifiers, which are looked up afresh in the current shape. Bodies is the
 * collection through which a component gains and loses its bodies, keeping list, names and scene
 * in step.
 */
#include <Zs/Body.h>

#include "geometry/Polyhedron.h"

namespace Zs::BREP {

namespace {

// Qualifiers count from 1, so 0 never names an element: with six faces, 1 to 6 are found while 0
// and 7 give null.
template <class Element>
const Element* at(const std::deque<Element>& elements, std::uintptr_t qualifier)
{
    return qualifier >= 1 && qualifier <= elements.size() ? &elements[qualifier - 1] : nullptr;
}

// The component may be null for a body that belongs to none. The details are a local, so a
// receiver may use them only during the notification.
void tellComponent(Entity* component, Body& body)
{
    const CommonData::ComponentDataChange details(&body, DataChange::eGeometry);
    if (component)
        component->notifyChange(DataChange::eComponentRevisionGUID, &details);
}

} // namespace

Body::Body(std::shared_ptr<const Hxl::Body> shape)
{
    // The node must exist before reshape, which fills in its box and children.
    makeSceneNode();
    reshape(std::move(shape));
}

const Hxl::Body* Body::kernelBody() const
{
    return isAlive() ? shape.get() : nullptr;
}

const Hxl::Face* Body::face(std::uintptr_t qualifier) const
{
    return isAlive() ? at(shape->faces(), qualifier) : nullptr;
}

const Hxl::Edge* Body::edge(std::uintptr_t qualifier) const
{
    return isAlive() ? at(shape->edges(), qualifier) : nullptr;
}

std::uintptr_t Body::qualifierOf(const Hxl::Face& face)
{
    return face.index + 1;
}

std::uintptr_t Body::qualifierOf(const Hxl::Edge& edge)
{
    return edge.index + 1;
}

Scene::GeometryNode* Body::faceNode(const Hxl::Face& wanted) const
{
    // Preview faces are looked up by the body they come from, since their index counts within that
    // body and not among this node's children.
    if (const auto added = previewFaces.find(wanted.body); added != previewFaces.end()) {
        if (const auto& nodes = added->second.nodes; std::size_t(wanted.index) < nodes.size() && nodes[wanted.index])
            return nodes[wanted.index].get();
    }
    // The address is compared because a face of another body, or of a former shape, can have the
    // same index. Own faces come first among the children, so the index also finds the node.
    return face(qualifierOf(wanted)) == &wanted ? query<Scene::GeometryNode>(sceneNode()->children[wanted.index])
                                                : nullptr;
}

Cleanup Body::addPreviewFaces(const std::vector<std::pair<const Hxl::Face*, std::wstring_view>>& faces)
{
    struct Added {
        const Hxl::Body* tool;
        int index;
        const Scene::Node* node;
    };
    std::vector<Added> added;
    added.reserve(faces.size());
    PreviewFaces* tool = nullptr; // of the face before, since a tool's faces come together
    for (const auto& [face, faceName] : faces) {
        // The entry is looked up only when the tool changes, and gets one slot for each face of
        // that tool.
        if (added.empty() || added.back().tool != face->body) {
            tool = &previewFaces[face->body];
            tool->nodes.resize(face->body->faces().size());
        }
        auto& node = tool->nodes[face->index];
        // Counts distinct faces, not showings: a face shown by two calls counts once, and its slot
        // holds the later node.
        tool->shown += node ? 0 : 1;
        node = makeRef<Scene::GeometryNode>();
        node->name = faceName;
        sceneNode()->children.emplace_back(node);
        added.push_back({face->body, face->index, node.get()});
    }
    // The faces' bodies may be gone by the drop, so it only compares their addresses.
    return Cleanup([body = StrongRef(this), added = std::move(added)] {
        // Whatever was added or dropped since, these stand among the children in the order of their adding.
        auto next = added.begin();
        // One pass is enough, as both lists have the same order. The lambda holds next by
        // reference, so its progress survives copying of the predicate.
        std::erase_if(body->sceneNode()->children, [&](const auto& child) {
            const bool ours = next != added.end() && child.get() == next->node;
            next += ours ? 1 : 0;
            return ours;
        });
        // A face that was shown again since keeps its newer node.
        auto& shown = body->previewFaces;
        auto tool = shown.end();
        for (const auto& [toolBody, index, node] : added) {
            if (tool == shown.end() || tool->first != toolBody)
                tool = shown.find(toolBody);
            if (tool == shown.end() || tool->second.nodes[index].get() != node)
                continue;
            tool->second.nodes[index] = nullptr;
            if (--tool->second.shown == 0) {
                shown.erase(tool);
                // Erasing invalidates the iterator, so the next face must look its tool up again.
                tool = shown.end();
            }
        }
    });
}

void Body::reshape(std::shared_ptr<const Hxl::Body> newShape)
{
    shape = std::move(newShape);
    // Pointers to the old shape's faces and edges must not be used after this, whereas a qualifier
    // is resolved against the new shape.
    noteValidityChange(); // its faces and edges are others now
    sceneNode()->modelBox = shape->box();
    sceneNode()->children.clear();
    for (const Hxl::Face& each : shape->faces())
        sceneNode()->children.emplace_back(makeRef<Scene::GeometryNode>())->name =
            L"Face" + std::to_wstring(qualifierOf(each));
    // The owner is the Bodies collection and its owner the component. During construction there is
    // no owner yet, so nobody is told.
    if (owner())
        tellComponent(owner()->owner(), *this);
}

void Bodies::add(const StrongRef<Body>& body)
{
    body->attachTo(*this);
    bodies.push_back(body);
    names.add(*body);
    Scene::NodeChange(owner()->sceneNode()).addChild(body->sceneNode());
}

void Bodies::erase(Body& body)
{
    // Removing the list's entry could otherwise destroy the body, which the names, the scene and
    // the notification still need below.
    const StrongRef keep(&body);
    body.markDeleted(true);
    std::erase(bodies, keep);
    names.erase(body);
    Scene::NodeChange(owner()->sceneNode()).removeChild(body.sceneNode());
    tellComponent(owner(), body);
}

} // namespace Zs::BREP

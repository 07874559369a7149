#include <Zs/Body.h>

#include "geometry/Polyhedron.h"

namespace Zs::BREP {

namespace {

template <class Element>
const Element* at(const std::deque<Element>& elements, std::uintptr_t qualifier)
{
    return qualifier >= 1 && qualifier <= elements.size() ? &elements[qualifier - 1] : nullptr;
}

void tellComponent(Entity* component, Body& body)
{
    const CommonData::ComponentDataChange details(&body, DataChange::eGeometry);
    if (component)
        component->notifyChange(DataChange::eComponentRevisionGUID, &details);
}

} // namespace

Body::Body(std::shared_ptr<const Hxl::Body> shape)
{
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
    if (const auto added = previewFaces.find(&wanted); added != previewFaces.end())
        return added->second.get();
    return face(qualifierOf(wanted)) == &wanted ? query<Scene::GeometryNode>(sceneNode()->children[wanted.index])
                                                : nullptr;
}

Cleanup Body::addPreviewFaces(const std::vector<std::pair<const Hxl::Face*, std::wstring_view>>& faces)
{
    std::vector<std::pair<const Hxl::Face*, const Scene::Node*>> added;
    added.reserve(faces.size());
    for (const auto& [face, faceName] : faces) {
        const auto& node = previewFaces[face] = makeRef<Scene::GeometryNode>();
        node->name = faceName;
        sceneNode()->children.emplace_back(node);
        added.emplace_back(face, node.get());
    }
    return Cleanup([body = StrongRef(this), added = std::move(added)] {
        std::vector<const Scene::Node*> nodes;
        nodes.reserve(added.size());
        for (const auto& [face, node] : added)
            nodes.push_back(node);
        std::ranges::sort(nodes);
        std::erase_if(body->sceneNode()->children,
                      [&](const auto& child) { return std::ranges::binary_search(nodes, child.get()); });
        // A face that was shown again since keeps its newer node.
        for (const auto& [face, node] : added) {
            if (const auto entry = body->previewFaces.find(face);
                entry != body->previewFaces.end() && entry->second.get() == node)
                body->previewFaces.erase(entry);
        }
    });
}

void Body::reshape(std::shared_ptr<const Hxl::Body> newShape)
{
    shape = std::move(newShape);
    noteValidityChange(); // its faces and edges are others now
    sceneNode()->modelBox = shape->box();
    sceneNode()->children.clear();
    for (const Hxl::Face& each : shape->faces())
        sceneNode()->children.emplace_back(makeRef<Scene::GeometryNode>())->name =
            L"Face" + std::to_wstring(qualifierOf(each));
    if (owner())
        tellComponent(owner()->owner(), *this);
}

void Bodies::add(const StrongRef<Body>& body)
{
    body->attachTo(*this);
    bodies.push_back(body);
    Scene::NodeChange(owner()->sceneNode()).addChild(body->sceneNode());
}

void Bodies::erase(Body& body)
{
    const StrongRef keep(&body);
    body.markDeleted(true);
    std::erase(bodies, keep);
    Scene::NodeChange(owner()->sceneNode()).removeChild(body.sceneNode());
    tellComponent(owner(), body);
}

} // namespace Zs::BREP

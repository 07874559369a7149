#pragma once

#include <Zs/Entity.h>
#include <Zs/HxlInterface.h>

#include <unordered_map>

namespace Zs::BREP {

/// A body of the design, in its component's coordinates. It keeps its identity when its shape changes.
class Body : public Entity {
    ZS_INTERFACE(Zs::BREP::Body, Entity)

    enum class Type { Ordinary = 1, Construction = 4 };

    explicit Body(std::shared_ptr<const Hxl::Body> shape);

    /// Null once the body is deleted.
    const Hxl::Body* kernelBody() const;
    HxlInterface::SafeEntityPtr safeKernelBody() const { return shape; }
    /// The face or edge that a path's leaf qualifier names; null when there is none.
    const Hxl::Face* face(std::uintptr_t qualifier) const;
    const Hxl::Edge* edge(std::uintptr_t qualifier) const;
    static std::uintptr_t qualifierOf(const Hxl::Face& face);
    static std::uintptr_t qualifierOf(const Hxl::Edge& edge);
    /// Of one of its own faces, or of one that a preview adds.
    Scene::GeometryNode* faceNode(const Hxl::Face& face) const;
    /// Shows the faces as the body's, under a name each, until the result is dropped.
    Cleanup addPreviewFaces(const std::vector<std::pair<const Hxl::Face*, std::wstring_view>>& faces);
    /// The tools of which previews show faces now: each of them costs an entry until its last face is dropped.
    std::size_t previewTools() const { return previewFaces.size(); }

    /// `occurrenceHidden` is the traversal context's `overrideVisibilitySuppression`.
    bool isVisible(bool occurrenceHidden) const { return shown() && !occurrenceHidden; }
    bool isBodyType(Type wanted) const { return type() == wanted; }

    Property<bool> shown{true};
    Property<Type> type{Type::Ordinary};
    /// Stands in the design only to show a command's result.
    Property<bool> isPreview;

    void reshape(std::shared_ptr<const Hxl::Body> newShape);

private:
    /// The nodes that previews show for the faces of one kernel body, by face index; null where none is shown.
    struct PreviewFaces {
        std::vector<StrongRef<Scene::GeometryNode>> nodes;
        std::size_t shown = 0;
    };

    std::shared_ptr<const Hxl::Body> shape;
    /// Keyed by the faces' own body, so that a preview's faces cost one entry for each of its tools.
    std::unordered_map<const Hxl::Body*, PreviewFaces> previewFaces;
};

class Bodies : public Collection {
    ZS_INTERFACE(Zs::BREP::Bodies, Collection)

    const std::vector<StrongRef<Body>>& allBodies() const { return bodies; }
    /// The alive body of that name, in constant time; null if there is none.
    Body* named(const std::wstring& name) const { return static_cast<Body*>(names.find(name)); }

    void add(const StrongRef<Body>& body);
    void erase(Body& body);

private:
    std::vector<StrongRef<Body>> bodies;
    NameIndex names;
};

} // namespace Zs::BREP

#pragma once

#include <Zs/Component.h>
#include <Zu/Preview.h>

namespace Za {

using NodePaths = std::vector<Zs::Scene::NodePath>;

/// A change that applies to the path's last node, as reached along this path only.
Zs::Scene::NodeChange changeAlong(const Zs::Scene::NodePath& path);

/// The body's scene path, as its component shows it; empty without a body or a component.
Zs::Scene::NodePath bodyNodePath(const Zs::Comp::OccurrencePath& occurrence, Zs::BREP::Body* body);

/// Makes the bodies that a command works on see-through while it is active; an opacity of 0 hides them.
class TransparentBodiesAdorner : public Zu::CommandPreview {
public:
    static constexpr float seeThrough = 0.3F;

    /// In `clientTypeMode` the bodies are also left out of the pass that draws sections.
    static Zs::StrongRef<TransparentBodiesAdorner> make(NodePaths paths, bool clientTypeMode, float opacity);
    /// `seeThrough`, but 0 in a testing context.
    static float defaultOpacity();

    TransparentBodiesAdorner(NodePaths paths, bool clientTypeMode, float opacity);

private:
    using Edit = std::function<void(Zs::Scene::NodeChange&)>;

    void onActivate() override;
    void onDeactivate() override;
    void editNodes(const Edit& inModel, const Edit& inSection) const;

    NodePaths paths;
    bool clientTypeMode;
    float opacity;
};

} // namespace Za

#pragma once

#include <Zs/HxlInterface.h>
#include <Zs/Property.h>
#include <Zs/Scene.h>

namespace Zu {

/// The scenes that are drawn over the model.
enum class AdornmentScene { Selection = 3, Highlight = 4 };

/// Something that changes the scene while it is active, and puts it back afterwards.
class Adorner : public Zs::RefCounted {
    ZS_INTERFACE(Zu::Adorner, Zs::RefCounted)

    bool isActive() const { return activity.has_value(); }

    Zs::Property<std::string> id;

protected:
    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;
    /// Makes a change that alters what an active adorner shows.
    void reactivate(const std::function<void()>& change);

private:
    friend class AdornerMgr;
    std::optional<Zs::Tally> activity;
};

/// Keeps adorners active.
class AdornerMgr {
public:
    /// The active design's; null without one.
    static AdornerMgr* getSessionAdornerManager();

    AdornerMgr() = default;
    AdornerMgr(const AdornerMgr&) = delete;
    AdornerMgr& operator=(const AdornerMgr&) = delete;

    void add(const Zs::StrongRef<Adorner>& adorner);
    void remove(Adorner* adorner);
    const std::vector<Zs::StrongRef<Adorner>>& adorners() const { return active; }
    /// Null when no active adorner has the id.
    Adorner* find(std::string_view id) const;
    /// Each has a group for faces.
    Zs::Scene::GroupNode* sceneRoot(AdornmentScene scene);

private:
    std::map<AdornmentScene, Zs::StrongRef<Zs::Scene::GroupNode>> scenes;
    std::vector<Zs::StrongRef<Adorner>> active;
};

/// An adorner that shows what a command would do.
class CommandPreview : public Adorner {
    ZS_INTERFACE(Zu::CommandPreview, Adorner)

    Zs::Property<WbGeMatrix3d> nodeTransform;
};

using CommandPreviews = std::vector<Zs::StrongRef<CommandPreview>>;

class ICreatesCommandPreviewGraphics {
    ZS_MIXIN(Zu::ICreatesCommandPreviewGraphics)

    virtual ~ICreatesCommandPreviewGraphics() = default;
    virtual void createCommandPreviewGraphics(CommandPreviews& previews) = 0;
};

namespace Components {

/// Shows a kernel body in a colour, as a scene node named "Preview".
class BodyPreview : public CommandPreview {
    ZS_INTERFACE(Zu::Components::BodyPreview, CommandPreview)

    static Zs::StrongRef<BodyPreview> make(Zs::HxlInterface::SafeEntityPtr body);

    explicit BodyPreview(Zs::HxlInterface::SafeEntityPtr body) : body(std::move(body)) {}

    Zs::Property<Zs::Color> color;
    Zs::Property<float> occludedOpacity{0.3F};
    Zs::Property<bool> showsEdges;
    Zs::Property<bool> showsThroughModel;

protected:
    void onActivate() override;
    void onDeactivate() override;

    /// Both are given the change that sets up the preview's node.
    virtual void applySliceCap(Zs::Scene::NodeChange&) {}
    virtual void applyOccludedEffect(Zs::Scene::NodeChange& change);

private:
    Zs::HxlInterface::SafeEntityPtr body;
    Zs::StrongRef<Zs::Scene::GeometryNode> node;
    Zs::PassiveRef<Zs::Scene::GroupNode> scene;
};

} // namespace Components

} // namespace Zu

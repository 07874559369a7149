#pragma once

#include <Zs/Entity.h>

namespace Zs::Scene {

struct Viewport {
    enum class Space { Pixels = 2 };

    void set(double left, double right, double bottom, double top) { edges = {left, right, bottom, top}; }

    Property<Space> space;
    std::array<double, 4> edges{};
};

struct Camera {
    enum class Projection { Perspective = 0, Orthographic = 1 };

    /// From the eye into the scene.
    Property<WbGeVector3d> direction{WbGeVector3d{-1, 1, -1}.normal()};
    Property<Projection> projection;
    Property<double> clipNear;
    Property<double> clipFar;
    Property<double> extentsWidth;
    Property<double> extentsHeight;
};

struct Light {
    enum class Type { Directional = 3 };
    enum class Space { Camera = 1 };

    Type type;
    Space space;
    WbGeVector3d direction;
    Color diffuse;
    Color specular;
};

using Lighting = std::vector<Light>;

struct IRenderParams {
    enum class Renderer { Overlay = 8 };

    bool transparentCollection = true;
    Renderer renderer{};
};

namespace ViewFragementPassNames {
constexpr std::string_view sModel = "Model";
}

/// Draws one subtree of a fragment.
struct ViewFragmentPass {
    StrongRef<GroupNode> root;
    IRenderParams renderParams;
    std::string_view name;
};

/// The root of a fragment's scene, which says how that is looked at.
class IViewFragmentNode : public GroupNode {
    ZS_INTERFACE(Zs::Scene::IViewFragmentNode, GroupNode)

    /// The design whose model the fragment draws, if any.
    Property<SceneAssetAdapter*> sceneAssetAdapter;
    Property<bool> supportSelectBackground{true};
    std::optional<Viewport> viewport;
    std::optional<Camera> camera;
    std::vector<ViewFragmentPass> passes;
};

/// One layer of a view, with a camera of its own.
class ViewFragment : public RefCounted {
    ZS_INTERFACE(Zs::Scene::ViewFragment, RefCounted)

    /// Null once the scene is released, as are the two below.
    IViewFragmentNode* viewFragmentNode() const { return node.get(); }
    Viewport* viewport() const { return node && node->viewport ? &*node->viewport : nullptr; }
    Camera* camera() const { return node && node->camera ? &*node->camera : nullptr; }
    std::wstring name() const { return node ? node->name : std::wstring(); }

    /// Called whenever the host has settled. The fragment is drawn when it answers true.
    virtual bool onPreDraw() { return bool(node); }

    Property<Lighting> lighting;

protected:
    void releaseScene() { node.reset(); }

private:
    StrongRef<IViewFragmentNode> node = makeRef<IViewFragmentNode>();
};

} // namespace Zs::Scene

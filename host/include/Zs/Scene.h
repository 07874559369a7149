#pragma once

#include <WbGe/Geometry.h>
#include <Zs/DataChange.h>
#include <Zs/Mesh.h>
#include <Zs/Object.h>
#include <Zs/Strict.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace Zs {

class ObjectPath;

struct Color {
    /// "#RRGGBBAA".
    static Color fromHex(const std::string& text);

    float red = 0, green = 0, blue = 0, alpha = 1;

    bool operator==(const Color&) const = default;
};

using Vector4f = std::array<float, 4>;

namespace Scene {

class INodeSource;
struct ResultAttributeData;

struct BasicColorMaterial {
    Color emissive, ambient, diffuse, specular;
};

} // namespace Scene

} // namespace Zs

namespace Vrx::Scene {

enum class EAttributeType { Visibility = 0, Opacity = 3, Selectability = 4, ColorEffect = 5 };

/// Who is drawing: the view itself, or the pass that draws a section's cut.
enum class ClientType { Model = 16, Section = 32 };

class ClientTypeSet {
public:
    void Add(ClientType type) { types.insert(type); }

    std::set<ClientType> types;
};

/// How firmly an attribute is set: one that overrides holds for the whole subtree, against any of lower priority.
struct Precedence {
    bool overrides = false;
    int priority = 0;

    bool operator==(const Precedence&) const = default;
};

constexpr Precedence previewPrecedence{true, 14};
constexpr Precedence adornmentPrecedence{true, 15};

template <class T>
struct Attribute {
    T value;
    Precedence precedence = {};
    /// Adorners that overlap each set an overriding attribute, which stays until the last has removed it.
    int uses = 1;
};

/// How the parts of a node that others hide are drawn.
struct OccludedEffect {
    Zs::Color color;
    float visibleOpacity;
    float occludedOpacity;
};

struct SliceCap {
    /// (a, b, c, d) of ax + by + cz + d = 0.
    Zs::Vector4f plane;
    Zs::Vector4f color;
};

enum class CullMode { None = 1, Back = 3 };

/// What a node is left out of, as bits.
enum class ItemFlags : std::uint32_t { None = 0, NoShadowsOrReflections = 0xC0000 };

enum class BillboardStyle { FacesViewer = 1, TurnsAboutAxis = 2 };

/// Keeps a node turned towards the viewer.
struct Billboard {
    WbGePoint3d anchor;
    BillboardStyle style;
    WbGeVector3d up;
};

struct Attributes {
    /// The image's file.
    std::optional<std::string> texture;
    std::optional<Billboard> billboard;
    /// The node's units are pixels, times this.
    std::optional<double> pixelScale;
    std::optional<Attribute<bool>> visibility;
    std::optional<Attribute<float>> opacity;
    std::optional<Attribute<Zs::Color>> colorEffect;
    std::optional<bool> selectability;
    std::optional<CullMode> cullMode;
    std::optional<Zs::Scene::BasicColorMaterial> material;
    std::shared_ptr<const Zs::Scene::ResultAttributeData> result;
    std::optional<OccludedEffect> occludedEffect;
    std::optional<SliceCap> sliceCap;
    std::optional<WbGeMatrix3d> transform;
    std::optional<int> depthPriority;
};

} // namespace Vrx::Scene

namespace Vrx::Graphics {

/// A node of the scene. Instances of a component share its nodes.
class ARenderNode : public Zs::RefCounted {
    ZS_INTERFACE(Vrx::Graphics::ARenderNode, Zs::RefCounted)

    /// Where attributes apply: when the node is reached through the given nodes, and drawn for the given clients.
    struct Scope {
        std::vector<const ARenderNode*> through;
        std::set<Scene::ClientType> clients;

        auto operator<=>(const Scope&) const = default;
    };

    /// The attributes that apply everywhere.
    const Scene::Attributes& attributes() const;
    /// The box around the node's geometry, in its parent's coordinates.
    virtual Zs::BBox getWorldBox() const;

    std::wstring name;
    /// Tells its source which of its nodes was picked.
    std::size_t qualifier = 0;
    /// What the node shows, as an element of object paths.
    Zs::PassiveRef<Zs::Object> subject;
    Zs::Scene::INodeSource* source = nullptr;
    std::map<Scope, Scene::Attributes> scopedAttributes;
    Zs::BBox modelBox;
    Scene::ItemFlags flags = Scene::ItemFlags::None;
};

class GeometryNode : public ARenderNode {
    ZS_INTERFACE(Vrx::Graphics::GeometryNode, ARenderNode)

    /// Null until the node is given a mesh. Held apart, as most nodes, such as a body's face, never have one.
    std::unique_ptr<Zs::Scene::StoredMesh> mesh;
};

class GroupNode : public ARenderNode {
    ZS_INTERFACE(Vrx::Graphics::GroupNode, ARenderNode)

    Zs::BBox getWorldBox() const override;

    std::vector<Zs::StrongRef<ARenderNode>> children;
};

} // namespace Vrx::Graphics

namespace Zs::Scene {

using Node = Vrx::Graphics::ARenderNode;
using Vrx::Graphics::GeometryNode;
using Vrx::Graphics::GroupNode;
using Vrx::Scene::Precedence;

/// Nodes from an ancestor down to a descendant.
class NodePath {
public:
    /// The nodes of those objects of the path that have one.
    static NodePath logicalPathToScenePath(const ObjectPath& path);
    static ObjectPath scenePathToLogicalPath(const NodePath& path);

    /// Skips null.
    void push(Node* node);

    bool empty() const { return nodes.empty(); }
    std::size_t size() const { return nodes.size(); }
    Node* operator[](std::size_t index) const { return nodes[index].get(); }
    Node* root() const { return empty() ? nullptr : nodes.front().get(); }
    Node* leaf() const { return empty() ? nullptr : nodes.back().get(); }
    bool operator==(const NodePath&) const = default;

private:
    std::vector<StrongRef<Node>> nodes;
};

/// Draws another node again, with attributes of its own.
class ReferenceNode : public Node {
    ZS_INTERFACE(Zs::Scene::ReferenceNode, Node)

    explicit ReferenceNode(NodePath path) : path(std::move(path)) { name = L"Reference"; }

    NodePath path;
    std::wstring instance;
};

constexpr std::wstring_view facesName = L"Faces";
/// The group of an adornment scene that holds surfaces; null without a root or such a group.
GroupNode* findFacesChild(const GroupNode* root);

/// Edits one node. Changes to distinct nodes are safe from several threads.
class NodeChange {
public:
    /// Without a node, the change is for the first one that it creates.
    explicit NodeChange(Node* node = nullptr) : current(node) {}

    StrongRef<GroupNode> createGroupNode(INodeSource* source);
    StrongRef<GeometryNode> createGeometryNode(INodeSource* source);
    Node* node() const { return current.get(); }

    void addChild(Node* child);
    void removeChild(Node* child);
    void clearSource();
    /// Has the node's source realise these aspects again when the host next settles.
    void invalidate(DataChange::EChangeType changes);

    /// Narrows what follows to `child`, as reached through the nodes so far.
    void pushNodeAttributeSet(Node* child);
    /// Narrows what follows to these clients.
    void pushAttributeSet(const Vrx::Scene::ClientTypeSet& clients);
    void popAttributeSet();

    /// Goes on with this group's reference to the path, which is made if need be.
    void pushReferenceNode(const NodePath& path);
    void pushRefInstance(std::wstring instance);
    /// Takes the reference out of its group.
    void markRemoved();
    void popToRootNode();

    void qualifier(std::size_t value) { target().qualifier = value; }
    void texture(std::string file) { attributes().texture = std::move(file); }
    void billBoard(const WbGePoint3d& anchor, Vrx::Scene::BillboardStyle style, const WbGeVector3d& up)
    {
        attributes().billboard = {anchor, style, up};
    }
    void pixelScale(double scale) { attributes().pixelScale = scale; }

    void visibility(bool visible, Precedence precedence = {});
    void opacity(float value, Precedence precedence = {});
    void colorEffect(const Color& color, Precedence precedence = {});
    void selectability(bool selectable) { attributes().selectability = selectable; }
    void cullMode(Vrx::Scene::CullMode mode) { attributes().cullMode = mode; }
    void materialEffect(const BasicColorMaterial& material) { attributes().material = material; }
    /// Colours the vertices below the node by their texture coordinates.
    void resultAttribute(const ResultAttributeData& result);
    void setFlags(Vrx::Scene::ItemFlags flags) { target().flags = flags; }
    void geometry(const Devices::ISimpleMesh& mesh, LevelOfDetail levelOfDetail);
    void occludedEffect(const Color& color, float visibleOpacity, float occludedOpacity);
    void SliceCap(const Vector4f& plane, const Vector4f& color);
    void transform(const WbGeMatrix3d& matrix);
    void depthPriority(int priority);
    void modelBox(const BBox& box);
    void removeAttribute(Vrx::Scene::EAttributeType type);

private:
    Node& target() const;
    GroupNode& group() const;
    ReferenceNode& reference() const;
    Vrx::Scene::Attributes& attributes() const;
    template <class Kind>
    StrongRef<Kind> create(INodeSource* source);

    StrongRef<Node> current;
    StrongRef<Node> referrer;
    Node::Scope scope;
};

/// Something that draws itself: it makes a node and fills in each aspect when the host asks.
class INodeSource {
    ZS_MIXIN(Zs::Scene::INodeSource)

    INodeSource() = default;
    INodeSource(const INodeSource&) = delete;
    INodeSource& operator=(const INodeSource&) = delete;
    virtual ~INodeSource();

    /// Makes the node, hangs it under `parentGroupNode` and realises everything at once.
    void connectScene();
    void disconnectScene();
    /// Marks aspects for `realizePending`.
    void onPostChangeScene(DataChange::EChangeType changes);
    /// Realises what has been marked on any source.
    static void realizePending();

    virtual Node* sceneNode() const = 0;
    virtual void sceneNode(Node* node) = 0;
    virtual GroupNode* parentGroupNode() const = 0;

protected:
    /// An override makes the node first; this names it and links it to its source.
    virtual void onCreateScene(NodeChange& change);
    /// Cuts the link between the node and its source, and forgets the node.
    virtual void releaseScene();

    virtual void realizeChildNodes(NodeChange&) {}
    virtual void realizeTransform(NodeChange&) {}
    virtual void realizeAppearance(NodeChange&) {}
    virtual void realizeGeometry(NodeChange&) {}
    /// Names the change types that a source defines for itself.
    virtual DataChange::EChangeType getChangeTypesThatAffectScene() const { return DataChange::eNone; }
    /// Realises those, and clears each that it has dealt with. One that is left is fatal.
    virtual void realizeExtra(NodeChange&, DataChange::EChangeType&) {}

private:
    void realize();

    std::optional<Tally> connection;
    PassiveRef<GroupNode> parent;
    DataChange::EChangeType marked = DataChange::eNone;
};

/// A design that has a scene.
class SceneAssetAdapter {
    ZS_MIXIN(Zs::Scene::SceneAssetAdapter)

    virtual ~SceneAssetAdapter() = default;
    virtual GroupNode* activeEditScene() const = 0;
};

/// The surroundings of the active design.
class IEnvironment {
public:
    static constexpr Color TbCutPreviewColor{0.9F, 0.25F, 0.2F, 0.6F};
    static constexpr Color TbJoinPreviewColor{0.35F, 0.6F, 0.9F, 0.6F};
    static constexpr Color JointBaseColor{0.6F, 0.62F, 0.66F, 1.0F};

    /// The node that encloses the whole model; null without a design.
    static GroupNode* dome();
    /// What to assume of a scene without a dome.
    static BBox defaultBox() { return {{-50, -50, -50}, {50, 50, 50}}; }
};

} // namespace Zs::Scene

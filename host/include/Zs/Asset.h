#pragma once

#include <Zs/Component.h>
#include <Zs/Parameters.h>
#include <Zs/Segment.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Zs {

/// The changes to the design since the last kept step, as the actions that undo them.
class Transaction {
public:
    void onUndo(std::function<void()> action) { undoActions.push_back(std::move(action)); }

    /// Assigns, undoably, to a field of `owner`.
    template <class T>
    void assign(const RefCounted& owner, T& field, T value)
    {
        onUndo([keep = StrongRef(&owner), &field, former = std::exchange(field, std::move(value))] { field = former; });
    }

    void keep() { undoActions.clear(); }
    void rollBack();

private:
    std::vector<std::function<void()>> undoActions;
};

struct Document {
    /// One that keeps a document open.
    struct Lock {
        std::string source;
        std::wstring document;

        auto operator<=>(const Lock&) const = default;
    };

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    /// The locks on every document, ordered by source, then document.
    static std::vector<Lock> heldLocks();

    Property<std::wstring> name;
    Property<bool> isOnDisk{true};
    Property<bool> isCloud{true};
    Property<bool> readOnly;
    /// Its project has a folder for fastener components.
    Property<bool> hasFastenerFolder;

    /// A lock keeps the document open on behalf of `source`.
    void addLock(const std::string& source);
    void releaseLock(const std::string& source);

    std::multiset<std::string> locks;
};

/// The face that an application gives to an asset.
class AssetAdapter : public Object {
    ZS_INTERFACE(Zs::AssetAdapter, Object)

    /// For what lasts while the design is open but is never saved.
    Segment* transientSegment() { return &transient; }

private:
    Segment transient;
};

/// An open design.
class Asset {
public:
    Asset(const Units::UnitSystem& units, std::unique_ptr<AssetAdapter> adapter)
        : units(units), parameterTable(units), ownAdapter(std::move(adapter))
    {
        ownAdapter->transientSegment()->asset(this);
    }

    AssetAdapter* adapter() const { return ownAdapter.get(); }
    Document* document() { return &ownDocument; }
    const Units::UnitSystem& unitSystem() const { return units; }
    Parameters::ParameterTable& parameters() { return parameterTable; }
    Transaction& transaction() { return changes; }

private:
    const Units::UnitSystem& units;
    Document ownDocument;
    Parameters::ParameterTable parameterTable;
    std::unique_ptr<AssetAdapter> ownAdapter;
    Transaction changes;
};

namespace Comp {

class ComponentAssetAdapter : public AssetAdapter, public Scene::SceneAssetAdapter {
    ZS_INTERFACE(Zs::Comp::ComponentAssetAdapter, AssetAdapter, Scene::SceneAssetAdapter)

    explicit ComponentAssetAdapter(const StrongRef<Component>& root);

    Component* rootComponent() const { return rootInstance->targetComponent(); }
    ComponentInstance* rootComponentInstance() const { return rootInstance.get(); }
    OccurrencePath rootOccurrence() const;
    /// Depth first, the root first.
    std::vector<OccurrencePath> occurrences() const;
    Scene::GroupNode* activeEditScene() const override { return scene.get(); }

    /// The occurrence that the user is editing in place.
    Property<OccurrencePath> activeOccurrencePath;

private:
    StrongRef<ComponentInstance> rootInstance;
    StrongRef<Scene::GroupNode> scene = makeRef<Scene::GroupNode>();
};

} // namespace Comp

} // namespace Zs

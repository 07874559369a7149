#pragma once

#include <Zs/Scene.h>
#include <Zs/Selection.h>

namespace Zs {

/// A node source that says for itself what a pick on its nodes selects.
class ILogicalSelectionSource {
    ZS_MIXIN(Zs::ILogicalSelectionSource)

    virtual ~ILogicalSelectionSource() = default;
    /// The path ends at this source.
    virtual StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) = 0;
    /// Otherwise the pick selects the source as a whole.
    virtual bool onIsFinalLogicalSelectionSource() const { return false; }
    /// Whether its selections can be used without the point at which they were hit. The stand-in has no such points.
    virtual bool onProvideNominalHitInfo() const { return false; }
};

namespace Scene {

/// What the pointer has hit in the view.
struct SceneSelection {
    /// What that selects; empty when the node's source offers nothing.
    StrongRef<LogicalSelection> logicalSelection() const;

    NodePath scenePath;
};

/// A selection source that tells its nodes apart.
class IViewDependentSelectionSource {
    ZS_MIXIN(Zs::Scene::IViewDependentSelectionSource)

    virtual ~IViewDependentSelectionSource() = default;
    virtual StrongRef<LogicalSelection> onCreateViewDependentLogicalSelection(const ObjectPath& path,
                                                                              const SceneSelection* hit) = 0;
};

} // namespace Scene

} // namespace Zs

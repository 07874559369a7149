/*
 * Turns a picked scene path into a logical selection. The last object on the logical path decides:
 * it can refuse, accept the path as it is, or make its own selection, with the view taken into
 * account where it supports that.
 */
#include <Zs/Picking.h>

namespace Zs::Scene {

StrongRef<LogicalSelection> SceneSelection::logicalSelection() const
{
    const ObjectPath path = NodePath::scenePathToLogicalPath(scenePath);
    auto* source = query<ILogicalSelectionSource>(path.leaf());
    if (!source || !source->onProvideNominalHitInfo())
        return {};
    if (!source->onIsFinalLogicalSelectionSource())
        return LogicalSelection::make(path);
    auto* discerning = query<IViewDependentSelectionSource>(path.leaf());
    return discerning ? discerning->onCreateViewDependentLogicalSelection(path, this)
                      : source->onCreateLogicalSelection(path);
}

} // namespace Zs::Scene

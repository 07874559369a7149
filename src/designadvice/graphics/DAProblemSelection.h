#pragma once

#include <Zs/Scene.h>
#include <Zs/Selection.h>

namespace Zu {
class SelectionMgr;
}

namespace Za {

class DAProblems;

/// How a problem's path names its geometry node.
inline std::uintptr_t nodeAddress(const Zs::Scene::Node* node)
{
    return reinterpret_cast<std::uintptr_t>(node);
}

/// One region of a `DAProblems`. Its path ends at the graphic, and is qualified by the region's node.
class DAProblemSelection : public Zs::LogicalSelection {
    ZS_INTERFACE(Za::DAProblemSelection, Zs::LogicalSelection)

    /// One object for each path, for as long as it is held.
    static Zs::StrongRef<DAProblemSelection> findOrCreate(const Zs::ObjectPath& path);

    explicit DAProblemSelection(Zs::ObjectPath path);
    ~DAProblemSelection() override;

    /// The node may have gone: only `DAProblems::nodeAt` can tell.
    std::uintptr_t problemNode() const { return logicalPath().leafQualifier(); }
    /// Null once the graphic has gone.
    DAProblems* problems() const;

    std::wstring onUserNameSingular() const override;
    bool onProvidesBoundingBox(Zs::BBox& box) const override;
};

using DAProblemSelectionFilter = Zs::KindFilter<DAProblemSelection>;

/// Replaces the view's priority filter with one for problems and features.
void giveProblemsPriority(Zu::SelectionMgr& manager);

} // namespace Za

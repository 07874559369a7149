#pragma once

#include <Trelium/Geometry.h>
#include <Zs/Selection.h>
#include <Zu/Preview.h>

namespace Za {

/// The direction in which the mould opens, and where its arrow stands, in world coordinates.
struct PullDirection {
    /// Nothing for a selection that gives no direction.
    static std::optional<PullDirection> of(const Zs::StrongRef<Zs::LogicalSelection>& selection, bool flipped);

    WbGeMatrix3d arrowPlacement() const;
    /// The rotation between +Z and the direction, about the location, which lays the analysis's voxels on the body.
    Trelium::Math3D::Matrix resultsTransform() const;

    WbGeVector3d vector;
    WbGePoint3d location;
};

/// Column by column; the identity unless there are sixteen values.
WbGeMatrix3d toMatrix3d(const std::vector<double>& values);

/// The arrow, which keeps its size on the screen.
class DesignAdviceCmdPreview : public Zu::CommandPreview {
    ZS_INTERFACE(Za::DesignAdviceCmdPreview, Zu::CommandPreview)

    explicit DesignAdviceCmdPreview(const WbGeMatrix3d& placement) : placement(placement) {}

private:
    void onActivate() override;
    void onDeactivate() override;

    WbGeMatrix3d placement;
    Zs::StrongRef<Zs::Scene::GeometryNode> directionNode;
};

} // namespace Za

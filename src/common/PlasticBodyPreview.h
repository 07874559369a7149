#pragma once

#include <Zu/Preview.h>

namespace Za {

/// A preview body whose hidden parts show in its own colour, and that can be cut open by a plane.
class PlasticBodyPreview : public Zu::Components::BodyPreview {
public:
    static Zs::StrongRef<PlasticBodyPreview> make(Zs::HxlInterface::SafeEntityPtr body);

    using BodyPreview::BodyPreview;

    /// Cuts away what lies along the plane's normal, and caps the cut.
    void setSection(const WbGePlane& plane, const Zs::Color& capColour) { section = {plane, capColour}; }

private:
    struct Section {
        WbGePlane plane;
        Zs::Color capColour;
    };

    void applySliceCap(Zs::Scene::NodeChange& change) override;
    void applyOccludedEffect(Zs::Scene::NodeChange& change) override;

    std::optional<Section> section;
};

/// Towards the viewer of the session's view, for a section to face. The zero vector without a view, or while its scene
/// is released.
WbGeVector3d towardsViewer(Zu::AssetSession* session);

} // namespace Za

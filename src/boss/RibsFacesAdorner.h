#pragma once

#include "TransparentBodiesAdorner.h"

/// Shows faces of a boss opaque and in their side's colour, even on a body that is see-through.
class RibsFacesAdorner : public Zu::CommandPreview {
public:
    RibsFacesAdorner(Za::NodePaths faces, const Zs::Color& color) : faces(std::move(faces)), color(color) {}

private:
    void onActivate() override;
    void onDeactivate() override;

    Za::NodePaths faces;
    Zs::Color color;
};

#include <Zs/Sketch.h>

#include "geometry/Polyhedron.h"

#include <Zs/Component.h>

namespace Zs::Geometry {

Sketch* Geometry3D::sketch() const
{
    return query<Sketch>(owner());
}

std::vector<StrongRef<Line3D>> Point3D::curveUses() const
{
    auto lines = sketch() ? sketch()->lines() : std::vector<StrongRef<Line3D>>();
    std::erase_if(lines, [this](const auto& line) { return line->startPoint() != this && line->endPoint() != this; });
    return lines;
}

const Hxl::Face* Profile::face() const
{
    return &sheet->faces().front();
}

bool Sketch::isVisible(const Comp::ComponentTraversalContext& context) const
{
    return shown() && !context.overrideVisibilitySuppression();
}

void Sketch::add(const StrongRef<Geometry3D>& geometry)
{
    geometry->attachTo(*this);
    geometries.push_back(geometry);
    names.add(*geometry);
    if (auto* line = query<Line3D>(geometry))
        lineList.emplace_back(line);
}

} // namespace Zs::Geometry

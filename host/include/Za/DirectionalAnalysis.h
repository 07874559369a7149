#pragma once

#include <Zs/Selection.h>

namespace Zs {

struct Vector3f {
    float x = 0, y = 0, z = 0;
};

struct Point3f {
    float x = 0, y = 0, z = 0;
};

} // namespace Zs

namespace Za::DirectionalAnalysisBase {

/// The unit direction that a face, edge, work plane or work axis gives, and a point of it, in world coordinates.
/// For anything else, and for what has gone, `ok` is false and the two keep their values.
void calculateDirectionAndPoint(const Zs::StrongRef<Zs::LogicalSelection>& selection, Zs::Vector3f& direction,
                                Zs::Point3f& point, bool& ok);

} // namespace Za::DirectionalAnalysisBase

#pragma once

#include <Zs/HxlInterface.h>
#include <Zs/ObjectPath.h>

namespace Za {

/// The paths of what a feature is built from, chain by chain.
using ProfilePaths = std::vector<std::vector<Zs::ObjectPath>>;

/// A profile's face, and the transform from its sketch to the world.
struct FaceBodyTransformData {
    const Hxl::Face* face;
    WbGeMatrix3d transform;
};

struct IToolBodyCreationRequest {
    enum class OperationType { Join = 1 };
    enum class BooleanOption { Automatic = 1 };
};

namespace ToolBodyBasedComputeUtil {

/// Touching counts.
bool doesIntersect(const Hxl::Body& tool, const Hxl::Body& blank);

} // namespace ToolBodyBasedComputeUtil

} // namespace Za

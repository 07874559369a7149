#pragma once

#include <Zs/HxlInterface.h>

#include <functional>

/// The marks by which a feature's faces are found on its target body.
namespace FeatureInfo {

enum class FeatureType { Boss = 10101 };

/// The face with which a tool meets its target is left untagged.
enum class FeatureFaceTagType { Untagged = 0, BossFace = 2001, FirstRibFace = 2019, LastRibFace = 2024 };

} // namespace FeatureInfo

namespace TaggingInterface::PlasticTagUtil {

using FaceVisitor = std::function<void(const Hxl::Face& face, FeatureInfo::FeatureFaceTagType tag)>;

/// Visits the faces that the feature has on the body.
void forEachFace(const Hxl::Body* body, FeatureInfo::FeatureType type, std::uint64_t featureId,
                 const FaceVisitor& visit);

} // namespace TaggingInterface::PlasticTagUtil

namespace Za::BossComputeContext {

/// Whatever its tag.
bool isRibFace(const Hxl::Face& face);

} // namespace Za::BossComputeContext

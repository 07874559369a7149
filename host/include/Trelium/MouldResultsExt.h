#pragma once

#include <Trelium/VoxelMesh.h>

#include <memory>

namespace Trelium {

enum class ProblemType : std::uint32_t {
    /// Of the cells whose thickness is in order.
    None,
    ExtremeThin,
    ExtremeThick,
    LargeWallVariation,
    Undercut,
    KnifeEdge,
    DraftAngle,
};

/// What the problem groups of one analysis refer to. Once it is filled, any thread may read it.
class MouldResultsExt {
public:
    /// A connected region with one problem.
    struct EntityGroup {
        struct Element {
            /// Of a voxel or a triangle.
            std::uint32_t index;
            /// A draft angle in radians, else a length.
            float value;
        };

        std::vector<Element> elements;
        ProblemType problemType = ProblemType::None;
        /// Null for a group of triangles.
        std::shared_ptr<const VoxelMesh> voxelMesh;
    };

    using Region = std::vector<EntityGroup::Element>;
    using Groups = std::vector<std::shared_ptr<EntityGroup>>;

    explicit MouldResultsExt(std::shared_ptr<const VoxelMesh> mesh = {}, std::vector<Triangle> triangles = {});

    const std::shared_ptr<const VoxelMesh>& voxelMesh() const { return mesh; }
    const Triangle& getTriangle(std::uint32_t index) const { return triangles.at(index); }
    bool isVoxelWithProblem(std::uint32_t index, ProblemType type) const { return (problems[index] & bit(type)) != 0; }

    /// Records the regions' problem and makes a group of each. The elements are triangles for `DraftAngle`, else
    /// voxels. The groups lie at ascending addresses, so that whoever sorts them by address keeps their order.
    Groups addGroups(ProblemType type, std::vector<Region> regions);

private:
    static constexpr std::uint8_t bit(ProblemType type) { return std::uint8_t(1U << std::uint32_t(type)); }

    std::shared_ptr<const VoxelMesh> mesh;
    std::vector<Triangle> triangles;
    /// For each voxel, a bit for each of its problems.
    std::vector<std::uint8_t> problems;
};

} // namespace Trelium

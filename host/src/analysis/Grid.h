#pragma once

#include <Trelium/MouldResultsExt.h>
#include <WbGe/Geometry.h>

namespace StandIn {

/// The cells of an analysis: nearly cubes, which tile a box exactly and are numbered like those of a voxel mesh.
class Grid {
public:
    /// The cells along one axis.
    struct Row {
        std::uint32_t first;
        std::uint32_t stride;
        int length;
        double cellSize;
        /// Where the line through the cells' centres enters the box.
        WbGePoint3d start;

        std::uint32_t cell(int position) const { return first + std::uint32_t(position) * stride; }
    };

    static constexpr std::array<WbGeVector3d, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    explicit Grid(const Zs::BBox& box);

    const Zs::BBox& box() const { return bounds; }
    Trelium::MeshCoord cellCounts() const;
    std::uint32_t size() const { return std::uint32_t(counts[0] * counts[1] * counts[2]); }
    /// The cell that holds the point, or for a point outside the box the nearest.
    std::uint32_t cellAt(const WbGePoint3d& point) const;
    bool contains(const WbGePoint3d& point) const;
    std::vector<Row> rows(std::size_t axis) const;

    /// Parts the cells into regions whose cells touch, if only at a corner.
    std::vector<Trelium::MouldResultsExt::Region> connect(const Trelium::MouldResultsExt::Region& cells) const;

private:
    std::array<int, 3> strides() const { return {counts[1] * counts[2], counts[2], 1}; }

    Zs::BBox bounds;
    std::array<int, 3> counts{};
    std::array<double, 3> cellSizes{};
};

} // namespace StandIn

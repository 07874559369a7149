/*
 * Divides a box into about 64,000 nearly cubic cells and answers questions about them by a single
 * running index. In that index z runs fastest, then y, then x, and cell lookup, rows and neighbour
 * search all depend on this same order. The cells found by a check can be gathered into connected
 * regions, for which the grid is unpacked into a padded array.
 */
#include "analysis/Grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace StandIn {

using Region = Trelium::MouldResultsExt::Region;

Grid::Grid(const Zs::BBox& box) : bounds(box)
{
    constexpr double cellBudget = 64'000;
    constexpr double mostCellsInARow = 256;
    const WbGeVector3d size = box.size();
    // The edge of a cube whose volume is the box's share per cell. A box of 100 by 100 by 1 gives
    // about 0.54, hence 186 by 186 by 2 cells.
    const double cubeSize = std::cbrt(size.x * size.y * size.z / cellBudget);
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        const double extent = size.dotProduct(axes[axis]);
        counts[axis] = int(std::clamp(std::round(extent / cubeSize), 1.0, mostCellsInARow));
        // Computed from the rounded count, so that the cells fill the extent without a remainder,
        // at the price of not being exact cubes.
        cellSizes[axis] = extent / counts[axis];
    }
}

Trelium::MeshCoord Grid::cellCounts() const
{
    return {std::uint32_t(counts[0]), std::uint32_t(counts[1]), std::uint32_t(counts[2])};
}

std::uint32_t Grid::cellAt(const WbGePoint3d& point) const
{
    const auto position = [this](double offset, std::size_t axis) {
        // The clamp also puts a point on the box's upper face, whose quotient equals the count,
        // into the last cell.
        return std::clamp(int(offset / cellSizes[axis]), 0, counts[axis] - 1);
    };
    const WbGeVector3d offset = point - bounds.minimum();
    // With 4, 3 and 2 cells along x, y and z, the cell at (1, 2, 1) has the index (1 * 3 + 2) * 2
    // + 1 = 11.
    return std::uint32_t((position(offset.x, 0) * counts[1] + position(offset.y, 1)) * counts[2] +
                         position(offset.z, 2));
}

bool Grid::contains(const WbGePoint3d& point) const
{
    const WbGeVector3d above = point - bounds.minimum(), below = bounds.maximum() - point;
    return above.x >= 0 && above.y >= 0 && above.z >= 0 && below.x >= 0 && below.y >= 0 && below.z >= 0;
}

std::vector<Grid::Row> Grid::rows(std::size_t axis) const
{
    const std::size_t across = (axis + 1) % 3, up = (axis + 2) % 3;
    const std::array<int, 3> stride = strides();
    std::vector<Row> list;
    for (int i = 0; i < counts[across]; ++i) {
        for (int j = 0; j < counts[up]; ++j) {
            // With 4, 3 and 2 cells, the row along x at y = 2 and z = 1 starts at 2 * 2 + 1 = 5
            // and goes on in strides of 6: 5, 11, 17, 23.
            list.push_back({.first = std::uint32_t(i * stride[across] + j * stride[up]),
                            .stride = std::uint32_t(stride[axis]),
                            .length = counts[axis],
                            .cellSize = cellSizes[axis],
                            .start = bounds.minimum() + axes[across] * ((i + 0.5) * cellSizes[across]) +
                                     axes[up] * ((j + 0.5) * cellSizes[up])});
        }
    }
    return list;
}

std::vector<Region> Grid::connect(const Region& cells) const
{
    // The cells that no region has claimed yet, with a margin so that every cell has all its neighbours.
    const int alongZ = counts[2] + 2, alongYZ = (counts[1] + 2) * alongZ;
    std::vector<const Region::value_type*> unclaimed(std::size_t((counts[0] + 2) * alongYZ));
    const auto placeOf = [&](const Region::value_type& cell) {
        // Undoes the numbering of cellAt and shifts each coordinate by one for the margin.
        const int index = int(cell.index), column = index / counts[2];
        return (column / counts[1] + 1) * alongYZ + (column % counts[1] + 1) * alongZ + index % counts[2] + 1;
    };
    for (const auto& cell : cells)
        unclaimed[placeOf(cell)] = &cell;

    std::vector<Region> regions;
    const auto claimAround = [&](int place) {
        for (int x = place - alongYZ; x <= place + alongYZ; x += alongYZ) {
            for (int y = x - alongZ; y <= x + alongZ; y += alongZ) {
                for (int z = y - 1; z <= y + 1; ++z) {
                    // Taking the pointer out as the cell is added keeps a cell from joining twice,
                    // and ends the search.
                    if (unclaimed[z])
                        regions.back().push_back(*std::exchange(unclaimed[z], nullptr));
                }
            }
        }
    };
    for (const auto& seed : cells) {
        if (!unclaimed[placeOf(seed)])
            continue;
        // The reference stays valid while the region grows, because no other region is added until
        // the inner loop has finished.
        const Region& region = regions.emplace_back(1, *std::exchange(unclaimed[placeOf(seed)], nullptr));
        for (std::size_t next = 0; next < region.size(); ++next) // NOLINT(modernize-loop-convert): it grows
            claimAround(placeOf(region[next]));
    }
    return regions;
}

} // namespace StandIn

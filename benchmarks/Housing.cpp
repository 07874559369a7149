/*
 * Samples a thickness formula at the middle of each cell to build a voxel mesh in metres, and
 * splits the cells below a limit into regions by their index order.
 */
#include "Housing.h"

#include <algorithm>
#include <cmath>

using Trelium::VoxelMesh;

namespace {

constexpr float side = 128;

/// In millimetres; 0 outside the material.
float thicknessAt(float x, float y, float z)
{
    constexpr float floor = 3, ribPitch = 32, ribHeight = side / 2;
    // The tests run from floor to wall to rib, so where these overlap the earlier one gives the
    // thickness.
    if (z < floor)
        return floor;
    if (const float wall = std::lerp(3.0F, 2.0F, z / side); std::min({x, y, side - x, side - y}) < wall)
        return wall;
    const float rib = std::lerp(2.0F, 1.0F, z / ribHeight);
    // A rib starts at each multiple of 32 mm: at z = 32 it is 1.5 mm thick and covers x from 32 to
    // 33.5.
    return z < ribHeight && std::min(std::fmod(x, ribPitch), std::fmod(y, ribPitch)) < rib ? rib : 0;
}

} // namespace

std::shared_ptr<const VoxelMesh> ribbedHousing(std::uint32_t cellsPerSide)
{
    const auto middleOf = [=](std::uint32_t cell) { return (float(cell) + 0.5F) * side / float(cellsPerSide); };
    std::vector<float> values;
    values.reserve(std::size_t(cellsPerSide) * cellsPerSide * cellsPerSide);
    for (std::uint32_t x = 0; x < cellsPerSide; ++x) {
        for (std::uint32_t y = 0; y < cellsPerSide; ++y) {
            for (std::uint32_t z = 0; z < cellsPerSide; ++z) {
                const float thickness = thicknessAt(middleOf(x), middleOf(y), middleOf(z));
                values.push_back(thickness > 0 ? thickness / 1000 : VoxelMesh::emptyValue);
            }
        }
    }
    constexpr double metres = side / 1000;
    return std::make_shared<VoxelMesh>(Trelium::Box{{}, {metres, metres, metres}},
                                       Trelium::MeshCoord{cellsPerSide, cellsPerSide, cellsPerSide}, std::move(values));
}

std::vector<Trelium::MouldResultsExt::Region> thinRegions(const VoxelMesh& mesh, float limit, std::size_t count)
{
    Trelium::MouldResultsExt::Region thin;
    for (std::uint32_t index = 0; index < mesh.cellCount(); ++index) {
        if (const float value = mesh.value(mesh.coordinate(index)); value < limit)
            thin.push_back({index, value});
    }
    std::vector<Trelium::MouldResultsExt::Region> regions(count);
    // With 10 thin cells and 4 regions the sizes are 3, 2, 3 and 2. With fewer cells than regions
    // some stay empty, and with none the division is never reached.
    for (std::size_t i = 0; i < thin.size(); ++i)
        regions[i * count / thin.size()].push_back(thin[i]);
    return regions;
}

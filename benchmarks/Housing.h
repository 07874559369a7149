#pragma once

#include <Trelium/MouldResultsExt.h>

/// A housing of 128 mm, open upwards, in a cubic grid: a floor of 3 mm, walls that taper from 3 to 2 mm, and ribs of
/// 1 to 2 mm that cross the floor every 32 mm and reach half its height. It is the same part at any resolution.
std::shared_ptr<const Trelium::VoxelMesh> ribbedHousing(std::uint32_t cellsPerSide);

/// The cells thinner than `limit`, in metres, dealt in their order into that many regions.
std::vector<Trelium::MouldResultsExt::Region> thinRegions(const Trelium::VoxelMesh& mesh, float limit,
                                                          std::size_t count);

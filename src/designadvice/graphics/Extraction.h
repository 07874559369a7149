#pragma once

#include "GfxData.h"

#include <Trelium/MouldResultsExt.h>

#include <optional>
#include <span>

/// From the results of an analysis to triangles. Nothing here knows the scene, and any thread may call it. Each
/// function replaces what `data` held, and reuses its storage.
namespace Za {

/// Thicknesses in metres, from `lower` to `upper`, both included; or, where `upper` is not the greater, all outside
/// what lies between them.
struct Band {
    /// No value compares with these limits.
    static constexpr Band nothing() { return {Trelium::VoxelMesh::emptyValue, Trelium::VoxelMesh::emptyValue}; }

    float lower;
    float upper;
};

/// The surface of a region of voxels, or of those within `filter`. Faces towards any voxel with the same problem are
/// left out. The box is the whole mesh's.
void extractVoxelsGfxData(const Trelium::MouldResultsExt& results, const Trelium::MouldResultsExt::EntityGroup& group,
                          const std::optional<Band>& filter, GfxData& data);

void extractTrianglesGfxData(const Trelium::MouldResultsExt& results,
                             const Trelium::MouldResultsExt::EntityGroup& group, GfxData& data);

/// The surface of the filled cells, each vertex with its cell's thickness.
void extractSurfaceGfxData(const Trelium::VoxelMesh& mesh, GfxData& data);

/// The same for the cells within `band`. An empty `filledCells` is filled first, and spares later calls the grid.
void extractCappingSurfaceGfxData(const Trelium::VoxelMesh& mesh, Band band, FilledCells& filledCells, GfxData& data);

/// Empty without a vertex.
Zs::BBox boxAround(std::span<const float> positions);

} // namespace Za

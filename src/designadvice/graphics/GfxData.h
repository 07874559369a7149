#pragma once

#include "ScratchList.h"

#include <Trelium/VoxelMesh.h>
#include <WbGe/Geometry.h>

#include <cstdint>

namespace Za {

/// A bit for each face of a voxel, set where the face is not drawn: -x, +x, -y, +y, -z, +z. It is a type of its own
/// because a store through a plain byte would make the compiler reload the mesh's fields for every cell.
enum class FaceMask : std::uint8_t { AllCovered = 63 };

/// The least and the greatest of some values.
struct ValueRange {
    float least;
    float greatest;
};

/// The filled cells of a mesh, listed once for all its cappings.
struct FilledCells {
    /// In the order of their indices.
    ScratchList<Trelium::MeshCoord> cells;
    /// For each block of consecutive cells, the range of their values, so that a capping can pass over a block that
    /// lies wholly outside its band without reading it.
    ScratchList<ValueRange> blockRanges;
};

/// The triangles of one surface, in centimetres, and the working lists that they are made with.
struct GfxData {
    /// For each voxel.
    ScratchList<FaceMask> masks;
    /// For each voxel the number of its first quad, then the number of quads.
    ScratchList<std::uint32_t> quadOffsets;

    /// Three for each vertex.
    ScratchList<float> positions;
    ScratchList<float> normals;
    /// The thickness at each vertex, in metres; empty for a surface of one colour.
    ScratchList<float> values;
    ScratchList<std::uint32_t> indices;
    Zs::BBox box;
};

} // namespace Za

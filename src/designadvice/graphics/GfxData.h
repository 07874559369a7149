#pragma once

#include "ScratchList.h"

#include <Trelium/VoxelMesh.h>
#include <WbGe/Geometry.h>

#include <array>
#include <cstddef>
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

/// Cells that follow each other up a column.
struct CellRun {
    /// The lowest.
    Trelium::MeshCoord cell;
    /// Where the lowest is listed.
    std::uint32_t listed;
};

/// The columns beside a column of cells: across -x, +x, -y and +y.
constexpr std::size_t columnsBeside = 4;

/// For a run, the first run of each column beside it that reaches above the run's lowest cell, or `noRun` where that
/// column has none.
struct RunSides {
    static constexpr std::uint32_t noRun = ~std::uint32_t(0);

    std::array<std::uint32_t, columnsBeside> firstRuns;
};

/// The filled cells of a mesh, listed once for all its cappings.
struct FilledCells {
    /// In the order of their indices.
    ScratchList<Trelium::MeshCoord> cells;
    /// The value of each listed cell, so that a capping reads the values it tests in the list's order, and those of a
    /// cell's neighbours close by, rather than spread over the grid.
    ScratchList<float> values;
    /// The runs of the listed cells that follow each other up a column, in the list's order, then one that starts at
    /// its end. A cell of a run lies as many cells above the run's lowest as it is listed after it, so that a capping
    /// reads an entry for each run instead of the list: a run is as tall as the solid is along the column, as a
    /// standing wall or rib is from floor to top.
    ScratchList<CellRun> runs;
    /// For each run, the runs beside it, where a capping finds the values of its cells' neighbours across x and y.
    ScratchList<RunSides> sides;
    /// For each chunk of consecutive cells that a capping hands to a thread, the range of their values, so that a
    /// capping can pass over a chunk that lies wholly outside its band without reading it.
    ScratchList<ValueRange> chunkRanges;
    /// For each chunk, the run of its first cell, where the chunk starts its walk.
    ScratchList<std::uint32_t> chunkRuns;
};

/// The triangles of one surface, in centimetres, and the working lists that they are made with.
struct GfxData {
    /// For each voxel of a list, a capping's filled cells or a region's voxels; the surface of the whole grid keeps
    /// none.
    ScratchList<FaceMask> masks;
    /// For each voxel of the list the number of its first quad, then the number of quads.
    ScratchList<std::uint32_t> quadOffsets;

    /// Three for each vertex.
    ScratchList<float> positions;
    ScratchList<float> normals;
    /// The thickness at each vertex, in metres; empty for a surface of one colour.
    ScratchList<float> values;
    ScratchList<std::uint32_t> indices;
    /// How many quads at the start of `indices`' storage hold their corners. A quad's are the same numbers whichever
    /// face it is, so they are kept from one surface to the next and only those past them are written.
    std::size_t indexedQuads = 0;
    Zs::BBox box;
};

} // namespace Za

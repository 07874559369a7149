#pragma once

#include <Trelium/VoxelMesh.h>

#include <tbb/blocked_range3d.h>
#include <tbb/parallel_for.h>

/// The loops return when every call has. Each chunk is one flattened function, so no call is left in an inner loop.
namespace Za {

using IndexRange = tbb::blocked_range<std::size_t>;
using CellBlock = tbb::blocked_range3d<std::uint32_t>;

template <class Visit>
[[gnu::flatten]] void visitRange(const IndexRange range, const Visit visit)
{
    for (std::size_t index = range.begin(); index != range.end(); ++index)
        visit(index);
}

template <class Visit>
[[gnu::flatten]] void visitBlock(const Trelium::VoxelMesh& mesh, const CellBlock block, const Visit visit)
{
    for (std::uint32_t x = block.pages().begin(); x != block.pages().end(); ++x) {
        for (std::uint32_t y = block.rows().begin(); y != block.rows().end(); ++y) {
            const std::size_t column = mesh.index({x, y, 0});
            for (std::uint32_t z = block.cols().begin(); z != block.cols().end(); ++z)
                visit(column + z, Trelium::MeshCoord{x, y, z});
        }
    }
}

template <class Visit>
void forEachIndex(std::size_t count, std::size_t grain, const Visit& visit)
{
    tbb::parallel_for(IndexRange(0, count, grain), [&](const IndexRange& range) { visitRange(range, visit); });
}

/// Gives `visit` each cell's index and coordinate.
template <class Visit>
void forEachCell(const Trelium::VoxelMesh& mesh, std::size_t grain, const Visit& visit)
{
    const CellBlock grid(0, mesh.cellsX(), grain, 0, mesh.cellsY(), grain, 0, mesh.cellsZ(), grain);
    tbb::parallel_for(grid, [&](const CellBlock& block) { visitBlock(mesh, block, visit); });
}

} // namespace Za

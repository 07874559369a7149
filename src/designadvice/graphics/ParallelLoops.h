#pragma once

#include <Trelium/VoxelMesh.h>

#include <tbb/blocked_range3d.h>
#include <tbb/parallel_for.h>

/// Both return when every call has.
namespace Za {

template <class Visit>
void forEachIndex(std::size_t count, std::size_t grain, const Visit& visit)
{
    using Range = tbb::blocked_range<std::size_t>;
    tbb::parallel_for(Range(0, count, grain), [&](const Range& range) {
        for (std::size_t index = range.begin(), end = range.end(); index != end; ++index)
            visit(index);
    });
}

/// Gives `visit` each cell's index and coordinate.
template <class Visit>
void forEachCell(const Trelium::VoxelMesh& mesh, std::size_t grain, const Visit& visit)
{
    using Block = tbb::blocked_range3d<std::uint32_t>;
    const Block grid(0, mesh.cellsX(), grain, 0, mesh.cellsY(), grain, 0, mesh.cellsZ(), grain);
    tbb::parallel_for(grid, [&](const Block block) {
        for (std::uint32_t x = block.pages().begin(); x != block.pages().end(); ++x) {
            for (std::uint32_t y = block.rows().begin(); y != block.rows().end(); ++y) {
                const std::size_t column = mesh.index({x, y, 0});
                for (std::uint32_t z = block.cols().begin(); z != block.cols().end(); ++z)
                    visit(column + z, Trelium::MeshCoord{x, y, z});
            }
        }
    });
}

} // namespace Za

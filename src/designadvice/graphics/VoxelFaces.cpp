/*
 * Converts a mesh's bounds to a grid in centimetres, and sizes the lists that the parallel passes
 * then fill.
 */
#include "VoxelFaces.h"

namespace Za {

VoxelGrid::VoxelGrid(const Trelium::VoxelMesh& mesh)
{
    const auto scaled = [](const Trelium::Vertex& corner) {
        return std::array{float(corner.X) * centimetresPerMetre, float(corner.Y) * centimetresPerMetre,
                          float(corner.Z) * centimetresPerMetre};
    };
    origin = scaled(mesh.boundingBox().minVertex);
    const std::array far = scaled(mesh.boundingBox().maxVertex);
    const std::array cells{mesh.cellsX(), mesh.cellsY(), mesh.cellsZ()};
    // A side of 2 m split into 50 cells gives 200 / 50 = 4 cm a cell.
    for (int axis = 0; axis < 3; ++axis)
        cellSize[axis] = (far[axis] - origin[axis]) / float(cells[axis]);
    box = {{origin[0], origin[1], origin[2]}, {far[0], far[1], far[2]}};
}

void resizeQuadBuffers(std::size_t quadCount, VertexValues values, GfxData& data)
{
    const std::size_t vertices = quadCount * cornersPerQuad;
    data.positions.resizeForOverwrite(3 * vertices);
    data.normals.resizeForOverwrite(3 * vertices);
    data.values.resizeForOverwrite(values == VertexValues::Thickness ? vertices : 0);
    // A quad's indices depend only on its number, so those in kept storage stay valid and are not
    // rewritten; new storage holds none yet.
    if (!data.indices.resizeForOverwrite(quadCount * voxelQuadIndices.size()))
        data.indexedQuads = 0;
}

} // namespace Za

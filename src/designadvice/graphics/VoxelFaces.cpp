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
    for (int axis = 0; axis < 3; ++axis)
        cellSize[axis] = (far[axis] - origin[axis]) / float(cells[axis]);
    box = {{origin[0], origin[1], origin[2]}, {far[0], far[1], far[2]}};
}

bool computeQuadOffsets(const ScratchList<FaceMask>& masks, ScratchList<std::uint32_t>& quadOffsets)
{
    quadOffsets.resizeForOverwrite(masks.size() + 1);
    std::uint32_t* offset = quadOffsets.data();
    std::uint32_t quads = 0;
    for (const FaceMask mask : masks) {
        *offset++ = quads;
        quads += voxelFaceCounts[std::size_t(mask)];
    }
    *offset = quads;
    return quads != 0;
}

void resizeQuadBuffers(std::size_t quadCount, VertexValues values, GfxData& data)
{
    const std::size_t vertices = quadCount * cornersPerQuad;
    data.positions.resizeForOverwrite(3 * vertices);
    data.normals.resizeForOverwrite(3 * vertices);
    data.values.resizeForOverwrite(values == VertexValues::Thickness ? vertices : 0);
    data.indices.resizeForOverwrite(quadCount * voxelQuadIndices.size());
}

bool prepareQuads(VertexValues values, GfxData& data)
{
    const bool anyExposed = computeQuadOffsets(data.masks, data.quadOffsets);
    resizeQuadBuffers(data.quadOffsets[data.masks.size()], values, data);
    return anyExposed;
}

} // namespace Za

/*
 * Holds the outcome of a mould analysis: a voxel mesh of wall thicknesses, draft triangles, and
 * the problem groups that point into either. The mesh sorts its cells into empty, surface and
 * interior once, on construction. Adding groups also records each voxel's problems as bits, so
 * that one voxel can carry several.
 */
#include <Trelium/MouldResultsExt.h>

#include <Zs/Strict.h>

#include <algorithm>
#include <cmath>

namespace Trelium {

VoxelMesh::VoxelMesh(const Box& box, const MeshCoord& cellCounts, std::vector<float> cellValues)
    : box(box), counts(cellCounts), values(std::move(cellValues)), kinds(values.size(), Kind::Empty)
{
    // Widened before multiplying, so that the product is not cut to 32 bits.
    if (values.size() != std::size_t(counts.X) * counts.Y * counts.Z)
        Zs::fail("a voxel mesh needs one value for each cell");

    for (std::uint32_t cell = 0; cell < values.size(); ++cell) {
        const float value = values[cell];
        if (std::isnan(value))
            continue;
        // The first filled cell sets both ends of the range. This works because the counters are
        // raised only at the end of the step.
        if (surfaceCells + interiorCells == 0)
            thickness = {value, value};
        thickness = {std::min(thickness.minimum, value), std::max(thickness.maximum, value)};
        const bool interior = isEnclosed(cell);
        kinds[cell] = interior ? Kind::Interior : Kind::Surface;
        ++(interior ? interiorCells : surfaceCells);
    }
}

bool VoxelMesh::isEnclosed(std::uint32_t index) const
{
    const auto isFlanked = [&](std::uint32_t position, std::uint32_t count, std::uint32_t stride) {
        // The position is tested first, so that no neighbour beyond the mesh is read. A filled
        // cell at the border therefore counts as surface: of 27 filled cells in a 3 by 3 by 3
        // mesh, one is interior.
        return position > 0 && position + 1 < count && !std::isnan(values[index - stride]) &&
               !std::isnan(values[index + stride]);
    };
    const MeshCoord cell = coordinate(index);
    return isFlanked(cell.Z, counts.Z, 1) && isFlanked(cell.Y, counts.Y, counts.Z) &&
           isFlanked(cell.X, counts.X, counts.Y * counts.Z);
}

MouldResultsExt::MouldResultsExt(std::shared_ptr<const VoxelMesh> voxels, std::vector<Triangle> triangles)
    : mesh(std::move(voxels)), triangles(std::move(triangles)), problems(mesh ? mesh->cellCount() : 0)
{}

MouldResultsExt::Groups MouldResultsExt::addGroups(ProblemType type, std::vector<Region> regions)
{
    // Draft regions index triangles, so they must not set bits in the voxels' problem list.
    const bool ofVoxels = type != ProblemType::DraftAngle;
    const auto storage = std::make_shared<EntityGroup[]>(regions.size()); // NOLINT(*-avoid-c-arrays)
    Groups groups;
    for (Region& region : regions) {
        if (ofVoxels) {
            for (const EntityGroup::Element& voxel : region)
                problems.at(voxel.index) |= bit(type);
        }
        EntityGroup* group = storage.get() + groups.size();
        *group = {std::move(region), type, ofVoxels ? mesh : nullptr};
        // Shares ownership of the whole array while pointing at one group, so a single group that
        // is still held keeps the array alive.
        groups.emplace_back(storage, group);
    }
    return groups;
}

} // namespace Trelium

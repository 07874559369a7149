#pragma once

#include "GfxData.h"
#include "ParallelLoops.h"

#include <Trelium/VoxelMesh.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

/// A set of voxels is drawn as those of their faces that no other voxel of the set covers. One parallel pass finds each
/// voxel's mask and counts the quads of each chunk of voxels, a prefix sum over the chunks gives each chunk its first
/// quad, and a second parallel pass gives each voxel its offset and fills its slice of the lists. So the passes need no
/// lock, and give the same on any number of threads. What they do for each voxel is inline.
///
/// The vector types (`vector_size`) and builtins (`__builtin_shufflevector`, `__builtin_convertvector`) here and in
/// the extractions are those of GCC and Clang, and tie this code to those two compilers.
namespace Za {

/// Four consecutive numbers, which arithmetic and comparisons treat lane by lane. A comparison gives all bits set in
/// a lane where it holds.
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));

constexpr float centimetresPerMetre = 100;

constexpr int facesPerVoxel = 6;
constexpr int maskCount = 1 << facesPerVoxel;
constexpr std::size_t cornersPerQuad = 4;

/// By mask, the number of exposed faces.
constexpr auto voxelFaceCounts = [] {
    std::array<std::uint8_t, maskCount> counts{};
    for (unsigned mask = 0; mask < maskCount; ++mask)
        counts[mask] = facesPerVoxel - std::popcount(mask);
    return counts;
}();

/// By mask, the exposed faces in ascending order.
constexpr auto voxelFaceLists = [] {
    constexpr std::uint8_t noFace = 255;
    std::array<std::array<std::uint8_t, facesPerVoxel>, maskCount> lists{};
    for (unsigned mask = 0; mask < maskCount; ++mask) {
        lists[mask].fill(noFace);
        for (std::uint8_t face = 0, listed = 0; face < facesPerVoxel; ++face) {
            if ((mask >> face & 1) == 0)
                lists[mask][listed++] = face;
        }
    }
    return lists;
}();

/// In cells from the voxel's minimum corner, anticlockwise as seen from outside.
constexpr std::uint8_t voxelFaceCorners[facesPerVoxel][cornersPerQuad][3] = {
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, // -x
    {{1, 1, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}}, // +x
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, // -y
    {{1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}}, // +y
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, // -z
    {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}}, // +z
};

constexpr float voxelFaceNormals[facesPerVoxel][3] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                                      {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};

/// By face, the normals of a quad's four corners, so that a quad's normals are copied as one block.
constexpr auto voxelQuadNormals = [] {
    std::array<std::array<float, 3 * cornersPerQuad>, facesPerVoxel> normals{};
    for (int face = 0; face < facesPerVoxel; ++face) {
        for (std::size_t number = 0; number < normals[face].size(); ++number)
            normals[face][number] = voxelFaceNormals[face][number % 3];
    }
    return normals;
}();

/// By face, for each number of a quad's positions, all bits set where it lies on the cell's far side along its axis
/// and none on the near side; so that a quad's positions are chosen from a cell's sides four numbers at a time.
constexpr auto voxelQuadFarSides = [] {
    std::array<std::array<std::int32_t, 3 * cornersPerQuad>, facesPerVoxel> sides{};
    for (int face = 0; face < facesPerVoxel; ++face) {
        for (std::size_t number = 0; number < sides[face].size(); ++number)
            sides[face][number] = voxelFaceCorners[face][number / 3][number % 3] == 0 ? 0 : -1;
    }
    return sides;
}();

/// The corners of a quad's two triangles.
constexpr std::array<std::uint8_t, 6> voxelQuadIndices{0, 1, 2, 0, 2, 3};

/// Writes the indices of the quads from `begin` up to `end`, if any, into `indices`, a list of every quad's. Two quads'
/// twelve indices are three vectors, each its pattern's numbers plus the pair's first vertex.
inline void writeQuadIndices(std::size_t begin, std::size_t end, std::uint32_t* indices)
{
    using Indices4 = std::uint32_t __attribute__((vector_size(16)));
    const auto writeOne = [indices](std::size_t quad) {
        const auto vertex = std::uint32_t(quad * cornersPerQuad);
        // GCC at -O2 unrolls no loop that unrolling would make longer; unrolled, each index is a store of a constant
        // plus `vertex`, with no loop counter or table read.
#pragma GCC unroll 6
        for (std::size_t corner = 0; corner < voxelQuadIndices.size(); ++corner)
            indices[voxelQuadIndices.size() * quad + corner] = vertex + voxelQuadIndices[corner];
    };
    if (begin < end && begin % 2 != 0)
        writeOne(begin++);
    constexpr std::array pairPattern{Indices4{0, 1, 2, 0}, Indices4{2, 3, 4, 5}, Indices4{6, 4, 6, 7}};
    for (; begin + 2 <= end; begin += 2) {
        const auto vertex = std::uint32_t(begin * cornersPerQuad);
        // Unrolled, the three patterns are constants in registers, and each part is an addition and a store.
#pragma GCC unroll 3
        for (std::size_t part = 0; part < pairPattern.size(); ++part) {
            const Indices4 four = pairPattern[part] + vertex;
            std::memcpy(indices + voxelQuadIndices.size() * begin + 4 * part, &four, sizeof four);
        }
    }
    if (begin < end)
        writeOne(begin);
}

/// Where a mesh's cells lie, in centimetres.
struct VoxelGrid {
    explicit VoxelGrid(const Trelium::VoxelMesh& mesh);

    std::array<float, 3> origin;
    std::array<float, 3> cellSize;
    Zs::BBox box;
};

inline bool isSolidVoxel(const Trelium::VoxelMesh& mesh, std::uint32_t index)
{
    return mesh.isSurfaceCell(index) || mesh.isInteriorCell(index);
}

inline bool isSolidVoxel(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell)
{
    return isSolidVoxel(mesh, mesh.index(cell));
}

/// Whether a value lies from `lower` to `upper`, both included, or, `inverted`, outside what lies between them. The
/// comparisons are joined without a branch, since whether a cell is in the band is hard to predict.
template <bool inverted>
struct InBand {
    bool operator()(float value) const
    {
        return inverted ? (value >= lower) | (value <= upper) : (lower <= value) & (value <= upper);
    }

    /// The same for four values at once.
    Ints4 operator()(Floats4 values) const
    {
        return inverted ? (values >= lower) | (values <= upper) : (lower <= values) & (values <= upper);
    }

    /// Whether a value within `range` may lie in the band. Where not, none does; nor does a value that is not a number.
    bool meets(ValueRange range) const
    {
        return inverted ? (range.greatest >= lower) | (range.least <= upper)
                        : (lower <= range.greatest) & (range.least <= upper);
    }

    float lower;
    float upper;
};

/// Calls `use(inBand)` with the test of the band from `lower` to `upper`. When `upper` is not the greater, what lies
/// between them is left out instead. Which of the two it is, is decided here once, and not for each value.
template <class Use>
decltype(auto) withBandTest(float lower, float upper, const Use& use)
{
    if (upper > lower)
        return use(InBand<false>{lower, upper});
    return use(InBand<true>{lower, upper});
}

/// Whether the cell's value lies in the band from `lower` to `upper`, as a capping or a region's filter takes it.
inline bool isValueInBand(const Trelium::VoxelMesh& mesh, Trelium::MeshCoord cell, float lower, float upper)
{
    return withBandTest(lower, upper, [value = mesh.value(cell)](const auto& inBand) { return inBand(value); });
}

/// The size of a grid, and how far apart the indices of neighbouring cells lie. A loop that holds a copy keeps them in
/// registers, where it would read the mesh's own fields again after each number that it stores.
struct GridSteps {
    explicit GridSteps(const Trelium::VoxelMesh& mesh)
        : cells{mesh.cellsX(), mesh.cellsY(), mesh.cellsZ()}, alongX(mesh.cellsY() * mesh.cellsZ()),
          alongY(mesh.cellsZ())
    {}

    std::array<std::uint32_t, 3> cells;
    std::uint32_t alongX;
    std::uint32_t alongY;
};

/// The faces of the cell at `cell`, of index `index`, whose neighbour `covers`, asked by the neighbour's index. A
/// neighbour outside the grid covers nothing; the cell itself is asked in its place, so that every neighbour is asked
/// and no branch depends on the answers.
template <class Test>
FaceMask coveredFaces(const GridSteps& grid, Trelium::MeshCoord cell, std::uint32_t index, const Test& covers)
{
    const auto [x, y, z] = cell;
    const bool lowX = x > 0, highX = x + 1 < grid.cells[0], lowY = y > 0, highY = y + 1 < grid.cells[1], lowZ = z > 0,
               highZ = z + 1 < grid.cells[2];
    const auto step = [](bool inside, std::uint32_t stride) { return inside ? stride : 0; };
    return FaceMask((lowX & covers(index - step(lowX, grid.alongX))) << 0 |
                    (highX & covers(index + step(highX, grid.alongX))) << 1 |
                    (lowY & covers(index - step(lowY, grid.alongY))) << 2 |
                    (highY & covers(index + step(highY, grid.alongY))) << 3 |
                    (lowZ & covers(index - step(lowZ, 1))) << 4 | (highZ & covers(index + step(highZ, 1))) << 5);
}

/// Four consecutive cells of a column are tested at once.
constexpr std::size_t cellsOfFour = 4;

/// The four values from `first` on, read as one vector.
inline Floats4 fourValues(const float* first)
{
    Floats4 four;
    std::memcpy(&four, first, sizeof four);
    return four;
}

/// The mask of a cell whose value is `own` in the set of those whose values pass `inBand`, from its neighbours'
/// values, in the order of its faces. A neighbour that is empty or lies outside the grid is given a value in no band,
/// as an empty cell's `VoxelMesh::emptyValue` is.
template <class Test>
FaceMask maskInBand(const std::array<float, facesPerVoxel>& neighbours, float own, const Test& inBand)
{
    if (!inBand(own))
        return FaceMask::AllCovered;
    unsigned covered = 0;
    // Unrolled, each neighbour is read from a register; in a loop the six would be indexed in memory.
#pragma GCC unroll 6
    for (int face = 0; face < facesPerVoxel; ++face)
        covered |= unsigned(inBand(neighbours[face])) << face;
    return FaceMask(covered);
}

/// The same for four cells at once, a lane each: their masks in the low byte of each lane.
template <class Test>
Ints4 masksInBandOfFour(const std::array<Floats4, facesPerVoxel>& neighbours, Floats4 own, const Test& inBand)
{
    Ints4 covered{};
    // Unrolled, the six vectors of neighbours stay in registers; in a loop they would be put on the stack and indexed
    // there.
#pragma GCC unroll 6
    for (int face = 0; face < facesPerVoxel; ++face)
        covered |= inBand(neighbours[face]) & (1 << face);
    const Ints4 member = inBand(own);
    return (covered & member) | (~member & int(FaceMask::AllCovered));
}

/// `byte` in each byte of a `Word`.
template <class Word>
constexpr Word inEachByte(std::uint8_t byte)
{
    return Word(~Word(0)) / 0xff * byte;
}

/// For a word of masks, a byte each, the covered faces of each in its byte, counted as bits without a table.
template <class Word>
constexpr Word coveredFacesOfEach(Word masks)
{
    masks -= masks >> 1 & inEachByte<Word>(0x55);
    masks = (masks & inEachByte<Word>(0x33)) + (masks >> 2 & inEachByte<Word>(0x33));
    return (masks + (masks >> 4)) & inEachByte<Word>(0x0f);
}

/// Stores four masks from the low bytes of `masks` at `to`, and answers their quads.
inline std::size_t storeMasksOfFour(Ints4 masks, FaceMask* to)
{
    using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
    using Bytes4 = std::uint8_t __attribute__((vector_size(4)));
    const Bytes16 lanes = std::bit_cast<Bytes16>(masks);
    const auto bytes = std::bit_cast<std::uint32_t>(Bytes4(__builtin_shufflevector(lanes, lanes, 0, 4, 8, 12)));
    // Stored as masks rather than copied as bytes, which the compiler would take to change anything, the mesh's
    // fields too; unrolled, each is a shift and a byte store, with no loop around them.
#pragma GCC unroll 4
    for (std::size_t lane = 0; lane < cellsOfFour; ++lane)
        to[lane] = FaceMask(bytes >> 8 * lane);
    // A multiplication sums the four counts into the top byte.
    const std::uint32_t covered = coveredFacesOfEach(bytes);
    return cellsOfFour * facesPerVoxel - (covered * inEachByte<std::uint32_t>(1) >> 24);
}

/// The mask of a cell in the set of those that pass `isMember`, asked by index.
template <class Test>
FaceMask maskInSet(const GridSteps& grid, Trelium::MeshCoord cell, std::uint32_t index, const Test& isMember)
{
    return isMember(index) ? coveredFaces(grid, cell, index, isMember) : FaceMask::AllCovered;
}

enum class VertexValues { None, Thickness };

void resizeQuadBuffers(std::size_t quadCount, VertexValues values, GfxData& data);

/// The first pass of `extractVoxelQuads` over the voxels that `forEachVoxel` walks, each with the mask
/// `maskOf(voxel, cell)`.
template <class Walk, class MaskOf>
auto maskEachVoxel(const Walk& forEachVoxel, const MaskOf& maskOf, GfxData& data)
{
    return [forEachVoxel, maskOf, &data](std::size_t begin, std::size_t end) {
        // The chunk's own copy, whose captures stay in registers whatever a voxel stores.
        const MaskOf chunkMaskOf = maskOf;
        std::size_t quads = 0;
        forEachVoxel(begin, end, [&](std::size_t voxel, Trelium::MeshCoord cell) {
            const FaceMask mask = chunkMaskOf(voxel, cell);
            data.masks[voxel] = mask;
            quads += voxelFaceCounts[std::size_t(mask)];
        });
        return quads;
    };
}

/// Draws `count` voxels in two parallel passes over chunks of `chunkSize` voxels. `maskChunk(begin, end)` gives the
/// voxels from `begin` to `end` their masks in the first pass, and answers their quads (`maskEachVoxel`). In the
/// second, `fillChunk(begin, end, firstQuad)` gives those voxels their offsets from `firstQuad` on and writes their
/// quads (`fillListedVoxels`). Since the first pass counts each chunk's quads, the second can give each voxel its
/// offset as it goes. Until then a voxel's offset is free: the first pass may keep a number there for the second.
template <class MaskChunk, class FillChunk>
void extractVoxelQuads(std::size_t count, std::size_t chunkSize, VertexValues values, const MaskChunk& maskChunk,
                       const FillChunk& fillChunk, GfxData& data)
{
    data.masks.resizeForOverwrite(count);
    data.quadOffsets.resizeForOverwrite(count + 1);
    const auto fillOrSkipChunk = [&](std::size_t begin, std::size_t end, std::size_t firstQuad, std::size_t lastQuad) {
        const auto quad = std::uint32_t(firstQuad);
        if (firstQuad == lastQuad) { // every voxel all covered, so its mask need not be read
            std::fill(data.quadOffsets.data() + begin, data.quadOffsets.data() + end, quad);
            return;
        }
        fillChunk(begin, end, quad);
        writeQuadIndices(std::max(firstQuad, data.indexedQuads), lastQuad, data.indices.data());
    };
    const std::size_t quads = fillInSlices(
        count, chunkSize, maskChunk, [&](std::size_t total) { resizeQuadBuffers(total, values, data); },
        fillOrSkipChunk);
    data.quadOffsets[count] = std::uint32_t(quads);
    data.indexedQuads = std::max(data.indexedQuads, quads);
}

/// The masks of eight consecutive voxels, a byte each, the first in the lowest.
using EightMasks = std::uint64_t;
constexpr std::size_t masksInEight = sizeof(EightMasks);

/// Stores eight voxels' first quads, from `quad` on, as the prefix sum of their faces gives them, without a branch, and
/// answers the quad that follows theirs.
inline std::uint32_t storeOffsetsOfEight(EightMasks masks, std::uint32_t quad, std::uint32_t* to)
{
    using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
    using Offsets8 = std::uint32_t __attribute__((vector_size(32)));
    // A multiplication sums each voxel's exposed faces with those before it, byte by byte, and no sum exceeds the 48
    // faces of eight voxels.
    const EightMasks upTo =
        (inEachByte<EightMasks>(facesPerVoxel) - coveredFacesOfEach(masks)) * inEachByte<EightMasks>(1);
    const Offsets8 offsets = __builtin_convertvector(std::bit_cast<Bytes8>(upTo << 8), Offsets8) + quad;
    std::memcpy(to, &offsets, sizeof offsets);
    return quad + std::uint32_t(upTo >> 56);
}

/// The top bit of each byte of `masks` that is not all covered, and no other bit.
constexpr EightMasks drawnOfEight(EightMasks masks)
{
    // A mask other than all covered differs from it in one of its six bits, which a carry takes to the byte's top bit.
    const auto each = inEachByte<EightMasks>;
    return ((masks ^ each(std::uint8_t(FaceMask::AllCovered))) + each(0x7f)) & each(0x80);
}

/// The second pass of `extractVoxelQuads` over voxels whose cells `cellOf(voxel)` gives in any order, as in a list.
/// Each chunk asks a copy of its own, for ascending voxels, so that it may keep where it is. `addQuads(voxel, mask,
/// firstQuad, cell)` writes the quads of a voxel with an exposed face. Eight masks are read at once and only the voxels
/// with quads are visited, so that whether a voxel has quads, which is hard to predict, costs no branch.
template <class CellOf, class AddQuads>
auto fillListedVoxels(const CellOf& cellOf, const AddQuads& addQuads, GfxData& data)
{
    return [cellOf, addQuads, &data](std::size_t begin, std::size_t end, std::uint32_t quad) {
        CellOf chunkCellOf = cellOf;
        const FaceMask* const masks = data.masks.data();
        std::uint32_t* const offsets = data.quadOffsets.data();
        std::size_t voxel = begin;
        for (; end - voxel >= masksInEight; voxel += masksInEight) {
            EightMasks eight;
            std::memcpy(&eight, masks + voxel, sizeof eight);
            // A voxel's offset may still hold what the first pass kept there for `addQuads`, so it is stored after.
            std::array<std::uint32_t, masksInEight> firsts;
            const std::uint32_t next = storeOffsetsOfEight(eight, quad, firsts.data());
            for (EightMasks drawn = drawnOfEight(eight); drawn != 0; drawn &= drawn - 1) {
                const std::size_t lane = std::size_t(std::countr_zero(drawn)) / 8;
                addQuads(voxel + lane, masks[voxel + lane], firsts[lane], chunkCellOf(voxel + lane));
            }
            std::memcpy(offsets + voxel, firsts.data(), sizeof firsts);
            quad = next;
        }
        for (; voxel != end; ++voxel) {
            const FaceMask mask = masks[voxel];
            if (mask != FaceMask::AllCovered)
                addQuads(voxel, mask, quad, chunkCellOf(voxel));
            offsets[voxel] = quad;
            quad += voxelFaceCounts[std::size_t(mask)];
        }
    };
}

/// Writes the positions and normals of the exposed faces of the voxel at `cell`, from quad `firstQuad` on.
inline void addVoxelFaceQuads(const VoxelGrid& grid, FaceMask voxelMask, std::size_t firstQuad, Trelium::MeshCoord cell,
                              GfxData& data)
{
    const auto side = [&](int axis, std::uint32_t at) { return grid.origin[axis] + float(at) * grid.cellSize[axis]; };
    const std::array near{side(0, cell.X), side(1, cell.Y), side(2, cell.Z)};
    const std::array far{side(0, cell.X + 1), side(1, cell.Y + 1), side(2, cell.Z + 1)};
    // The twelve numbers of a quad's positions run x y z x, y z x y, z x y z.
    const auto fours = [](const std::array<float, 3>& p) {
        return std::array{Floats4{p[0], p[1], p[2], p[0]}, Floats4{p[1], p[2], p[0], p[1]},
                          Floats4{p[2], p[0], p[1], p[2]}};
    };
    const std::array nearFours = fours(near), farFours = fours(far);

    const auto mask = std::size_t(voxelMask);
    const std::size_t firstVertex = firstQuad * cornersPerQuad;
    float* position = data.positions.data() + 3 * firstVertex;
    float* normal = data.normals.data() + 3 * firstVertex;

    for (int listed = 0; listed < voxelFaceCounts[mask]; ++listed) {
        const std::uint8_t face = voxelFaceLists[mask][listed];
        // Unrolled, the near and far vectors stay in registers; in a loop they would be indexed on the stack.
#pragma GCC unroll 3
        for (std::size_t four = 0; four < nearFours.size(); ++four, position += cornersPerQuad) {
            Ints4 onFar;
            std::memcpy(&onFar, voxelQuadFarSides[face].data() + cornersPerQuad * four, sizeof onFar);
            const Floats4 chosen = onFar ? farFours[four] : nearFours[four];
            std::memcpy(position, &chosen, sizeof chosen);
        }
        // Of a constant size, so the compiler writes it as a few vector moves.
        std::memcpy(normal, voxelQuadNormals[face].data(), sizeof(voxelQuadNormals[face]));
        normal += voxelQuadNormals[face].size();
    }
}

} // namespace Za

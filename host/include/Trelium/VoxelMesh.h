#pragma once

#include <Trelium/Geometry.h>

#include <cstdint>
#include <limits>

namespace Trelium {

struct MeshCoord {
    std::uint32_t X, Y, Z;

    bool operator==(const MeshCoord&) const = default;
};

/// A regular grid over a body, whose filled cells carry the wall thickness. It never changes, so any thread may read
/// it. The accessors are for inner loops: they check nothing, and a coordinate or index must lie inside the grid. A
/// cell is asked by its coordinate or, more cheaply where a loop knows it, by its index.
class VoxelMesh {
public:
    static constexpr float emptyValue = std::numeric_limits<float>::quiet_NaN();

    /// Over the filled cells; both are 0 when there is none.
    struct ThicknessAttributes {
        float minimum = 0;
        float maximum = 0;
    };

    /// `values` has one entry for each cell, by `index`; that of an empty cell is `emptyValue`.
    VoxelMesh(const Box& box, const MeshCoord& cellCounts, std::vector<float> values);

    const Box& boundingBox() const { return box; }
    std::uint32_t cellsX() const { return counts.X; }
    std::uint32_t cellsY() const { return counts.Y; }
    std::uint32_t cellsZ() const { return counts.Z; }
    std::size_t cellCount() const { return values.size(); }

    std::uint32_t index(const MeshCoord& cell) const { return (cell.X * counts.Y + cell.Y) * counts.Z + cell.Z; }
    MeshCoord coordinate(std::uint32_t index) const
    {
        const std::uint32_t column = index / counts.Z;
        return {column / counts.Y, column % counts.Y, index % counts.Z};
    }

    float value(const MeshCoord& cell) const { return value(index(cell)); }
    float value(std::uint32_t cellIndex) const { return values[cellIndex]; }
    const ThicknessAttributes& thicknessAttributes() const { return thickness; }

    /// A filled cell is interior when its six neighbours are filled too, and otherwise on the surface.
    bool isSurfaceCell(const MeshCoord& cell) const { return isSurfaceCell(index(cell)); }
    bool isInteriorCell(const MeshCoord& cell) const { return isInteriorCell(index(cell)); }
    bool isSurfaceCell(std::uint32_t cellIndex) const { return kinds[cellIndex] == Kind::Surface; }
    bool isInteriorCell(std::uint32_t cellIndex) const { return kinds[cellIndex] == Kind::Interior; }
    std::size_t surfaceCellCount() const { return surfaceCells; }
    std::size_t interiorCellCount() const { return interiorCells; }

private:
    enum class Kind : std::uint8_t { Empty, Surface, Interior };

    bool isEnclosed(std::uint32_t index) const;

    Box box;
    MeshCoord counts;
    std::vector<float> values;
    std::vector<Kind> kinds;
    ThicknessAttributes thickness;
    std::size_t surfaceCells = 0;
    std::size_t interiorCells = 0;
};

} // namespace Trelium

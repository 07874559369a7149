#include "analysis/Survey.h"

#include "geometry/Projection.h"

#include <algorithm>
#include <cmath>

namespace StandIn {

namespace {

using Cells = std::vector<Survey::Cell>;
constexpr double unmeasured = Survey::Cell::unmeasured;

/// The stretch of a row between two successive faces: all solid or all air.
struct Run {
    Run(const Grid::Row& row, const WbGeVector3d& along, const Hxl::RayHit& from, const Hxl::RayHit& to)
        : length(to.distance - from.distance), first(std::max(int(std::ceil(from.distance / row.cellSize - 0.5)), 0)),
          last(std::min(int(std::floor(to.distance / row.cellSize - 0.5)), row.length - 1))
    {
        // Faces more than 45 degrees from parallel form a corner, where any width can be measured.
        constexpr double opposed = -0.707;
        const WbGeVector3d &entry = from.face->plane.normal(), &exit = to.face->plane.normal();
        isSolid = entry.dotProduct(along) < 0;
        if (entry.dotProduct(exit) > opposed)
            return;
        width = length * std::abs((exit - entry).dotProduct(along)) / 2;
        if (last < first) // too thin to hold a centre, and so just what is looked for
            first = last = std::clamp(int((from.distance + length / 2) / row.cellSize), 0, row.length - 1);
    }

    double length;
    /// The positions of its cells.
    int first, last;
    bool isSolid = false;
    /// Square to the two faces.
    double width = unmeasured;
};

bool isHidden(const Hxl::ParallelLines& pullLines, const WbGePoint3d& point, const Hxl::Face& face)
{
    constexpr double clearance = 1e-4;
    const std::vector<Hxl::RayHit> hits = pullLines.crossings(point + face.plane.normal() * clearance);
    return !hits.empty() && hits.front().distance < 0 && hits.back().distance > 0;
}

void measure(Cells& cells, const Grid::Row& row, const WbGeVector3d& along, const std::vector<Hxl::RayHit>& hits,
             const Hxl::ParallelLines& pullLines)
{
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const Hxl::RayHit &from = hits[i - 1], &to = hits[i];
        const Run run(row, along, from, to);
        for (int position = run.first; position <= run.last; ++position) {
            Survey::Cell& cell = cells[row.cell(position)];
            if (!run.isSolid) {
                cell.gap = std::min(cell.gap, run.width);
                continue;
            }
            cell.filled = true;
            cell.thickness = std::min(cell.thickness, run.width);
            cell.shortestRun = std::min(cell.shortestRun, run.length);
            if (position == run.first && !cell.hidden)
                cell.hidden = isHidden(pullLines, row.start + along * from.distance, *from.face);
            if (position == run.last && !cell.hidden)
                cell.hidden = isHidden(pullLines, row.start + along * to.distance, *to.face);
        }
    }
}

/// Where two walls join, every run is as long as one of them. So each wall lends its thickness to the cells that lie
/// within that thickness of it, and a corner is no thicker than its walls.
void carryIntoJunctions(Cells& cells, const Grid::Row& row)
{
    std::vector<double> own(row.length);
    for (int position = 0; position < row.length; ++position)
        own[position] = cells[row.cell(position)].thickness;

    for (const int step : {1, -1}) {
        double carried = unmeasured, reach = 0;
        for (int position = step > 0 ? 0 : row.length - 1; position >= 0 && position < row.length; position += step) {
            Survey::Cell& cell = cells[row.cell(position)];
            if (!cell.filled) {
                reach = 0;
            } else if (reach <= 0 || own[position] <= carried + Zs::HxlInterface::getResabs()) {
                reach = carried = own[position];
            } else {
                cell.thickness = std::min(cell.thickness, carried);
                reach -= row.cellSize;
            }
        }
    }
}

} // namespace

Survey::Survey(const Hxl::Body& solid, const WbGeVector3d& pull, const std::atomic<bool>& cancelled)
    : grid(solid.box()), cells(grid.size())
{
    const Hxl::ParallelLines pullLines(solid, pull);
    for (std::size_t axis = 0; axis < Grid::axes.size(); ++axis) {
        const Hxl::ParallelLines lines(solid, Grid::axes[axis]);
        for (const Grid::Row& row : grid.rows(axis)) {
            if (cancelled)
                return;
            measure(cells, row, Grid::axes[axis], lines.crossings(row.start), pullLines);
        }
    }
    for (std::size_t axis = 0; axis < Grid::axes.size(); ++axis) {
        for (const Grid::Row& row : grid.rows(axis))
            carryIntoJunctions(cells, row);
    }
    for (Cell& cell : cells) {
        if (cell.thickness == unmeasured)
            cell.thickness = cell.shortestRun;
    }
}

} // namespace StandIn

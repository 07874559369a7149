/*
 * Checks a solid for the moulding problems that the criteria ask for and packs the findings into
 * groups. The body is surveyed cell by cell in its own frame, and the survey is then resampled
 * onto a grid in the pull frame, which supplies the voxel mesh. Wall, undercut and knife edge
 * findings are selected and connected on the survey's cells before they are carried over to the
 * voxels. Draft is checked separately on the faces and refers to triangles instead of voxels.
 */
#include "analysis/MouldAnalysis.h"

#include "analysis/Resampling.h"
#include "geometry/Projection.h"

#include <numbers>

namespace StandIn {

namespace {

using Trelium::MouldResultsExt;
using Trelium::ProblemType;
using Region = MouldResultsExt::Region;
using Cell = Survey::Cell;

constexpr double metresPerUnit = 0.01;
/// What lies this close to a limit, as a length or an angle, is within it.
constexpr double slack = 1e-5;

Trelium::Vertex inMetres(const WbGePoint3d& point)
{
    return {point.x * metresPerUnit, point.y * metresPerUnit, point.z * metresPerUnit};
}

/// From the pull frame to the body's. Whoever places the voxels builds the same transform, so the two directions that
/// have no axis to turn about, and how near counts as those, are part of the contract.
WbGeMatrix3d pullAlignment(const WbGeVector3d& pull, const Trelium::Vertex& location)
{
    constexpr double degree = std::numbers::pi / 180;
    // Rounding can push the component slightly beyond 1, where the arc cosine would be NaN.
    const double angle = std::acos(std::clamp(pull.z, -1.0, 1.0));
    if (angle < 0.0001 * degree)
        return WbGeMatrix3d::kIdentity;
    // The cross product below vanishes when the pull points straight against z, so a half turn
    // about y stands in for it.
    const WbGeMatrix3d turn = std::numbers::pi - angle < 0.001 * degree
                                  ? WbGeMatrix3d::rotation(std::numbers::pi, WbGeVector3d::kYAxis)
                                  : WbGeMatrix3d::rotation(angle, WbGeVector3d::kZAxis.crossProduct(pull));
    const WbGeVector3d pivot{location.X, location.Y, location.Z};
    // Read from the right: move the location to the origin, turn, and move it back, so that the
    // location itself stays fixed.
    return WbGeMatrix3d::translation(pivot) * turn * WbGeMatrix3d::translation(-pivot);
}

std::shared_ptr<const Trelium::VoxelMesh> makeMesh(const Resampling& voxels)
{
    const Grid& grid = voxels.grid();
    // Cells without a filled source keep the empty value. The grid and the mesh number their cells
    // alike, so the index carries over unchanged.
    std::vector<float> values(grid.size(), Trelium::VoxelMesh::emptyValue);
    for (std::uint32_t index = 0; index < grid.size(); ++index) {
        if (const Cell* cell = voxels.source(index); cell && cell->filled)
            values[index] = float(cell->thickness * metresPerUnit);
    }
    const Trelium::Box box{inMetres(grid.box().minimum()), inMetres(grid.box().maximum())};
    return std::make_shared<Trelium::VoxelMesh>(box, grid.cellCounts(), std::move(values));
}

/// The median thickness by area: a cell stands for less of it the thicker its wall is.
double nominalThickness(const Survey& survey)
{
    std::map<double, double> areas;
    double total = 0;
    for (const Cell& cell : survey.cells) {
        if (cell.filled) {
            // Rounding to multiples of the slack lets nearly equal thicknesses share one entry.
            // The lower bound of one step keeps the division below from meeting zero.
            const double thickness = std::max(std::round(cell.thickness / slack), 1.0) * slack;
            // Cells have equal volume, so a cell's share of the area is proportional to 1 /
            // thickness. 100 cells of thickness 1 weigh 100 and 300 cells of thickness 4 weigh 75,
            // so the median is 1, although most cells are thicker.
            areas[thickness] += 1 / thickness;
            total += 1 / thickness;
        }
    }
    double passed = 0;
    // The map is sorted by thickness, so the first entry at which the running sum reaches half the
    // total is the median.
    for (const auto& [thickness, area] : areas) {
        if ((passed += area) >= total / 2)
            return thickness;
    }
    // Reached when no cell is filled.
    return 0;
}

template <class Test>
Region cellsWhere(const Survey& survey, double Cell::*value, Test test)
{
    // The indices are those of the survey's grid. They mean nothing to the voxel mesh until
    // Resampling::imagesOf has translated them.
    Region cells;
    for (std::uint32_t index = 0; index < survey.cells.size(); ++index) {
        if (const Cell& cell = survey.cells[index]; test(cell))
            cells.push_back({index, float(cell.*value * metresPerUnit)});
    }
    return cells;
}

void checkCells(const Survey& survey, const Resampling& voxels, const Za::DesignAdviceCriteria& criteria,
                MouldResultsExt& mould, Za::DesignAdviceResults& results)
{
    const auto groupsWhere = [&](ProblemType type, double Cell::*value, auto test) {
        // Connecting comes before resampling, so which cells belong together does not depend on
        // the pull direction's grid. It also yields no empty region, which imagesOf relies on.
        return mould.addGroups(type, voxels.imagesOf(survey.grid.connect(cellsWhere(survey, value, test))));
    };
    if (criteria.runUndercuts())
        results.undercutProblemGroups(
            groupsWhere(ProblemType::Undercut, &Cell::thickness, [](const Cell& cell) { return cell.hidden; }));
    if (criteria.runKnifeEdge())
        results.knifeEdgeProblemGroups(groupsWhere(ProblemType::KnifeEdge, &Cell::gap, [&](const Cell& cell) {
            // The slack is subtracted so that a gap exactly at the limit, or short of it by a
            // rounding error, is not reported.
            return cell.gap < criteria.knifeEdgeThickness() - slack;
        }));
    if (!criteria.runWallThickness())
        return;

    // Found once for the whole body, since the variation is judged against this one value and not
    // against neighbouring walls.
    const double nominal = nominalThickness(survey);
    const auto isThin = [&](const Cell& cell) {
        return cell.filled && cell.thickness < criteria.minThickness() - slack;
    };
    const auto isThick = [&](const Cell& cell) {
        return cell.filled && cell.thickness > criteria.maxThickness() + slack;
    };
    const auto varies = [&](const Cell& cell) {
        return cell.filled && std::abs(cell.thickness - nominal) > criteria.wallThicknessVariation() + slack;
    };
    // The complement of the three tests above among the filled cells. Those three may overlap: a
    // thin cell can also vary too much and then appears in both groups.
    const auto isInOrder = [&](const Cell& cell) {
        return cell.filled && !isThin(cell) && !isThick(cell) && !varies(cell);
    };
    results.extremeThinProblemGroups(groupsWhere(ProblemType::ExtremeThin, &Cell::thickness, isThin));
    results.extremeThickProblemGroups(groupsWhere(ProblemType::ExtremeThick, &Cell::thickness, isThick));
    results.largeWallVariationProblemGroups(groupsWhere(ProblemType::LargeWallVariation, &Cell::thickness, varies));
    results.nonProblematicThicknessGroups(groupsWhere(ProblemType::None, &Cell::thickness, isInOrder));
}

double draftOf(const Hxl::Face& face, const WbGeVector3d& pull)
{
    // The angle between the face and the pull, in radians: 0 for a wall along the pull, pi / 2 for
    // a face square to it, and pi / 6 where the product is 0.5. The absolute value treats both
    // sides of the mould alike.
    return std::asin(std::min(std::abs(face.plane.normal().dotProduct(pull)), 1.0));
}

/// The faces with too little draft, gathered where they share an edge.
std::vector<std::vector<const Hxl::Face*>> steepPatches(const Hxl::Body& body, const WbGeVector3d& pull, double minimum)
{
    std::vector<std::vector<const Hxl::Face*>> neighbours(body.faces().size());
    for (const Hxl::Edge& edge : body.edges()) {
        neighbours[edge.faces[0]->index].push_back(edge.faces[1]);
        neighbours[edge.faces[1]->index].push_back(edge.faces[0]);
    }
    std::set<const Hxl::Face*> seen;
    const auto claim = [&](const Hxl::Face* face) {
        // A face is marked as seen even if its draft suffices, so it is measured once however many
        // edges lead to it.
        return seen.insert(face).second && draftOf(*face, pull) < minimum - slack;
    };

    std::vector<std::vector<const Hxl::Face*>> patches;
    for (const Hxl::Face& seed : body.faces()) {
        if (!claim(&seed))
            continue;
        auto& patch = patches.emplace_back(1, &seed);
        // The patch serves as its own queue: neighbours are appended while it is walked, which is
        // why it is indexed and not iterated.
        for (std::size_t next = 0; next < patch.size(); ++next)
            std::ranges::copy_if(neighbours[patch[next]->index], std::back_inserter(patch), claim);
    }
    return patches;
}

// An element of a region names a triangle by its position in `triangles`, so neither list may be
// reordered on its own.
struct DraftFindings {
    std::vector<Trelium::Triangle> triangles;
    std::vector<Region> regions;
};

DraftFindings checkDraft(const Hxl::Body& body, const WbGeVector3d& pull, double minimum)
{
    DraftFindings found;
    for (const auto& patch : steepPatches(body, pull, minimum)) {
        Region& region = found.regions.emplace_back();
        for (const Hxl::Face* face : patch) {
            const WbGeVector3d& normal = face->plane.normal();
            for (const auto& [a, b, c] : Hxl::triangulate(*face)) {
                // The size before the triangle is added is the index it is about to get, so this
                // line has to precede the next.
                region.push_back({std::uint32_t(found.triangles.size()), float(draftOf(*face, pull))});
                found.triangles.push_back({{inMetres(a), inMetres(b), inMetres(c)}, {normal.x, normal.y, normal.z}});
            }
        }
    }
    return found;
}

} // namespace

AnalysisControl::Outcome analyse(const Hxl::Body& body, const WbGeMatrix3d& bodyToWorld,
                                 const Za::DesignAdviceCriteria& criteria, const std::atomic<bool>& cancelled)
{
    const Trelium::Math3D::Vector& given = criteria.pullDirectionVector();
    const WbGeVector3d worldPull{given.at(0), given.at(1), given.at(2)};
    if (worldPull.isZeroLength())
        return Za::DesignAdviceErrorType::MeshingError;
    // The survey and the draft check work in the body's coordinates, so the pull is taken there
    // and brought to unit length, which draftOf needs for its arc sine.
    const WbGeVector3d pull = (bodyToWorld.inverse() * worldPull).normal();

    const Survey survey(body, pull, cancelled);
    // A cancelled survey may be incomplete, so it is dropped before anything is derived from it. A
    // body without a filled cell has no thickness to report either.
    if (cancelled || std::ranges::none_of(survey.cells, &Cell::filled))
        return Za::DesignAdviceErrorType::MeshingError;

    const WbGeMatrix3d toPullFrame = pullAlignment(worldPull, criteria.pullDirectionLocation()).inverse();
    const Resampling voxels(survey, toPullFrame, Hxl::transformed(body, toPullFrame).box());
    DraftFindings draft = criteria.runDraftAngle() ? checkDraft(body, pull, criteria.minDraftAngle()) : DraftFindings();
    // The mould takes the triangles first, and the groups added next refer to them by index.
    const auto mould = std::make_shared<MouldResultsExt>(makeMesh(voxels), std::move(draft.triangles));
    Za::DesignAdviceResults results;
    results.draftAngleProblemGroups(mould->addGroups(ProblemType::DraftAngle, std::move(draft.regions)));
    checkCells(survey, voxels, criteria, *mould, results);
    results.mouldResultsExt(mould);
    return results;
}

} // namespace StandIn

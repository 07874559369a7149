/*
 * Carries a survey over to a grid in another frame by linking cells in both directions. Each
 * target cell looks up the survey cell under its centre, and each survey cell remembers the target
 * cell its own centre falls into. The first link supplies what a cell shows and the second rescues
 * walls and regions that the lookup missed.
 */
#include "analysis/Resampling.h"

namespace StandIn {

namespace {

// No real cell has this index, so it can mark target cells whose centre lies beyond the survey's
// box.
constexpr std::uint32_t outside = std::numeric_limits<std::uint32_t>::max();

/// Visits each cell with its centre, transformed.
template <class Visit>
void forEachCentre(const Grid& grid, const WbGeMatrix3d& transform, Visit visit)
{
    const WbGeVector3d along = transform * Grid::axes[0];
    for (const Grid::Row& row : grid.rows(0)) {
        const WbGePoint3d start = transform * row.start;
        for (int position = 0; position < row.length; ++position)
            visit(row.cell(position), start + along * ((position + 0.5) * row.cellSize));
    }
}

} // namespace

Resampling::Resampling(const Survey& survey, const WbGeMatrix3d& toFrame, const Zs::BBox& box)
    : survey(survey), target(box), sources(target.size()), images(survey.grid.size())
{
    forEachCentre(target, toFrame.inverse(), [&](std::uint32_t cell, const WbGePoint3d& centre) {
        sources[cell] = survey.grid.contains(centre) ? survey.grid.cellAt(centre) : outside;
    });
    // Runs second because it asks what the lookup above has found. A target cell that already
    // shows a filled cell keeps it.
    forEachCentre(survey.grid, toFrame, [&](std::uint32_t cell, const WbGePoint3d& centre) {
        const std::uint32_t image = images[cell] = target.cellAt(centre);
        // A thin wall may pass between the second grid's centres.
        if (survey.cells[cell].filled && !(source(image) && source(image)->filled))
            sources[image] = cell;
    });
}

const Survey::Cell* Resampling::source(std::uint32_t cell) const
{
    return sources[cell] == outside ? nullptr : &survey.cells[sources[cell]];
}

std::vector<Resampling::Region> Resampling::imagesOf(const std::vector<Region>& regions) const
{
    struct Membership {
        Region* image = nullptr;
        float value = 0;
    };
    // Sized up front and never resized, since the memberships point into it.
    std::vector<Region> shown(regions.size());
    std::vector<Membership> members(survey.cells.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // A survey cell remembers one region, so the regions passed in must not overlap.
        for (const auto& [cell, value] : regions[i])
            members[cell] = {&shown[i], value};
    }
    for (std::uint32_t cell = 0; cell < sources.size(); ++cell) {
        if (sources[cell] != outside && members[sources[cell]].image)
            members[sources[cell]].image->push_back({cell, members[sources[cell]].value});
    }
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // A region that no target cell shows gets the image of its first cell, which may then
        // belong to another region as well. Every region must have at least one cell.
        if (const auto& [cell, value] = regions[i].front(); shown[i].empty())
            shown[i].push_back({images[cell], value});
    }
    return shown;
}

} // namespace StandIn

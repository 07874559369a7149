#pragma once

#include "analysis/Survey.h"

namespace StandIn {

/// A survey on a second grid, in another frame. Measuring along the body's own axes and turning only the outcome keeps
/// the findings the same however the body is placed.
class Resampling {
public:
    using Region = Trelium::MouldResultsExt::Region;

    /// `box` holds the body in the other frame, into which `toFrame` takes the survey.
    Resampling(const Survey& survey, const WbGeMatrix3d& toFrame, const Zs::BBox& box);

    const Grid& grid() const { return target; }
    /// What a cell of the second grid shows; null outside the survey.
    const Survey::Cell* source(std::uint32_t cell) const;
    /// The cells that show each of the survey's regions. No region is lost, however small.
    std::vector<Region> imagesOf(const std::vector<Region>& regions) const;

private:
    const Survey& survey;
    Grid target;
    /// By target cell, and by survey cell.
    std::vector<std::uint32_t> sources;
    std::vector<std::uint32_t> images;
};

} // namespace StandIn

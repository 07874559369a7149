#pragma once

#include "analysis/Grid.h"
#include "geometry/Polyhedron.h"

#include <atomic>

namespace StandIn {

/// What the lines through a grid's cells tell of a solid. Lengths are centimetres.
struct Survey {
    struct Cell {
        static constexpr double unmeasured = std::numeric_limits<double>::infinity();

        /// Its centre lies in the solid, or it holds a wall that passes between centres.
        bool filled = false;
        /// It holds surface that is hidden from both ends of the pull direction.
        bool hidden = false;
        /// Of the thinnest wall through a filled cell.
        double thickness = unmeasured;
        /// Of the narrowest gap through the cell between two faces that look at each other.
        double gap = unmeasured;
        /// The shortest stretch of solid through a filled cell, whichever faces bound it.
        double shortestRun = unmeasured;
    };

    /// `pull` is a unit vector. The survey is left unfinished once `cancelled` is set.
    Survey(const Hxl::Body& solid, const WbGeVector3d& pull, const std::atomic<bool>& cancelled);

    Grid grid;
    std::vector<Cell> cells;
};

} // namespace StandIn

#pragma once

#include <Zs/HxlTopology.h>

namespace Za {

using Edges = std::vector<const Hxl::Edge*>;

/// What a list of edges comes to, in whatever order and direction they run.
struct EdgeChain {
    /// The edges are all connected, and nowhere do more than two meet.
    bool valid = false;
    /// No edge has a free end. That holds for two separate loops too.
    bool closed = false;
    /// The two ends of an open chain; else empty.
    std::vector<const Hxl::Vertex*> ends = {};
};

/// An empty list is valid and closed.
EdgeChain validateEdgeChain(const Edges& edges);

} // namespace Za

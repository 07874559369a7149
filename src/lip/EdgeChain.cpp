#include "EdgeChain.h"

#include <algorithm>
#include <map>
#include <set>

namespace Za {

using namespace Zs::HxlInterface;

namespace {

using EdgeSet = std::set<const Hxl::Edge*>;

/// Crosses one of the remaining edges at the vertex and strikes it off. Null when there is none to cross.
const Hxl::Vertex* nextChainVertex(const Hxl::Vertex& vertex, EdgeSet& remaining)
{
    for (const Hxl::Edge* edge : getEdgesFromVertex(vertex)) {
        if (remaining.erase(edge) == 0)
            continue;
        for (const Hxl::Vertex* end : getVerticesFromEdge(*edge)) {
            if (end != &vertex)
                return end;
        }
    }
    return nullptr;
}

/// Walks both ways from the first edge of a list that does not branch.
bool areConnected(const Edges& edges)
{
    EdgeSet remaining(edges.begin() + 1, edges.end());
    for (const Hxl::Vertex* vertex : getVerticesFromEdge(*edges.front())) {
        while (vertex)
            vertex = nextChainVertex(*vertex, remaining);
    }
    return remaining.empty();
}

} // namespace

EdgeChain validateEdgeChain(const Edges& edges)
{
    if (edges.empty())
        return {.valid = true, .closed = true};

    std::map<const Hxl::Vertex*, int> edgesAt;
    for (const Hxl::Edge* edge : edges) {
        const Hxl::Vertex *start = getEdgeStartVertex(*edge), *end = getEdgeEndVertex(*edge);
        if (start == end) // a full circle joins nothing
            return {.valid = edges.size() == 1, .closed = edges.size() == 1};
        ++edgesAt[start];
        ++edgesAt[end];
    }

    std::vector<const Hxl::Vertex*> ends;
    for (const auto& [vertex, count] : edgesAt) {
        if (count > 2)
            return {};
        if (count == 1)
            ends.push_back(vertex);
    }
    if (ends.size() > 2)
        return {};
    return {.valid = areConnected(edges), .closed = ends.empty(), .ends = ends};
}

} // namespace Za

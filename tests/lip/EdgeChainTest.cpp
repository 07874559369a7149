/*
 * Feeds small graphs of vertices and edges to Za::validateEdgeChain and checks whether they form
 * one chain, whether it is closed and which vertices are its loose ends. Each row names edges by
 * vertex numbers; the loop builds the linked graph from them and turns the ends found back into
 * numbers. An empty path counts as valid and closed.
 */
#include "EdgeChain.h"

#include "geometry/Polyhedron.h"

#include <gmock/gmock.h>

namespace {

TEST(EdgeChain, OnlyOneUnbranchedChainIsValid)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> edges;
        bool valid;
        // Independent of valid: two loops are closed but are not one chain.
        bool closed;
        std::vector<int> ends = {};
    } cases[] = {
        {"nothing", {}, true, true},
        {"one edge", {{0, 1}}, true, false, {0, 1}},
        {"shuffled and reversed, begun in the middle", {{2, 1}, {3, 4}, {0, 1}, {3, 2}}, true, false, {0, 4}},
        {"a loop", {{0, 1}, {2, 0}, {1, 2}}, true, true},
        {"two half circles", {{0, 1}, {0, 1}}, true, true},
        {"a full circle", {{0, 0}}, true, true},
        {"two full circles", {{0, 0}, {1, 1}}, false, false},
        {"a full circle with a tail", {{0, 1}, {1, 1}}, false, false},
        {"a branch", {{0, 1}, {0, 2}, {0, 3}}, false, false},
        {"two chains", {{0, 1}, {2, 3}}, false, false},
        {"two loops", {{0, 1}, {1, 0}, {2, 3}, {3, 2}}, false, true},
        {"a chain and a loop", {{0, 1}, {2, 3}, {3, 2}}, false, false, {0, 1}},
    };
    for (const auto& [what, pairs, valid, closed, ends] : cases) {
        std::array<Hxl::Vertex, 5> vertices{};
        // A deque keeps its elements in place as it grows at the end, so the pointers kept in
        // edges and vertices stay valid.
        std::deque<Hxl::Edge> storage;
        Za::Edges edges;
        for (const auto& [start, end] : pairs) {
            edges.push_back(&storage.emplace_back(Hxl::Edge{0, &vertices.at(start), &vertices.at(end)}));
            // A full circle such as 0-0 is entered twice at its one vertex, once for each of its
            // ends.
            vertices.at(start).edges.push_back(edges.back());
            vertices.at(end).edges.push_back(edges.back());
        }

        const Za::EdgeChain chain = Za::validateEdgeChain(edges);
        std::vector<int> foundEnds;
        for (const Hxl::Vertex* end : chain.ends)
            foundEnds.push_back(int(end - vertices.data()));
        EXPECT_EQ(chain.valid, valid) << what;
        EXPECT_EQ(chain.closed, closed) << what;
        EXPECT_THAT(foundEnds, testing::UnorderedElementsAreArray(ends)) << what;
    }
}

} // namespace

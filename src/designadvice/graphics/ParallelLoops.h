#pragma once

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <numeric>
#include <vector>

/// The loops return when every call has. Each chunk is one flattened function, so no call is left in an inner loop.
///
/// On x86-64, GCC builds a chunk function twice: for the baseline processor and for the x86-64-v3 level (AVX2 and
/// BMI2 among others). When the program or library that holds it is loaded, the second is chosen if the processor has
/// that level; its loops take fewer instructions. Both give the same numbers, since no multiplication and addition are
/// fused into one rounding (`-ffp-contract=off`). Clang cannot build a flattened function twice; ThreadSanitizer
/// instruments the chooser, which runs before the sanitizer has started; and the choice needs glibc. Those builds keep
/// the baseline's alone.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define BREVANTA_CHUNK_FUNCTION gnu::flatten, gnu::target_clones("default", "arch=x86-64-v3")
#else
#define BREVANTA_CHUNK_FUNCTION gnu::flatten
#endif

namespace Za {

using IndexRange = tbb::blocked_range<std::size_t>;

template <class Visit>
[[gnu::flatten]] void visitRange(const IndexRange range, const Visit visit)
{
    for (std::size_t index = range.begin(); index != range.end(); ++index)
        visit(index);
}

template <class Visit>
void forEachIndex(std::size_t count, std::size_t grain, const Visit& visit)
{
    tbb::parallel_for(IndexRange(0, count, grain), [&](const IndexRange& range) { visitRange(range, visit); });
}

/// Calls `visit(begin, end, chunk)` for the chunks of `chunkSize` consecutive indices below `count`, the last one
/// shorter. The chunks are the same on any number of threads.
template <class Visit>
[[BREVANTA_CHUNK_FUNCTION]] void visitChunks(const IndexRange chunks, std::size_t count, std::size_t chunkSize,
                                             const Visit visit)
{
    for (std::size_t chunk = chunks.begin(); chunk != chunks.end(); ++chunk)
        visit(chunk * chunkSize, std::min(count, (chunk + 1) * chunkSize), chunk);
}

/// Lets each chunk of `chunkSize` of `count` indices write a slice of a list, with a slice's length known only once the
/// chunk has been worked through. `measure(begin, end)` answers a chunk's length, `allocate(total)` sizes the list, and
/// `fill(begin, end, first, last)` writes a chunk's slice from `first`, the sum of the lengths of the chunks before it,
/// to `last`. The chunks are measured in one parallel pass and filled in a second, so that each slice is first touched
/// by the thread that fills it, and the slices are the same on any number of threads. Answers the total.
template <class Measure, class Allocate, class Fill>
std::size_t fillInSlices(std::size_t count, std::size_t chunkSize, const Measure& measure, const Allocate& allocate,
                         const Fill& fill)
{
    const std::size_t chunkCount = (count + chunkSize - 1) / chunkSize;
    std::vector<std::size_t> firsts(chunkCount + 1); // each chunk's length at first, behind a leading 0
    const IndexRange chunks(0, chunkCount);
    tbb::parallel_for(chunks, [&](const IndexRange& range) {
        visitChunks(range, count, chunkSize, [&](std::size_t begin, std::size_t end, std::size_t chunk) {
            firsts[chunk + 1] = measure(begin, end);
        });
    });
    std::inclusive_scan(firsts.begin(), firsts.end(), firsts.begin());
    allocate(firsts.back());
    tbb::parallel_for(chunks, [&](const IndexRange& range) {
        visitChunks(range, count, chunkSize, [&](std::size_t begin, std::size_t end, std::size_t chunk) {
            fill(begin, end, firsts[chunk], firsts[chunk + 1]);
        });
    });
    return firsts.back();
}

} // namespace Za

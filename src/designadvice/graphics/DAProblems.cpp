/*
 * Draws each problem region as its own geometry node and finds regions again by group or by node
 * address. `make` sorts the groups and prepares the result type, then builds the object and
 * activates it. From then on one index stands for the same region in `groups`, `buffers` and
 * `geometryNodes`, and the lookups depend on that. Geometry is extracted again when an observed
 * entity changes, whereas hiding or isolating only alters attributes of existing nodes.
 */
#include "DAProblems.h"

#include "Extraction.h"
#include "ParallelLoops.h"

namespace Za {

using Zs::Scene::NodeChange;

namespace {

const Zs::InterfaceRegister registration("Za::DAProblems", DAProblems::queryInterfaceOrGetInterfaces);

/// Regions differ widely in size, so each may be a task of its own.
constexpr std::size_t regionGrain = 1;

/// The least and the greatest value; none without an element.
std::optional<SceneResultType::Range> extremesOf(const DAProblems::Groups& groups)
{
    std::optional<SceneResultType::Range> range;
    for (const auto& group : groups) {
        for (const auto& element : group->elements) {
            // The first element seeds both ends: values 3, 1, 2 give 3 to 3, then 1 to 3, and the
            // last changes nothing.
            const auto [least, greatest] = range.value_or(std::pair(element.value, element.value));
            range = {std::min(least, element.value), std::max(greatest, element.value)};
        }
    }
    return range;
}

std::optional<Band> voxelFilter(const SceneResultType* type)
{
    if (!type)
        return std::nullopt;
    const Band band{type->lowerThresholdValue(), type->upperThresholdValue()};
    // Handles that have been pushed together leave nothing between them, unless the scale is a single value anyway.
    const bool closed = band.lower == band.upper && type->lowerReferentialValue() != type->upperReferentialValue();
    // Thresholds 2 and 2 on a scale from 1 to 4 show nothing. On a scale from 2 to 2 they keep the
    // band, or a result with one single value could never be shown.
    return closed ? Band::nothing() : band;
}

Zs::Scene::BasicColorMaterial materialOf(const Zs::Color& color)
{
    const auto shaded = [&](auto shade) { return Zs::Color{shade(color.red), shade(color.green), shade(color.blue)}; };
    // A red part of 0.8 gives 0.4 emissive, 0.8 diffuse and 1.0 specular, the last clamped down
    // from 1.1.
    return {.emissive = shaded([](float part) { return 0.5F * part; }),
            .ambient = {0, 0, 0},
            .diffuse = {color.red, color.green, color.blue},
            .specular = shaded([](float part) { return std::clamp(part + 0.3F, 0.0F, 1.0F); })};
}

} // namespace

Zs::StrongRef<DAProblems> DAProblems::make(Groups groups, std::shared_ptr<const Trelium::MouldResultsExt> results,
                                           EDataType dataType, const WbGeMatrix3d& transform, NodePaths bodies,
                                           SelectionCallback callback, Zs::StrongRef<SceneResultType> resultType,
                                           Zs::Color baseColor, Zs::Color selectionColor, Zs::Color highlightColor,
                                           Zs::Color selectionHighlightColor)
{
    // Sorts by pointer address, as the binary search in `indexOfGroup` requires. The member is
    // const, so the order cannot change later.
    std::sort(groups.begin(), groups.end());
    if (resultType) {
        const auto extremes = extremesOf(groups);
        if (!extremes)
            return {};
        // The range is captured by value, so the provider stays valid after the groups have been
        // moved away.
        resultType->extremesProvider([range = *extremes] { return range; });
        resultType->singleColorOverride(true, baseColor);
    }
    auto problems = Zs::makeRef<DAProblems>(std::move(groups), std::move(results), dataType, transform,
                                            std::move(bodies), std::move(callback), std::move(resultType),
                                            Colors{baseColor, selectionColor, highlightColor, selectionHighlightColor});
    // Waits until the object is fully built and held by a reference.
    problems->activate();
    return problems;
}

// `buffers` takes its size from the member `groups`, which is declared earlier and so already
// filled. The parameter has been moved from by then.
DAProblems::DAProblems(Groups sortedGroups, std::shared_ptr<const Trelium::MouldResultsExt> results, EDataType dataType,
                       const WbGeMatrix3d& transform, NodePaths bodies, SelectionCallback callback,
                       Zs::StrongRef<SceneResultType> resultType, const Colors& colors)
    : ResultGraphic(transform, std::move(resultType), std::move(bodies)), groups(std::move(sortedGroups)),
      results(std::move(results)), dataType(dataType), colors(colors), selectionCallback(std::move(callback)),
      buffers(groups.size())
{}

void DAProblems::activate()
{
    followResultType();
    connectScene();
    takeOverSelection();
}

void DAProblems::onPreDelete()
{
    // Before the scene goes: an adorner can only let go of a node that it still finds.
    giveBackSelection();
    ResultGraphic::onPreDelete();
}

void DAProblems::realizeAppearance(NodeChange& change)
{
    using Vrx::Scene::CullMode;
    change.materialEffect(materialOf(colors.base));
    change.opacity(colors.base.alpha);
    change.selectability(true);
    // Triangle regions stay visible from both sides, while voxel regions draw only their front
    // faces.
    if (dataType == eTriangles)
        change.cullMode(CullMode::None);
    else if (dataType == eVoxels)
        change.cullMode(CullMode::Back);
    change.setFlags(Vrx::Scene::ItemFlags::NoShadowsOrReflections);
}

void DAProblems::realizeGeometry(NodeChange&)
{
    // Read once before the loop, so all regions are filtered by the same thresholds.
    const std::optional<Band> filter = voxelFilter(resultType.get());
    forEachIndex(groups.size(), regionGrain, [&](std::size_t index) {
        // The region decides, not `dataType`, so one graphic may mix both kinds. Triangles take no
        // filter, and each task writes only to the buffer of its own index.
        if (groups[index]->voxelMesh)
            extractVoxelsGfxData(*results, *groups[index], filter, buffers[index]);
        else
            extractTrianglesGfxData(*results, *groups[index], buffers[index]);
        setMesh(index, buffers[index]);
    });
}

void DAProblems::onObservedEntityPostChange(Zs::Entity*, Zs::TransactKind, Zs::DataChange::EChangeType,
                                            const Zs::DataChange*)
{
    // `realizeGeometry` reads the thresholds afresh, so marking the geometry is enough.
    invalidate(Zs::DataChange::eGeometry);
}

void DAProblems::isolateRegion(const Group& group, bool isolate)
{
    // Hides every region first, then shows the one wanted. With `isolate` false this same loop
    // shows them all again.
    forEachIndex(geometryNodes.size(), regionGrain, [&](std::size_t index) { showNode(index, !isolate); });
    if (isolate)
        setProblemVisible(group, true);
}

void DAProblems::setProblemVisible(const Group& group, bool visible)
{
    // A group from elsewhere gets the number of groups as its index, which fails this test, as
    // does a node that has not been made yet.
    if (const std::size_t index = indexOfGroup(group); index < geometryNodes.size())
        showNode(index, visible);
}

void DAProblems::showNode(std::size_t index, bool visible) const
{
    NodeChange change(geometryNodes[index].get());
    change.visibility(visible);
    // Follows visibility, so a hidden region cannot be picked.
    change.selectability(visible);
}

std::size_t DAProblems::indexOfGroup(const Group& group) const
{
    const auto found = std::lower_bound(groups.begin(), groups.end(), group);
    // `lower_bound` stops at the first address not below the one sought, which may belong to
    // another group, hence the equality test. With three groups a stranger gets 3.
    return found != groups.end() && *found == group ? found - groups.begin() : groups.size();
}

std::optional<std::size_t> DAProblems::indexOfNode(std::uintptr_t address) const
{
    // Compares addresses as numbers and never follows the one given, so an address left over from
    // a deleted node is harmless to look up.
    const auto found =
        std::ranges::find(geometryNodes, address, [](const auto& node) { return nodeAddress(node.get()); });
    return found == geometryNodes.end() ? std::nullopt : std::optional(found - geometryNodes.begin());
}

Zs::Scene::GeometryNode* DAProblems::nodeAt(std::uintptr_t address) const
{
    const auto index = indexOfNode(address);
    return index ? geometryNodes[*index].get() : nullptr;
}

DAProblems::Group DAProblems::groupForNode(std::uintptr_t address) const
{
    const auto index = indexOfNode(address);
    return index ? groups[*index] : nullptr;
}

bool DAProblems::groupBoundingBox(std::uintptr_t address, Zs::BBox& box) const
{
    const auto index = indexOfNode(address);
    // The filter can leave a region without positions; `box` is then left untouched.
    if (!index || buffers[*index].positions.empty())
        return false;
    // The buffers hold positions before the graphic's transform, so the box is moved into world
    // coordinates here.
    box = boxAround(buffers[*index].positions).transformedBy(transform);
    return true;
}

} // namespace Za

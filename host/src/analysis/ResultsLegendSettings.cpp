/*
 * Lays out the results legend, creates its parts and docks it in the canvas. Positions inside the
 * legend are measured from its top left corner, and the hit tests and rectangles share one set of
 * constants. The chart maps heights to values and back on the scale between the active result
 * type's referential values. Parts exist only while the legend has a scene, and are rebuilt
 * whenever the configuration or the width changes. Docking works in coordinates whose origin is
 * the middle of the canvas.
 */
#include <Za/ResultsLegendSettings.h>

#include <Za/SceneResult.h>

namespace Za {

namespace {

using Docking = ResultsLegendSettings::Docking;

// From the top: halo, title, chart. From the left: halo, referential values, chart, handles, their values, halo.
constexpr int legendHeight = 300;
constexpr int haloWidth = 8;
constexpr int chartTop = 60;
constexpr int chartHeight = 200;
constexpr int labelWidth = 48;
constexpr int handleWidth = 16;
constexpr int rowHeight = 12;

constexpr int dockingMargin = 10;
constexpr int snapDistance = 12;

Zs::Rect2 rowAt(int left, int width, int height)
{
    // Centred on the height: the row for 260 reaches from 254 to 266.
    return {{left, height - rowHeight / 2}, {width, rowHeight}};
}

const SceneResultType* shownType(const ResultsLegendSettings& legend)
{
    return legend.result() ? legend.result()->activeResultType() : nullptr;
}

/// The referential values; none while they leave the scale without an extent.
std::optional<SceneResultType::Range> scaleOf(const ResultsLegendSettings& legend)
{
    const SceneResultType* type = shownType(legend);
    // Equal values would make heightOf divide by zero. Callers fall back to fixed positions or the
    // current value instead.
    if (!type || type->lowerReferentialValue() == type->upperReferentialValue())
        return std::nullopt;
    return std::pair(type->lowerReferentialValue(), type->upperReferentialValue());
}

/// The three places along one axis at which the legend's corner docks: at the start, in the middle, at the end.
struct Stops {
    // With a canvas of 1000, a legend of 200 and no offset, the stops are -490, -100 and 290.
    Stops(int canvas, int legend, int offset)
        : at{offset + dockingMargin - canvas / 2, offset - legend / 2, offset + canvas / 2 - dockingMargin - legend}
    {}

    /// Whatever lies beyond an end is near it.
    std::optional<int> near(int coordinate) const
    {
        // The ends are tested before the middle, and the start before the end, which decides the
        // matter where the stops lie close together. With the stops -490, -100 and 290, a
        // coordinate up to -478 is near the start and one from -112 to -88 near the middle.
        if (coordinate <= at[0] + snapDistance)
            return 0;
        if (coordinate >= at[2] - snapDistance)
            return 2;
        return std::abs(coordinate - at[1]) <= snapDistance ? std::optional(1) : std::nullopt;
    }

    // In a canvas too small for the legend the last stop lies before the first, a case std::clamp
    // does not allow. Here the first stop then wins, which keeps the legend's start in view.
    int within(int coordinate) const { return std::max(at[0], std::min(coordinate, at[2])); }

    std::array<int, 3> at;
};

// Combines three columns and three rows into nine places. The position of a docking in the list is
// 3 * row + column, which placeOf takes apart and toClosestDocking puts together, so the order
// must not change.
struct DockingGrid {
    /// Row by row.
    static constexpr std::array dockings{Docking::TopLeft,    Docking::Top,    Docking::TopRight,
                                         Docking::Left,       Docking::None,   Docking::Right,
                                         Docking::BottomLeft, Docking::Bottom, Docking::BottomRight};

    DockingGrid(const ResultsLegendSettings& legend, Zs::Size2 canvas)
        : columns(canvas.width, legend.chartWidth(), 0), rows(canvas.height, legendHeight, legend.verticalOffset())
    {}

    Zs::Point2 placeOf(Docking docking) const
    {
        const auto index = std::ranges::find(dockings, docking) - dockings.begin();
        return {columns.at[index % 3], rows.at[index / 3]};
    }

    Stops columns;
    Stops rows;
};

} // namespace

bool ResultsLegendChartFill::affected(const WbGePoint3d& point) const
{
    return legend.chartRect().contains(point.x, point.y);
}

float ResultsLegendChartFill::valueAt(const WbGePoint3d& point, float current) const
{
    const auto scale = scaleOf(legend);
    if (!scale)
        return current;
    // The share counts upwards from the chart's lower edge: a height of 110 gives (260 - 110) /
    // 200 = 0.75, which is 2.5 on a scale from 1 to 3. Points above or below the chart yield the
    // values at its ends.
    const double share = std::clamp((chartTop + chartHeight - point.y) / chartHeight, 0.0, 1.0);
    return std::lerp(scale->first, scale->second, float(share));
}

Zs::Rect2 ResultsLegendThresholdHandle::handleRect() const
{
    const Zs::Rect2 chart = legend.chartRect();
    // Without a scale the handles rest at the chart's two ends.
    int height = end == End::Lower ? chartTop + chartHeight : chartTop;
    // A scale implies a type, so the pointer needs no check of its own.
    if (const SceneResultType* type = shownType(legend); scaleOf(legend))
        height = legend.heightOf(end == End::Lower ? type->lowerThresholdValue() : type->upperThresholdValue());
    return rowAt(chart.topLeft.x + chart.size.width, handleWidth, height);
}

Zs::Rect2 ResultsLegendThresholdHandle::valueRect() const
{
    return {handleRect().topLeft + Zs::Point2{handleWidth, 0}, {labelWidth, rowHeight}};
}

bool ResultsLegendValues::affectedLower(const WbGePoint3d& point) const
{
    return rowAt(haloWidth, labelWidth, chartTop + chartHeight).contains(point.x, point.y);
}

bool ResultsLegendValues::affectedUpper(const WbGePoint3d& point) const
{
    // The referential values stand at the ends of the chart and, unlike the handles, do not move
    // with the thresholds.
    return rowAt(haloWidth, labelWidth, chartTop).contains(point.x, point.y);
}

ResultsLegendSettings::ResultsLegendSettings(SceneResult* result) : sceneResult(result)
{
    name(L"Legend");
}

void ResultsLegendSettings::createLegendScene(Zs::Scene::GroupNode* parent)
{
    const auto node = Zs::makeRef<Zs::Scene::GroupNode>();
    node->subject = this;
    Zs::Scene::NodeChange(parent).addChild(node.get());
    // The cleanup holds references to both nodes, so they still exist when it takes the legend out
    // of its parent.
    scene = Zs::Cleanup(
        [parent = Zs::StrongRef(parent), node] { Zs::Scene::NodeChange(parent.get()).removeChild(node.get()); });
    // Comes after the scene is set, since buildActors creates nothing without one.
    buildActors();
}

void ResultsLegendSettings::destroyLegendScene()
{
    scene.reset();
    actors = {};
}

void ResultsLegendSettings::buildActors()
{
    using Handle = ResultsLegendThresholdHandle;
    // The old parts go first, so that a part switched off in the configuration disappears as well.
    actors = {};
    if (!scene)
        return;
    actors.title = std::make_unique<IResultsLegendActor>(*this);
    if (configuration.chart)
        actors.chartFill = std::make_unique<ResultsLegendChartFill>(*this);
    if (configuration.values)
        actors.values = std::make_unique<ResultsLegendValues>(*this);
    if (configuration.lowerThreshold)
        actors.lowerHandle = std::make_unique<Handle>(*this, Handle::End::Lower);
    if (configuration.upperThreshold)
        actors.upperHandle = std::make_unique<Handle>(*this, Handle::End::Upper);
}

void ResultsLegendSettings::configure(Configuration parts)
{
    configuration = parts;
    // Without a scene this builds nothing, but the stored configuration takes effect when
    // createLegendScene runs.
    buildActors();
    notifyChange(eRebuildActors | eConfigurationChange);
}

void ResultsLegendSettings::chartWidth(int newWidth)
{
    // The width of the whole legend. The chart gets what the labels, the handles and the halo
    // leave.
    width = newWidth;
    buildActors();
    notifyChange(eRebuildActors | eWidthChange);
}

Zs::Rect2 ResultsLegendSettings::wholeRect() const
{
    return {{0, 0}, {width, legendHeight}};
}

Zs::Rect2 ResultsLegendSettings::chartRect() const
{
    constexpr int beside = haloWidth + labelWidth;
    // A legend 200 wide has its chart from 56 to 128, the handles up to 144, their values up to
    // 192, and then the halo.
    return {{beside, chartTop}, {width - 2 * beside - handleWidth, chartHeight}};
}

int ResultsLegendSettings::heightOf(float value) const
{
    const auto scale = scaleOf(*this);
    // The inverse of ResultsLegendChartFill::valueAt. Values off the scale land on its nearer end,
    // and without a scale the height is that of the lower edge.
    const double share = scale ? std::clamp((value - scale->first) / (scale->second - scale->first), 0.0F, 1.0F) : 0;
    return chartTop + int(std::lround((1 - share) * chartHeight));
}

bool ResultsLegendSettings::affectedWhole(const WbGePoint3d& point) const
{
    return wholeRect().contains(point.x, point.y);
}

bool ResultsLegendSettings::affectedSelectionHalo(const WbGePoint3d& point) const
{
    const Zs::Rect2 inner{{haloWidth, haloWidth}, {width - 2 * haloWidth, legendHeight - 2 * haloWidth}};
    // The frame between the outer edge and the inner rectangle.
    return affectedWhole(point) && !inner.contains(point.x, point.y);
}

bool ResultsLegendSettings::evaluatePosition(Zs::Size2 canvas)
{
    const DockingGrid grid(*this, canvas);
    // A docked legend follows its stop as the canvas changes. A free one is only pulled back
    // inside, and as the new corner is stored, it stays there when the canvas grows again.
    const Zs::Point2 place = docking() == Docking::None
                                 ? Zs::Point2{grid.columns.within(corner.x), grid.rows.within(corner.y)}
                                 : grid.placeOf(docking());
    // Reports whether the corner has moved.
    return std::exchange(corner, place) != place;
}

void ResultsLegendSettings::toClosestDocking(int& x, int& y, Zs::Size2 canvas)
{
    const DockingGrid grid(*this, canvas);
    // In a canvas so small that the stops crowd each other, a docked legend must not change sides.
    if (docking() != Docking::None && grid.placeOf(docking()) == Zs::Point2{x, y})
        return;
    // The axes snap independently. If only one is near a stop, that coordinate is adjusted but the
    // legend stays undocked.
    const auto column = grid.columns.near(x), row = grid.rows.near(y);
    if (column)
        x = grid.columns.at[*column];
    if (row)
        y = grid.rows.at[*row];
    // Near the middle of both axes the index is 4, which is Docking::None: the legend is centred
    // but counts as free.
    docking(column && row ? DockingGrid::dockings[3 * *row + *column] : Docking::None);
}

} // namespace Za

#pragma once

#include <Zs/Entity.h>
#include <Zs/Screen.h>

/// The legend of a scene result, laid out as plain rectangles. Its units are the canvas's pixels over the resolution
/// factor, y runs downwards, and the parts are placed from the legend's top left corner.
namespace Za {

class ResultsLegendSettings;
class SceneResult;

namespace ResultsLegendEntity {

enum class EEntityState {
    eResting = 1,
    /// The title of the active view's legend; a handle that is out of the mouse's reach.
    eFixed = 2,
    eHot = 3,
    eLegendHot = 4,
};

} // namespace ResultsLegendEntity

/// A part of the legend.
class IResultsLegendActor {
public:
    explicit IResultsLegendActor(const ResultsLegendSettings& legend) : legend(legend) {}

    Zs::Property<ResultsLegendEntity::EEntityState> entityState{ResultsLegendEntity::EEntityState::eResting};

protected:
    const ResultsLegendSettings& legend;
};

/// The colour scale, from the lower referential value at the bottom to the upper one at the top.
class ResultsLegendChartFill : public IResultsLegendActor {
public:
    using IResultsLegendActor::IResultsLegendActor;

    bool affected(const WbGePoint3d& point) const;
    /// The value at the point's height, within the scale; `current` while the scale has no extent.
    float valueAt(const WbGePoint3d& point, float current) const;
};

/// A handle to the right of the chart, at the height of its threshold, and the label beside it.
class ResultsLegendThresholdHandle : public IResultsLegendActor {
public:
    enum class End { Lower, Upper };

    ResultsLegendThresholdHandle(const ResultsLegendSettings& legend, End end) : IResultsLegendActor(legend), end(end)
    {}

    bool affectedHandle(const WbGePoint3d& point) const { return handleRect().contains(point.x, point.y); }
    bool affectedValue(const WbGePoint3d& point) const { return valueRect().contains(point.x, point.y); }
    Zs::Rect2 handleRect() const;
    Zs::Rect2 valueRect() const;

private:
    End end;
};

/// The referential values, to the left of the chart's ends.
class ResultsLegendValues : public IResultsLegendActor {
public:
    using IResultsLegendActor::IResultsLegendActor;

    bool affectedLower(const WbGePoint3d& point) const;
    bool affectedUpper(const WbGePoint3d& point) const;
};

class ResultsLegendSettings : public Zs::Entity {
    ZS_INTERFACE(Za::ResultsLegendSettings, Zs::Entity)

    /// The actors are new, and their states at rest.
    static constexpr auto eRebuildActors = Zs::DataChange::eFirstCustom;
    static constexpr auto eConfigurationChange = Zs::DataChange::EChangeType(eRebuildActors << 1);
    static constexpr auto eWidthChange = Zs::DataChange::EChangeType(eRebuildActors << 2);

    enum class Docking { None = 0, TopLeft, Top, TopRight, Left, Right = 5, BottomLeft, Bottom, BottomRight };

    /// Which of the optional parts the legend has.
    struct Configuration {
        bool chart = true;
        bool values = true;
        bool lowerThreshold = true;
        bool upperThreshold = true;
    };

    explicit ResultsLegendSettings(SceneResult* result);

    SceneResult* result() const { return sceneResult.get(); }

    /// Makes the actors, and a node for them under `parent`.
    void createLegendScene(Zs::Scene::GroupNode* parent);
    void destroyLegendScene();

    // The actors. Each is null without a scene, or when it is configured away.
    IResultsLegendActor* title() const { return actors.title.get(); }
    ResultsLegendChartFill* chartFill() const { return actors.chartFill.get(); }
    ResultsLegendValues* values() const { return actors.values.get(); }
    ResultsLegendThresholdHandle* lowerThresholdHandle() const { return actors.lowerHandle.get(); }
    ResultsLegendThresholdHandle* upperThresholdHandle() const { return actors.upperHandle.get(); }

    // Both setters rebuild the actors.
    void configure(Configuration parts);
    void chartWidth(int newWidth);
    /// With its labels and the halo.
    int chartWidth() const { return width; }

    Zs::Rect2 wholeRect() const;
    Zs::Rect2 chartRect() const;
    /// The height in the legend at which the chart shows a value; that of its nearer end for one beyond it.
    int heightOf(float value) const;
    bool affectedWhole(const WbGePoint3d& point) const;
    /// The frame along the inside of the legend's edge.
    bool affectedSelectionHalo(const WbGePoint3d& point) const;

    /// Of the top left corner, from the canvas's centre.
    WbGePoint3d position() const { return {double(corner.x), double(corner.y), 0}; }
    void position(int x, int y) { corner = {x, y}; }
    int left() const { return corner.x; }
    int top() const { return corner.y; }
    /// From the legend's coordinates to those about the canvas's centre.
    WbGeMatrix3d transformation() const { return WbGeMatrix3d::translation(position().asVector()); }

    /// Moves a docked legend to its place and any other into the canvas. Answers whether it has moved.
    bool evaluatePosition(Zs::Size2 canvas);
    /// Snaps each coordinate to an edge or the middle of the canvas when it is near. The legend docks when both snap.
    void toClosestDocking(int& x, int& y, Zs::Size2 canvas);

    Zs::Property<Docking> docking{Docking::Right};
    /// How far below its docking position the legend hangs.
    Zs::Property<int> verticalOffset;
    Zs::Property<bool> isHidden;
    Zs::Property<bool> isEdited;

private:
    struct Actors {
        std::unique_ptr<IResultsLegendActor> title;
        std::unique_ptr<ResultsLegendChartFill> chartFill;
        std::unique_ptr<ResultsLegendValues> values;
        std::unique_ptr<ResultsLegendThresholdHandle> lowerHandle;
        std::unique_ptr<ResultsLegendThresholdHandle> upperHandle;
    };

    void buildActors();

    Zs::PassiveRef<SceneResult> sceneResult;
    Configuration configuration;
    int width = 160;
    Zs::Point2 corner;
    Actors actors;
    Zs::Cleanup scene;
};

} // namespace Za

#pragma once

#include "ResultsLegendAffectEntityInfo.h"

#include <Zu/Mouse.h>

namespace Za {

class ResultsLegend;

/// The legend under the mouse: cursors and highlights while hovering, dragging a threshold by its handle, and dragging
/// the whole legend by its halo.
class BREVANTA_EXPORT ResultsLegendObserver : public Zu::MouseEventSite {
public:
    /// The legend may be null.
    explicit ResultsLegendObserver(ResultsLegend* legend);
    /// A copy is of the same legend, but inactive, without cursors and not dragging.
    ResultsLegendObserver(const ResultsLegendObserver& other);
    ResultsLegendObserver& operator=(const ResultsLegendObserver& other);
    ~ResultsLegendObserver() override;

    void activate();
    void deactivate();

protected:
    using Entity = EResultsLegendAffectedEntity;
    using Entities = ResultsLegendAffectEntityInfo::Entities;

    // ResultsLegendObserver.cpp
    bool active() const;
    void subscribe();
    void unsubscribe();
    void createCursors();
    /// Disables the others; null disables all.
    void enableCursorController(const Zu::CursorController* controller);
    /// `alternate` asks for the cursor of a drag, where there is one.
    void showCursorForEntity(Entity entity, bool alternate);
    /// To the legend's coordinates.
    bool screenToCanvas(Zs::Point2 screenPoint, WbGePoint3d& point) const;
    Entity affectedEntity(const Zu::MouseEvent* event, const Entities& filter) const;
    bool setThreshold(float lower, float upper);

    void mouseMove(Zu::MouseEvent* event) override;
    void mouseDoubleClick(Zu::MouseEvent* event) override;
    void mouseLeave(Zu::MouseEvent* event) override;
    void mouseDragBegin(Zu::MouseEvent* event) override;
    void mouseDrag(Zu::MouseEvent* event) override;
    void mouseDragEnd(Zu::MouseEvent* event) override;

    // ResultsLegendHandlers.cpp
    void hndl_none_Move(Zu::MouseEvent& event);

    void hndl_selectionHalo_Move(Zu::MouseEvent& event);
    void hndl_selectionHalo_DragBegin(Zu::MouseEvent& event);
    void hndl_selectionHalo_Drag(Zu::MouseEvent& event);
    void hndl_selectionHalo_DragEnd(Zu::MouseEvent& event);

    void hndl_chart_Move(Zu::MouseEvent& event);
    void hndl_chart_DragBegin(Zu::MouseEvent& event);
    void hndl_chart_Drag(Zu::MouseEvent& event);
    void hndl_chart_DragEnd(Zu::MouseEvent& event);

    void hndl_lowerThreshold_Move(Zu::MouseEvent& event);
    void hndl_lowerThreshold_NotMove(Zu::MouseEvent& event);
    void hndl_lowerThreshold_DragBegin(Zu::MouseEvent& event);
    void hndl_lowerThreshold_Drag(Zu::MouseEvent& event);
    void hndl_lowerThreshold_DragEnd(Zu::MouseEvent& event);
    void hndl_lowerThreshold_DoubleClick(Zu::MouseEvent& event);

    void hndl_upperThreshold_Move(Zu::MouseEvent& event);
    void hndl_upperThreshold_NotMove(Zu::MouseEvent& event);
    void hndl_upperThreshold_DragBegin(Zu::MouseEvent& event);
    void hndl_upperThreshold_Drag(Zu::MouseEvent& event);
    void hndl_upperThreshold_DragEnd(Zu::MouseEvent& event);
    void hndl_upperThreshold_DoubleClick(Zu::MouseEvent& event);

private:
    using Handler = void (ResultsLegendObserver::*)(Zu::MouseEvent&);
    using State = ResultsLegendEntity::EEntityState;

    /// What a part of the legend does with each event; null for nothing.
    struct Handlers {
        Handler move = nullptr;
        Handler dragBegin = nullptr;
        Handler drag = nullptr;
        Handler dragEnd = nullptr;
        Handler doubleClick = nullptr;
    };

    struct Cursors;

    static Handlers handlersOf(Entity entity);
    /// Calls that handler of the last affected part, and answers whether it has one.
    bool dispatch(Handler Handlers::*handler, Zu::MouseEvent& event);
    Entities hoverFilter() const;

    /// Null when the legend lacks it. `threshold` is `LowerThreshold` or `UpperThreshold`, here and below.
    IResultsLegendActor* handleOf(Entity threshold) const;
    void setBothHandles(State state);
    void heat(Entity threshold);
    void cool(Entity threshold);
    void dragThreshold(Entity threshold, const Zu::MouseEvent& event);
    void resetThresholds();
    void beginDrag(Entity entity, Zu::MouseEvent& event);
    void endDrag(const Zu::MouseEvent& event);

    ResultsLegend* legend;
    Zs::PassiveRef<ResultsLegendSettings> settings;
    /// Made on first use.
    std::unique_ptr<Cursors> cursors;
    /// During a drag, the part that is dragged.
    Entity lastAffectedEntity = Entity::None;
    bool isActive = false;
    bool dragging = false;
    /// On the screen.
    Zs::Point2 dragAnchor;
    Zs::Cleanup mouseEvents;
};

} // namespace Za

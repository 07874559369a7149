/*
 * Turns mouse events on a part of the legend into cursors, highlights, a moved legend or new
 * thresholds. A table gives each part its handlers, and these mostly combine a few shared helpers.
 * A drag begins in beginDrag, which sets the flag and the anchor, and finishes in endDrag, which
 * looks up the part under the mouse afresh. Dragged thresholds go out through setThreshold, while
 * a dragged halo writes the new position straight to the settings.
 */
#include "ResultsLegendObserver.h"

#include "ResultsLegend.h"

namespace Za {

using enum EResultsLegendAffectedEntity;
using enum ResultsLegendEntity::EEntityState;
using Observer = ResultsLegendObserver;
using Zu::MouseEvent;

// A part without a case of its own gets only a move handler, so a drag or a double click on it
// calls nothing.
Observer::Handlers Observer::handlersOf(Entity entity)
{
    switch (entity) {
    case SelectionHalo:
        return {.move = &Observer::hndl_selectionHalo_Move,
                .dragBegin = &Observer::hndl_selectionHalo_DragBegin,
                .drag = &Observer::hndl_selectionHalo_Drag,
                .dragEnd = &Observer::hndl_selectionHalo_DragEnd};
    case Chart:
        return {.move = &Observer::hndl_chart_Move,
                .dragBegin = &Observer::hndl_chart_DragBegin,
                .drag = &Observer::hndl_chart_Drag,
                .dragEnd = &Observer::hndl_chart_DragEnd};
    case LowerThreshold:
        return {.move = &Observer::hndl_lowerThreshold_Move,
                .dragBegin = &Observer::hndl_lowerThreshold_DragBegin,
                .drag = &Observer::hndl_lowerThreshold_Drag,
                .dragEnd = &Observer::hndl_lowerThreshold_DragEnd,
                .doubleClick = &Observer::hndl_lowerThreshold_DoubleClick};
    case UpperThreshold:
        return {.move = &Observer::hndl_upperThreshold_Move,
                .dragBegin = &Observer::hndl_upperThreshold_DragBegin,
                .drag = &Observer::hndl_upperThreshold_Drag,
                .dragEnd = &Observer::hndl_upperThreshold_DragEnd,
                .doubleClick = &Observer::hndl_upperThreshold_DoubleClick};
    default: return {.move = &Observer::hndl_none_Move};
    }
}

// What the parts share.

void Observer::beginDrag(Entity entity, MouseEvent& event)
{
    // While this is set, the observer ignores moves, double clicks and further drag begins. The
    // last affected part therefore stays the dragged one, even when the mouse strays from it.
    dragging = true;
    dragAnchor = event.position();
    showCursorForEntity(entity, /*alternate=*/true);
    event.accept();
}

void Observer::endDrag(const MouseEvent& event)
{
    // Any takes the topmost part of all, including those that the hover filter leaves out. A part
    // without a cursor, such as Whole, switches the drag's cursor off.
    lastAffectedEntity = affectedEntity(&event, {Any});
    showCursorForEntity(lastAffectedEntity, /*alternate=*/false);
    dragging = false;
}

IResultsLegendActor* Observer::handleOf(Entity threshold) const
{
    if (!settings)
        return nullptr;
    return threshold == LowerThreshold ? settings->lowerThresholdHandle() : settings->upperThresholdHandle();
}

// Leaves both handles alone while the legend is being edited, and a fixed handle always, since a
// fixed handle must not take part in highlighting.
void Observer::setBothHandles(State state)
{
    if (!settings || settings->isEdited())
        return;
    for (IResultsLegendActor* handle : {handleOf(LowerThreshold), handleOf(UpperThreshold)}) {
        if (handle && handle->entityState() != eFixed)
            handle->entityState(state);
    }
}

// A handle that is already hot together with the whole legend keeps that state when the mouse
// passes from the halo onto it.
void Observer::heat(Entity threshold)
{
    if (IResultsLegendActor* handle = handleOf(threshold); handle && handle->entityState() != eLegendHot)
        handle->entityState(eHot);
}

// Undoes only eHot. Over the halo, both handles are first set to eLegendHot and then cooled within
// the same mouse move; without this condition they would fall back to eResting at once.
void Observer::cool(Entity threshold)
{
    if (IResultsLegendActor* handle = handleOf(threshold); handle && handle->entityState() == eHot)
        handle->entityState(eResting);
}

void Observer::dragThreshold(Entity threshold, const MouseEvent& event)
{
    WbGePoint3d point;
    // screenToCanvas has to come first: it fails without a legend or settings, and the checks
    // after it dereference both.
    if (!screenToCanvas(event.position(), point) || !legend->activeResultType() || !settings->chartFill())
        return;
    float lower = legend->activeResultType()->lowerThresholdValue();
    float upper = legend->activeResultType()->upperThresholdValue();
    // Only the dragged value is replaced, but both are sent. With thresholds 0.1 and 10, dragging
    // the lower handle to where the chart reads 0.5 sends 0.5 and 10.
    float& dragged = threshold == LowerThreshold ? lower : upper;
    dragged = settings->chartFill()->valueAt(point, dragged);
    setThreshold(lower, upper);
}

void Observer::resetThresholds()
{
    constexpr float lower = 0.1F, upper = 10.0F;
    if (legend)
        setThreshold(lower, upper);
}

// Beside every part.

void Observer::hndl_none_Move(MouseEvent&)
{
    enableCursorController(nullptr);
    // Needed besides cooling, because this also ends eLegendHot, which cool leaves as it is.
    setBothHandles(eResting);
}

// The halo.

void Observer::hndl_selectionHalo_Move(MouseEvent&)
{
    showCursorForEntity(SelectionHalo, /*alternate=*/false);
    setBothHandles(eLegendHot);
}

void Observer::hndl_selectionHalo_DragBegin(MouseEvent& event)
{
    if (!legend)
        return;
    if (settings)
        settings->docking(ResultsLegendSettings::Docking::None);
    beginDrag(SelectionHalo, event);
}

void Observer::hndl_selectionHalo_Drag(MouseEvent& event)
{
    if (!settings || !legend)
        return;
    // With the legend at x 100 and the anchor at 500, a mouse at 507 proposes 107. If nothing
    // snaps, the anchor moves on to 507. If the snap holds the legend at 100, the anchor stays at
    // 500, and a mouse at 512 then proposes 112.
    const Zs::Point2 proposed = Zs::Point2{settings->left(), settings->top()} + (event.position() - dragAnchor);
    Zs::Point2 snapped = proposed;
    settings->toClosestDocking(snapped.x, snapped.y, legend->toLogicalSize(legend->canvasSize()));
    settings->position(snapped.x, snapped.y);
    // Along an axis that has snapped the anchor stays, so that small moves add up until they pull the legend free.
    if (snapped.x == proposed.x)
        dragAnchor.x = event.position().x;
    if (snapped.y == proposed.y)
        dragAnchor.y = event.position().y;
}

void Observer::hndl_selectionHalo_DragEnd(MouseEvent& event)
{
    endDrag(event);
}

// The chart, which takes a drag but changes nothing.

void Observer::hndl_chart_Move(MouseEvent&)
{
    showCursorForEntity(Chart, /*alternate=*/false);
}

void Observer::hndl_chart_DragBegin(MouseEvent& event)
{
    beginDrag(Chart, event);
}

void Observer::hndl_chart_Drag(MouseEvent& event)
{
    if (!settings || !legend || !legend->activeResultType() || !settings->chartFill() || !legend->canvas())
        return;
    constexpr int leastSquaredStep = 20;
    // The anchor follows only once the squared distance reaches the limit: a step of (4, 2) gives
    // 20 and counts, one of (4, 1) gives 17 and does not.
    if (const Zs::Point2 step = event.position() - dragAnchor; step.x * step.x + step.y * step.y >= leastSquaredStep)
        dragAnchor = event.position();
}

void Observer::hndl_chart_DragEnd(MouseEvent& event)
{
    endDrag(event);
}

// The lower threshold's handle.

void Observer::hndl_lowerThreshold_Move(MouseEvent&)
{
    showCursorForEntity(LowerThreshold, /*alternate=*/false);
    heat(LowerThreshold);
}

// Not in the handler table: mouseMove calls it directly after each move that ends on another part.
void Observer::hndl_lowerThreshold_NotMove(MouseEvent&)
{
    cool(LowerThreshold);
}

void Observer::hndl_lowerThreshold_DragBegin(MouseEvent& event)
{
    beginDrag(LowerThreshold, event);
    heat(LowerThreshold);
}

void Observer::hndl_lowerThreshold_Drag(MouseEvent& event)
{
    dragThreshold(LowerThreshold, event);
}

void Observer::hndl_lowerThreshold_DragEnd(MouseEvent& event)
{
    // Moves are ignored during a drag, so nothing else cools the handle before this. If the mouse
    // is still on it, the next move heats it again.
    cool(LowerThreshold);
    endDrag(event);
}

void Observer::hndl_lowerThreshold_DoubleClick(MouseEvent&)
{
    resetThresholds();
}

// The upper threshold's handle.

void Observer::hndl_upperThreshold_Move(MouseEvent&)
{
    showCursorForEntity(UpperThreshold, /*alternate=*/false);
    heat(UpperThreshold);
}

void Observer::hndl_upperThreshold_NotMove(MouseEvent&)
{
    cool(UpperThreshold);
}

void Observer::hndl_upperThreshold_DragBegin(MouseEvent& event)
{
    beginDrag(UpperThreshold, event);
    heat(UpperThreshold);
}

// The lower threshold is read from the active result type and passed on unchanged.
void Observer::hndl_upperThreshold_Drag(MouseEvent& event)
{
    dragThreshold(UpperThreshold, event);
}

void Observer::hndl_upperThreshold_DragEnd(MouseEvent& event)
{
    cool(UpperThreshold);
    endDrag(event);
}

// Resets the lower threshold as well, just as a double click on the lower handle resets the upper
// one.
void Observer::hndl_upperThreshold_DoubleClick(MouseEvent&)
{
    resetThresholds();
}

} // namespace Za

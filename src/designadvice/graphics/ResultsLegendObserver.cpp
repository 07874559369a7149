/*
 * Receives the mouse events while subscribed, finds the part of the legend under the mouse and
 * passes the event to that part's handler. Moves, double clicks and drag begins look the part up
 * and store it; later drag events reuse the stored part, so that a drag stays with what it began
 * on. The dragging flag, set and cleared by the handlers, keeps these two phases apart. Hit tests
 * depend on screenToCanvas, which needs a legend, its settings and a canvas.
 */
#include "ResultsLegendObserver.h"

#include "LegendThresholds.h"
#include "ResultsLegend.h"

namespace Za {

using enum EResultsLegendAffectedEntity;
using Observer = ResultsLegendObserver;

namespace {

void redraw()
{
    Zu::WorkspaceWindow::invalidate(Zu::WorkspaceWindow::Redraw::Overlays);
}

} // namespace

struct Observer::Cursors {
    using Resource = Zs::CursorResource;

    Zu::CursorController move{Resource::defaultCursor(Resource::Shape::OpenHand)};
    Zu::CursorController dragMove{Resource::defaultCursor(Resource::Shape::ClosedHand)};
    Zu::CursorController chart{Resource::defaultCursor(Resource::Shape::SplitVertical)};
    Zu::CursorController threshold{Resource::defaultCursor(Resource::Shape::SizeVertical)};
};

Observer::ResultsLegendObserver(ResultsLegend* legend)
    : legend(legend), settings(legend ? legend->settings().get() : nullptr)
{}

Observer::ResultsLegendObserver(const Observer& other)
    : MouseEventSite(other), legend(other.legend), settings(other.settings)
{}

Observer& Observer::operator=(const Observer& other)
{
    if (this == &other)
        return *this;
    // Must come before the cursors are reset, as deactivation still has to disable the controllers
    // that the reset destroys.
    deactivate();
    cursors.reset();
    dragging = false;
    legend = other.legend;
    settings = other.settings;
    return *this;
}

Observer::~ResultsLegendObserver()
{
    deactivate();
}

// May be called repeatedly: an existing subscription is kept, so events do not arrive twice.
void Observer::activate()
{
    subscribe();
    isActive = true;
}

void Observer::deactivate()
{
    if (!active())
        return;
    enableCursorController(nullptr);
    unsubscribe();
    isActive = false;
}

bool Observer::active() const
{
    return isActive;
}

void Observer::subscribe()
{
    if (!mouseEvents)
        mouseEvents = Zu::MouseEventSource::get()->subscription(this);
}

void Observer::unsubscribe()
{
    mouseEvents.reset();
}

void Observer::createCursors()
{
    if (!cursors)
        cursors = std::make_unique<Cursors>();
}

void Observer::enableCursorController(const Zu::CursorController* controller)
{
    if (!cursors)
        return;
    for (Zu::CursorController* each : {&cursors->move, &cursors->dragMove, &cursors->chart, &cursors->threshold}) {
        // Switches only a controller whose state differs, so moving about within one part does not
        // toggle its cursor.
        if (each->enabled() != (each == controller))
            each->enabled(each == controller);
    }
}

void Observer::showCursorForEntity(Entity entity, bool alternate)
{
    // Takes a pointer to member because the cursors may not exist yet. They are made here, so a
    // mouse that meets no part with a cursor creates none.
    const auto show = [this](Zu::CursorController Cursors::*cursor) {
        createCursors();
        enableCursorController(&(*cursors.*cursor));
    };
    switch (entity) {
    case SelectionHalo: show(alternate ? &Cursors::dragMove : &Cursors::move); break;
    case Chart: show(&Cursors::chart); break;
    case LowerThreshold:
    case UpperThreshold: show(&Cursors::threshold); break;
    default: enableCursorController(nullptr);
    }
}

bool Observer::screenToCanvas(Zs::Point2 screenPoint, WbGePoint3d& point) const
{
    const Zu::GraphicsCanvas* canvas = legend && settings ? legend->canvas() : nullptr;
    if (!canvas)
        return false;
    const Zs::Point2 centre{canvas->size().width / 2, canvas->size().height / 2};
    // Coordinates count from the middle of the canvas. On a canvas of 800 by 600 with a factor of
    // 2, the canvas point (500, 300) becomes (100, 0) pixels and then (50, 0), before the legend's
    // own transformation is undone.
    const Zs::Point2 pixels = canvas->mapFromScreen(screenPoint) - centre;
    const double factor = legend->resolutionFactor();
    point = settings->transformation().inverse() * WbGePoint3d{pixels.x / factor, pixels.y / factor, 0};
    return true;
}

Observer::Entity Observer::affectedEntity(const Zu::MouseEvent* event, const Entities& filter) const
{
    WbGePoint3d point;
    if (!event || !screenToCanvas(event->position(), point))
        return None;
    return ResultsLegendAffectEntityInfo(point, settings.get()).match(filter);
}

bool Observer::setThreshold(float lower, float upper)
{
    // Runs even when there is no active result type to send the values to; the answer is then
    // false.
    recordThresholds(lower, upper);
    SceneResultType* type = legend ? legend->activeResultType() : nullptr;
    return type && requestThresholds(*type, lower, upper);
}

// A hidden legend reacts only at its halo, so its chart and handles cannot be hovered or dragged.
Observer::Entities Observer::hoverFilter() const
{
    if (settings && settings->isHidden())
        return {SelectionHalo};
    return {LowerThreshold, UpperThreshold, Chart, SelectionHalo};
}

bool Observer::dispatch(Handler Handlers::*handler, Zu::MouseEvent& event)
{
    // Looked up once and kept, since the end of a drag changes the last affected part during the
    // call.
    const Handler call = handlersOf(lastAffectedEntity).*handler;
    if (call)
        (this->*call)(event);
    return call != nullptr;
}

void Observer::mouseMove(Zu::MouseEvent* event)
{
    if (!event || dragging)
        return;
    lastAffectedEntity = affectedEntity(event, hoverFilter());
    dispatch(&Handlers::move, *event);
    // Cools the handle that the mouse has left. Going from the lower handle to the chart, for
    // instance, the chart's own move handler does not touch the handles.
    if (lastAffectedEntity != LowerThreshold)
        hndl_lowerThreshold_NotMove(*event);
    if (lastAffectedEntity != UpperThreshold)
        hndl_upperThreshold_NotMove(*event);
    redraw();
}

void Observer::mouseDoubleClick(Zu::MouseEvent* event)
{
    if (!event || dragging)
        return;
    lastAffectedEntity = affectedEntity(event, {LowerThreshold, LowerThresholdValue, UpperThreshold,
                                                UpperThresholdValue, LowerRefValue, UpperRefValue, Chart});
    dispatch(&Handlers::doubleClick, *event);
}

void Observer::mouseLeave(Zu::MouseEvent* event)
{
    if (event)
        enableCursorController(nullptr);
}

void Observer::mouseDragBegin(Zu::MouseEvent* event)
{
    if (!event || dragging)
        return;
    // Looked up again at the point where the drag begins, not taken from the last move. If no
    // handler starts a drag, the flag stays false and the drag events that follow are ignored.
    lastAffectedEntity = affectedEntity(event, hoverFilter());
    if (dispatch(&Handlers::dragBegin, *event))
        redraw();
}

void Observer::mouseDrag(Zu::MouseEvent* event)
{
    if (event && dragging && dispatch(&Handlers::drag, *event))
        redraw();
}

void Observer::mouseDragEnd(Zu::MouseEvent* event)
{
    if (event && dragging && dispatch(&Handlers::dragEnd, *event))
        redraw();
}

} // namespace Za

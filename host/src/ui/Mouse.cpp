#include <Zu/Mouse.h>

#include "base/Run.h"

namespace Zu {

namespace {

struct EnabledCursors : std::vector<const Zs::CursorResource*> {};

} // namespace

MouseEventSource* MouseEventSource::get()
{
    return &StandIn::runState<MouseEventSource>("mouse events");
}

Zs::CursorResource::Shape CursorController::currentShape()
{
    const auto& cursors = StandIn::runState<EnabledCursors>();
    return cursors.empty() ? Zs::CursorResource::Shape::Arrow : cursors.back()->shape;
}

void CursorController::enabled(bool enable)
{
    showing.reset();
    if (!enable)
        return;
    StandIn::runState<EnabledCursors>().push_back(&cursor);
    showing = Zs::Cleanup([this] { std::erase(StandIn::runState<EnabledCursors>(), &cursor); });
}

} // namespace Zu

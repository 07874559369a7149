#pragma once

#include <Zs/Events.h>
#include <Zs/Property.h>
#include <Zs/Screen.h>

#include <optional>

namespace Zs {

/// An event that goes on to the view unless a listener accepts it.
class BubbledEvent {
public:
    void accept() { accepted = true; }
    bool isAccepted() const { return accepted; }

private:
    bool accepted = false;
};

struct CursorResource {
    enum class Shape { Arrow = 0, SizeVertical = 6, SplitVertical = 12, OpenHand = 18, ClosedHand = 19 };

    static CursorResource defaultCursor(Shape shape) { return {shape}; }

    Shape shape;
};

} // namespace Zs

namespace Zu {

class MouseEvent : public Zs::BubbledEvent {
public:
    explicit MouseEvent(Zs::Point2 position) : where(position) {}

    /// On the screen.
    Zs::Point2 position() const { return where; }

private:
    Zs::Point2 where;
};

class MouseEventSite : public Zs::EventSite {
public:
    virtual void mouseMove(MouseEvent*) {}
    virtual void mouseDoubleClick(MouseEvent*) {}
    virtual void mouseLeave(MouseEvent*) {}
    virtual void mouseDragBegin(MouseEvent*) {}
    virtual void mouseDrag(MouseEvent*) {}
    virtual void mouseDragEnd(MouseEvent*) {}
};

struct MouseEventSource : Zs::EventSource<MouseEventSite> {
    using EventSource::EventSource;
    static MouseEventSource* get();
};

/// One party's say in what the pointer shows: a shape while it is enabled, and a hint.
class CursorController {
public:
    /// That of the controller enabled last; the arrow when none is.
    static Zs::CursorResource::Shape currentShape();

    CursorController() = default;
    explicit CursorController(Zs::CursorResource cursor) : cursor(cursor), tally("cursor controller") {}
    CursorController(const CursorController&) = delete;
    CursorController& operator=(const CursorController&) = delete;

    bool enabled() const { return bool(showing); }
    void enabled(bool enable);
    /// While silent, it leaves the text at the pointer to others.
    void silent() { quiet = true; }
    void unsilent() { quiet = false; }
    bool isSilent() const { return quiet; }

    Zs::Property<std::wstring> hint;

private:
    Zs::CursorResource cursor{};
    Zs::Cleanup showing;
    std::optional<Zs::Tally> tally;
    bool quiet = false;
};

} // namespace Zu

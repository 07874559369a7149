#pragma once

#include <Zs/Events.h>
#include <Zs/Property.h>
#include <Zs/Screen.h>

/// How the window is divided, and the events that tell of it.
namespace Zu {

class GraphicsView;

/// A rectangle of the window. Areas nest, and none owns another.
class Area {
public:
    enum class Placement { Content = 5 };

    Area() = default;
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    Area* parent() const { return enclosing; }
    /// The area inside this one that is placed so; null when there is none.
    Area* placement(Placement where) const { return inside.contains(where) ? inside.at(where) : nullptr; }
    void place(Area& area, Placement where)
    {
        inside[where] = &area;
        area.enclosing = this;
    }

    Zs::Property<std::wstring> name;
    /// What the area shows.
    Zs::Property<std::wstring> contents;
    Zs::Property<Zs::Point2> pos;
    Zs::Property<Zs::Size2> size;

private:
    Area* enclosing = nullptr;
    std::map<Placement, Area*> inside;
};

class LayoutAreaEvent {
public:
    explicit LayoutAreaEvent(Area* area) : subject(area) {}

    Area* area() const { return subject; }

private:
    Area* subject;
};

class LayoutAreaLayoutChangedEvent : public LayoutAreaEvent {
public:
    enum Aspect : unsigned { ePosition = 2, eSize = 4 };

    LayoutAreaLayoutChangedEvent(Area* area, unsigned aspects) : LayoutAreaEvent(area), changed(aspects) {}

    /// `Aspect`s, as bits.
    unsigned aspects() const { return changed; }

private:
    unsigned changed;
};

class LayoutEventSite : public Zs::EventSite {
public:
    /// The user has asked for the default layout.
    virtual void layoutReset(LayoutAreaEvent*) {}
    virtual void layoutAreaLayoutChanged(LayoutAreaLayoutChangedEvent*) {}
};

struct LayoutEventSource : Zs::EventSource<LayoutEventSite> {
    using EventSource::EventSource;
    static LayoutEventSource* get();
};

class SplitViewEvent {
public:
    explicit SplitViewEvent(GraphicsView* view) : subject(view) {}

    GraphicsView* view() const { return subject; }

private:
    GraphicsView* subject;
};

/// Without an event, the active canvas is meant.
class SplitViewEventSite : public Zs::EventSite {
public:
    virtual void splitViewActivateView(SplitViewEvent*) {}
    virtual void splitViewDeactivateView(SplitViewEvent*) {}
};

struct SplitViewEventSource : Zs::EventSource<SplitViewEventSite> {
    using EventSource::EventSource;
    static SplitViewEventSource* get();
};

} // namespace Zu

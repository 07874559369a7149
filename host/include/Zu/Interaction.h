#pragma once

#include <Zs/Events.h>

/// What the user does to the view.
namespace Zu {

class InteractionEvent : public Zs::Event {
    ZS_INTERFACE(Zu::InteractionEvent, Zs::Event)

    enum class Interaction { OrbitBegin = 4, OrbitEnd = 5 };

    explicit InteractionEvent(Interaction kind) : kind(kind) {}

    Interaction interaction() const { return kind; }

private:
    Interaction kind;
};

class InteractionEventSite : public Zs::EventSite {
public:
    virtual void onInteractionEvent(InteractionEvent* event) = 0;
};

struct InteractionEventSource : Zs::EventSource<InteractionEventSite> {
    using EventSource::EventSource;
    static InteractionEventSource* get();
};

} // namespace Zu

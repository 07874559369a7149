#pragma once

#include <Zs/Object.h>
#include <Zs/Scoped.h>
#include <Zs/Strict.h>

#include <vector>

namespace Zs {

class Event : public Object {
    ZS_INTERFACE(Zs::Event, Object)

    enum class Timing { Before = 1, After = 2 };

    explicit Event(Timing timing = Timing::After) : when(timing) {}
    Timing timing() const { return when; }

private:
    Timing when;
};

/// The base of every listener. Destroying one that is still subscribed is fatal; a copy starts unsubscribed.
class EventSite {
public:
    EventSite() = default;
    EventSite(const EventSite&) {}
    EventSite& operator=(const EventSite&) { return *this; } // NOLINT(cert-oop54-cpp): subscriptions stay put
    virtual ~EventSite();

private:
    friend class EventSourceBase;
    std::vector<std::string> sourceNames;
};

/// The list of sites behind every `EventSource`.
class EventSourceBase {
public:
    explicit EventSourceBase(std::string name) : name(std::move(name)) {}
    EventSourceBase(const EventSourceBase&) = delete;
    EventSourceBase& operator=(const EventSourceBase&) = delete;
    ~EventSourceBase();

protected:
    void add(EventSite* site);
    void remove(EventSite* site);
    bool contains(const EventSite* site) const;
    void forEach(const std::function<void(EventSite&)>& call);

private:
    std::string name;
    std::vector<std::pair<EventSite*, std::unique_ptr<Tally>>> sites;
};

/// Tells its sites in the order of subscription. Subscribing twice and unsubscribing a stranger are harmless, also
/// during a dispatch.
template <class Site>
class EventSource : private EventSourceBase {
public:
    using EventSourceBase::EventSourceBase;

    void subscribe(Site* site) { add(site); }
    void unsubscribe(Site* site) { remove(site); }
    bool isSubscribed(const Site* site) const { return contains(site); }

    /// Subscribes for as long as the result is kept.
    Cleanup subscription(Site* site)
    {
        subscribe(site);
        return Cleanup([this, site] { unsubscribe(site); });
    }

    template <class Handler, class... Arguments>
    void fire(Handler handler, Arguments&&... arguments)
    {
        forEach([&](EventSite& site) { (static_cast<Site&>(site).*handler)(arguments...); });
    }
};

/// Both notifications come while the design is still the active one.
class DocumentEventSite : public EventSite {
public:
    virtual void documentPreClose() {}
    virtual void documentDeactivate() {}
};

struct DocumentEventSource : EventSource<DocumentEventSite> {
    using EventSource::EventSource;
    static DocumentEventSource* get();
};

} // namespace Zs

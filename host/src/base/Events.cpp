/*
 * Connects event sources with their sites, and keeps both sides of each subscription in step: the
 * source lists the site, and the site lists the source's name. A source unsubscribes its sites
 * when it ends, whereas a site must be unsubscribed before it is destroyed.
 */
#include <Zs/Events.h>

#include "base/Run.h"

namespace Zs {

EventSite::~EventSite()
{
    if (!sourceNames.empty())
        fail("an event site was destroyed while subscribed to " + sourceNames.front());
}

EventSourceBase::~EventSourceBase()
{
    while (!sites.empty())
        remove(sites.back().first);
}

void EventSourceBase::add(EventSite* site)
{
    requireUiThread("subscribe");
    if (contains(site))
        return;
    sites.emplace_back(site, std::make_unique<Tally>("subscription to " + name));
    site->sourceNames.push_back(name);
}

void EventSourceBase::remove(EventSite* site)
{
    requireUiThread("unsubscribe");
    // Two sources may share a name, so only one entry of it is taken from the site.
    if (std::erase_if(sites, [site](const auto& entry) { return entry.first == site; }) > 0)
        site->sourceNames.erase(std::ranges::find(site->sourceNames, name));
}

bool EventSourceBase::contains(const EventSite* site) const
{
    return std::ranges::any_of(sites, [site](const auto& entry) { return entry.first == site; });
}

void EventSourceBase::forEach(const std::function<void(EventSite&)>& call)
{
    requireUiThread("fire");
    std::vector<EventSite*> audience;
    for (const auto& entry : sites)
        audience.push_back(entry.first);
    for (EventSite* site : audience) {
        // An earlier call may have removed or destroyed this site, so its address is looked up
        // again before it is used. Sites added during the firing wait for the next one.
        if (contains(site))
            call(*site);
    }
}

DocumentEventSource* DocumentEventSource::get()
{
    return &StandIn::runState<DocumentEventSource>("document events");
}

} // namespace Zs

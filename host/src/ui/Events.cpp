#include <Zu/Events.h>

#include "base/Run.h"

#include <Za/Upload.h>
#include <Zu/Manipulator.h>

using StandIn::runState;

namespace Zu {

namespace {

struct PostedEvents : std::deque<std::function<void()>> {};

} // namespace

void UIApplication::post(std::function<void()> event)
{
    runState<PostedEvents>().push_back(std::move(event));
}

void UIApplication::doEvents()
{
    for (const auto& deliver : std::exchange(runState<PostedEvents>(), {}))
        deliver();
}

KeyEventSource* KeyEventSource::get()
{
    return &runState<KeyEventSource>("key events");
}

ApplicationEventSource* ApplicationEventSource::get()
{
    return &runState<ApplicationEventSource>("application events");
}

SessionEventSource* SessionEventSource::get()
{
    return &runState<SessionEventSource>("session events");
}

EnvironmentEventSource* EnvironmentEventSource::get()
{
    return &runState<EnvironmentEventSource>("environment events");
}

CommandEventSource* CommandEventSource::get()
{
    return &runState<CommandEventSource>("command events");
}

CommandUIEventSource* CommandUIEventSource::get()
{
    return &runState<CommandUIEventSource>("command dialog events");
}

SelectionEventSource* SelectionEventSource::get()
{
    return &runState<SelectionEventSource>("selection events");
}

CommandInputEventSource* CommandInputEventSource::get()
{
    return &runState<CommandInputEventSource>("input events");
}

ManipulatorEventSource* ManipulatorEventSource::get()
{
    return &runState<ManipulatorEventSource>("manipulator events");
}

} // namespace Zu

Za::PFUploadEventSource* Za::PFUploadEventSource::get()
{
    return &runState<PFUploadEventSource>("upload events");
}

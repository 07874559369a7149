#include "PFUploadMgr.h"

namespace Za {

PFUploadMgr::PFUploadMgr()
{
    PFUploadEventSource::get()->subscribe(this);
}

PFUploadMgr::PFUploadMgr(const PFUploadMgr& other) = default;

PFUploadMgr& PFUploadMgr::operator=(const PFUploadMgr& other) = default;

PFUploadMgr::~PFUploadMgr()
{
    PFUploadEventSource::get()->unsubscribe(this);
    Zu::KeyEventSource::get()->unsubscribe(this); // the library may be unloaded during an upload
}

void PFUploadMgr::keyPress(Zu::KeyEvent* event)
{
    if (event->keyCode() == Zu::Key::Escape)
        cancelRequested = true;
}

void PFUploadMgr::keyRelease(Zu::KeyEvent* event)
{
    keyPress(event); // the press may have gone to another window
}

void PFUploadMgr::onStartUploadEvent(PFUploadEvent*)
{
    cancelRequested = false;
    Zu::KeyEventSource::get()->subscribe(this);
}

void PFUploadMgr::onEndUploadEvent(PFUploadEvent*)
{
    cancelRequested = false;
    Zu::KeyEventSource::get()->unsubscribe(this);
}

void PFUploadMgr::onUploadEvent(PFUploadEvent* event)
{
    // The upload keeps the UI thread busy, so the user's keys are still waiting.
    Zu::UIApplication::doEvents();
    if (cancelRequested)
        event->cancelUpload();
}

} // namespace Za

#pragma once

#include <Zs/Events.h>

namespace Za {

/// A moment of an upload of plastic-feature data.
class PFUploadEvent {
public:
    void cancelUpload() { cancelled = true; }
    bool isCancelled() const { return cancelled; }

private:
    bool cancelled = false;
};

class PFUploadEventSite : public Zs::EventSite {
public:
    virtual void onStartUploadEvent(PFUploadEvent* event) = 0;
    virtual void onEndUploadEvent(PFUploadEvent* event) = 0;
    /// Progress.
    virtual void onUploadEvent(PFUploadEvent* event) = 0;
};

struct PFUploadEventSource : Zs::EventSource<PFUploadEventSite> {
    using EventSource::EventSource;
    static PFUploadEventSource* get();
};

} // namespace Za

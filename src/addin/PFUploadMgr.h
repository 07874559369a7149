#pragma once

#include "Export.h"

#include <Za/Upload.h>
#include <Zu/Events.h>

namespace Za {

/// Lets the user stop an upload of plastic-feature data with Escape. It listens to the keyboard only during one.
class BREVANTA_EXPORT PFUploadMgr : public Zu::KeyEventSite, public PFUploadEventSite {
public:
    PFUploadMgr();
    /// A copy is not subscribed.
    PFUploadMgr(const PFUploadMgr& other);
    PFUploadMgr& operator=(const PFUploadMgr& other);
    ~PFUploadMgr() override;

    void keyPress(Zu::KeyEvent* event) override;
    void keyRelease(Zu::KeyEvent* event) override;

    void onStartUploadEvent(PFUploadEvent* event) override;
    void onEndUploadEvent(PFUploadEvent* event) override;
    void onUploadEvent(PFUploadEvent* event) override;

private:
    bool cancelRequested = false;
};

} // namespace Za

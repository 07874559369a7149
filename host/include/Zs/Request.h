#pragma once

#include <Zs/Asset.h>
#include <Zs/Status.h>

namespace Zs {

/// An operation on a design: filled in, executed any number of times, then destroyed.
class Request : public Object {
    ZS_INTERFACE(Zs::Request, Object)

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    Asset* asset() const { return design; }
    /// Of the last execution.
    const Status& status() const { return outcome; }
    /// Gives up what previews have made. It undoes nothing that was committed.
    virtual void cancel() { outcome.clear(); }
    void destroy();

    Property<bool> isPreview;
    /// Executing it counts as a change to the document.
    Property<bool> smudges;

protected:
    explicit Request(Asset* asset) : design(asset) {}

    /// Checks the data and, unless this is a preview, changes the design through its transaction.
    virtual void onExecute(Status& status) = 0;

private:
    friend struct RequestProcessor;

    Asset* design;
    Status outcome;
    Tally tally{"request"};
};

struct RequestDeleter {
    void operator()(Request* request) const { request->destroy(); }
};

template <class T>
using RequestPtr = std::unique_ptr<T, RequestDeleter>;

struct RequestProcessor {
    /// Executes at once and adds the outcome to `status`.
    static void processChangeRequest(Request* request, bool isPreview, Status& status);
};

/// A request that adds material to bodies or takes it away. The stand-in leaves the bodies uncut and only yields the
/// tools, in world coordinates.
class BodyModificationRequest : public Request {
    ZS_INTERFACE(Zs::BodyModificationRequest, Request)

    std::vector<HxlInterface::SafeEntityPtr> joinToolBodies() const { return {joinTools.begin(), joinTools.end()}; }
    std::vector<HxlInterface::SafeEntityPtr> cutToolBodies() const { return {cutTools.begin(), cutTools.end()}; }
    virtual void clearBodies();
    void cancel() override;

    Property<bool> needUpdateScene;

protected:
    using Request::Request;

    std::vector<std::shared_ptr<const Hxl::Body>> joinTools;
    std::vector<std::shared_ptr<const Hxl::Body>> cutTools;
};

} // namespace Zs

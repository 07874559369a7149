#include <Zs/Request.h>

#include "base/Run.h"

namespace Zs {

void Transaction::rollBack()
{
    while (!undoActions.empty()) {
        const auto undo = std::move(undoActions.back());
        undoActions.pop_back();
        undo();
    }
}

void Request::destroy()
{
    requireUiThread("Request::destroy");
    std::default_delete<Request>()(this);
}

void RequestProcessor::processChangeRequest(Request* request, bool isPreview, Status& status)
{
    requireUiThread("processChangeRequest");
    request->isPreview(isPreview);
    request->outcome.clear();
    if (StandIn::Circumstances::get().fails(request->getInterfaceId().name()))
        request->outcome.addError("REQUEST_FAILED", L"The operation failed.");
    else
        request->onExecute(request->outcome);
    status.append(request->outcome);
    auto& executions = StandIn::Journal::get().executions;
    executions.push_back({request->getInterfaceId().name(), isPreview, request->outcome});
    if (executions.size() > StandIn::Journal::keptExecutions)
        executions.pop_front();
}

void BodyModificationRequest::clearBodies()
{
    joinTools.clear();
    cutTools.clear();
}

void BodyModificationRequest::cancel()
{
    Request::cancel();
    clearBodies();
}

} // namespace Zs

/*
 * Runs requests and plays back undo actions. Each run starts with an empty outcome of its own,
 * which is added to the caller's status and recorded in the journal with the locks involved.
 */
#include <Zs/Request.h>

#include "base/Run.h"

#include <algorithm>
#include <iterator>

namespace Zs {

void Transaction::rollBack()
{
    // Newest first, so that each action meets the state that its change left. It leaves the list
    // before it runs and so cannot run twice.
    while (!undoActions.empty()) {
        const auto undo = std::move(undoActions.back());
        undoActions.pop_back();
        undo();
    }
}

void Request::destroy()
{
    requireUiThread("Request::destroy");
    // The request deletes itself here and must not be used afterwards.
    std::default_delete<Request>()(this);
}

void RequestProcessor::processChangeRequest(Request* request, bool isPreview, Status& status)
{
    requireUiThread("processChangeRequest");
    request->isPreview(isPreview);
    request->outcome.clear();
    const std::vector<Document::Lock> heldBefore = Document::heldLocks();
    if (StandIn::Circumstances::get().fails(request->getInterfaceId().name()))
        request->outcome.addError("REQUEST_FAILED", L"The operation failed.");
    else
        request->onExecute(request->outcome);
    status.append(request->outcome);
    // A request may also take a lock as it runs, or give one up.
    std::vector<Document::Lock> locksHeld;
    // set_union needs both lists in sorted order; a lock held before and after appears once.
    std::ranges::set_union(heldBefore, Document::heldLocks(), std::back_inserter(locksHeld));
    auto& executions = StandIn::Journal::get().executions;
    executions.push_back({request->getInterfaceId().name(), isPreview, request->outcome, std::move(locksHeld)});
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

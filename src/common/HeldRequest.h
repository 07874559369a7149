#pragma once

#include <Zs/Request.h>

namespace Za {

/// Destroys the request that a command holds, if any, after cancelling it when asked to.
template <class Request>
void releaseRequest(Zs::RequestPtr<Request>& request, bool cancel)
{
    if (request && cancel)
        request->cancel();
    request.reset();
}

} // namespace Za

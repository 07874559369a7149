#pragma once

#include <Zs/Object.h>

namespace Zs {

/// What a library's `GetIAddIn` hands out.
class IAddIn : public Object {
    ZS_INTERFACE(Zs::IAddIn, Object)

    virtual void start() = 0;
    virtual void stop() = 0;
};

class IUIAddIn : public IAddIn {
    ZS_INTERFACE(Zs::IUIAddIn, IAddIn)
};

class IExtensionUIAddIn : public IUIAddIn {
    ZS_INTERFACE(Zs::IExtensionUIAddIn, IUIAddIn)
};

} // namespace Zs

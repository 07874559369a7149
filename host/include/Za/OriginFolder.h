#pragma once

#include <Zs/Asset.h>

namespace Za {

/// The planes and axes of the root component's origin, which are shown or hidden as one.
class OriginFolder : public Zs::Entity {
    ZS_INTERFACE(Za::OriginFolder, Zs::Entity)

    /// It enters the scene, hidden, when it is first asked for.
    static OriginFolder* of(Zs::Asset& asset);

    OriginFolder();

    /// By the user's choice.
    Zs::Property<bool> shown;
};

} // namespace Za

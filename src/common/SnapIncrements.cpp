#include "SnapIncrements.h"

#include <Zu/Session.h>

namespace Za {

using Zu::Inference::SnapAndGridManager;

namespace {

// The host reports the increments in internal units, but takes them in the active ones.

void setAngleSnap(double increment)
{
    SnapAndGridManager::get()->angleSnapIncrement(Zu::ActiveAssetUtils::findSimpleAngleUnit()->toThisUnit(increment));
}

void setDistanceSnap(double increment)
{
    SnapAndGridManager::get()->distanceSnapIncrement(
        Zu::ActiveAssetUtils::findSimpleLengthUnit()->toThisUnit(increment));
}

} // namespace

Zs::Cleanup overrideAngleSnap(double increment)
{
    Zs::Cleanup restore([saved = SnapAndGridManager::get()->angleSnapIncrement()] { setAngleSnap(saved); });
    setAngleSnap(increment);
    return restore;
}

Zs::Cleanup overrideDistanceSnap(double increment)
{
    Zs::Cleanup restore([saved = SnapAndGridManager::get()->distanceSnapIncrement()] { setDistanceSnap(saved); });
    setDistanceSnap(increment);
    return restore;
}

} // namespace Za

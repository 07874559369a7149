/*
 * Decides whether a feature can be edited from the context menu, by searching the active selection
 * for its type.
 */
#include "FeatureEditDefinition.h"

namespace Za {

bool canEditSelectedFeature(Zs::UniqueString featureType)
{
    const Zs::SelectionSet* selected = Zu::SelectionMgr::activeSessionSelectionSet();
    if (!selected || Zu::ActiveAssetUtils::isSelectionSetReadonly(*selected))
        return false;
    return std::ranges::any_of(selected->selections(), [&](const auto& selection) {
        const auto* feature = Zs::query<FeatureSelection>(selection);
        // A selected feature can lack its stored feature, so that is tested before its type.
        return feature && feature->dcFeature() && feature->dcFeature()->isSameOrDerivedFrom(featureType);
    });
}

} // namespace Za

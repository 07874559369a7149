#pragma once

#include <Za/QuorvinCmd.h>

namespace Za {

/// The selection is writable and holds a stored feature of that type, whatever else it holds.
bool canEditSelectedFeature(Zs::UniqueString featureType);

/// "Edit Feature" in the context menu of a `Feature`. It makes the very command that `CreateDefinition` makes; the
/// host tells that command what it is editing.
template <class Feature, class CreateDefinition>
class FeatureEditDefinition : public DcPlasticFeatureEditCommandDef {
public:
    using DcPlasticFeatureEditCommandDef::DcPlasticFeatureEditCommandDef;

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        return CreateDefinition::createCommand(this, context);
    }

    bool onAddToContextMenu(const Zu::CommandContext*) override
    {
        return canEditSelectedFeature(Feature::interfaceId());
    }
};

} // namespace Za

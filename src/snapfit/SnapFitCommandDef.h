/*
 * Declares the definitions behind the create and edit commands; the edit one is tied to the stored
 * feature and to the create definition through the FeatureEditDefinition template.
 */
#pragma once

#include "FeatureEditDefinition.h"

#include <Za/SnapFitFeature.h>

namespace Za {

class SnapFitCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();
    // Static and handed its definition, so it can also build the command for another definition.
    static std::unique_ptr<Zu::CommandBase> createCommand(Zu::CommandDefinition* definition,
                                                          Zu::CommandContext* context);

    SnapFitCommandDef();

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        return createCommand(this, context);
    }
};

class DcSnapFitEditCommandDef : public FeatureEditDefinition<DesignCapture::DcSnapFitFeature, SnapFitCommandDef> {
public:
    static Zu::Info* commandInfo();

    DcSnapFitEditCommandDef() : FeatureEditDefinition(commandInfo()) {}
};

} // namespace Za

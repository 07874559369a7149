#pragma once

#include "FeatureEditDefinition.h"

#include <Za/RestRequest.h>

namespace Za {

class RestCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();
    static std::unique_ptr<Zu::CommandBase> createCommand(Zu::CommandDefinition* definition,
                                                          Zu::CommandContext* context);

    RestCommandDef();

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        return createCommand(this, context);
    }
};

class DcRestEditCommandDef : public FeatureEditDefinition<DesignCapture::DcRestFeature, RestCommandDef> {
public:
    static Zu::Info* commandInfo();

    DcRestEditCommandDef() : FeatureEditDefinition(commandInfo()) {}
};

} // namespace Za

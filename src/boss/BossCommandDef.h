#pragma once

#include "FeatureEditDefinition.h"

#include <Za/BossFeature.h>

namespace Za {

class BossCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();
    /// Where the design cannot hold a fastener, it first asks the user, who may choose to start nothing.
    static std::unique_ptr<Zu::CommandBase> createBossCommand(Zu::CommandDefinition* definition,
                                                              Zu::CommandContext* context);
    static constexpr auto createCommand = createBossCommand;

    BossCommandDef();

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        return createBossCommand(this, context);
    }
};

class DcBossEditCommandDef : public FeatureEditDefinition<DesignCapture::DcBossFeature, BossCommandDef> {
public:
    static Zu::Info* commandInfo();

    DcBossEditCommandDef() : FeatureEditDefinition(commandInfo()) {}
};

} // namespace Za

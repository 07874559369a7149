/*
 * Ties the lip command to the host: one definition starts a new lip, the other edits a stored
 * DcLipFeature.
 */
#pragma once

#include "FeatureEditDefinition.h"

#include <Za/LipRequest.h>

namespace Za {

class LipCommandDef : public PlasticFeatureCommandDef {
public:
    static Zu::Info* commandInfo();
    static std::unique_ptr<Zu::CommandBase> createCommand(Zu::CommandDefinition* definition,
                                                          Zu::CommandContext* context);

    LipCommandDef();

    std::unique_ptr<Zu::CommandBase> onCreateCommand(Zu::CommandContext* context) override
    {
        // Passes itself as the definition, so the static factory also serves callers that hold
        // another one.
        return createCommand(this, context);
    }
};

class DcLipEditCommandDef : public FeatureEditDefinition<DesignCapture::DcLipFeature, LipCommandDef> {
public:
    static Zu::Info* commandInfo();

    // Finds the commandInfo() declared above, which hides one inherited under the same name.
    DcLipEditCommandDef() : FeatureEditDefinition(commandInfo()) {}
};

} // namespace Za

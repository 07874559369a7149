/*
 * Supplies the names, icon and help page of the create and edit commands for lips, and builds the
 * command object. Each description is a function-local static, so it is made on the first call and
 * the returned pointer stays good afterwards.
 */
#include "LipCommandDef.h"

#include "InfoBuilder.h"
#include "LipCommand.h"

#include <Za/Resources.h>

namespace Za {

Zu::Info* LipCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinLipCommand",
                                 .name = {"QuorvinLip", "Lip"},
                                 .icon = Resources::plasticFeaturesLip(),
                                 .helpId = "PLASTICFEATURES-LIP-CMD"});
    return &info;
}

Zu::Info* DcLipEditCommandDef::commandInfo()
{
    // Key and name differ from those of the create command, while icon and help page are shared.
    static auto info = makeInfo({.key = L"DcLipEdit",
                                 .name = {"QuorvinDcLipEdit", "Edit Feature"},
                                 .icon = Resources::plasticFeaturesLip(),
                                 .helpId = "PLASTICFEATURES-LIP-CMD"});
    return &info;
}

LipCommandDef::LipCommandDef() : PlasticFeatureCommandDef(commandInfo())
{
    enableSupportMode(SupportMode::SheetMetal, false);
}

std::unique_ptr<Zu::CommandBase> LipCommandDef::createCommand(Zu::CommandDefinition* definition,
                                                              Zu::CommandContext* context)
{
    return LipCommand::create(definition, context);
}

} // namespace Za

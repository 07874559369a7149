#include "RestCommandDef.h"

#include "InfoBuilder.h"
#include "Resources.h"
#include "RestCommand.h"

#include <Za/Resources.h>

namespace Za {

Zu::Info* RestCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinRestCommand",
                                 .name = {"QuorvinRest", "Rest"},
                                 .icon = Brevanta::Resources::restFeatureImage(),
                                 .helpId = "PLASTICFEATURES-REST-CMD"});
    return &info;
}

Zu::Info* DcRestEditCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"DcRestEdit",
                                 .name = {"QuorvinDcRestEdit", "Edit Feature"},
                                 .icon = Resources::plasticFeaturesRest(),
                                 .helpId = "PLASTICFEATURES-Rest-CMD"});
    return &info;
}

RestCommandDef::RestCommandDef() : PlasticFeatureCommandDef(commandInfo())
{
    enableSupportMode(SupportMode::SheetMetal, false);
}

std::unique_ptr<Zu::CommandBase> RestCommandDef::createCommand(Zu::CommandDefinition* definition,
                                                               Zu::CommandContext* context)
{
    return RestCommand::create(definition, context);
}

} // namespace Za

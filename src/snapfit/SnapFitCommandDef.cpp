/*
 * Describes the commands that create and edit a snap fit, and leaves the building of the dialog to
 * SnapFitCommand. Both share an icon and a help page but have keys of their own. Each description
 * is a function-local static, built on the first call, so the returned pointer stays valid
 * afterwards and is the same for every caller.
 */
#include "SnapFitCommandDef.h"

#include "InfoBuilder.h"
#include "SnapFitCommand.h"

#include <Za/Resources.h>

namespace Za {

Zu::Info* SnapFitCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinSnapFitCommand",
                                 .name = {"QuorvinSnapFit", "Snap Fit"},
                                 .icon = Resources::plasticFeaturesSnapFit(),
                                 .helpId = "PLASTICFEATURES-SNAPFIT-CMD"});
    return &info;
}

Zu::Info* DcSnapFitEditCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"DcSnapFitEdit",
                                 .name = {"QuorvinDcSnapFitEdit", "Edit Feature"},
                                 .icon = Resources::plasticFeaturesSnapFit(),
                                 .helpId = "PLASTICFEATURES-SNAPFIT-CMD"});
    return &info;
}

SnapFitCommandDef::SnapFitCommandDef() : PlasticFeatureCommandDef(commandInfo())
{
    enableSupportMode(SupportMode::SheetMetal, false);
}

std::unique_ptr<Zu::CommandBase> SnapFitCommandDef::createCommand(Zu::CommandDefinition* definition,
                                                                  Zu::CommandContext* context)
{
    return SnapFitCommand::create(definition, context);
}

} // namespace Za

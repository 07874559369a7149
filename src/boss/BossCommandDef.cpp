/*
 * Describes the Boss command and its edit counterpart to the host, and settles the question of the
 * fastener before a boss command is created. If the design's present state does not allow a
 * fastener, a message box offers to continue without one, to cancel or, where possible, to put the
 * cause right. Only continuing yields a command; the other answers yield null, and the remedy
 * hands over to one of the host's own commands.
 */
#include "BossCommandDef.h"

#include "BossCommand.h"
#include "InfoBuilder.h"

#include <Za/Resources.h>
#include <Zu/BuiltInCommands.h>
#include <Zu/MessageBox.h>

namespace Za {

namespace {

enum class Answer { Remedy, Continue, Cancel };

// Expects an availability that rules the fastener out: whatever is neither Offline nor Unsaved
// gets the text for a local document. That case has no remedy button, only Continue and Cancel.
Answer askAboutFastener(FastenerAvailability availability)
{
    Zu::MessageBox box;
    box.icon(Zu::MessageBox::EIcon::Warning);
    box.title(localized({"BossCannotCreateFastener", "Cannot create fastener"}));
    if (availability == FastenerAvailability::Offline) {
        box.addButton(localized({"BossGoOnline", "Go Online"}), /*isDefault=*/true);
        box.text(localized({"BossCannotCreateFolderOffline",
                            "Cannot create an external component for the fastener in the boss while Quorvin is in "
                            "Offline Mode.<br/><br/>Try to switch to Online Mode or continue without creating the "
                            "fastener?"}));
    } else if (availability == FastenerAvailability::Unsaved) {
        box.addButton(localized({"BossSave", "Save"}), /*isDefault=*/true);
        box.text(localized({"BossCannotCreateForUnsavedDocument",
                            "Cannot create an external component for the fastener in the boss until you save the "
                            "design.<br/><br/>Save the design or continue without creating the fastener?"}));
    } else {
        box.text(localized({"BossCannotCreateForLocalDocument",
                            "Cannot create an external component for the fastener in the boss until you upload the "
                            "design to the cloud.<br/><br/>Upload the design or continue without creating the "
                            "fastener?"}));
    }
    // Keeps one default button in each case. For Unsaved that is Save, so Continue is not the
    // default; for Local there is no such button, and Continue takes its place.
    const int proceed = box.addButton(localized({"BossContinue", "Continue"}),
                                      /*isDefault=*/availability == FastenerAvailability::Local);
    const int cancel = box.addButton(Zu::MessageBox::StandardButton::Cancel);

    const int answer = box.show();
    // The remedy button's number is not kept, so an answer that is neither Cancel nor Continue
    // counts as the remedy.
    return answer == cancel ? Answer::Cancel : answer == proceed ? Answer::Continue : Answer::Remedy;
}

/// Has the host go online, or save the design. The user then starts the Boss command again.
void runRemedy(FastenerAvailability availability)
{
    Zu::CommandContext context = Zu::CommandContext::activeContext(Zu::CommandContext::AccessPoint::Link);
    context.executeImmediately(false);
    // Saving is the remedy unless the host is offline, in which case the next lines replace it.
    const Zu::Info* remedy = Zu::Commands::VarnoxSaveAsCmdDef::info();
    if (availability == FastenerAvailability::Offline) {
        remedy = Zu::Commands::WorkOfflineCmdDef::info();
        context.numberArguments["goOffline"] = 0;
    }
    // If the host does not know the command, nothing is run, and the Boss command is still not
    // created.
    if (auto* definition = Zu::CommandDefinitionMgr::get()->findCommandDefinitionById(remedy->key()))
        definition->executeCommand(&context);
}

} // namespace

Zu::Info* BossCommandDef::commandInfo()
{
    // Built on the first call and kept, so the pointer stays valid and is the same each time.
    static auto info = makeInfo({.key = L"QuorvinBossCommand",
                                 .name = {"QuorvinBoss", "Boss"},
                                 .icon = Resources::plasticFeaturesBoss(),
                                 .helpId = "PLASTICFEATURES-BOSS-CMD"});
    return &info;
}

Zu::Info* DcBossEditCommandDef::commandInfo()
{
    // The key sets this command apart from the one that creates a boss; icon and help page are
    // shared.
    static auto info = makeInfo({.key = L"DcBossEdit",
                                 .name = {"QuorvinDcBossEdit", "Edit Feature"},
                                 .icon = Resources::plasticFeaturesBoss(),
                                 .helpId = "PLASTICFEATURES-BOSS-CMD"});
    return &info;
}

BossCommandDef::BossCommandDef() : PlasticFeatureCommandDef(commandInfo())
{
    enableSupportMode(SupportMode::SheetMetal, false);
}

std::unique_ptr<Zu::CommandBase> BossCommandDef::createBossCommand(Zu::CommandDefinition* definition,
                                                                   Zu::CommandContext* context)
{
    // Asked once, so the question, the remedy and the new command all go by the same state.
    const FastenerAvailability availability = fastenerAvailability();
    // Tests are not asked and count as Continue, but the command still receives the true
    // availability.
    const bool asks = !allowsFastener(availability) && !Zs::Test::TestMgr::get()->inTestingContext();
    const Answer answer = asks ? askAboutFastener(availability) : Answer::Continue;
    if (answer == Answer::Remedy)
        runRemedy(availability);
    return answer == Answer::Continue ? BossCommand::create(definition, context, availability) : nullptr;
}

} // namespace Za

/*
 * Presents the library to the host as one add-in object, built on the first call of the exported
 * entry point. Building it also builds the command definitions and the upload manager it holds as
 * members. After that, start() loads the extended texts, subscribes to session and application
 * events and loads the HUDs, while stop() takes down the advice panel, the worker threads and the
 * subscriptions without waiting for the object's destruction.
 */
#include "BossCommandDef.h"
#include "DesignAdviceCmdDef.h"
#include "Export.h"
#include "LipCommandDef.h"
#include "PFUploadMgr.h"
#include "RemovePlasticRuleCommand.h"
#include "Resources.h"
#include "RestCommandDef.h"
#include "RulesCommand.h"
#include "SnapFitCommandDef.h"
#include "SpecifyPlasticRuleCommand.h"
#include "SwitchPlasticRuleCommand.h"
#include "Texts.h"
#include "ThreadPool.h"

#include <Zs/AddIn.h>
#include <Zu/HUD.h>

#include <boost/filesystem/operations.hpp>

namespace {

/// The add-in object. It owns all that lives as long as the library; each definition offers its command by existing.
class BrevantaAddIn : public Zs::IExtensionUIAddIn, public Zu::ApplicationEventSite, public Zu::SessionEventSite {
    ZS_INTERFACE(BrevantaAddIn, Zs::IExtensionUIAddIn)

    void start() override
    {
        loadExtendedInfo();
        // The old subscription goes before the new one is made. Assignment alone would make the
        // new one first, so a second start would briefly have this object subscribed twice.
        sessionEvents.reset();
        sessionEvents = Zu::SessionEventSource::get()->subscription(this);
        applicationEvents.reset();
        applicationEvents = Zu::ApplicationEventSource::get()->subscription(this);

        Zs::Status ignored; // the commands work without their HUDs
        Zu::HUDPersister().loadHUDs(Brevanta::Resources::hudDefinition()->localPath(), ignored);
    }

    void stop() override
    {
        designAdviceDefinition.destroyPanel(); // the panel's Infos do not last until the library's end
        Za::endParallelThreads();
        sessionEvents.reset();
        applicationEvents.reset();
    }

private:
    static void loadExtendedInfo()
    {
        const Zs::Path& directory = Brevanta::Resources::resourceDirectory();
        // With an error code, status() reports a failure instead of throwing, so a missing
        // directory only means that no extended texts are loaded.
        boost::system::error_code unreadable;
        if (!boost::filesystem::exists(boost::filesystem::status(directory, unreadable)))
            return;
        // Built by the first start that finds the directory and reused by later ones.
        static const Zu::ExtendedInfoLoader loader(directory, Za::stringTableName());
        loader.load();
    }

    Za::PFUploadMgr uploadMgr;

    Za::BossCommandDef bossDefinition;
    Za::SnapFitCommandDef snapFitDefinition;
    Za::RestCommandDef restDefinition;
    Za::LipCommandDef lipDefinition;

    Za::DcBossEditCommandDef bossEditDefinition;
    Za::DcSnapFitEditCommandDef snapFitEditDefinition;
    Za::DcRestEditCommandDef restEditDefinition;
    Za::DcLipEditCommandDef lipEditDefinition;

    Za::RulesCommandDef rulesDefinition;
    Za::SpecifyPlasticRuleCommandDef specifyRuleDefinition;
    Za::SwitchPlasticRuleCommandDef switchRuleDefinition;
    Za::RemovePlasticRuleCommandDef removeRuleDefinition;

    Za::DesignAdviceCmdDef designAdviceDefinition;

    // Declared last and so destroyed first: the subscriptions end while the definitions above
    // still exist.
    Zs::Cleanup sessionEvents;
    Zs::Cleanup applicationEvents;
};

const Zs::InterfaceRegister registration("BrevantaAddIn", BrevantaAddIn::queryInterfaceOrGetInterfaces);

} // namespace

extern "C" BREVANTA_EXPORT Zs::IAddIn* GetIAddIn()
{
    // Each call returns this same object, which the library owns, so the caller must not delete
    // it.
    static BrevantaAddIn addIn;
    return &addIn;
}

namespace Za {

BREVANTA_EXPORT std::string BrevantaAddInIdentifier()
{
    return "Brevanta";
}

} // namespace Za

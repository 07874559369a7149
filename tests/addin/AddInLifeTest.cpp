#include "AddInTest.h"

#include <Za/Resources.h>
#include <Za/Upload.h>
#include <Zu/HUD.h>

#include <boost/filesystem/operations.hpp>

namespace {

using StandIn::AddInLibrary;

/// The host without the add-in.
class AddInLife : public testing::Test {
protected:
    static bool isStarted()
    {
        const auto census = Zs::Tally::census();
        return census.contains("subscription to session events") &&
               census.contains("subscription to application events");
    }

    StandIn::Run run;
};

TEST_F(AddInLife, StartSubscribesAndLoadsTheModulesFilesAndStopUnsubscribes)
{
    const AddInLibrary library;
    EXPECT_EQ(&library.addIn(), &library.addIn());
    EXPECT_FALSE(isStarted());
    library.addIn().stop();

    library.addIn().start();
    library.addIn().start();
    EXPECT_TRUE(isStarted());
    EXPECT_THAT(StandIn::Journal::get().calls,
                ElementsAre("ExtendedInfoLoader::load ZaBrevanta", "ExtendedInfoLoader::load ZaBrevanta"));
    EXPECT_TRUE(Zu::HUDManager::get()->hudById("Za::SnapFitCommand")->dynamicControls.contains("DynSnapFitLengthId"));
    EXPECT_EQ(Za::IPlasticFeaturesBrowser::s_interface->specifyRuleImage()->name(), L"ImageSets/Rules/SpecifyRule");

    library.addIn().stop();
    EXPECT_FALSE(isStarted());
}

TEST_F(AddInLife, AnAbsentOrUnreadableResourceFolderDoesNotStopTheStart)
{
    const std::string tooLongToAskFor(5000, 'x');
    for (const std::string& directory : {std::string("/nowhere"), "/" + tooLongToAskFor}) {
        StandIn::Circumstances::get().localizationDirectory = directory;
        const AddInLibrary library;
        library.addIn().start();
        EXPECT_TRUE(isStarted());
        EXPECT_THAT(StandIn::Journal::get().calls, IsEmpty());
    }
}

TEST_F(AddInLife, AnswersInterfaceQueriesAndExportsItsIdentifier)
{
    const AddInLibrary library;
    Zs::IAddIn& addIn = library.addIn();
    EXPECT_EQ(addIn.getInterfaceId().name(), "BrevantaAddIn");
    EXPECT_EQ(addIn.queryInterface(Zs::IUIAddIn::interfaceId()), &addIn);
    EXPECT_EQ(addIn.queryInterface(Zs::Event::interfaceId()), nullptr);
    EXPECT_EQ(addIn.queryInterface({}), nullptr);

    Zs::InterfaceIds direct, all;
    addIn.getInterfaces(direct, false);
    Zs::InterfaceRegister::find("BrevantaAddIn")(&addIn, {}, &all, true);
    EXPECT_THAT(direct, ElementsAre(Zs::IExtensionUIAddIn::interfaceId()));
    EXPECT_EQ(all, Zs::IExtensionUIAddIn::staticInterfaceIds());

    void* identifier = library.symbol("_ZN2Za23BrevantaAddInIdentifierB5cxx11Ev");
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(reinterpret_cast<std::string (*)()>(identifier)(), "Brevanta");
}

TEST_F(AddInLife, TheStringTableAnswersWhileTheLibraryLoads)
{
    StandIn::Circumstances::get().strings["ZaBrevanta"] = {{"QuorvinRest", L"Auflage"},
                                                           {"SelectTargetBodyForRest", L"Körper wählen"}};
    const AddInLibrary library;
    const StandIn::User user;
    user.open(enclosure());
    user.selectInView({"Base"});
    user.start("QuorvinRestCommand");
    EXPECT_EQ(StandIn::Dialog().command().uiData()->title, L"Auflage");
    EXPECT_EQ(StandIn::Dialog().find("infoRestTargetBody").cursorPrompt(), L"Körper wählen");
    EXPECT_EQ(StandIn::Dialog().find("infoRestTargetBody").info()->name(), L"Body");
    user.close();
}

// The library's destructor makes sure that it really left memory, and left nothing behind.
TEST_F(AddInLife, LoadsAndUnloadsAHundredTimesWithOrWithoutAStop)
{
    for (int round = 0; round < 100; ++round) {
        const AddInLibrary library;
        library.addIn().start();
        if (round % 2 == 0)
            library.addIn().stop();
    }
    EXPECT_THAT(StandIn::showCommands().data, IsEmpty());
    EXPECT_EQ(Zs::InterfaceRegister::find("BrevantaAddIn"), nullptr);
}

class Upload : public AddInTest {
protected:
    using Site = Za::PFUploadEventSite;

    /// Answers whether the upload was cancelled.
    static bool tell(void (Site::*handler)(Za::PFUploadEvent*))
    {
        Za::PFUploadEvent event;
        Za::PFUploadEventSource::get()->fire(handler, &event);
        return event.isCancelled();
    }

    static void queueKey(Zu::Key key, void (Zu::KeyEventSite::*handler)(Zu::KeyEvent*))
    {
        Zu::UIApplication::post([=] {
            Zu::KeyEvent event(key);
            Zu::KeyEventSource::get()->fire(handler, &event);
        });
    }
};

TEST_F(Upload, EscapeCancelsTheUploadUnderWayAndNoOther)
{
    for (const auto handler : {&Zu::KeyEventSite::keyPress, &Zu::KeyEventSite::keyRelease}) {
        user.press(Zu::Key::Escape);
        tell(&Site::onStartUploadEvent);
        queueKey(Zu::Key::Enter, handler);
        EXPECT_FALSE(tell(&Site::onUploadEvent));
        queueKey(Zu::Key::Escape, handler);
        EXPECT_TRUE(tell(&Site::onUploadEvent));
        EXPECT_TRUE(tell(&Site::onUploadEvent));
        tell(&Site::onEndUploadEvent);
        EXPECT_FALSE(Zs::Tally::census().contains("subscription to key events"));
    }
}

TEST_F(Upload, UnloadingDuringOneLeavesNoListener)
{
    tell(&Site::onStartUploadEvent);
    workplace.unload();
    EXPECT_THAT(Zs::Tally::census(), IsEmpty());
}

} // namespace

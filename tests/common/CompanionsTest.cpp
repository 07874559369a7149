/*
 * Checks that createCompanionOnce, registered twice for one class, gives a notifier a single
 * companion, and that this companion hears once of its creation and once of its notifier's
 * deletion.
 */
#include "AddInTest.h"

#include "Companions.h"

namespace {

struct Notifier : Zu::ScNotifier {
    std::vector<std::string>* heard = nullptr;
};

struct Listener : Zu::ScCompanion<Notifier> {
    // The notifier's heard pointer is dereferenced here, so it must be set before any companion is
    // created.
    explicit Listener(Notifier* notifier) : ScCompanion(notifier), heard(*notifier->heard) {}
    void onPostCreationCompanion() override { heard.emplace_back("created"); }
    void onPreDeleteNotifier() override { heard.emplace_back("deleted"); }

    std::vector<std::string>& heard;
};

TEST(Companions, ANotifierGetsOneOfAClassWhichHearsOfItsCreationOnce)
{
    const StandIn::Run run;
    Zu::CompanionRegistry<Notifier> registry;
    const Zs::Cleanup first = registry.add(Za::createCompanionOnce<Listener>);
    const Zs::Cleanup second = registry.add(Za::createCompanionOnce<Listener>);
    std::vector<std::string> heard;
    {
        // The inner scope destroys the notifier before the list is checked, so that "deleted" is
        // already in it.
        Notifier notifier;
        notifier.heard = &heard;
        notifier.defer([&] { registry.createCompanions(notifier); });
        notifier.finishCreation();
        notifier.postCreation.notify();
        EXPECT_EQ(notifier.companions.size(), 1);
    }
    EXPECT_THAT(heard, ElementsAre("created", "deleted"));
}

} // namespace

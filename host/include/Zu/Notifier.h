#pragma once

#include <Zs/Object.h>
#include <Zs/Scoped.h>

#include <functional>
#include <list>

/// An interactive object is a notifier, which knows nothing of how it is shown, and companions, which show it.
namespace Zu {

template <class... Arguments>
class Notification {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Subscribes until the result is dropped or the notification has gone, whichever comes first.
    Zs::Cleanup subscribe(Handler handler)
    {
        const auto entry = handlers->insert(handlers->end(), std::make_shared<Handler>(std::move(handler)));
        return Zs::Cleanup([weak = std::weak_ptr(handlers), entry] {
            if (const auto list = weak.lock())
                list->erase(entry);
        });
    }

    void notify(Arguments... arguments) const
    {
        for (const auto& weak : std::vector<std::weak_ptr<Handler>>(handlers->begin(), handlers->end())) {
            if (const auto handler = weak.lock())
                (*handler)(arguments...);
        }
    }

private:
    using Handlers = std::list<std::shared_ptr<Handler>>;
    std::shared_ptr<Handlers> handlers = std::make_shared<Handlers>();
};

class ScCompanionBase;

class ScNotifier {
public:
    ScNotifier();
    ScNotifier(const ScNotifier&) = delete;
    ScNotifier& operator=(const ScNotifier&) = delete;
    virtual ~ScNotifier();

    /// For what cannot be done in a constructor.
    void defer(std::function<void()> action) { deferredActions.push_back(std::move(action)); }
    /// Runs the deferred actions, last first, then sends the post-creation notification. The host does this for
    /// every notifier once its constructor has returned.
    void finishCreation();

    Notification<> postCreation;
    Notification<> preDelete;
    std::size_t expectedCompanionCount = 0;
    std::vector<Zs::StrongRef<ScCompanionBase>> companions;

private:
    std::vector<std::function<void()>> deferredActions;
};

/// The notifiers whose creation has not been finished.
class ActiveNotifiers {
public:
    static ActiveNotifiers* get();

    void addNotifier(ScNotifier* notifier) { unfinished.push_back(notifier); }
    void deleteNotifier(ScNotifier* notifier) { unfinished.remove(notifier); }
    /// False when there was none.
    bool finishAll();

private:
    std::list<ScNotifier*> unfinished;
};

class ScCompanionBase : public Zs::RefCounted {
    ZS_INTERFACE(Zu::ScCompanionBase, Zs::RefCounted)

protected:
    /// Without a notifier, the companion hears nothing.
    explicit ScCompanionBase(ScNotifier* notifier);

    /// Called once, however often the notification is sent.
    virtual void onPostCreationCompanion() {}
    virtual void onPreDeleteNotifier() {}

    /// Subscribes for the companion's life.
    template <class... Arguments>
    void listen(Notification<Arguments...>& notification, typename Notification<Arguments...>::Handler handler)
    {
        subscriptions.push_back(notification.subscribe(std::move(handler)));
    }

private:
    std::vector<Zs::Cleanup> subscriptions;
    bool created = false;
};

template <class Notifier>
class ScCompanion : public ScCompanionBase {
public:
    Notifier* notifier() const { return subject; }

protected:
    explicit ScCompanion(Notifier* notifier) : ScCompanionBase(notifier), subject(notifier) {}

private:
    Notifier* subject;
};

/// The creators of the companions of one class of notifier.
template <class Notifier>
class CompanionRegistry {
public:
    /// An empty result adds no companion.
    using Creator = Zs::StrongRef<ScCompanionBase> (*)(Notifier*);

    /// Registered until the result is dropped, so that no creator outlives its library.
    Zs::Cleanup add(Creator creator)
    {
        creators.push_back(creator);
        return Zs::Cleanup([this, creator] { std::erase(creators, creator); });
    }

    /// Asks every creator, unless the notifier already has as many companions as it expects.
    void createCompanions(Notifier& notifier) const
    {
        notifier.expectedCompanionCount = std::max(notifier.expectedCompanionCount, creators.size());
        if (notifier.companions.size() >= notifier.expectedCompanionCount)
            return;
        for (const Creator create : std::vector(creators)) {
            if (auto companion = create(&notifier))
                notifier.companions.push_back(std::move(companion));
        }
    }

private:
    std::vector<Creator> creators;
};

} // namespace Zu

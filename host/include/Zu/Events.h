#pragma once

#include <Zs/Events.h>
#include <Zs/Selection.h>

/// The events of the application at large. Those of inputs and manipulators stand with their classes.
namespace Zu {

class CommandBase;
class SelectionMgr;

enum class Key { Escape = 0x01000000, Enter = 0x01000005 };

class KeyEvent {
public:
    explicit KeyEvent(Key key) : key(key) {}
    Key keyCode() const { return key; }

private:
    Key key;
};

class KeyEventSite : public Zs::EventSite {
public:
    virtual void keyPress(KeyEvent*) {}
    virtual void keyRelease(KeyEvent*) {}
};

struct KeyEventSource : Zs::EventSource<KeyEventSite> {
    using EventSource::EventSource;
    static KeyEventSource* get();
};

class UIApplication {
public:
    /// Queues an event of the user's, as happens while the UI thread is busy.
    static void post(std::function<void()> event);
    /// Delivers the queued events.
    static void doEvents();
};

class ApplicationEventSite : public Zs::EventSite {
public:
    virtual void applicationIdle() {}
};

struct ApplicationEventSource : Zs::EventSource<ApplicationEventSite> {
    using EventSource::EventSource;
    static ApplicationEventSource* get();
};

class SessionEventSite : public Zs::EventSite {
public:
    virtual void sessionOpened() {}
};

struct SessionEventSource : Zs::EventSource<SessionEventSite> {
    using EventSource::EventSource;
    static SessionEventSource* get();
};

class EnvironmentEventSite : public Zs::EventSite {
public:
    /// The design is still the active one.
    virtual void environmentDeactivate() {}
};

struct EnvironmentEventSource : Zs::EventSource<EnvironmentEventSite> {
    using EventSource::EventSource;
    static EnvironmentEventSource* get();
};

class CommandEventSite : public Zs::EventSite {
public:
    virtual void commandEnded(CommandBase*) {}
};

struct CommandEventSource : Zs::EventSource<CommandEventSite> {
    using EventSource::EventSource;
    static CommandEventSource* get();
};

class CommandUIEventSite : public Zs::EventSite {
public:
    /// The user's selection still stands.
    virtual void commandDialogOpen(CommandBase*) {}
    virtual void commandDialogClose(CommandBase*) {}
};

struct CommandUIEventSource : Zs::EventSource<CommandUIEventSite> {
    using EventSource::EventSource;
    static CommandUIEventSource* get();
};

struct SelectionEvent {
    SelectionMgr* selectionManager;
    Zs::StrongRef<Zs::Selection> selection;
};

class SelectionEventSite : public Zs::EventSite {
public:
    virtual void selectionSelected(const SelectionEvent&) {}
    virtual void selectionUnselected(const SelectionEvent&) {}
};

struct SelectionEventSource : Zs::EventSource<SelectionEventSite> {
    using EventSource::EventSource;
    static SelectionEventSource* get();
};

} // namespace Zu

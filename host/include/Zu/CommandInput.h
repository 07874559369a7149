#pragma once

#include <Zs/Events.h>
#include <Zs/Parameters.h>
#include <Zu/Info.h>
#include <Zu/Notifier.h>

#include <variant>

namespace Zu {

class CommandInputBase;
class CommandInputSet;
class InteractiveCommandBase;
class SelectionCommandInput;

/// Ids repeat within a dialog; inputs are found by the key of their Info.
using InputId = std::uint8_t;

enum class ChangeKind { None = 0, Committed = 2 };

class CommandInputEvent : public Zs::Event {
    ZS_INTERFACE(Zu::CommandInputEvent, Zs::Event)

    explicit CommandInputEvent(CommandInputBase* input, ChangeKind kind = ChangeKind::None)
        : needsPreview(kind != ChangeKind::None), subject(input), changeKind(kind)
    {}

    CommandInputBase* input() const { return subject; }
    ChangeKind kind() const { return changeKind; }

    /// A handler clears it when the change needs no new preview.
    Zs::Property<bool> needsPreview;

private:
    CommandInputBase* subject;
    ChangeKind changeKind;
};

class CommandInputValueChangeEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::CommandInputValueChangeEvent, CommandInputEvent)

    explicit CommandInputValueChangeEvent(CommandInputBase* input) : CommandInputEvent(input, ChangeKind::Committed) {}
};

class CommandInputValidityChangedEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::CommandInputValidityChangedEvent, CommandInputEvent)
    using CommandInputEvent::CommandInputEvent;
};

class CommandInputEventSite : public Zs::EventSite {
public:
    virtual void onCommandInputEventSink(CommandInputEvent* event) = 0;
};

/// Tells of the events of every input of every command. A dialog command hears of its own inputs without it.
struct CommandInputEventSource : Zs::EventSource<CommandInputEventSite> {
    using EventSource::EventSource;
    static CommandInputEventSource* get();
};

/// How an input is laid out. The stand-in draws nothing, so this is only recorded.
struct CommandInputUIData {
    enum class EPresentationStyle {
        Default = 0,
        Icons = 2,
        Borderless = 4,
        Plain = 6,
        Distances = 80,
        Flat = 256,
        Prominent = 268
    };

    static CommandInputUIData* make(CommandInputBase* input);

    Zs::Property<EPresentationStyle> presentationStyle;
};

/// An input's value as a preset keeps it.
using PresetValue = std::variant<std::monostate, bool, int, std::wstring, Zs::Parameters::ParameterValue<double>>;

/// What the user reads off an input.
struct Reading {
    std::variant<std::monostate, bool, int, double, std::wstring, std::vector<std::wstring>, std::vector<int>> value =
        {};
    std::wstring text = {};
    std::vector<std::wstring> itemKeys = {};
    /// Those of the items that are listed but cannot be chosen.
    std::vector<std::wstring> disabledItemKeys = {};
};

/// One control of a dialog. It belongs to the input set in which it was made.
class CommandInputBase : public Zs::Object, public ScNotifier {
    ZS_INTERFACE(Zu::CommandInputBase, Zs::Object)

    CommandInputBase(CommandInputSet* set, InputId id, Info* info);

    CommandInputSet* commandInputSet() const { return set; }
    InputId id() const { return number; }
    Info* info() const { return updatedInfo ? updatedInfo.get() : givenInfo.get(); }
    const std::wstring& key() const { return givenInfo->key(); }
    /// The input takes the new Info's key too.
    void info(Info* newInfo);
    /// Each changes a copy of the Info that belongs to the input.
    void updateInfo(std::wstring name);
    void updateInfo(const Zs::ImageSetResource* icon);
    /// The group, tab or table that holds the input.
    CommandInputBase* parent() const { return container; }
    /// Takes the input out of its dialog; it is deleted when the host next settles.
    void destroy();

    // The input's own flags, whatever its container's.
    bool visible() const { return shown; }
    virtual void visible(bool isVisible) { shown = isVisible; }
    void show() { visible(true); }
    void hide() { visible(false); }
    bool enabled() const { return usable; }
    virtual void enabled(bool isEnabled) { usable = isEnabled; }
    virtual void enable() { enabled(true); }
    virtual void disable() { enabled(false); }

    /// An input in an unticked group is valid.
    bool valid() const { return isSwitchedOff() || holdsValidValue(); }
    /// Why the value is invalid, in the words of the error text; empty when it is valid or the input cannot tell.
    virtual std::wstring fault() const { return {}; }
    /// Neither the input nor what holds it is hidden, disabled or unticked. It may be on another tab.
    bool inUse() const;

    Zs::Property<bool> readOnly;
    Zs::Property<bool> editedByUI;
    Zs::Property<bool> storeWithPresets;
    /// A change asks for a preview.
    Zs::Property<bool> requiresExecution{true};
    Zs::Property<bool> reportValidityChanges;
    Zs::Property<bool> selectionDependant{true};
    Zs::Property<bool> rememberLastSetting{true};
    Zs::Property<std::wstring> cursorPrompt;
    /// Shown on the input until its value next changes.
    Zs::Property<std::wstring> errorMessage;
    /// A mark beside the input's name.
    Zs::Property<const Zs::ImageSetResource*> imageInfo;

    virtual PresetValue presetValue() const { return {}; }
    virtual void loadPresetValue(const PresetValue&) {}

    // The user's side. The gestures refuse what no user could do.
    virtual bool isReachable() const;
    void enter(const std::wstring& text);
    void click();
    void hover();
    virtual Reading read() const { return {}; }
    /// In the order shown.
    virtual std::vector<CommandInputBase*> children() const { return {}; }

protected:
    virtual bool holdsValidValue() const { return true; }
    virtual bool isLocked() const { return !usable; }
    /// For a container: its contents do not count, or cannot be seen.
    virtual bool switchesContentsOff() const { return false; }
    virtual bool coversChild(const CommandInputBase&) const { return false; }
    virtual void onEnter(const std::wstring& text);
    virtual void onClick();
    virtual void removeChild(const CommandInputBase&) {}

    bool inPanel() const;
    void adopt(CommandInputBase* child) { child->container = this; }
    void fireValueChange();
    /// Fires a validity change if there is one to report.
    void checkValidity();
    void requireReachable() const;
    [[noreturn]] void refuse(const std::string& reason) const;

private:
    friend struct CommandInputUIData;

    bool isSwitchedOff() const;
    Info& ownInfo();

    CommandInputSet* set;
    InputId number;
    HeldInfo givenInfo;
    std::unique_ptr<Info> updatedInfo;
    CommandInputBase* container = nullptr;
    CommandInputUIData presentation;
    bool shown = true;
    bool usable = true;
    bool wasValid = true;
};

/// An input whose value is one `T`.
template <class T>
class CommandInput : public CommandInputBase {
public:
    using CommandInputBase::CommandInputBase;

    const T& value() const { return current; }
    void value(T newValue)
    {
        if (newValue == current)
            return;
        current = std::move(newValue);
        fireValueChange();
    }

    PresetValue presetValue() const override
    {
        if constexpr (std::is_constructible_v<PresetValue, T>)
            return current;
        else
            return {};
    }

    void loadPresetValue([[maybe_unused]] const PresetValue& preset) override
    {
        if constexpr (std::is_constructible_v<PresetValue, T>)
            value(std::get<T>(preset));
    }

protected:
    T current{};
};

/// The inputs of one command, in the order made. One selection input at a time has the focus.
class CommandInputSet {
public:
    /// The set belongs to the command. Nothing fires until `finishBuilding`.
    static CommandInputSet* make(InteractiveCommandBase* command);

    explicit CommandInputSet(InteractiveCommandBase* command) : owner(command) {}

    InteractiveCommandBase* command() const { return owner; }
    std::vector<CommandInputBase*> inputs() const;
    template <class Kind>
    std::vector<Kind*> inputsOfKind() const
    {
        std::vector<Kind*> found;
        for (const auto& input : members) {
            if (Kind* match = Zs::query<Kind>(input.get()))
                found.push_back(match);
        }
        return found;
    }
    /// Matches the key, else the name.
    CommandInputBase* getInputMatchingKey(const std::wstring& key) const;

    Zs::Property<bool> rememberLastSettings{true};

    // For the inputs and the command framework.
    template <class Input, class... Arguments>
    Input* add(InputId id, Info* info, Arguments&&... arguments)
    {
        auto input = std::make_unique<Input>(this, id, info, std::forward<Arguments>(arguments)...);
        return static_cast<Input*>(members.emplace_back(std::move(input)).get());
    }
    void finishBuilding() { building = false; }
    void retire(CommandInputBase* input);
    void deleteRetired() { retired.clear(); }
    void fire(CommandInputEvent& event);
    SelectionCommandInput* focus() const { return focused; }
    void focus(SelectionCommandInput* input);
    /// The pointer leaves the input that it was on, and enters this one, if any.
    void hover(CommandInputBase* input);

private:
    InteractiveCommandBase* owner;
    std::vector<std::unique_ptr<CommandInputBase>> members;
    std::vector<std::unique_ptr<CommandInputBase>> retired;
    SelectionCommandInput* focused = nullptr;
    Zs::PassiveRef<CommandInputBase> hovered;
    bool building = true;
};

} // namespace Zu

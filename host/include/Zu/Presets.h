#pragma once

#include <Zs/Application.h>
#include <Zu/CommandInput.h>

#include <boost/uuid/uuid.hpp>

namespace Zs {

using Uuid = boost::uuids::uuid;

Uuid fromString(const std::string& text);

} // namespace Zs

namespace Zu {

class InteractiveCommand;

/// The sets of values that one kind of command keeps.
class CommandPresets {
public:
    /// By input key.
    using Preset = std::map<std::wstring, PresetValue>;

    static Zs::Uuid defaultValuesPresetId();
    static Zs::Uuid featureValuesPresetId();
    static Zs::Uuid lastUsedPresetId();

    const Preset* find(const Zs::Uuid& presetId) const;

    std::map<Zs::Uuid, Preset> presets;
    /// Nil until a preset has been loaded into the running command.
    Zs::Property<Zs::Uuid> loadedPresetId;
};

class CommandPresetsOptions {
public:
    static CommandPresetsOptions* get();

    void addPresets(const Zs::Uuid& id) { all.try_emplace(id); }
    CommandPresets* find(const Zs::Uuid& id);

private:
    std::map<Zs::Uuid, CommandPresets> all;
};

class CommandPresetsLoadPresetEvent : public Zs::Event {
    ZS_INTERFACE(Zu::CommandPresetsLoadPresetEvent, Zs::Event)
};

/// How a preset stands in the dialog's list of presets.
struct CommandPresetDisplayInfo {
    bool enabled = true;
    bool showsWarning = false;
    std::wstring text = {};
};

/// Mixed into a dialog command that has presets and default values. The defaults are applied in a pass that waits for
/// a preview, whose parameters it needs. While a stored feature is edited, only a forced pass runs.
class SupportsCommandPresets {
    ZS_MIXIN(Zu::SupportsCommandPresets)

    explicit SupportsCommandPresets(const Zs::Uuid& presetsId) : id(presetsId) {}
    SupportsCommandPresets(const SupportsCommandPresets&) = delete;
    SupportsCommandPresets& operator=(const SupportsCommandPresets&) = delete;
    virtual ~SupportsCommandPresets();

    const Zs::Uuid& presetsId() const { return id; }
    /// Null for an id that nobody registered.
    CommandPresets* commandPresets() const { return CommandPresetsOptions::get()->find(id); }
    bool commandActivated();

    void captureDefaultValuesPreset() { capture(CommandPresets::defaultValuesPresetId()); }
    /// In an edit, they become the loaded preset.
    void captureFeatureValuesPreset();

    void scheduleApplyDefaultValuesPreset() { schedule(Pass::Plain); }
    void scheduleApplyDefaultValuesPresetTask(bool force) { schedule(force ? Pass::Forced : Pass::Plain); }
    void scheduleResetCurrentPreset();
    /// In a pass that a load, a reset or force brought about.
    bool applyingDefaultValuesPreset() const { return running > Pass::Plain; }
    /// In any pass.
    bool checkEditedByUIForResetDefaultValue() const { return running != Pass::None; }

    virtual void markPresetDrivenUpdate() = 0;
    virtual bool onApplyDefaultValuesPreset() = 0;
    virtual void onCommandPresetsDataEntryLoaded(CommandPresetsLoadPresetEvent*) {}
    virtual CommandPresetDisplayInfo onQueryPresetDisplayInfo(const Zs::Uuid&) { return {}; }

    // For the command framework.
    /// Puts the default values back into the inputs that are stored with presets, but for those that the user has
    /// edited and those named, and schedules a pass.
    void loadDefaultPreset(const std::vector<std::wstring>& sparedKeys);
    void previewEnded() { ready = std::max(ready, std::exchange(scheduled, Pass::None)); }
    /// False when none was due.
    bool runDuePass();

protected:
    InteractiveCommand& command();
    bool mayWriteDefault(const CommandInputBase* input);
    void capture(const Zs::Uuid& presetId);

private:
    enum class Pass { None, Plain, Preset, Forced };

    bool isEditing();
    void schedule(Pass pass);

    Zs::Uuid id;
    Pass scheduled = Pass::None;
    Pass ready = Pass::None;
    Pass running = Pass::None;
};

/// Works on the running command if that has these presets. It is dropped when the command ends.
class CommandPresetTask : public Zs::Task {
    ZS_INTERFACE(Zu::CommandPresetTask, Zs::Task)

    const Zs::Uuid presetsId;

protected:
    explicit CommandPresetTask(const Zs::Uuid& presetsId) : presetsId(presetsId) {}
    SupportsCommandPresets* target() const;
};

class LoadDefaultCommandPresetTask : public CommandPresetTask {
public:
    explicit LoadDefaultCommandPresetTask(const Zs::Uuid& presetsId) : CommandPresetTask(presetsId) {}
    bool onExecute() override;
};

class ResetCurrentCommandPresetTask : public CommandPresetTask {
public:
    explicit ResetCurrentCommandPresetTask(const Zs::Uuid& presetsId, std::vector<std::wstring> sparedKeys = {})
        : CommandPresetTask(presetsId), sparedKeys(std::move(sparedKeys))
    {}
    bool onExecute() override;

private:
    std::vector<std::wstring> sparedKeys;
};

} // namespace Zu

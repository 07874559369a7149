/*
 * Saves the values of a command's inputs under preset ids and loads them back. The saved presets
 * belong to the run, while a command that supports presets captures its inputs into them and reads
 * its defaults from them. Loading defaults also schedules a pass, and runDuePass() carries one out
 * when it is ready and asks for a new preview. Tasks refer to a command by its presets id and look
 * for it again when they run, so they have no effect on a different command.
 */
#include <Zu/Presets.h>

#include "base/Run.h"

#include <Za/ToolBodyFeatureCommand.h>

#include <boost/uuid/string_generator.hpp>

Zs::Uuid Zs::fromString(const std::string& text)
{
    // Text that is not a UUID makes the generator throw.
    return boost::uuids::string_generator()(text);
}

namespace Zu {

// This id and the two below key the same map, so they must differ, or one preset would overwrite
// another.
Zs::Uuid CommandPresets::defaultValuesPresetId()
{
    return {{1}};
}

Zs::Uuid CommandPresets::featureValuesPresetId()
{
    return {{2}};
}

Zs::Uuid CommandPresets::lastUsedPresetId()
{
    return {{3}};
}

const CommandPresets::Preset* CommandPresets::find(const Zs::Uuid& presetId) const
{
    // The result points into the map, so a later capture() under the same id changes what the
    // caller sees.
    const auto entry = presets.find(presetId);
    return entry == presets.end() ? nullptr : &entry->second;
}

CommandPresetsOptions* CommandPresetsOptions::get()
{
    return &StandIn::runState<CommandPresetsOptions>();
}

CommandPresets* CommandPresetsOptions::find(const Zs::Uuid& id)
{
    const auto entry = all.find(id);
    return entry == all.end() ? nullptr : &entry->second;
}

SupportsCommandPresets::~SupportsCommandPresets()
{
    // Takes out the waiting tasks meant for this object. Tasks of other kinds, and preset tasks
    // with another id, stay queued.
    Zs::Application::get()->tasks().removeIf([this](const Zs::Task& task) {
        const auto* presetTask = Zs::query<CommandPresetTask>(&task);
        return presetTask && presetTask->presetsId == id;
    });
    if (CommandPresets* presets = commandPresets())
        presets->loadedPresetId({});
}

InteractiveCommand& SupportsCommandPresets::command()
{
    // The class that mixes this in must also derive from InteractiveCommand, or the cast throws
    // std::bad_cast.
    return dynamic_cast<InteractiveCommand&>(*this);
}

bool SupportsCommandPresets::commandActivated()
{
    return command().isActive();
}

bool SupportsCommandPresets::isEditing()
{
    return command().context() && command().context()->edited;
}

void SupportsCommandPresets::capture(const Zs::Uuid& presetId)
{
    CommandPresets* presets = commandPresets();
    if (!presets)
        Zs::fail("a command uses presets that were never registered");
    // Starting empty keeps values from an earlier capture from living on under keys that no input
    // has now.
    CommandPresets::Preset& preset = presets->presets[presetId] = {};
    for (const CommandInputBase* input : command().commandInputSet()->inputs()) {
        if (input->storeWithPresets())
            preset.emplace(input->key(), input->presetValue());
    }
}

void SupportsCommandPresets::captureFeatureValuesPreset()
{
    capture(CommandPresets::featureValuesPresetId());
    // During an edit the captured values are the ones on show, so they count as the loaded preset.
    // Otherwise the loaded id is left alone.
    if (isEditing())
        commandPresets()->loadedPresetId(CommandPresets::featureValuesPresetId());
}

void SupportsCommandPresets::schedule(Pass pass)
{
    // An edit keeps the feature's own values, so a pass that is not forced is dropped without even
    // asking for a preview.
    if (isEditing() && pass != Pass::Forced)
        return;
    // A forced pass is about the inputs as they are now, so it does not wait for a preview that they do not allow.
    Pass& due = pass == Pass::Forced ? ready : scheduled;
    // Requests that arrive before the pass runs merge into one, and a weaker one cannot replace a
    // stronger. This relies on the enumerators of Pass being declared in rising order.
    due = std::max(due, pass);
    command().requestPreview();
}

void SupportsCommandPresets::scheduleResetCurrentPreset()
{
    Zs::Application::get()->tasks().add(std::make_unique<ResetCurrentCommandPresetTask>(id));
}

// An input takes its default if it is stored with presets, has not been edited by the user, has a
// value in the preset and is not among the spared keys. So after the user types a width, a reset
// still restores the untouched height. Nothing happens during an edit or before defaults have been
// captured.
void SupportsCommandPresets::loadDefaultPreset(const std::vector<std::wstring>& sparedKeys)
{
    const auto* preset = commandPresets() ? commandPresets()->find(CommandPresets::defaultValuesPresetId()) : nullptr;
    if (!preset || isEditing())
        return;
    const auto hold = command().holdWhileCalling();
    commandPresets()->loadedPresetId(CommandPresets::defaultValuesPresetId());
    markPresetDrivenUpdate();
    for (CommandInputBase* input : command().commandInputSet()->inputs()) {
        if (input->storeWithPresets() && !input->editedByUI() && preset->contains(input->key()) &&
            std::ranges::count(sparedKeys, input->key()) == 0)
            input->loadPresetValue(preset->at(input->key()));
    }
    schedule(Pass::Preset);
}

bool SupportsCommandPresets::runDuePass()
{
    // A pass still waiting in scheduled does not count here.
    if (ready == Pass::None)
        return false;
    // Clearing ready before the defaults are applied lets a forced pass that is requested
    // meanwhile stand as a new one. While the defaults are applied, running tells
    // mayWriteDefault() which pass this is.
    const Zs::ScopedValue inPass(running, std::exchange(ready, Pass::None));
    markPresetDrivenUpdate();
    onApplyDefaultValuesPreset();
    command().requestPreview();
    return true;
}

bool SupportsCommandPresets::mayWriteDefault(const CommandInputBase* input)
{
    // A null input is turned down here, which spares callers the check. In an edit, defaults get
    // through during a forced pass alone, and what the user has edited is protected when the
    // command asks for that.
    return input && (!isEditing() || running == Pass::Forced) &&
           !(checkEditedByUIForResetDefaultValue() && input->editedByUI());
}

SupportsCommandPresets* CommandPresetTask::target() const
{
    const CommandMgr* manager = CommandMgr::getActiveCommandManager();
    auto* presets = Zs::query<SupportsCommandPresets>(manager ? manager->activeCommand() : nullptr);
    // Another command may have become active since the task was queued; comparing ids keeps the
    // task away from it.
    return presets && presets->presetsId() == presetsId ? presets : nullptr;
}

bool LoadDefaultCommandPresetTask::onExecute()
{
    SupportsCommandPresets* presets = target();
    if (!presets)
        return false;
    presets->loadDefaultPreset({});
    CommandPresetsLoadPresetEvent event;
    // Follows even if loadDefaultPreset() found nothing to load.
    presets->onCommandPresetsDataEntryLoaded(&event);
    return true;
}

bool ResetCurrentCommandPresetTask::onExecute()
{
    SupportsCommandPresets* presets = target();
    if (presets)
        presets->loadDefaultPreset(sparedKeys);
    return presets != nullptr;
}

} // namespace Zu

namespace Za {

void SupportsQuorvinCommandPresets::resetDefaultValue(Zu::RealValueCommandInput* input, double value)
{
    if (mayWriteDefault(input))
        input->value(value);
}

void SupportsQuorvinCommandPresets::applyDefaultExpression(Zu::RealValueCommandInput* input,
                                                           const Zu::TranslatorPtr& translator,
                                                           const std::wstring& text)
{
    // With no translator the text is taken as it stands. An expression that cannot be evaluated
    // leaves the input's value as it was.
    if (mayWriteDefault(input))
        input->tryExpression(translator ? translator->translateForLoad(text) : text);
}

void SupportsQuorvinCommandPresets::handlePresetsPostRequestExecute(bool isPreview, const Zs::Status& status)
{
    // Previews and failed requests do not count as use, so they leave the last-used values alone.
    if (!isPreview && status.isOK() && commandActivated())
        capture(Zu::CommandPresets::lastUsedPresetId());
}

} // namespace Za

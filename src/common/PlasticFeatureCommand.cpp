/*
 * Carries the steps that several feature commands share: loading a default preset, judging inputs
 * and preview errors, asking about a missing rule, and finding the target of an edited feature.
 * Most of it turns on whether the feature is new or being edited, and on flags that last as long
 * as the command.
 */
#include "PlasticFeatureCommand.h"

#include "Inputs.h"
#include "Selections.h"

#include <Za/RulesUtils.h>

namespace Za {

Zs::Uuid registerPresets(const std::string& presetsId)
{
    const Zs::Uuid id = Zs::fromString(presetsId);
    Zu::CommandPresetsOptions::get()->addPresets(id);
    return id;
}

// Both flags start true for a new feature and false for an edited one, so the default preset is
// not loaded over stored values.
PlasticFeatureCommand::PlasticFeatureCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                                             const Zs::Uuid& presetsId)
    : ToolBodyFeatureCommand(definition, context, IToolBodyCreationRequest::OperationType::Join,
                             IToolBodyCreationRequest::BooleanOption::Automatic),
      SupportsQuorvinCommandPresets(presetsId), presetResetPending(!editingFeature()),
      presetDrivenUpdate(!editingFeature())
{}

void PlasticFeatureCommand::onBegin()
{
    ToolBodyFeatureCommand::onBegin();
    // The load is queued as a task, and the flag stays set here.
    if (presetResetPending)
        Zs::Application::get()->tasks().add(std::make_unique<Zu::LoadDefaultCommandPresetTask>(presetsId()));
}

void PlasticFeatureCommand::markPresetDrivenUpdate()
{
    if (!editingFeature())
        presetDrivenUpdate = true;
}

bool PlasticFeatureCommand::allInputsAcceptable() const
{
    return !commandInputSet() || std::ranges::all_of(commandInputSet()->inputs(), isAcceptable);
}

bool PlasticFeatureCommand::warnOfFailedPreview(Zs::Status& status)
{
    // Clearing comes before the error test, so an error during a preset update does not count as a
    // failure.
    if (applyingDefaultValuesPreset() || presetDrivenUpdate)
        status.clear();
    // Read before the conversion, which turns the error into a warning.
    const bool failed = status.isError();
    CmdUtils::convertErrorToWarning(status, this);
    return failed;
}

bool PlasticFeatureCommand::mayAskAboutMissingRule() const
{
    return !missingRulePrompted && !editingFeature() && Zs::GeneralOptionGroup::get()->showMissingRuleMessage();
}

void PlasticFeatureCommand::askAboutMissingRule(const Occurrences& targets, const MissingRulePrompt& prompt)
{
    // Returning before the flag is set lets a later call with targets still ask.
    if (targets.empty())
        return;
    const int answer = prompt(componentNames(targets));
    // Set whatever the answer, so the question comes up once per command.
    missingRulePrompted = true;
    if (answer != AssignPlasticRule)
        return;

    cancelAndEndCommand();
    std::vector<Zs::ObjectPath> instances;
    for (const Zs::Comp::OccurrencePath& target : targets)
        instances.emplace_back(target.objectPath()).pop_to(target.backInstance());
    RulesUtils::scheduleAssignRuleCmd(std::move(instances));
}

void PlasticFeatureCommand::showFirstHiddenSketch(const std::vector<Zs::ObjectPath>& points)
{
    for (const Zs::ObjectPath& path : points) {
        // Points without a sketch, or whose sketch is already shown, are passed over.
        if (const auto* point = leafAsPoint3D(path); point && point->sketch() && !point->sketch()->shown()) {
            addSketchesToVisible(point->sketch());
            break;
        }
    }
}

void PlasticFeatureCommand::adoptOwnerOf(const DesignCapture::DcFeature& feature)
{
    // The path is replaced even by an invalid one, while the component instance then keeps its
    // former value.
    targetOccurrencePath = feature.getOwnerPathForEditing();
    if (targetOccurrencePath.valid())
        targetComponentInstance = targetOccurrencePath.backInstance();
}

} // namespace Za

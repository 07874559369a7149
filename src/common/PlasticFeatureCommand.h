#pragma once

#include "MissingRule.h"

#include <Za/ToolBodyFeatureCommand.h>

namespace Za {

/// Makes a command's presets known to the host while the library loads.
Zs::Uuid registerPresets(const std::string& presetsId);

/// What Boss, Snap Fit, Lip and Rest do alike.
class PlasticFeatureCommand : public ToolBodyFeatureCommand,
                              public SupportsQuorvinCommandPresets,
                              public Zu::IProvidesCommandExpressionsTranslator {
public:
    /// Asks the user about the named components, and gives the `MissingRuleAnswer`.
    using MissingRulePrompt = std::function<int(const std::wstring& componentNames)>;

protected:
    PlasticFeatureCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                          const Zs::Uuid& presetsId);

    /// Has the host load the default preset for a new feature.
    void onBegin() override;
    void markPresetDrivenUpdate() override;

    bool isDirectModeling() const { return quorvinAssetAdapter()->isInDirectModelingEnvironment(); }
    /// No input that the user could mend is invalid.
    bool allInputsAcceptable() const;

    /// Settles a preview's status. An error that defaults are about to cure is dropped; any other becomes a warning.
    /// Answers whether the preview counts as failed.
    bool warnOfFailedPreview(Zs::Status& status);

    /// The question has not been asked yet, the feature is new, and the user wants to be asked.
    bool mayAskAboutMissingRule() const;
    /// Asks about the targets, if there are any. "Assign Plastic Rule" ends this command and has the host start that
    /// one.
    void askAboutMissingRule(const Occurrences& targets, const MissingRulePrompt& prompt);

    /// Shows the sketch of the first of the points whose sketch is hidden.
    void showFirstHiddenSketch(const std::vector<Zs::ObjectPath>& points);
    /// Takes the edited feature's place in the assembly as the target.
    void adoptOwnerOf(const DesignCapture::DcFeature& feature);

    /// A new feature still waits for its first selection, which resets the preset.
    bool presetResetPending;
    /// The inputs hold values that a preset is about to replace, so the next preview's error means nothing.
    bool presetDrivenUpdate;

private:
    bool offersOperationChoice() const final { return false; }
    Zu::SelectionCommandInput* participatingBodiesInput() const final { return nullptr; }
    bool offersNewComponent() const final { return false; }

    bool missingRulePrompted = false;
};

/// The feature and its live associates of the same type; the feature itself comes last.
template <class Feature>
std::vector<Feature*> liveFeatureGroup(Feature& edited)
{
    std::vector<Feature*> group;
    for (const auto& associate : edited.getAssociationFeaturesWithSameType())
        group.push_back(Zs::query<Feature>(associate));
    if (std::ranges::count(group, &edited) == 0)
        group.push_back(&edited);
    std::erase_if(group, [](const Feature* feature) { return !feature || feature->isZombieFeature(); });
    return group;
}

} // namespace Za

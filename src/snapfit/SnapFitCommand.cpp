/*
 * Runs the life of the snap-fit dialog, from its creation through activation, execution and
 * preview to its end. The inputs hold what the user sees, while members such as snapFitType and
 * rotationValue hold copies of it, which onPostActivate() takes over before the first refresh. The
 * overrides add their own steps around those of PlasticFeatureCommand. The request can be null, so
 * activation, execution and preview test for it before they use it.
 */
#include "SnapFitCommand.h"

#include "PlasticRulesUtility.h"

namespace Za {

using namespace SnapFit;

namespace {

const Zs::InterfaceRegister registration("Za::SnapFitCommand", SnapFitCommand::queryInterfaceOrGetInterfaces);
const Zs::Uuid snapFitPresetsId = registerPresets("680DD41D-4F01-4BCA-898E-054C23D2CA7F");

} // namespace

std::unique_ptr<SnapFitCommand> SnapFitCommand::create(Zu::CommandDefinition* definition,
                                                       const Zu::CommandContext* context)
{
    auto command = std::make_unique<SnapFitCommand>(definition, context);
    command->uiData()->setCmdDialogCategory(Zs::UniqueString::find("SnapFitSetupCmdCategory"), {370, 162}, {370, 162});
    command->uiData()->adjustHeightOnScreenBottom(true);
    command->selectionChangeAllowMode(SelectionChangeAllowMode::Always);
    command->makeRequest(); // the groups ask it for the bodies
    command->createCommandInputs();
    return command;
}

SnapFitCommand::SnapFitCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
    : PlasticFeatureCommand(definition, context, snapFitPresetsId)
{}

void SnapFitCommand::onPostActivate()
{
    // Only a new snap fit looks for a sketch by itself; an edited one gets its points back from
    // the stored feature.
    if (presetDrivenUpdate && !editingFeature())
        autoSelectSketch();

    // A value that matches no known choice leaves the type as it was, whereas the extent below
    // falls back to Distance.
    snapFitType = codeOf(typeChoices, typeInput->value()).value_or(snapFitType);
    rotationValue = rotationInput->parameterValue();
    bottomExtentType = codeOf(extentChoices, extentTypeInput->value()).value_or(BottomExtentType::Distance);
    bottomExtentDistanceValue = depthInput->parameterValue();
    updateCommandInputs();

    PlasticFeatureCommand::onPostActivate();
    if (validPreviewStarted() && request)
        updateCommandPreview();
    captureFeatureValuesPreset();
}

void SnapFitCommand::onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit)
{
    PlasticFeatureCommand::onPreExecuteRequest(requests, isCommit);
    // The list may hold other requests too, so the bodies are detected only if this command's own
    // request is about to run.
    if (request && std::ranges::count(requests, request.get()) > 0)
        request->detectTargetBodies();
    if (isCommit)
        checkMissingPlasticRules();
}

void SnapFitCommand::checkMissingPlasticRules()
{
    const auto* parametric = Zs::query<ParametricSnapFitRequest>(request.get());
    // The optional stays empty in three cases: the request is not parametric, the question may not
    // be asked now, or the targets are unknown.
    const auto targets = parametric && mayAskAboutMissingRule() ? parametric->targetInfos() : std::nullopt;
    if (!targets)
        return;
    const auto occurrencesOf = [&](Side side) {
        Occurrences occurrences;
        // One target can stand for several origins, and the occurrence of the first speaks for
        // them all. front() needs that list to have at least one entry.
        for (const auto& target : (*targets)[side])
            occurrences.push_back(target.origins.front().targets[side].occurrence);
        return occurrences;
    };
    askAboutMissingRule(targetsWithoutRule(occurrencesOf(Side::One), occurrencesOf(Side::Two)), promptForMissingRule);
}

void SnapFitCommand::onPostExecute(bool isPreview, Zs::Status& status)
{
    PlasticFeatureCommand::onPostExecute(isPreview, status);
    if (!request)
        return;
    if (isTargetDetectionActive() && (commandActivated() || !presetDrivenUpdate))
        showDetectedBodies();
    updateCommandInputs();
}

void SnapFitCommand::onPostPreview(const Zs::Status& status)
{
    PlasticFeatureCommand::onPostPreview(status);
    // In direct modeling neither the rules of the sides nor the displayed values are updated from
    // the preview.
    if (request && !isDirectModeling()) {
        captureSideRules(request->origins());
        updateRealValueCommandInputs(this);
    }
}

void SnapFitCommand::onPrepareAnalyticsReportV2(Zs::Analytics::ReportV2& report, ETerminationReason reason)
{
    PlasticFeatureCommand::onPrepareAnalyticsReportV2(report, reason);
    if (reason != ETerminationReason::Completed)
        return;
    report.addAttribute("HookType", joint().reportName);
    report.addAttribute("sides", isSide2GroupSelected() ? "both" : "side1");
}

void SnapFitCommand::onDeactivate()
{
    // Takes their arrows out of the view; their rows stay as the last refresh left them.
    valueInput(HookBeamLengthId)->disable();
    valueInput(LoopBeamLengthId)->disable();
    PlasticFeatureCommand::onDeactivate();
}

void SnapFitCommand::onEnd(ETerminationReason reason)
{
    clearIndependentRotationInputs();
    PlasticFeatureCommand::onEnd(reason);
}

} // namespace Za

#include "RestCommand.h"

#include "Inputs.h"
#include "PlasticRulesUtility.h"
#include "RestInfos.h"
#include "Selections.h"

#include <Za/RulesUtils.h>

namespace Za {

namespace {

const Zs::InterfaceRegister registration("Za::RestCommand", RestCommand::queryInterfaceOrGetInterfaces);
const Zs::Uuid restPresetsId = registerPresets("409E6300-23FD-44B3-BCF8-A2388B244EF4");

} // namespace

const std::array<RestCommand::Dimension, 4> RestCommand::dimensions{{
    {&RestCommand::thicknessInput, &RestData::thickness, &DcRestFeature::thickness},
    {&RestCommand::offsetInput, &RestData::offset, &DcRestFeature::offset},
    {&RestCommand::side1DraftAngleInput, &RestData::side1DraftAngle, &DcRestFeature::clearanceSideDraftAngle},
    {&RestCommand::side2DraftAngleInput, &RestData::side2DraftAngle, &DcRestFeature::platformSideDraftAngle},
}};

const std::array<RestCommand::Direction, 3> RestCommand::directions{{
    {&RestCommand::directionInput, &RestData::direction},
    {&RestCommand::side1DirectionInput, &RestData::side1Direction},
    {&RestCommand::side2DirectionInput, &RestData::side2Direction},
}};

std::unique_ptr<RestCommand> RestCommand::create(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
{
    auto command = std::make_unique<RestCommand>(definition, context);
    command->uiData()->setCmdDialogCategory(Zs::UniqueString::find("RestSetupCmdCategory"), {370, 132}, {370, 132});
    command->selectionChangeAllowMode(SelectionChangeAllowMode::WithCtrl);
    command->createCommandInputs();
    command->snapIncrements.emplace(degrees(0.5));
    return command;
}

RestCommand::RestCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
    : PlasticFeatureCommand(definition, context, restPresetsId)
{}

void RestCommand::onBegin()
{
    setAvailable(targetBodyInput, true);

    // The profile input takes the focus and is put away while the selection changes; it comes back with the focus.
    profileInput->enable();
    profileInput->show();
    setAvailable(profileInput, false);
    if (Zs::SelectionSet* selected = Zu::SelectionMgr::activeSessionSelectionSet(); selected && selected->empty()) {
        if (const auto profile = SelectionUtils::getSingleSketchProfile(asset()))
            selected->add(profile);
    }
    setAvailable(profileInput, true);

    PlasticFeatureCommand::onBegin();
}

void RestCommand::onPostActivate()
{
    PlasticFeatureCommand::onPostActivate();
    captureFeatureValuesPreset();
}

void RestCommand::onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit)
{
    PlasticFeatureCommand::onPreExecuteRequest(requests, isCommit);
    if (isCommit)
        checkMissingRule();
}

void RestCommand::checkMissingRule()
{
    if (restricted() || !request || !mayAskAboutMissingRule())
        return;
    const Zs::Comp::OccurrencePath target(firstValidPath(targetBodyInput));
    askAboutMissingRule(targetsWithoutRule({target}), promptForMissingRule);
}

void RestCommand::onPostPreview(const Zs::Status& status)
{
    PlasticFeatureCommand::onPostPreview(status);
    if (!isDirectModeling()) {
        if (commandActivated()) {
            RulesUtils::handleRule(this, targetBodyComponent());
            RulesUtils::updateTitleWithRuleName(this, targetBodyComponent());
        }
        updateRealValueCommandInputs(this);
    }
    landingFacesInput->cursorPrompt(RestPrompts::holdCtrl);
}

void RestCommand::onStopPreview()
{
    landingFacesInput->cursorPrompt(RestPrompts::selectLandingFaces);
}

Zs::Comp::Component* RestCommand::targetBodyComponent() const
{
    const auto body = findFirstBodySelection(targetBodyInput);
    return body ? Zs::Comp::OccurrencePath(body->logicalPath()).targetComponent() : nullptr;
}

void RestCommand::onTargetBodyChanged()
{
    Zs::Comp::Component* component = targetBodyComponent();
    RulesUtils::handleRule(this, component);
    RulesUtils::targetComponentChanged(this, targetComponent(), component, [this] { scheduleResetCurrentPreset(); });
    landingFacesInput->clearSelections(); // they must lie on the target body
}

} // namespace Za

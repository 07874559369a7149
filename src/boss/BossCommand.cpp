/*
 * Takes the Boss command through its life, from creation to the closing analytics report. The
 * hooks around a preview work as a cycle: the side groups and HUD are updated first, the request
 * then has its target bodies detected and rib states copied in, and afterwards the dialog is
 * refreshed from what the request found. A commit also asks about components that lack a plastic
 * rule. The request can be null, for instance on first activation, so code that uses it has to
 * test for that.
 */
#include "BossCommand.h"

#include "BossInfos.h"

#include <Zs/Application.h>

namespace Za {

namespace {

const Zs::InterfaceRegister interfaceRegistration("Za::BossCommand", BossCommand::queryInterfaceOrGetInterfaces);
const Zs::Uuid bossPresetsId = registerPresets("A17539E5-D296-44F9-AA5F-73BB71BE36BC");

/// Asks for a preview once the running one, which would drop the request, is over.
class PreviewAgainTask : public Zs::Task {
public:
    explicit PreviewAgainTask(BossCommand* command) : command(command) {}

    bool onExecute() override
    {
        // The task runs later, when the command may already have ended.
        if (command)
            command->requestPreview();
        return true;
    }

private:
    Zs::PassiveRef<BossCommand> command;
};

} // namespace

std::unique_ptr<BossCommand> BossCommand::create(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                                                 FastenerAvailability availability)
{
    // The order matters: the events are subscribed to last, so no handler can run before the
    // inputs it reads have been made.
    auto command = std::make_unique<BossCommand>(definition, context, availability);
    command->uiData()->setCmdDialogCategory(Zs::UniqueString::find("BossSetupCmdCategory"), {370, 161}, {370, 161});
    command->uiData()->adjustHeightOnScreenBottom(true);
    command->selectionChangeAllowMode(SelectionChangeAllowMode::Always);
    command->createCommandInputs();
    command->snapIncrements.emplace(degrees(0.5));
    command->manipulatorEvents = Zu::ManipulatorEventSource::get()->subscription(command.get());
    command->interactionEvents = Zu::InteractionEventSource::get()->subscription(command.get());
    return command;
}

BossCommand::BossCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                         FastenerAvailability availability)
    : PlasticFeatureCommand(definition, context, bossPresetsId), fastenerAvailability(availability)
{}

void BossCommand::onPostActivate()
{
    // Read before the base class does its part, so that it tells the state on entry.
    const bool activated = commandActivated();
    PlasticFeatureCommand::onPostActivate();
    // A section preview that has already started is brought up to date. Otherwise a fresh
    // activation without a request schedules the defaults; one that already has a request keeps
    // its values.
    if (validPreviewStarted() && request && (request->displayFlags & BossRequest::Section))
        updateCommandPreview();
    else if (activated && !request)
        scheduleAllDefaults();
    captureFeatureValuesPreset();
}

void BossCommand::onPreExecuteRequest(const std::vector<Zs::Request*>& requests, bool isCommit)
{
    PlasticFeatureCommand::onPreExecuteRequest(requests, isCommit);
    // The request is prepared only if it is among those about to run; other requests pass through
    // without touching it.
    if (request && std::ranges::count(requests, request.get()) > 0) {
        request->detectTargetBodies();
        copyRibStatesToRequest();
    }
    // Previews skip this question, so it cannot interrupt the user while values are still
    // changing.
    if (isCommit)
        checkMissingPlasticRules();
}

void BossCommand::checkMissingPlasticRules()
{
    // The tests run from left to right, so the request is known to exist before it is asked for
    // its targets. An empty result, from a failed test or from the request itself, ends the check
    // without a question.
    const auto targets = !restricted() && request && mayAskAboutMissingRule() ? request->targetInfos() : std::nullopt;
    if (!targets)
        return;
    PerSide<Occurrences> occurrences;
    for (const BossSide side : bossSides) {
        // A target is represented by the occurrence of its first hit, even if it was hit more than
        // once.
        for (const BossRequest::TargetInfo& target : (*targets)[side])
            occurrences[side].push_back(target.firstHit->occurrence);
    }
    askAboutMissingRule(targetsWithoutRule(occurrences.side1, occurrences.side2),
                        [this](const std::wstring& names) { return promptMissingPlasticRules(names); });
}

int BossCommand::promptMissingPlasticRules(const std::wstring& componentNames)
{
    // Nobody could answer in a test, so the command goes on as if the user had chosen to proceed.
    if (Zs::Test::TestMgr::get()->inTestingContext())
        return ContinueWithoutRule;

    const MissingRuleTexts texts(componentNames);
    Zu::CheckOptionMessage* message = plasticRulesMessageInput->getMessage();
    message->text(texts.text);
    message->title(texts.title);
    message->checkOptionText(texts.checkBox);
    message->checkOptionState(false);
    message->allowedResponses({{texts.assign, AssignPlasticRule}, {texts.proceed, ContinueWithoutRule}});
    message->severity(Zu::MessageBox::EIcon::Warning);

    plasticRulesMessageInput->enable(); // returns once the user has answered
    // The option is the reverse of the tick: a ticked box stores false. It is stored whichever
    // button was pressed.
    Zs::GeneralOptionGroup::get()->showMissingRuleMessage(!message->checkOptionState());
    return plasticRulesMessageInput->messageBoxResponse();
}

bool BossCommand::onPrePreview()
{
    // Before the preview the ticks are kept. onPostPreview() passes false instead, when the target
    // bodies have been detected and a tick may have to follow them.
    updateSide1Group(/*keepSelection=*/true);
    updateSide2Group(/*keepSelection=*/true);
    updateHudItems();
    return PlasticFeatureCommand::onPrePreview();
}

void BossCommand::onPostPreview(const Zs::Status& status)
{
    PlasticFeatureCommand::onPostPreview(status);
    if (!request)
        return;
    if (!isDirectModeling()) {
        updateSideRules(request->origins());
        refreshFastenerManipulators();
    }

    setAvailable(flipDirectionInput, onBossTab());
    setAvailable(offsetInput, onBossTab());
    updateFastenerInputs();
    updateSide1Group(/*keepSelection=*/false);
    updateSide2Group(/*keepSelection=*/false);
    // What was detected may have moved a tick. In an edit no pass of defaults follows that would show it.
    const auto tickMoved = [this](BossSide side) { return request->sides[side].enabled != isTicked(side); };
    // If the request had side 2 enabled and updateSide2Group() has just unticked it, the two
    // differ and another preview is queued. Once they agree, nothing more is queued, which ends
    // the cycle.
    if (editingFeature() && std::ranges::any_of(bossSides, tickMoved))
        Zs::Application::get()->tasks().add(std::make_unique<PreviewAgainTask>(this));
    for (const BossSide side : bossSides)
        updateAdvancedGroup(side);
    updateRibsTab();
    updateHudItems();

    for (Real angle : {ribs1AngularSpacingInput, ribs1RotationInput, ribs2AngularSpacingInput, ribs2RotationInput}) {
        if (angle->enabled())
            angle->requeryManipulatorPlacementData();
    }
    if (!isDirectModeling())
        updateRealValueCommandInputs(this);
}

void BossCommand::onInteractionEvent(Zu::InteractionEvent* event)
{
    // The section is cut to face the viewer.
    if (event->interaction() == Zu::InteractionEvent::Interaction::OrbitEnd)
        updateCommandPreview();
}

void BossCommand::onPrepareAnalyticsReportV2(Zs::Analytics::ReportV2& report, ETerminationReason reason)
{
    PlasticFeatureCommand::onPrepareAnalyticsReportV2(report, reason);
    // A command that did not complete reports only what the base class adds.
    if (reason != ETerminationReason::Completed)
        return;
    // With side 1 unticked the answer is "side2" at once. With side 1 ticked, side 2 decides
    // between "both" and "side1".
    report.addAttribute("sides", !isTicked(BossSide::One) ? "side2" : isTicked(BossSide::Two) ? "both" : "side1");
    report.addAttribute("screw", createsFastener() ? "true" : "false");
}

SideTypes BossCommand::typesOf(BossSide side) const
{
    // Side 1 offers no choice of depth, so its depth is fixed here, while side 2 reads it from the
    // dialog.
    if (side == BossSide::One)
        return {side1StepType(), side1HoleType(), BossDepth::ThroughBody, ribs1Shape()};
    return {side2StepType(), side2HoleType(), side2DepthType(), ribs2Shape()};
}

unsigned BossCommand::previewDisplayFlags() const
{
    unsigned flags = 0;
    if (previewOptionsInput->isSelected(infoPreviewShowSide1()))
        flags |= BossRequest::Side1Transparent;
    if (previewOptionsInput->isSelected(infoPreviewShowSide2()))
        flags |= BossRequest::Side2Transparent;
    // The section is left out on the Ribs tab even if selected. With side 1 and the section both
    // selected, the Boss tab gives Side1Transparent | Section and the Ribs tab only
    // Side1Transparent.
    if (previewOptionsInput->isSelected(infoPreviewShowSection()) && !onRibsTab())
        flags |= BossRequest::Section;
    return flags;
}

} // namespace Za

#include <Zu/Command.h>

#include "base/Run.h"

#include <Zu/Events.h>
#include <Zu/HUD.h>
#include <Zu/LayoutInputs.h>
#include <Zu/Manipulator.h>
#include <Zu/Presets.h>
#include <Zu/SelectionInput.h>
#include <Zu/ValueInputs.h>

#include <ranges>

namespace Zu {

namespace {

/// The HUD shows the controls of the inputs in use, for as long as the command is active.
void updateDynamicControls(const InteractiveCommandBase& command)
{
    HUD* hud = HUDManager::get()->hudById(command.hudName());
    for (CommandInputBase* input : command.commandInputSet()->inputs()) {
        if (const auto* dragged = hud ? Zs::query<UsesManipulator>(input) : nullptr)
            hud->showDynamicControl(dragged->dynControlsId(), input->key(), command.isActive() && input->inUse());
    }
}

} // namespace

void InteractiveCommand::createCommandInputs()
{
    onCreateCommandInputs()->finishBuilding();
}

void InteractiveCommand::run()
{
    if (!commandInputSet())
        Zs::fail("a dialog command was started without inputs");
    const bool editing = context() && context()->edited;

    onBegin();
    if (editing)
        initializeEdit();
    CommandUIEventSource::get()->fire(&CommandUIEventSite::commandDialogOpen, this);
    resizeDialog(uiData()->size);
    if (editing)
        selectionManager()->selectionSet()->clear();
    takeOverSelection();
    if (isActive())
        onPostActivate();
}

void InteractiveCommand::takeOverSelection()
{
    const Zs::Selections preselected = selectionManager()->selectionSet()->snapshot();
    selectionManager()->selectionSet()->clear();
    const auto inputs = commandInputSet()->inputsOfKind<SelectionCommandInput>();
    if (inputs.empty() || !inputs.front()->inUse())
        return;
    SelectionCommandInput& first = *inputs.front();
    if (!commandInputSet()->focus())
        first.setActive();
    if (!first.allowInitializationFromDefaultSessionSelSet())
        return;
    for (const auto& selection : preselected)
        first.offer(selection);
}

void InteractiveCommand::finish(ETerminationReason reason)
{
    stopPreview();
    onPreCommandEnd();
    sendUsageReport(reason);
    CommandUIEventSource::get()->fire(&CommandUIEventSite::commandDialogClose, this);
    onDeactivate();
    onEnd(reason);
    updateDynamicControls(*this);
    releaseCommandRequest(/*cancel=*/reason == ETerminationReason::Cancelled);
    closeTransaction(reason);
}

void InteractiveCommand::deliver(CommandInputEvent& event)
{
    // A command knows of the values that it changes while it handles an event or executes.
    if (Zs::query<CommandInputValueChangeEvent>(&event) && (handlingEvent || executing))
        return;
    const Zs::ScopedValue handling(handlingEvent, true);
    onCommandInputEventSink(&event);
    if (event.needsPreview() && !inBatchInputChange())
        requestPreview();
}

void InteractiveCommand::onPostBatchInputChange()
{
    for (RealValueCommandInput* input : commandInputSet()->inputsOfKind<RealValueCommandInput>()) {
        if (input->hasExpression())
            input->reevaluate();
    }
}

void InteractiveCommand::preview()
{
    if (previewing || !isActive())
        return;
    previewDue = false;
    if (!onAreCommandInputsValid(/*forPreview=*/true))
        return stopPreview();

    const Zs::ScopedValue inPreview(previewing, true);
    if (!onPrePreview())
        return;
    reported.clear();
    Zs::Status status;
    executeCommandRequest(/*isPreview=*/true, status);
    if (!isActive())
        return;
    reportStatus(status);
    previewShown = true;
    onPostPreview(status);
    updateCommandPreview();
    if (auto* presets = Zs::query<SupportsCommandPresets>(this))
        presets->previewEnded();
}

void InteractiveCommand::executeCommandRequest(bool isPreview, Zs::Status& status)
{
    const Zs::ScopedValue inPreview(previewing, isPreview);
    const Zs::ScopedValue inExecution(executing, true);
    onExecuteCommandRequest(isPreview, status);
}

void InteractiveCommand::updateCommandPreview()
{
    removePreviewGraphics();
    auto* artist = Zs::query<ICreatesCommandPreviewGraphics>(this);
    if (!artist || !previewShown)
        return;
    CommandPreviews made;
    artist->createCommandPreviewGraphics(made);
    for (const auto& graphic : made)
        assetSession()->adornerManager()->add(graphics.emplace_back(graphic));
}

void InteractiveCommand::removePreviewGraphics()
{
    // The last made goes first, so that each comes off the end of the lists that hold it.
    const auto made = std::exchange(graphics, {});
    for (const auto& graphic : std::views::reverse(made))
        assetSession()->adornerManager()->remove(graphic.get());
}

void InteractiveCommand::stopPreview()
{
    removePreviewGraphics();
    if (std::exchange(previewShown, false))
        onStopPreview();
}

void InteractiveCommand::reportStatus(const Zs::Status& status)
{
    reported.append(status);
    StandIn::Journal::get().show(status);
}

std::vector<std::wstring> InteractiveCommand::whyNoCommit()
{
    if (!isActive())
        return {L"The command has ended."};
    const bool accepted = onAreCommandInputsValid(/*forPreview=*/false);
    std::vector<std::wstring> reasons;
    for (const CommandInputBase* input : commandInputSet()->inputs()) {
        if (!input->inUse() || input->valid())
            continue;
        const std::wstring error = input->errorMessage().empty() ? input->fault() : input->errorMessage();
        reasons.push_back(input->info()->name() + L" (" + input->key() + L")" +
                          (error.empty() ? L" is not valid." : L": " + error));
    }
    if (reasons.empty() && accepted)
        return {};
    for (const Zs::Status::Entry& entry : reported.entries())
        reasons.push_back(entry.text);
    if (reasons.empty())
        reasons.emplace_back(L"The command does not accept its inputs.");
    return reasons;
}

void InteractiveCommand::commit()
{
    const auto hold = holdWhileCalling();
    reported.clear();
    Zs::Status status;
    executeCommandRequest(/*isPreview=*/false, status);
    if (!isActive())
        return;
    reportStatus(status);
    if (status.isError()) {
        StandIn::Journal::get().refuse(status);
        abortStep();
        return;
    }
    asset()->parameters().detachFromUnstoredDrafts(); // what OK stored is final, though the end may wait
    endCommand(ETerminationReason::Completed);
}

void InteractiveCommandBase::resizeWidgets(Zs::Size2 size)
{
    constexpr Zs::Size2 frame{20, 80};
    uiData()->size = {std::max(size.width, uiData()->minimumSize.width),
                      std::max(size.height, uiData()->minimumSize.height)};
    for (WidgetCommandInput* widget : commandInputSet()->inputsOfKind<WidgetCommandInput>()) {
        WidgetCommandInputAdjustWidgetSizeEvent width(widget);
        width.maxWidth(uiData()->size.width - frame.width);
        commandInputSet()->fire(width);

        WidgetCommandInputAdjustWidgetHeightEvent height(widget);
        height.remainingHeight(uiData()->size.height - frame.height - widget->height());
        commandInputSet()->fire(height);
    }
}

bool InteractiveCommand::runDueWork()
{
    const auto hold = holdWhileCalling();
    commandInputSet()->deleteRetired();
    for (SelectionCommandInput* input : commandInputSet()->inputsOfKind<SelectionCommandInput>())
        input->dropInvalidSelections();

    const bool previewed = previewDue;
    if (previewDue)
        preview();
    auto* presets = Zs::query<SupportsCommandPresets>(this);
    return (presets && isActive() && presets->runDuePass()) || previewed;
}

void InteractiveCommand::draw()
{
    for (UsesManipulator* input : commandInputSet()->inputsOfKind<UsesManipulator>())
        input->draw();
    updateDynamicControls(*this);
}

} // namespace Zu

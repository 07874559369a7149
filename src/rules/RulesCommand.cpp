/*
 * Runs the rule management dialog, where a change in the widget is a complete edit. The event sink
 * parses the widget's value, fillSettingsRequest translates it into the request, and
 * executeSettingsRequest runs it and reports back to the widget. One request object serves
 * successive edits, so it has to be emptied after each run.
 */
#include "RulesCommand.h"

#include "HeldRequest.h"
#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

namespace {

enum InputId : Zu::InputId { RulesWidgetId = 1 };

} // namespace

Zu::Info* RulesCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinManagePlasticRuleCommand",
                                 .name = {"QuorvinPlasticFeatureRules", "Manage Plastic Rules"},
                                 .icon = Brevanta::Resources::rulesCommandImage(),
                                 .helpId = "PLASTICFEATURES-RULES-CMD"});
    return &info;
}

std::unique_ptr<Zu::CommandBase> RulesCommandDef::onCreateCommand(Zu::CommandContext* context)
{
    return std::make_unique<RulesCommand>(this, context);
}

Zu::Info* RulesCommand::rulesWidgetInfo()
{
    static auto info = makeInfo({.key = L"infoRulesWidget", .name = {"RulesWidget", "Rules Widget"}});
    return &info;
}

RulesCommand::RulesCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context)
    : QuorvinCmd(definition, context)
{
    uiData()->setCmdDialogCategory(Zs::UniqueString::find("FeatRulesCmdDialogCategory"), {425, 400}, {425, 200});
    createCommandInputs();
    uiData()->setCmdDlgOkCancelStyle(false);
}

Zu::CommandInputSet* RulesCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    rulesInput = RulesCmdInput::make(inputs, RulesWidgetId, rulesWidgetInfo(), RulesCmdInput::EType::Manage);
    auto* layout = Zu::WidgetCommandInputUIData::make(rulesInput);
    layout->spanNameValue(true);
    layout->resizable(true);
    return inputs;
}

void RulesCommand::onCommandInputEventSink(Zu::CommandInputEvent* event)
{
    QuorvinCmd::onCommandInputEventSink(event);
    sizer.follow(event, *rulesInput);
    // Other events are finished here; just a new value of the rules widget carries an edit.
    if (!Zs::query<Zu::CommandInputValueChangeEvent>(event) || event->input() != rulesInput)
        return;

    // The edit is executed below for real, so a preview would have nothing to show.
    event->needsPreview(false);
    if (!request)
        request = FeatRuleSettingsRequest::make(asset());
    if (fillSettingsRequest(FeatRuleSettingsEditData::fromString(rulesInput->value())))
        executeSettingsRequest();
}

bool RulesCommand::fillSettingsRequest(const FeatRuleSettingsEditData& edit)
{
    using enum FeatRuleSettingsEditData::Action;
    switch (edit.action) {
    case Add: request->setRulesToAdd({{edit.first, edit.inDocument}}); return true;
    case Delete:
        request->setRulesToDelete({edit.first});
        request->isDocumentRule(edit.inDocument);
        return true;
    case Update:
        // A pair holds the replaced rule and then its replacement, so here the first rule is the
        // old one and the second the new.
        request->setRulesToUpdate({{edit.first, edit.second}}, edit.context);
        request->isDocumentRule(edit.inDocument);
        return true;
    case Activate: request->setRuleToActivate(edit.first.ruleName()); return true;
    case SaveToLibrary:
        // Here the first rule is the new one, and the second the library's that it replaces.
        if (edit.existing)
            request->setRulesToUpdate({{edit.second, edit.first}}, ERulesContext::All);
        else
            request->setRulesToAdd({{edit.first, /*inDocument=*/false}});
        // Both branches write to the library, so the edit's own inDocument is not consulted.
        request->isDocumentRule(false);
        request->copiesToLibrary(true);
        return true;
    // An action such as Select changes no rule. The request stays unfilled, and false keeps it
    // from being executed.
    default: return false;
    }
}

void RulesCommand::executeSettingsRequest()
{
    Zs::Status status; // the widget shows the outcome
    executeRequestWithUpdate(request.get(), /*isPreview=*/false, Zu::ExecutionOptions::Quiet, status);
    // Success is judged by the request's own status, which must be read before the request is
    // cleared.
    const bool succeeded = request->status().isOK();
    rulesInput->setChangeStatus(succeeded);
    if (const auto rule = request->getAddedOrUpdatedRule(); succeeded && rule)
        rulesInput->setRule(*rule);
    // Cleared after a failure too: otherwise a deletion that failed would still be in the request
    // when the next edit adds a rule.
    request->clearRequestData();
    // A failed edit opens no new step; the next edit goes on in the current one.
    if (succeeded)
        beginStep();
}

void RulesCommand::releaseCommandRequest(bool cancel)
{
    releaseRequest(request, cancel);
}

bool RulesCommand::onCommitTransactionOnDestroy(ETerminationReason reason)
{
    // Cancel commits as well, because the edits made so far were already executed and must outlast
    // the dialog. For other reasons the base class decides.
    return reason == ETerminationReason::Cancelled || QuorvinCmd::onCommitTransactionOnDestroy(reason);
}

} // namespace Za

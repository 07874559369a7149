/*
 * Carries out a user's gestures on the design, its commands, the open dialog and the rules widget,
 * and throws a Refusal for what cannot be done. Gestures run through User::perform, which lets the
 * host settle and then reports a refusal noted on the way or a prompt left without an answer. Many
 * methods check their preconditions before they call perform, so that such a refusal comes before
 * anything has been changed. An answer is only left with the prompts, so it has to be given before
 * the gesture that raises the prompt.
 */
#include "User.h"

#include "DesignFile.h"
#include "model/Names.h"
#include "model/RuleFields.h"
#include "ui/Prompts.h"
#include "ui/Settle.h"
#include "ui/Workers.h"

#include <Za/QuorvinCmd.h>
#include <Za/RulesCmdInput.h>
#include <ZaClientBrevanta/CyclicState.h>
#include <Zs/Application.h>
#include <Zu/BackgroundWork.h>
#include <Zu/SelectCmd.h>
#include <Zu/Session.h>
#include <Zu/ValueInputs.h>

namespace StandIn {

using Zs::ToHString;
using Zs::ToIString;
using RuleEdit = Za::FeatRuleSettingsEditData;

namespace {

// Gives the first rules widget in the order of the dialog's inputs. Callers get a reference and
// need no null check, since a dialog without one is refused.
Za::RulesCmdInput& rulesWidget(const Dialog& dialog)
{
    for (Zu::CommandInputBase* input : dialog.inputs()) {
        if (auto* widget = Zs::query<Za::RulesCmdInput>(input))
            return *widget;
    }
    throw Refusal("the dialog lists no rules");
}

/// The open design's, or millimetres without one.
const Zs::Units::UnitSystem& designUnits()
{
    const auto* units = Zu::ActiveAssetUtils::activeUnitSystem();
    return units ? *units : *Zs::Units::UnitSystem::find("MmMetric");
}

// Works on its own copy, so the caller's rule stays as it was. The pairs are applied in order, and
// "name" is set apart because it is not one of the fields that setRuleField handles here.
Za::FeatRule withValues(Za::FeatRule rule, const User::RuleValues& values)
{
    for (const auto& [name, text] : values) {
        if (name == "name")
            rule.ruleName(ToIString(text));
        else
            setRuleField(rule, name, ToIString(text), designUnits());
    }
    return rule;
}

/// Starts an edit from the rule of that name, and lets `complete` fill in the rest.
void editRule(const Dialog& dialog, const std::string& name, RuleEdit::Action action,
              const std::function<void(RuleEdit&)>& complete = {})
{
    // The edit is put together before the gesture starts, so perform covers only handing it to the
    // widget.
    Za::RulesCmdInput& widget = rulesWidget(dialog);
    RuleEdit edit = widget.editOf(ToIString(name), action);
    if (complete)
        complete(edit);
    User::perform([&] { widget.edit(edit); });
}

/// Picks or unpicks each, as one gesture.
void pickEach(const Dialog& dialog, const std::string& key, const Zs::Selections& selections,
              void (Zu::SelectionCommandInput::*pick)(const Zs::StrongRef<Zs::Selection>&))
{
    // The input is looked up anew for each pick, so no reference to it is held across the events
    // that a pick fires. The single perform around the loop makes the host settle once for all
    // picks.
    User::perform([&] {
        for (const auto& selection : selections)
            (dialog.input<Zu::SelectionCommandInput>(key).*pick)(selection);
    });
}

} // namespace

void User::perform(const std::function<void()>& gesture)
{
    try {
        gesture();
    } catch (const Refusal&) {
        // The gesture may have set things going before it was refused, so the host settles here as
        // well. The noted refusal is dropped because the thrown one is reported, and it would
        // otherwise surface after the next gesture. Exceptions other than Refusal pass through
        // without this.
        settle();
        Journal::get().refusal.reset();
        throw;
    }
    settle();
    // Taken out of the journal before the prompts are checked, since that check can throw and the
    // entry would then be blamed on the next gesture. An unanswered prompt is therefore reported
    // ahead of a noted refusal.
    const auto refusal = std::exchange(Journal::get().refusal, std::nullopt);
    Prompts::get().refuseIfUnanswered();
    if (refusal)
        throw Refusal(ToHString(*refusal));
}

void User::openFile(const std::string& file) const
{
    try {
        // Refusals from reading and from opening both get the file name in front, so the reason
        // tells which file it was.
        open(readJsonFile(file));
    } catch (const Refusal& refusal) {
        throw Refusal(file + ": " + refusal.what());
    }
}

void User::open(const Json& description) const
{
    LoadedDesign loaded = loadDesign(description);
    // Set before the asset is opened, so that whatever the opening sets off already finds this
    // state.
    Zs::Application::get()->online(loaded.online);
    perform([&] { Zu::SessionMgr::get()->open(std::move(loaded.asset)); });
}

void User::close() const
{
    // Called only for its refusal when no design is open.
    design();
    perform([] { Zu::SessionMgr::get()->close(); });
}

Za::QuorvinAssetAdapter& User::design() const
{
    // Looked up on every call, so the result follows the active asset. Don't keep the reference
    // across an open or close.
    if (auto* adapter = Zs::query<Za::QuorvinAssetAdapter>(Zu::ActiveAssetUtils::assetAdapter()))
        return *adapter;
    throw Refusal("no design is open");
}

Zs::ObjectPath User::path(const std::string& text) const
{
    return resolvePath(design(), ToIString(text));
}

Zs::StrongRef<Zs::LogicalSelection> User::selection(const std::string& text) const
{
    return Zs::LogicalSelection::make(path(text));
}

Zs::Selections User::selections(const Paths& paths) const
{
    Zs::Selections selections;
    for (const std::string& text : paths)
        selections.emplace_back(selection(text));
    return selections;
}

void User::selectInView(const Paths& paths) const
{
    design();
    if (dialog.isOpen())
        throw Refusal("a dialog is open, and takes the picks");
    // All paths are resolved and checked before the gesture, so one that cannot be picked leaves
    // the present selection alone.
    const Zs::Selections selections = this->selections(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!Zu::SelectionMgr::activeSessionSelectionMgr()->selectionState()->accepts(*selections[i]))
            throw Refusal(paths[i] + " cannot be picked now");
    }
    Zu::CommandBase* active = Zu::CommandMgr::getActiveCommandManager()->activeCommand();
    perform([&] { Zs::query<Zu::Commands::SelectCmd>(active)->selectAnew(selections); });
}

void User::activate(const std::string& occurrence) const
{
    if (!Zs::query<Zs::Comp::ComponentInstance>(path(occurrence).leaf()))
        throw Refusal(occurrence + " is no occurrence");
    perform([&] { design().activeOccurrencePath(Zs::Comp::OccurrencePath(path(occurrence))); });
}

void User::leave(Place place) const
{
    design();
    perform([place] {
        // The active command ends first in both cases, before the listeners hear that the document
        // or environment is deactivated.
        Zu::CommandMgr::getActiveCommandManager()->endActiveCommand();
        if (place == Place::Document)
            Zs::DocumentEventSource::get()->fire(&Zs::DocumentEventSite::documentDeactivate);
        else
            Zu::EnvironmentEventSource::get()->fire(&Zu::EnvironmentEventSite::environmentDeactivate);
    });
}

void User::reshape(const std::string& text, const Json& shape) const
{
    const auto* picked = Zs::query<Zs::BREP::BodySelection>(selection(text).get());
    if (!picked)
        throw Refusal(text + " is no body");
    auto* body = Zs::query<Zs::BREP::Body>(path(text).leaf());
    // The new shape is loaded before the gesture, so a description that fails to load leaves the
    // body unchanged.
    const auto newShape = loadShape(Field(shape, "shape", *Zs::Units::Unit::find(L"mm")));
    perform([&] { body->reshape(newShape); });
}

void User::erase(const std::string& text) const
{
    const auto picked = selection(text);
    // Holds a reference of its own, so the entity outlives its removal from its owner for as long
    // as the gesture runs.
    const Zs::StrongRef entity(Zs::query<Zs::Entity>(picked->logicalPath().leaf()));
    // A body is erased through the collection that owns it, while everything else further down is
    // marked as deleted.
    if (const auto* body = Zs::query<Zs::BREP::BodySelection>(picked))
        return perform([&] { Zs::query<Zs::BREP::Bodies>(entity->owner())->erase(*body->body()); });
    // Covers whatever a collection owns, except bodies. An entity that is neither this nor 3D
    // geometry cannot be deleted.
    const bool isConstruction = Zs::query<Zs::Collection>(entity->owner()) && !Zs::query<Zs::BREP::Body>(entity);
    if (!isConstruction && !Zs::query<Zs::Geometry::Geometry3D>(entity))
        throw Refusal(text + " cannot be deleted");
    perform([&] { entity->markDeleted(true); });
}

void User::start(const std::string& id) const
{
    Zu::CommandDefinition* definition = Zu::CommandDefinitionMgr::get()->findCommandDefinitionById(ToIString(id));
    if (!definition)
        throw Refusal("there is no command " + id);
    design();
    const bool isMenuEntry = Zs::query<Za::DcFeatureEditCommandDef>(definition);
    Zu::ButtonControl& button = definition->inputControl();
    // Being visible and enabled is enough for an ordinary button. A command that edits a feature
    // must also agree to be in the context menu, which depends on the selection, so select the
    // feature first.
    if (!button.visible() || !button.enabled() || (isMenuEntry && !definition->onAddToContextMenu(nullptr)))
        throw Refusal(id + " is not offered");
    // Set before the click, so that it is in place when the command starts.
    button.accessPoint(isMenuEntry ? "Menu" : "Button");
    perform([&] { button.click(); });
}

std::vector<std::string> User::contextMenu() const
{
    std::vector<std::string> ids;
    for (Zu::CommandDefinition* definition : Zu::CommandDefinitionMgr::get()->definitions()) {
        // A definition that is not visible is not asked about the menu. The ids keep the order of
        // the definitions, which edit relies on when it takes the first.
        if (definition->onIsVisible() && definition->onAddToContextMenu(nullptr))
            ids.push_back(ToHString(definition->id()));
    }
    return ids;
}

void User::edit(const std::string& feature) const
{
    if (!Zs::query<Za::FeatureSelection>(selection(feature)))
        throw Refusal(feature + " is no feature");
    // Has to come before contextMenu, which answers for the current selection. If the feature
    // turns out to have no entry, it stays selected.
    selectInView({feature});
    if (contextMenu().empty())
        throw Refusal(feature + " cannot be edited");
    start(contextMenu().front());
}

void User::commit() const
{
    Zu::InteractiveCommand& command = dialog.command();
    // Asked before the gesture, and all reasons are joined into one message. An Enter key in
    // press, by contrast, does nothing more if the dialog cannot commit.
    if (const std::vector<std::wstring> reasons = command.whyNoCommit(); !reasons.empty())
        throw Refusal("OK is not available: " + ToHString(join(reasons, L" ")));
    perform([&] { command.commit(); });
}

void User::cancel() const
{
    perform([&] { dialog.command().cancelAndEndCommand(); });
}

void User::press(Zu::Key key) const
{
    perform([&] {
        // Read before the events are fired, because their handlers may change what Escape does.
        const bool cancels = key == Zu::Key::Escape && Zu::HotKeyMgr::get()->escapeCancels();
        Zu::KeyEvent event(key);
        Zu::KeyEventSource::get()->fire(&Zu::KeyEventSite::keyPress, &event);
        Zu::KeyEventSource::get()->fire(&Zu::KeyEventSite::keyRelease, &event);
        // Whether the dialog is open is asked after the events, since a handler may have closed
        // it. Cancelling or committing then would be aimed at a command that is gone.
        if (dialog.isOpen() && cancels)
            dialog.command().cancelAndEndCommand();
        else if (dialog.isOpen() && key == Zu::Key::Enter && dialog.canCommit())
            dialog.command().commit();
    });
}

void User::answer(const std::string& label, bool tickCheckBox, const std::string& givenAt) const
{
    Prompts::get().answerNext({ToIString(label), tickCheckBox, givenAt});
}

void User::select(const std::string& key, const std::string& text) const
{
    selectAll(key, {text});
}

void User::selectAll(const std::string& key, const Paths& paths) const
{
    // The paths are resolved before the first pick, so a path that leads nowhere refuses the whole
    // gesture, unlike a pick that is refused halfway.
    pickEach(dialog, key, selections(paths), &Zu::SelectionCommandInput::pick);
}

void User::unselect(const std::string& key, const std::string& text) const
{
    unselectAll(key, {text});
}

void User::unselectAll(const std::string& key, const Paths& paths) const
{
    pickEach(dialog, key, selections(paths), &Zu::SelectionCommandInput::unpick);
}

void User::set(const std::string& key, const std::string& value) const
{
    perform([&] { dialog.find(key).enter(ToIString(value)); });
}

void User::click(const std::string& key) const
{
    perform([&] { dialog.find(key).click(); });
}

void User::drag(const std::string& key, const std::string& quantity) const
{
    perform([&] { dialog.input<Zu::RealValueCommandInput>(key).drag(ToIString(quantity)); });
}

void User::clickMarker(const std::string& key, std::size_t index) const
{
    perform([&] { dialog.input<ZaClientBrevanta::CyclicStateCommandInput>(key).clickMarker(index); });
}

void User::resizeDialog(int width, int height) const
{
    // Only the upper end is limited: 12000 by 800 becomes 10000 by 800.
    const Zs::Size2 size{std::min(width, screenPixels), std::min(height, screenPixels)};
    // An open dialog goes first; the panel is resized only when there is no dialog.
    if (!dialog.isOpen() && dialog.hasPanel())
        return perform([&] { dialog.panel().resizeDialog(size); });
    perform([&] { dialog.command().resizeDialog(size); });
}

void User::hover(const std::string& key) const
{
    Zu::CommandInputSet* inputs = dialog.panel().commandInputSet();
    perform([&] { key.empty() ? inputs->hover(nullptr) : dialog.find(key).hover(); });
}

void User::closePanel() const
{
    perform([&] { dialog.panel().onPanelCloseClicked(); });
}

void User::wait() const
{
    // Waiting is run as a gesture so that the host settles once more after the workers have ended.
    perform(waitForWorkers);
}

void User::addRule(const std::string& name, const RuleValues& values) const
{
    // A copy of the active rule, so fields that `values` leaves out keep the active rule's values.
    // A "name" among the values is applied later and wins over the name given here.
    Za::FeatRule rule = *Za::FeatPrefRulesMgr::get()->getActiveRule();
    rule.ruleName(ToIString(name));
    perform([&] { rulesWidget(dialog).edit({.action = RuleEdit::Action::Add, .first = withValues(rule, values)}); });
}

void User::updateRule(const std::string& name, const RuleValues& values) const
{
    // The first rule stays as it was and the second is the changed copy. Renaming A to B thus
    // sends A as the first and B as the second, which tells the widget what is replaced by what.
    editRule(dialog, name, RuleEdit::Action::Update, [&](RuleEdit& edit) {
        edit.context = Za::ERulesContext::All;
        edit.second = withValues(edit.first, values);
    });
}

void User::deleteRule(const std::string& name) const
{
    editRule(dialog, name, RuleEdit::Action::Delete);
}

void User::activateRule(const std::string& name) const
{
    editRule(dialog, name, RuleEdit::Action::Activate);
}

void User::saveRuleToLibrary(const std::string& name) const
{
    editRule(dialog, name, RuleEdit::Action::SaveToLibrary, [](RuleEdit& edit) {
        // Only if a rule of the same name is found is the edit marked as existing and given that
        // rule as its second. Otherwise both stay as editOf set them.
        if (const Za::FeatRule* namesake = Za::FeatPrefRulesMgr::get()->find(edit.first.ruleName())) {
            edit.existing = true;
            edit.second = *namesake;
        }
    });
}

} // namespace StandIn

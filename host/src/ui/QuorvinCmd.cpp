/*
 * Supplies what commands on design features share: opening a selected feature for editing, running
 * requests, and helpers for inputs, statuses and selections. The feature found in the selection
 * travels in the command context, where editingFeature() reads it back. initializeEdit() reopens
 * the parameters of that feature and its associates before it runs the hooks in which a command
 * sets itself up. When parameters change, the expression inputs are evaluated again and the
 * manipulators are placed anew.
 */
#include <Za/QuorvinCmd.h>

#include <Zu/Translator.h>
#include <Zu/ValueInputs.h>

namespace Za {

using DesignCapture::DcFeature;

void DcFeatureEditCommandDef::onClicked()
{
    Zu::SelectionMgr* manager = Zu::SelectionMgr::activeSessionSelectionMgr();
    if (!manager)
        return;
    // Only the definition knows its type of feature, so it is shown the selected ones singly.
    const auto isOurs = [&](const Zs::StrongRef<Zs::Selection>& selection) {
        manager->pushSelectionSet();
        // Restores the user's selection however the lambda is left, including by an exception.
        const Zs::Cleanup pop([&] { manager->popSelectionSet(); });
        manager->selectionSet()->add(selection);
        return Zs::query<FeatureSelection>(selection) && onAddToContextMenu(nullptr);
    };
    // Works on a copy, because isOurs swaps the manager's selection set during the search. The
    // first feature that fits is edited, and without one the click does nothing.
    const Zs::Selections selected = manager->selectionSet()->snapshot();
    if (const auto feature = std::ranges::find_if(selected, isOurs); feature != selected.end()) {
        Zu::CommandContext context;
        // The query cannot come back null, since isOurs has already tested it.
        context.edited = Zs::query<FeatureSelection>(*feature)->dcFeature();
        executeCommand(&context);
    }
}

bool DcFeatureEditCommandDef::onIsVisible() const
{
    const auto* design = Zs::query<QuorvinAssetAdapter>(Zu::ActiveAssetUtils::assetAdapter());
    return design && !design->isInDirectModelingEnvironment();
}

DcFeature* QuorvinCmd::editingFeature() const
{
    // A null result also means that the command is creating something rather than editing it, and
    // callers use it as that test.
    return context() ? Zs::query<DcFeature>(context()->edited) : nullptr;
}

bool QuorvinCmd::isObjectPathReadonly(const Zs::ObjectPath& path) const
{
    return CommonUtil::isObjectPathReadonly(asset(), path);
}

void QuorvinCmd::executeRequestWithUpdate(Zs::Request* request, bool isPreview, Zu::ExecutionOptions options,
                                          Zs::Status& status)
{
    executeRequest(request, isPreview, options, status);
    // The request may have removed or replaced selected things, so stale entries go at once,
    // whatever the status says.
    selectionManager()->selectionSet()->removeInvalid();
}

void QuorvinCmd::initializeEdit()
{
    if (DcFeature* edited = editingFeature()) {
        DcFeature::Features features = edited->getAssociationFeatures();
        // The edited feature itself goes in front, so its parameters are reopened before those of
        // the associated ones.
        features.emplace(features.begin(), edited);
        for (const auto& feature : features) {
            if (!feature || feature->isZombieFeature())
                continue;
            for (const auto& parameter : feature->parameters())
                asset()->parameters().reopen(*parameter);
        }
    }
    // The flag covers the two hooks but not the reopening above.
    const Zs::ScopedValue initializing(initializingEdit, true);
    onPreDcFeatureEditInitialize();
    onPostDcFeatureEditInitialize();
}

void QuorvinCmd::addSketchesToVisible(Zs::Geometry::Sketch* sketch)
{
    // A sketch that was visible already is not recorded, so undoing this hides just the sketches
    // that were shown here. The strong reference keeps the sketch alive until then.
    if (sketch->shown())
        return;
    sketch->shown(true);
    shownSketches.emplace_back([shown = Zs::StrongRef(sketch)] { shown->shown(false); });
}

void onInputValidityChangedTooltip(Zu::InteractiveCommand*, Zu::CommandInputEvent* event)
{
    if (!Zs::query<Zu::CommandInputValidityChangedEvent>(event))
        return;
    // A valid input has an empty fault, so the same line also clears an old message.
    if (auto* input = Zs::query<Zu::RealValueCommandInput>(event->input()))
        input->errorMessage(input->fault());
}

void updateRealValueCommandInputs(Zu::InteractiveCommandBase* command)
{
    const auto inputs = command->commandInputSet()->inputs();
    bool moved = false;
    for (Zu::CommandInputBase* input : inputs) {
        if (auto* real = Zs::query<Zu::RealValueCommandInput>(input); real && real->hasExpression()) {
            // The former number is needed to tell whether anything moved. An input holding "a * 2"
            // goes from 6 to 8 when a goes from 3 to 4, and that sets the flag.
            const double former = real->value();
            real->reevaluate();
            moved = moved || real->value() != former;
        }
    }
    // No value change tells the command to ask for this.
    for (Zu::CommandInputBase* input : inputs) {
        // One changed number is enough for every placed manipulator to be asked, including those
        // whose own value stayed the same.
        if (auto* handle = moved ? Zs::query<Zu::UsesManipulator>(input) : nullptr; handle && handle->placement())
            handle->requeryManipulatorPlacementData();
    }
}

void applyExpression(Zu::RealValueCommandInput* input, const Zu::CommandExpressionTranslator& translator,
                     const std::wstring& text)
{
    input->tryExpression(translator.translateForLoad(text));
}

void CmdUtils::convertErrorToWarning(Zs::Status& status, Zu::InteractiveCommand* command)
{
    // Gathered separately because the status is emptied before the report. Entries of every
    // severity come out as warnings, and the caller is left with a status that holds none of them.
    Zs::Status warnings;
    for (const Zs::Status::Entry& entry : status.entries())
        warnings.addWarning(entry.id, entry.text);
    status.clear();
    command->reportStatus(warnings);
}

void CmdUtils::createSelectionFromPath(const std::vector<Zs::ObjectPath>& paths, Zs::Selections& selections)
{
    for (const Zs::ObjectPath& path : paths) {
        // A path that no longer leads to a valid selection is passed over, so the result can be
        // shorter than the list of paths.
        if (const auto selection = Zs::LogicalSelection::make(path); selection && selection->isValid())
            selections.emplace_back(selection);
    }
}

void QuorvinErrorInterface::addWarning(Zs::Status& status, const std::string& id)
{
    static const std::map<std::string, std::wstring> texts{
        {"LIP_PLASTIC_RULE_MISMATCH", L"The two sides have different plastic rules."},
        {"SNAPFIT_INVALID_PARAMETER_VALUE", L"A parameter has an invalid value."},
    };
    // A new warning needs its text in the table above, or it fails here with its id.
    if (!texts.contains(id))
        Zs::fail("the application has no warning " + id);
    status.addWarning(id, texts.at(id));
}

} // namespace Za

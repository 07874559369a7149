/*
 * Owns the one open design session and gives access to it, its asset and its units. Opening a
 * design first closes the former one; closing ends the command, fires the closing events, empties
 * the selection and destroys the session, in that order. The lookups go from the session manager
 * to the session to its asset and yield null when no design is open, except that the length and
 * angle units fall back to mm and deg.
 */
#include <Zu/Session.h>

#include "base/Run.h"

#include <Za/Design.h>
#include <Zs/AppInterop.h>
#include <Zu/Command.h>
#include <Zu/Events.h>
#include <Zu/View.h>

namespace Zu {

using Zs::Units::Dimension;

// SelectionMgr takes a reference to *adorners, so adorners must be declared before selections:
// members are initialized in declaration order, not in the order written here.
AssetSession::AssetSession(std::unique_ptr<Zs::Asset> asset)
    : design(std::move(asset)), view(std::make_unique<AssetGraphicsView>(*this)),
      adorners(std::make_unique<AdornerMgr>()), selections(std::make_unique<SelectionMgr>(*adorners)),
      commands(std::make_unique<CommandMgr>())
{}

AssetSession::~AssetSession() = default;

SessionMgr* SessionMgr::get()
{
    return &StandIn::runState<SessionMgr>();
}

void SessionMgr::open(std::unique_ptr<Zs::Asset> asset)
{
    close();
    session = std::make_unique<AssetSession>(std::move(asset));
    // Select is made active before the event, so handlers of sessionOpened already find a command
    // running.
    session->commandManager()->returnToSelect();
    SessionEventSource::get()->fire(&SessionEventSite::sessionOpened);
}

void SessionMgr::close()
{
    if (!session)
        return;
    const Zs::ScopedValue closing(Zs::OperationContext::current(), Zs::OperationContext::Kind::ClosingDocument);
    // The command ends and the events fire while the session still exists, so handlers can reach
    // the design that is closing.
    session->commandManager()->endActiveCommand();
    EnvironmentEventSource::get()->fire(&EnvironmentEventSite::environmentDeactivate);
    Zs::DocumentEventSource::get()->fire(&Zs::DocumentEventSite::documentDeactivate);
    Zs::DocumentEventSource::get()->fire(&Zs::DocumentEventSite::documentPreClose);
    session->selectionManager()->selectionSet()->clear();
    session.reset();

    // Counted only after the reset, when all that the session owned is gone. Whatever is left is
    // being kept alive from elsewhere.
    const Zs::Tally::Census census = Zs::Tally::census();
    for (const char* kind : {"request", "scene source", "preview", "kernel copy"}) {
        if (census.contains(kind))
            Zs::fail(std::string("a ") + kind + " outlives its design");
    }
}

GraphicsView* ActiveAssetUtilsUI::graphicsView(AssetSession* session)
{
    return session ? session->graphicsView() : nullptr;
}

namespace ActiveAssetUtils {

AssetSession* assetSession()
{
    return SessionMgr::get()->activeAssetSession();
}

Zs::Asset* editingAsset()
{
    return assetSession() ? assetSession()->asset() : nullptr;
}

Zs::AssetAdapter* assetAdapter()
{
    return editingAsset() ? editingAsset()->adapter() : nullptr;
}

const Zs::Units::UnitSystem* activeUnitSystem()
{
    return editingAsset() ? &editingAsset()->unitSystem() : nullptr;
}

const Zs::Units::Unit* findSimpleLengthUnit()
{
    return activeUnitSystem() ? activeUnitSystem()->unit(Dimension::Length) : Zs::Units::Unit::find(L"mm");
}

const Zs::Units::Unit* findSimpleAngleUnit()
{
    return activeUnitSystem() ? activeUnitSystem()->unit(Dimension::Angle) : Zs::Units::Unit::find(L"deg");
}

bool isSelectionSetReadonly(const Zs::SelectionSet& set)
{
    // One read-only object is enough. Selections that are not logical are passed over, and an
    // empty set is not read-only.
    return std::ranges::any_of(set.selections(), [](const auto& selection) {
        const auto* logical = Zs::query<Zs::LogicalSelection>(selection);
        return logical && Za::CommonUtil::isObjectPathReadonly(editingAsset(), logical->logicalPath());
    });
}

} // namespace ActiveAssetUtils

namespace Inference {

SnapAndGridManager* SnapAndGridManager::get()
{
    return &StandIn::runState<SnapAndGridManager>();
}

void SnapAndGridManager::angleSnapIncrement(double increment)
{
    // Converted with the unit in force now, so a later change of units leaves the stored increment
    // as it is.
    angle = ActiveAssetUtils::findSimpleAngleUnit()->toInternal(increment);
}

void SnapAndGridManager::distanceSnapIncrement(double increment)
{
    distance = ActiveAssetUtils::findSimpleLengthUnit()->toInternal(increment);
}

ModelInferenceEvaluator* ModelInferenceEvaluator::get()
{
    return &StandIn::runState<ModelInferenceEvaluator>();
}

} // namespace Inference

} // namespace Zu

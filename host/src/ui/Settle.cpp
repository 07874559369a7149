/*
 * Brings the application to rest: handles pending events, refreshes the command controls, repeats
 * rounds of due work until one finds nothing to do, then draws and fires the idle event. While
 * settling is held, settle returns at once.
 */
#include "ui/Settle.h"

#include "base/Run.h"

#include <Zs/Application.h>
#include <Zu/Command.h>
#include <Zu/Events.h>
#include <Zu/Panel.h>
#include <Zu/View.h>

namespace StandIn {

namespace {

struct Settling {
    bool held = false;
};

bool runRound()
{
    Zu::CommandMgr* commands = Zu::CommandMgr::getActiveCommandManager();
    bool busy = commands && commands->finishEnded();
    // The call stands before || busy so that it runs even when earlier work already made the round
    // busy. The same goes for the two calls below.
    busy = Zu::ActiveNotifiers::get()->finishAll() || busy;
    if (shownPanel())
        shownPanel()->runDueWork();
    busy = Zs::Application::get()->tasks().executeAll() || busy;
    return (runningDialog() && runningDialog()->runDueWork()) || busy;
}

void draw()
{
    // Invalid selections are dropped first, so that the view is not drawn with them.
    if (Zs::SelectionSet* selected = Zu::SelectionMgr::activeSessionSelectionSet())
        selected->removeInvalid();
    if (Zu::InteractiveCommand* dialog = runningDialog())
        dialog->draw();
    Zs::Scene::INodeSource::realizePending();
    if (Zu::GraphicsView* view = Zu::SceneUtilities::getActiveAssetGraphicView())
        view->draw();
}

} // namespace

Zu::InteractiveCommand* runningDialog()
{
    const Zu::CommandMgr* commands = Zu::CommandMgr::getActiveCommandManager();
    return commands ? Zs::query<Zu::InteractiveCommand>(commands->activeCommand()) : nullptr;
}

Zu::DesignAdvicePanel* shownPanel()
{
    const Zu::CommandMgr* commands = Zu::CommandMgr::getActiveCommandManager();
    return commands ? commands->shownPanel : nullptr;
}

void settle()
{
    if (runState<Settling>().held)
        return;
    Zu::UIApplication::doEvents();
    for (Zu::CommandDefinition* definition : Zu::CommandDefinitionMgr::get()->definitions())
        definition->onUpdateInputControl(definition->inputControl());
    constexpr int mostRounds = 100;
    // Stops at the first idle round. Rounds count from 0, so 100 busy rounds are tolerated and the
    // 101st fails instead of looping forever.
    for (int round = 0; runRound(); ++round) {
        if (round == mostRounds)
            Zs::fail("previews, tasks and default values keep bringing each other about");
    }
    draw();
    Zu::ApplicationEventSource::get()->fire(&Zu::ApplicationEventSite::applicationIdle);
}

void holdSettling(bool held)
{
    runState<Settling>().held = held;
}

} // namespace StandIn

/*
 * Keeps a session's stack of selection sets and the adornments that show its current set and the
 * highlighted selections. A change to one selection refreshes only the sessions that draw it,
 * while pushing or popping a set refreshes all of them. A session whose state falls to None is
 * dropped.
 */
#include <Zu/Session.h>

#include <Zu/Events.h>
#include <Zu/SelectionAdorner.h>

namespace Zu {

SelectionMgr* SelectionMgr::activeSessionSelectionMgr()
{
    const AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? session->selectionManager() : nullptr;
}

Zs::SelectionSet* SelectionMgr::activeSessionSelectionSet()
{
    SelectionMgr* manager = activeSessionSelectionMgr();
    return manager ? manager->selectionSet() : nullptr;
}

SelectionMgr::SelectionMgr(AdornerMgr& adorners)
    : adorners(adorners), highlighted([this](auto, const auto& selection) { updateAdornments(*selection); })
{
    pushSelectionSet();
}

SelectionMgr::~SelectionMgr() = default;

void SelectionMgr::pushSelectionSet()
{
    if (!poppedSets.empty()) {
        // Splicing moves the list node itself, so a reused set keeps its address and the change
        // callback it was built with.
        sets.splice(sets.end(), poppedSets, poppedSets.begin());
        return updateAdornments();
    }
    sets.emplace_back([this](Zs::SelectionSet::Change change, const Zs::StrongRef<Zs::Selection>& selection) {
        // Adornments are brought up to date before the event fires, so handlers find them matching
        // the set.
        updateAdornments(*selection);
        const bool added = change == Zs::SelectionSet::Change::Added;
        SelectionEventSource::get()->fire(added ? &SelectionEventSite::selectionSelected
                                                : &SelectionEventSite::selectionUnselected,
                                          SelectionEvent{this, selection});
    });
    updateAdornments();
}

void SelectionMgr::popSelectionSet()
{
    // The last set is never popped, so there is always a current one.
    if (sets.size() == 1)
        return;
    // Emptied before it is put aside, since a later push brings this same set back into use.
    selectionSet()->clear();
    poppedSets.splice(poppedSets.end(), sets, std::prev(sets.end()));
    updateAdornments();
}

void SelectionMgr::adorn(Zs::Selection& selection)
{
    const auto draws = [&](const auto& session) { return session.selection().compare(selection) == 0; };
    const auto* factory = AdornedSelectionSessionFactoryBase::factoryFor(selection);
    // One session per selection: a selection that is both selected and highlighted is drawn by a
    // single session. Without a factory that serves it, it gets none.
    if (factory && std::ranges::none_of(sessions, draws))
        sessions.emplace_back(selection, *factory);
}

AdornmentMode SelectionMgr::stateOf(const AdornedSelectionSession& session)
{
    using enum AdornmentMode;
    if (highlighted.contains(session.selection()))
        return selectionSet()->contains(session.selection()) ? SelectedAndHighlighted : Highlighted;
    return selectionSet()->contains(session.selection()) ? Selected : None;
}

void SelectionMgr::updateAdornments()
{
    for (const Zs::SelectionSet* set : {selectionSet(), highlightSet()}) {
        for (const auto& selection : set->selections())
            adorn(*selection);
    }
    // Updating to None is what takes the selection out of its adorners, so it has to happen before
    // the session is erased.
    for (AdornedSelectionSession& session : sessions)
        session.update(adorners, stateOf(session));
    std::erase_if(sessions, [&](const auto& session) { return stateOf(session) == AdornmentMode::None; });
}

void SelectionMgr::updateAdornments(Zs::Selection& changed)
{
    // Only what draws the changed selection can change its state, so each change costs the same in a set of any size.
    adorn(changed);
    const auto draws = [&](const auto& session) { return session.selection().compare(changed) == 0; };
    for (AdornedSelectionSession& session : sessions) {
        if (draws(session))
            session.update(adorners, stateOf(session));
    }
    std::erase_if(sessions,
                  [&](const auto& session) { return draws(session) && stateOf(session) == AdornmentMode::None; });
}

} // namespace Zu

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
    : adorners(adorners), highlighted([this](auto, const auto&) { updateAdornments(); })
{
    pushSelectionSet();
}

SelectionMgr::~SelectionMgr() = default;

void SelectionMgr::pushSelectionSet()
{
    if (!poppedSets.empty()) {
        sets.splice(sets.end(), poppedSets, poppedSets.begin());
        return updateAdornments();
    }
    sets.emplace_back([this](Zs::SelectionSet::Change change, const Zs::StrongRef<Zs::Selection>& selection) {
        updateAdornments();
        const bool added = change == Zs::SelectionSet::Change::Added;
        SelectionEventSource::get()->fire(added ? &SelectionEventSite::selectionSelected
                                                : &SelectionEventSite::selectionUnselected,
                                          SelectionEvent{this, selection});
    });
    updateAdornments();
}

void SelectionMgr::popSelectionSet()
{
    if (sets.size() == 1)
        return;
    selectionSet()->clear();
    poppedSets.splice(poppedSets.end(), sets, std::prev(sets.end()));
    updateAdornments();
}

void SelectionMgr::updateAdornments()
{
    for (const Zs::SelectionSet* set : {selectionSet(), highlightSet()}) {
        for (const auto& selection : set->selections()) {
            const auto draws = [&](const auto& session) { return session.selection().compare(*selection) == 0; };
            const auto* factory = AdornedSelectionSessionFactoryBase::factoryFor(*selection);
            if (factory && std::ranges::none_of(sessions, draws))
                sessions.emplace_back(*selection, *factory);
        }
    }

    const auto stateOf = [this](const AdornedSelectionSession& session) {
        using enum AdornmentMode;
        if (highlighted.contains(session.selection()))
            return selectionSet()->contains(session.selection()) ? SelectedAndHighlighted : Highlighted;
        return selectionSet()->contains(session.selection()) ? Selected : None;
    };
    for (AdornedSelectionSession& session : sessions)
        session.update(adorners, stateOf(session));
    std::erase_if(sessions, [&](const auto& session) { return stateOf(session) == AdornmentMode::None; });
}

} // namespace Zu

/*
 * Chooses the adorners that draw selected and highlighted objects, and shares them by id.
 * Factories enter themselves in one list when constructed, and the first that serves a selection
 * is used for it. Each session holds up to two adorners, which update exchanges as the state
 * changes.
 */
#include <Zu/SelectionAdorner.h>

namespace Zu {

namespace {

// Built on first use, so a factory with static storage can register whatever the initialization
// order between files.
auto& factories()
{
    static std::vector<const AdornedSelectionSessionFactoryBase*> list;
    return list;
}

} // namespace

AdornedSelectionSessionFactoryBase::AdornedSelectionSessionFactoryBase(AdornerIds ids) : ids(ids)
{
    factories().push_back(this);
}

AdornedSelectionSessionFactoryBase::~AdornedSelectionSessionFactoryBase()
{
    std::erase(factories(), this);
}

const AdornedSelectionSessionFactoryBase* AdornedSelectionSessionFactoryBase::factoryFor(const Zs::Selection& selection)
{
    const auto entry = std::ranges::find_if(factories(), [&](const auto* each) { return each->serves(selection); });
    return entry == factories().end() ? nullptr : *entry;
}

Zs::StrongRef<SelectionAdornerBase> AdornedSelectionSessionFactoryBase::adorner(AdornerMgr& manager,
                                                                                AdornmentMode mode) const
{
    if (mode == AdornmentMode::None)
        return {};
    const char* id = mode == AdornmentMode::Selected      ? ids.selected
                     : mode == AdornmentMode::Highlighted ? ids.highlighted
                                                          : ids.selectedAndHighlighted;
    // An adorner already filed under the id is reused, so one adorner can draw many selections.
    if (auto* shared = Zs::query<SelectionAdornerBase>(manager.find(id)))
        return shared;
    auto made = makeAdorner(manager, mode);
    made->id(id);
    manager.add(made);
    return made;
}

void AdornedSelectionSession::update(AdornerMgr& manager, AdornmentMode state)
{
    using enum AdornmentMode;
    const bool selected = state == Selected || state == SelectedAndHighlighted;
    handOver(manager, selectionAdorner, selected ? Selected : None);
    // SelectedAndHighlighted fills both slots: Selected in the first, SelectedAndHighlighted in
    // the second. Going back to Selected then empties only the second.
    handOver(manager, highlightAdorner, state == Selected ? None : state);
}

void AdornedSelectionSession::handOver(AdornerMgr& manager, Zs::StrongRef<SelectionAdornerBase>& current,
                                       AdornmentMode wanted) const
{
    const auto next = factory->adorner(manager, wanted);
    if (next == current)
        return;
    if (current) {
        current->remove(*adorned);
        // Since adorners are shared, one leaves the manager only when it adorns nothing more.
        if (current->empty())
            manager.remove(current.get());
    }
    if (next)
        next->add(*adorned);
    current = next;
}

} // namespace Zu

#include <Zu/Manipulator.h>

#include "base/Run.h"

#include <Zu/Command.h>
#include <Zu/ManipulatorUI.h>

namespace Zu {

void UsesManipulator::requeryManipulatorPlacementData()
{
    if (!used)
        return;
    auto data = makePlacementData();
    data->input = &input;
    askForPlacement(*data);
    placed = std::move(data);
    placedFor = input.read().value;
}

void UsesManipulator::askForPlacement(ManipulatorPlacementData& data)
{
    CommandInputManipulatorPlacementQueryEvent event(data);
    input.commandInputSet()->fire(event);
}

const ManipulatorPlacementData* UsesManipulator::placement() const
{
    return used && input.inUse() && placed && placed->valid ? placed.get() : nullptr;
}

void UsesManipulator::draw()
{
    if (!input.inUse())
        placed.reset();
    else if (!placement() || input.read().value != placedFor)
        requeryManipulatorPlacementData();
}

void UsesManipulator::dragManipulator(const std::function<void()>& move)
{
    const auto hold = input.commandInputSet()->command()->holdWhileCalling();
    const auto tell = [this](ManipulatorChangeEvent::Kind kind) {
        ManipulatorChangeEvent event(&handle, kind);
        ManipulatorEventSource::get()->fire(&ManipulatorEventSite::onManipulatorEvent, &event);
    };
    const Zs::ScopedValue active(dragging, true);
    tell(ManipulatorChangeEvent::Kind::DragBegin);
    move();
    tell(ManipulatorChangeEvent::Kind::DragEnd);
    requeryManipulatorPlacementData();
}

InteractiveCommandBaseUI* InteractiveCommandBaseUI::get()
{
    return &StandIn::runState<InteractiveCommandBaseUI>();
}

Zs::Scene::GroupNode* ManipulatorUI::parentGroupNode() const
{
    return Zs::Scene::IEnvironment::dome();
}

void ManipulatorUI::onFetchedPlacementData(const ManipulatorPlacementData* data)
{
    placedIn = data ? data->nodePath : Zs::Scene::NodePath();
}

} // namespace Zu

#include <Zu/Manipulator.h>

#include <Zu/Command.h>

namespace Zu {

void UsesManipulator::requeryManipulatorPlacementData()
{
    if (!used)
        return;
    auto data = makePlacementData();
    data->input = &input;
    CommandInputManipulatorPlacementQueryEvent event(*data);
    input.commandInputSet()->fire(event);
    placed = std::move(data);
}

const ManipulatorPlacementData* UsesManipulator::placement() const
{
    return used && input.inUse() && placed && placed->valid ? placed.get() : nullptr;
}

void UsesManipulator::draw()
{
    if (!input.inUse())
        placed.reset();
    else if (!placement())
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

} // namespace Zu

#include <ZaClientBrevanta/CyclicState.h>

#include "base/Run.h"

#include <Zu/Command.h>

namespace ZaClientBrevanta {

using Zu::ManipulatorUI;

CompanionClassFactoryForCyclicStateCommandInput* CompanionClassFactoryForCyclicStateCommandInput::get()
{
    return &StandIn::runState<CompanionClassFactoryForCyclicStateCommandInput>();
}

CompanionClassFactoryForCyclicStateMultiManipulator* CompanionClassFactoryForCyclicStateMultiManipulator::get()
{
    return &StandIn::runState<CompanionClassFactoryForCyclicStateMultiManipulator>();
}

CyclicStateMultiManipulator::CyclicStateMultiManipulator(CyclicStateCommandInput* input) : input(input)
{
    defer([this] { CompanionClassFactoryForCyclicStateMultiManipulator::get()->createCompanions(*this); });
}

CyclicStateCommandInput* CyclicStateCommandInput::make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info,
                                                       Images states)
{
    return set->add<CyclicStateCommandInput>(id, info, std::move(states));
}

CyclicStateCommandInput::CyclicStateCommandInput(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info,
                                                 Images states)
    : CommandInput(set, id, info), UsesManipulator(static_cast<CommandInputBase&>(*this)), images(std::move(states))
{
    defer([this] { CompanionClassFactoryForCyclicStateCommandInput::get()->createCompanions(*this); });
}

void CyclicStateCommandInput::value(std::vector<std::uint8_t> states)
{
    if (const auto beyond = std::ranges::find_if(states, [&](std::uint8_t state) { return state >= images.size(); });
        beyond != states.end()) {
        refuse("has no state " + std::to_string(*beyond) + ": it has " + std::to_string(images.size()) +
               (images.size() == 1 ? " state" : " states") + ", counted from 0");
    }
    CommandInput::value(std::move(states));
}

const Zs::ImageResource* CyclicStateCommandInput::manipulatorIconAt(std::size_t index) const
{
    return index < value().size() && value()[index] < images.size() ? images[value()[index]] : nullptr;
}

void CyclicStateCommandInput::nextStateAt(std::size_t index)
{
    if (index >= value().size() || images.empty())
        return;
    std::vector<std::uint8_t> states = value();
    states[index] = (states[index] + 1) % images.size();
    value(std::move(states));
}

std::vector<ManipulatorUI*> CyclicStateCommandInput::views() const
{
    std::vector<ManipulatorUI*> found;
    for (const auto& companion : markers.companions) {
        if (auto* view = Zs::query<ManipulatorUI>(companion))
            found.push_back(view);
    }
    return found;
}

void CyclicStateCommandInput::draw()
{
    const bool changed = std::exchange(drawn, value()) != value();
    if (!inUse())
        hover(std::nullopt);
    for (ManipulatorUI* view : views()) {
        if (!visible() || value().empty()) {
            view->disconnectScene();
            continue;
        }
        view->connectScene();
        if (changed)
            view->onChanged();
        view->onPostChangeScene(Zs::DataChange::eAppearance | Zs::DataChange::eTransform);
    }
    UsesManipulator::draw();
}

std::unique_ptr<Zu::ManipulatorPlacementData> CyclicStateCommandInput::makePlacementData() const
{
    return std::make_unique<CyclicStateMultiManipulatorPlacementData>();
}

void CyclicStateCommandInput::askForPlacement(Zu::ManipulatorPlacementData& data)
{
    Zu::ManipulatorPlacementQueryEvent query(&markers, data);
    Zu::ManipulatorEventSource::get()->fire(&Zu::ManipulatorEventSite::onManipulatorEvent, &query);
    for (ManipulatorUI* view : views())
        view->onFetchedPlacementData(&data);
}

void CyclicStateCommandInput::hover(std::optional<std::size_t> index)
{
    if (index) {
        requireReachable();
        if (!manipulatorIconAt(*index))
            refuse("shows no marker " + std::to_string(*index));
    }
    for (ManipulatorUI* view : views()) {
        if (hovering)
            view->onStatesEnd(ManipulatorUI::Hovered);
        if (index) {
            view->activeSelectionType(*index);
            view->onStatesBegin(ManipulatorUI::Hovered);
        }
    }
    hovering = index.has_value();
}

void CyclicStateCommandInput::clickMarker(std::size_t index)
{
    const auto hold = commandInputSet()->command()->holdWhileCalling();
    hover(index);
    editedByUI(true);
    for (ManipulatorUI* view : views()) {
        view->onStatesBegin(ManipulatorUI::Clicked);
        view->onStatesEnd(ManipulatorUI::Clicked);
    }
    hover(std::nullopt);
}

Zu::Reading CyclicStateCommandInput::read() const
{
    std::vector<int> states;
    std::wstring text;
    for (const int state : value()) {
        states.push_back(state);
        text += (text.empty() ? L"" : L" ") + std::to_wstring(state);
    }
    return {states, text};
}

} // namespace ZaClientBrevanta

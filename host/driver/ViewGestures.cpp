#include "ViewGestures.h"

#include "Gesture.h"

#include <Zu/Interaction.h>
#include <Zu/Session.h>
#include <Zu/View.h>

namespace StandIn {

namespace {

void tell(Zu::InteractionEvent::Interaction interaction)
{
    Zu::InteractionEvent event(interaction);
    Zu::InteractionEventSource::get()->fire(&Zu::InteractionEventSite::onInteractionEvent, &event);
}

Gesture orbit(L"View", L"Orbit", L"X Y Z", L"Turns the view to look along a direction",
              [](const User&, const Words& words) {
                  orbitView({words.number(0), words.number(1), words.number(2)});
              });

} // namespace

void orbitView(const WbGeVector3d& direction)
{
    Zu::GraphicsView* view = Zu::ActiveAssetUtilsUI::graphicsView(Zu::ActiveAssetUtils::assetSession());
    if (!view || direction.isZeroLength())
        throw Refusal(view ? "that is no direction" : "no design is open");
    User::perform([&] {
        tell(Zu::InteractionEvent::Interaction::OrbitBegin);
        view->getModelViewFragment()->camera()->direction(direction.normal());
        tell(Zu::InteractionEvent::Interaction::OrbitEnd);
    });
}

} // namespace StandIn

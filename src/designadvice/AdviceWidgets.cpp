/*
 * Builds the panel's two rich text inputs and passes on the links followed in them. In each,
 * createWidget makes the control, gives its ownership to the caller and keeps a plain pointer in
 * control, through which setMessage and fill write. Both therefore need the widget to have been
 * created first.
 */
#include "AdviceWidgets.h"

#include "DesignAdviceCmd.h"

#include <QString>

namespace Za {

namespace {

QString qtText(const Text& text)
{
    return QString::fromStdWString(localized(text));
}

// Each name is spelled as in the class's ZS_INTERFACE, so a renamed class has to be changed in
// both places.
const Zs::InterfaceRegister registrations[] = {
    {"Za::DesignAdviceAlertsCmdInput", DesignAdviceAlertsCmdInput::queryInterfaceOrGetInterfaces},
    {"Za::DesignAdviceRecommendationCmdInput", DesignAdviceRecommendationCmdInput::queryInterfaceOrGetInterfaces},
};

} // namespace

DesignAdviceAlertsCmdInput* DesignAdviceAlertsCmdInput::make(Zu::CommandInputSet* inputSet, Zu::InputId id,
                                                             Zu::Info* info, int margin)
{
    return inputSet->add<DesignAdviceAlertsCmdInput>(id, info, margin);
}

std::unique_ptr<Zu::Widget> DesignAdviceAlertsCmdInput::createWidget()
{
    auto made = QTAlertControl::createInstance(this, margin);
    // Taken before the return gives the ownership away; the pointer is good only while that widget
    // lives.
    control = made.get();
    control->setDisplayState(QTAlertControl::DisplayState::Error);
    control->setAndShowLink("checkDetails", qtText({"ViewDetails", "View Details"}));
    return made;
}

void DesignAdviceAlertsCmdInput::setMessage(const std::wstring& text)
{
    control->setMessage(QString::fromStdWString(text));
}

void DesignAdviceAlertsCmdInput::onLinkActivated(const QString&)
{
    // The link's key is ignored, as there is just one link. Passing this input lets the command
    // tell whose alerts were meant.
    Zs::query<DesignAdviceCmd>(commandInputSet()->command())->showAlertDetailsTab(this);
}

DesignAdviceRecommendationCmdInput* DesignAdviceRecommendationCmdInput::make(Zu::CommandInputSet* inputSet,
                                                                             Zu::InputId id, Zu::Info* info)
{
    return inputSet->add<DesignAdviceRecommendationCmdInput>(id, info);
}

std::unique_ptr<Zu::Widget> DesignAdviceRecommendationCmdInput::createWidget()
{
    auto made = QTRecommendationControl::createInstance(this);
    control = made.get();
    return made;
}

void DesignAdviceRecommendationCmdInput::fill(const Recommendation& recommendation)
{
    control->addProblemMessage(qtText(recommendation.problem));
    // The texts are localized, but the link's key goes through as it stands, since it is an
    // identifier and not wording.
    for (const auto& [text, link] : recommendation.advice)
        control->addAdviceMessage(qtText(text), qtText(link.text), QString::fromStdWString(link.key));
}

void DesignAdviceRecommendationCmdInput::onLinkActivated(const QString& linkKey)
{
    onRecommendationLink(linkKey.toStdWString());
}

} // namespace Za

#pragma once

#include "Recommendations.h"

#include <Zu/CustomWidgets.h>

/// The panel's two kinds of rich text. Both start hidden, and can be filled once the panel is shown.
namespace Za {

/// An input that makes its own control, and is told of the links followed in it.
template <class Control>
class RichTextInput : public Zu::CustomWidgetCommandInput,
                      protected Zu::IWidgetCommandInputQtWidgetFactory,
                      protected Zu::Widget::Content {
public:
    RichTextInput(Zu::CommandInputSet* inputSet, Zu::InputId id, Zu::Info* info)
        : CustomWidgetCommandInput(inputSet, id, info)
    {
        selectionDependant(false);
        hide();
        Zu::WidgetCommandInputUIData* presentation = Zu::WidgetCommandInputUIData::make(this);
        presentation->spanNameValue(true);
        presentation->resizable(true);
    }

    void setWidth(int pixels) { control->setWidth(pixels); }

protected:
    /// The host's.
    Control* control = nullptr;

private:
    Zu::IWidgetCommandInputQtWidgetFactory& widgetFactory() final { return *this; }
};

/// What a check has found, with a link to the check's tab.
class DesignAdviceAlertsCmdInput : public RichTextInput<QTAlertControl> {
    ZS_INTERFACE(Za::DesignAdviceAlertsCmdInput, Zu::CustomWidgetCommandInput)

    static DesignAdviceAlertsCmdInput* make(Zu::CommandInputSet* inputSet, Zu::InputId id, Zu::Info* info, int margin);

    DesignAdviceAlertsCmdInput(Zu::CommandInputSet* inputSet, Zu::InputId id, Zu::Info* info, int margin)
        : RichTextInput(inputSet, id, info), margin(margin)
    {}

    void setMessage(const std::wstring& text);

private:
    std::unique_ptr<Zu::Widget> createWidget() override;
    void onLinkActivated(const QString& linkKey) override;

    int margin;
};

/// One kind of problem explained, with advice.
class DesignAdviceRecommendationCmdInput : public RichTextInput<QTRecommendationControl> {
    ZS_INTERFACE(Za::DesignAdviceRecommendationCmdInput, Zu::CustomWidgetCommandInput)
    using RichTextInput::RichTextInput;

    static DesignAdviceRecommendationCmdInput* make(Zu::CommandInputSet* inputSet, Zu::InputId id, Zu::Info* info);

    void fill(const Recommendation& recommendation);

private:
    std::unique_ptr<Zu::Widget> createWidget() override;
    void onLinkActivated(const QString& linkKey) override;
};

} // namespace Za

#pragma once

#include <Zu/LayoutInputs.h>

class QString;

namespace Zu {

/// Rich text with links.
class Widget {
public:
    struct Line {
        std::wstring text;
        std::wstring linkText = {};
        std::wstring linkKey = {};
    };

    /// Is told of the links that the user follows.
    class Content {
    public:
        virtual ~Content() = default;
        virtual void onLinkActivated(const QString& linkKey) = 0;
    };

    explicit Widget(Content* content) : content(content) {}
    virtual ~Widget() = default;

    void setWidth(int pixels) { width = pixels; }
    void followLink(const std::wstring& linkKey) const;

    std::vector<Line> lines;
    int width = 0;

private:
    Content* content;
};

class IWidgetCommandInputQtWidgetFactory {
public:
    virtual ~IWidgetCommandInputQtWidgetFactory() = default;
    virtual std::unique_ptr<Widget> createWidget() = 0;
};

/// An input whose widget its maker supplies. Its items are the widget's links: entering a link's key follows it, and a
/// click follows the first.
class CustomWidgetCommandInput : public WidgetCommandInput {
    ZS_INTERFACE(Zu::CustomWidgetCommandInput, WidgetCommandInput)
    using WidgetCommandInput::WidgetCommandInput;

    /// Makes the widget, once.
    void realize();

    Reading read() const override;

protected:
    virtual IWidgetCommandInputQtWidgetFactory& widgetFactory() = 0;

    void onEnter(const std::wstring& linkKey) override;
    void onClick() override;

private:
    std::unique_ptr<Widget> control;
};

} // namespace Zu

/// One message and one link.
class QTAlertControl : public Zu::Widget {
public:
    enum class DisplayState { Information = 0, Error = 2 };

    static std::unique_ptr<QTAlertControl> createInstance(Content* content, int bottomMargin);

    using Widget::Widget;

    void setDisplayState(DisplayState state) { displayState = state; }
    void setMessage(const QString& text);
    void setAndShowLink(const QString& key, const QString& text);

    DisplayState displayState = DisplayState::Information;
    int bottomMargin = 0;
};

/// A problem, and lines of advice of which each may have a link.
class QTRecommendationControl : public Zu::Widget {
public:
    static std::unique_ptr<QTRecommendationControl> createInstance(Content* content);

    using Widget::Widget;

    void addProblemMessage(const QString& text);
    void addAdviceMessage(const QString& text, const QString& linkText, const QString& linkKey);
};

#include <Zu/CustomWidgets.h>

#include <QString>

namespace Zu {

void Widget::followLink(const std::wstring& linkKey) const
{
    content->onLinkActivated(QString::fromStdWString(linkKey));
}

void CustomWidgetCommandInput::realize()
{
    if (!control)
        control = widgetFactory().createWidget();
}

Reading CustomWidgetCommandInput::read() const
{
    Reading reading;
    if (!control)
        return reading;
    for (const auto& [text, linkText, linkKey] : control->lines) {
        reading.text += (reading.text.empty() ? L"" : L"\n") + text;
        if (linkKey.empty())
            continue;
        reading.text += L" [" + linkText + L"]";
        reading.itemKeys.push_back(linkKey);
    }
    reading.value = reading.text;
    return reading;
}

void CustomWidgetCommandInput::onEnter(const std::wstring& linkKey)
{
    if (std::ranges::count(read().itemKeys, linkKey) == 0)
        refuse("has no link " + Zs::ToHString(linkKey));
    control->followLink(linkKey);
}

void CustomWidgetCommandInput::onClick()
{
    const std::vector<std::wstring> links = read().itemKeys;
    if (links.empty())
        refuse("has no link");
    control->followLink(links.front());
}

} // namespace Zu

std::unique_ptr<QTAlertControl> QTAlertControl::createInstance(Content* content, int bottomMargin)
{
    auto control = std::make_unique<QTAlertControl>(content);
    control->bottomMargin = bottomMargin;
    control->lines.emplace_back();
    return control;
}

void QTAlertControl::setMessage(const QString& text)
{
    lines.front().text = text.toStdWString();
}

void QTAlertControl::setAndShowLink(const QString& key, const QString& text)
{
    lines.front().linkKey = key.toStdWString();
    lines.front().linkText = text.toStdWString();
}

std::unique_ptr<QTRecommendationControl> QTRecommendationControl::createInstance(Content* content)
{
    return std::make_unique<QTRecommendationControl>(content);
}

void QTRecommendationControl::addProblemMessage(const QString& text)
{
    lines.push_back({text.toStdWString()});
}

void QTRecommendationControl::addAdviceMessage(const QString& text, const QString& linkText, const QString& linkKey)
{
    lines.push_back({text.toStdWString(), linkText.toStdWString(), linkKey.toStdWString()});
}

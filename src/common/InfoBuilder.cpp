/*
 * Turns a description into a localized Info and reads back the parameter name stored in it.
 */
#include "InfoBuilder.h"

namespace Za {

Zu::Info makeInfo(const InfoDescription& description)
{
    Zu::Info info(description.key, localized(description.name), description.icon);
    info.tooltip() =
        Zu::ToolTipInfo(localized(description.tooltip), localized(description.description), description.toolClip);
    info.helpId(description.helpId);
    if (description.parameter)
        info.anyData(description.parameter);
    return info;
}

const wchar_t* parameterDisplayName(const Zu::Info* info)
{
    // The cast matches only the exact pointer type that makeInfo() stores; other data, or none,
    // yields null. Only the pointer is kept, so the text has to outlive the Info.
    const auto* name = info ? std::any_cast<const wchar_t*>(&info->anyData()) : nullptr;
    return name ? *name : nullptr;
}

} // namespace Za

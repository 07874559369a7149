#pragma once

#include <Zu/AnalyticsMgr.h>

/// What the panel tells the host's analytics.
namespace Za {

inline Zs::JSONNode usageReportProperties(bool toADP)
{
    Zs::JSONNode properties("{}");
    properties.setFlag("GA", false);
    properties.setFlag("ADP", toADP);
    return properties;
}

inline void reportUsage(const std::string& action)
{
    Zu::AnalyticsMgr::track({"DesignAdvice", {{"action", action}}}, usageReportProperties(/*toADP=*/true));
}

} // namespace Za

#pragma once

#include <Zs/Analytics.h>
#include <Zs/JSONNode.h>

namespace Zu::AnalyticsMgr {

/// Sends the report; the properties say which services are to have it.
void track(Zs::Analytics::ReportV2 report, const Zs::JSONNode& properties = Zs::JSONNode());

} // namespace Zu::AnalyticsMgr

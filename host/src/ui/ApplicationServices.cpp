#include "base/Run.h"

#include <Zs/AppInterop.h>
#include <Zu/AnalyticsMgr.h>

void Zu::AnalyticsMgr::track(Zs::Analytics::ReportV2 report, const Zs::JSONNode& properties)
{
    report.addAttribute("properties", properties.toString());
    StandIn::Journal::get().usageReports.push_back(std::move(report));
}

void Zs::AppInteropEventSource::fireApplicationAction(const std::string& action)
{
    StandIn::Journal::get().calls.push_back(action);
}

Zs::OperationContext::Kind& Zs::OperationContext::current()
{
    return StandIn::runState<Kind>();
}

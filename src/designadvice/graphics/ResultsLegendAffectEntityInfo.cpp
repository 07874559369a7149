/*
 * Hit-tests a point against the parts of the legend and keeps the ones it meets in a list. The
 * constructor fills the list through recognize, which may run again for another point and starts
 * from an empty list; the accessors only read it. The order of the tests is the order of the list,
 * so a part tested earlier wins in first and match.
 */
#include "ResultsLegendAffectEntityInfo.h"

namespace Za {

using enum EResultsLegendAffectedEntity;
using Info = ResultsLegendAffectEntityInfo;

Info::ResultsLegendAffectEntityInfo(const WbGePoint3d& point, ResultsLegendSettings* settings) : settings(settings)
{
    recognize(point);
}

// Defined here, like the accessors, so that the library exports them.
Info::ResultsLegendAffectEntityInfo(const Info&) = default;
Info& Info::operator=(const Info&) = default;
Info::~ResultsLegendAffectEntityInfo() = default;

void Info::recognize(const WbGePoint3d& point)
{
    parts.clear();
    if (!settings)
        return;
    const auto addIf = [this](bool hit, EResultsLegendAffectedEntity part) {
        if (hit)
            parts.push_back(part);
    };
    // A fixed handle is skipped with its value, so neither can be hit. The value is tested first
    // and wins where both are hit.
    const auto addHandle = [&](const ResultsLegendThresholdHandle* handle, auto valuePart, auto handlePart) {
        if (!handle || handle->entityState() == ResultsLegendEntity::EEntityState::eFixed)
            return;
        addIf(handle->affectedValue(point), valuePart);
        addIf(handle->affectedHandle(point), handlePart);
    };

    addHandle(settings->lowerThresholdHandle(), LowerThresholdValue, LowerThreshold);
    addHandle(settings->upperThresholdHandle(), UpperThresholdValue, UpperThreshold);
    if (const ResultsLegendValues* values = settings->values()) {
        addIf(values->affectedLower(point), LowerRefValue);
        addIf(values->affectedUpper(point), UpperRefValue);
    }
    addIf(settings->chartFill() && settings->chartFill()->affected(point), Chart);
    addIf(settings->affectedSelectionHalo(point), SelectionHalo);
    addIf(settings->affectedWhole(point), Whole);
}

const Info::Entities& Info::chain() const
{
    return parts;
}

bool Info::empty() const
{
    return parts.empty();
}

EResultsLegendAffectedEntity Info::first() const
{
    return empty() ? None : parts.front();
}

// The order of the parts decides, not that of the filter: parts LowerThreshold, Chart, Whole with
// the filter {Chart, LowerThreshold} give LowerThreshold.
EResultsLegendAffectedEntity Info::match(const Entities& filter) const
{
    if (std::ranges::count(filter, Any) > 0)
        return first();
    const auto found = std::ranges::find_first_of(parts, filter);
    return found == parts.end() ? None : *found;
}

} // namespace Za

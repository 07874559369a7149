#pragma once

#include "Export.h"

#include <Za/ResultsLegendSettings.h>

namespace Za {

/// A part of the legend.
enum class EResultsLegendAffectedEntity : std::int32_t {
    None = 0,
    Whole = 1,
    SelectionHalo = 2,
    Chart = 3,
    UpperRefValue = 4,
    LowerRefValue = 5,
    UpperThreshold = 6,
    UpperThresholdValue = 7,
    LowerThreshold = 8,
    LowerThresholdValue = 9,
    /// Only in filters.
    Any = 11,
};

/// The parts of the legend that lie under a point, the topmost first.
class BREVANTA_EXPORT ResultsLegendAffectEntityInfo {
public:
    using Entities = std::vector<EResultsLegendAffectedEntity>;

    /// The point is in the legend's coordinates.
    ResultsLegendAffectEntityInfo(const WbGePoint3d& point, ResultsLegendSettings* settings);
    ResultsLegendAffectEntityInfo(const ResultsLegendAffectEntityInfo& other);
    ResultsLegendAffectEntityInfo& operator=(const ResultsLegendAffectEntityInfo& other);
    virtual ~ResultsLegendAffectEntityInfo();

    void recognize(const WbGePoint3d& point);

    const Entities& chain() const;
    bool empty() const;
    EResultsLegendAffectedEntity first() const;
    /// The topmost that the filter has.
    EResultsLegendAffectedEntity match(const Entities& filter) const;

private:
    Entities parts;
    Zs::PassiveRef<ResultsLegendSettings> settings;
};

} // namespace Za

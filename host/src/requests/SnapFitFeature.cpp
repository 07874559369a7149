/*
 * Reads a stored snap fit back from its choices and settings: the parameter behind a dimension,
 * the rotations of its points, and a description in text. Parameters are looked up by the system
 * names that SnapFitRequest stored them under.
 */
#include <Za/SnapFitFeature.h>

#include "model/Names.h"
#include "requests/SnapFitJoints.h"

namespace Za::DesignCapture {

// The search stays within the feature's own type, because types share names: Base Depth (A) is
// beamThicknessAtWall for a hook but clipThicknessAtWall for a loop. A field that the type does
// not list gives null.
DcDoubleParameter* DcSnapFitFeature::dimension(SnapFitData::Field field) const
{
    const auto parameters = StandIn::snapFitParameters(choices().typeCode);
    const auto match = std::ranges::find(parameters, field, &StandIn::SnapFitParameter::field);
    return match == parameters.end() ? nullptr : parameter(match->systemName);
}

// Follows the order of the origins, since SnapFitRequest::settings adds one name for each; without
// independent rotation the list is empty.
DcParameters DcSnapFitFeature::originRotations() const
{
    DcParameters rotations;
    for (const std::wstring& name : settings.rotationNames)
        rotations.emplace_back(parameter(name));
    return rotations;
}

DcFeature::Description DcSnapFitFeature::describe() const
{
    // Codes are passed as numbers, so the order of each list has to follow the values of its enum.
    constexpr std::array types{L"parallel hook", L"hook and loop", L"perpendicular hook"};
    constexpr std::array rotations{L"uniform", L"independent", L"aligned"};
    constexpr std::array extents{L"to next", L"distance"};
    const auto onOrOff = [](bool on) { return on ? L"on" : L"off"; };
    const SnapFitChoices& chosen = choices();
    return {{"type", StandIn::codeName(types, static_cast<long long>(chosen.typeCode))},
            {"side", isSide1Part() ? L"1" : L"2"},
            {"points", StandIn::pathNames(settings.origins)},
            {"body", StandIn::pathNames(settings.targets)},
            {"flip", onOrOff(chosen.flipped)},
            {"rotation", StandIn::codeName(rotations, static_cast<long long>(chosen.rotationTypeCode))},
            {"alignment", StandIn::pathName(settings.alignment)},
            {"alignmentFlip", onOrOff(settings.alignment.sense == ET::DRVector::Sense::Reversed)},
            {"extent", StandIn::codeName(extents, static_cast<long long>(chosen.extentCode))},
            {"undercut", onOrOff(chosen.undercut)},
            {"ribs", onOrOff(chosen.ribs)}};
}

} // namespace Za::DesignCapture

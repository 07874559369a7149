/*
 * Ties the dimensions of a lip to the names of their stored parameters and reads a stored lip
 * back. lipParameters pairs each name with a field of a LipData, LipRequest.cpp uses that list to
 * define and store the parameters, and the accessors look them up by the same constants. The
 * methods for editing resolve the stored references anew at each call, so their answers follow the
 * model as it is now, while describe puts the settings into words.
 */
#include "requests/LipFeature.h"

#include "model/Names.h"

#include <sstream>

using Zs::Units::Dimension;

namespace {

// These strings are lookup keys as well as labels: lipParameters and the accessor must use the
// same constant, or the accessor would ask for a parameter that was never stored.
constexpr const wchar_t* heightName = L"Height (A)";
constexpr const wchar_t* widthName = L"Width (B)";
constexpr const wchar_t* shoulderWidthName = L"Shoulder Width (C)";
constexpr const wchar_t* revealName = L"Reveal Height (D)";
constexpr const wchar_t* clearanceName = L"Clearance (E)";
constexpr const wchar_t* insideAngleName = L"Inside Angle (a1)";
constexpr const wchar_t* outsideAngleName = L"Outside Angle (a2)";

// A reference that yields no objects adds nothing and one that yields several adds them all, so
// positions here need not match those in `references`.
std::vector<Zs::ObjectPath> livePaths(const std::vector<Za::ET::ModelDataRef>& references)
{
    std::vector<Zs::ObjectPath> paths;
    for (const Za::ET::ModelDataRef& reference : references)
        std::ranges::move(reference.getTargetObjectsForEditing(), std::back_inserter(paths));
    return paths;
}

std::wstring inWords(const WbGeVector3d& direction)
{
    // Keeps floating-point noise out of the text: 0.70710678 is written as 0.707 and -0.0001 as 0.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; }; // -0 becomes 0
    std::wostringstream text;
    text << rounded(direction.x) << L' ' << rounded(direction.y) << L' ' << rounded(direction.z);
    return text.str();
}

std::wstring inWords(const Za::DesignCapture::LipExtentData& extent)
{
    return StandIn::pathName(Za::ET::ModelDataRef(extent.path)) + (extent.flipped ? L" (flipped)" : L"");
}

} // namespace

// The entries point into `data`, so it must outlive the list, and a number written through an
// entry changes `data` itself.
StandIn::ParameterFields StandIn::lipParameters(Za::DesignCapture::LipData& data)
{
    return {{heightName, Dimension::Length, &data.height},
            {widthName, Dimension::Length, &data.width},
            {shoulderWidthName, Dimension::Length, &data.shoulderWidth},
            {insideAngleName, Dimension::Angle, &data.insideAngle},
            {outsideAngleName, Dimension::Angle, &data.outsideAngle},
            {revealName, Dimension::Length, &data.revealWidth},
            {clearanceName, Dimension::Length, &data.clearance}};
}

namespace Za::DesignCapture {

DcDoubleParameter* DcLipFeature::height() const
{
    return parameter(heightName);
}

DcDoubleParameter* DcLipFeature::width() const
{
    return parameter(widthName);
}

DcDoubleParameter* DcLipFeature::shoulderWidth() const
{
    return parameter(shoulderWidthName);
}

DcDoubleParameter* DcLipFeature::insideAngle() const
{
    return parameter(insideAngleName);
}

DcDoubleParameter* DcLipFeature::outsideAngle() const
{
    return parameter(outsideAngleName);
}

DcDoubleParameter* DcLipFeature::revealWidth() const
{
    return parameter(revealName);
}

DcDoubleParameter* DcLipFeature::clearance() const
{
    return parameter(clearanceName);
}

Zs::StrongRef<Zs::BREP::Body> DcLipFeature::getTargetBody() const
{
    const auto bodies = getTargetBodies();
    return bodies.empty() ? nullptr : bodies.front();
}

// All or nothing, since a chain with a gap is no path: if 4 edges are stored and only 3 still
// resolve, the answer holds no chain at all. Otherwise it holds exactly one, which is what
// LipRequest demands of a side.
ProfilePaths DcLipFeature::lipPathsForEditing() const
{
    const auto chain = livePaths(settings.edges);
    return chain.size() == settings.edges.size() ? ProfilePaths{chain} : ProfilePaths();
}

// Unlike the edges, the surfaces may come back in part.
std::vector<Zs::ObjectPath> DcLipFeature::guideSurfacesForEditing() const
{
    return livePaths(settings.guideSurfaces);
}

LipExtentData DcLipFeature::GetExtentDataForEditing(LipExtent which) const
{
    // Works on a copy: a path that no longer resolves is blanked for the caller, who still gets
    // the flip, while the stored settings keep it.
    LipExtentData extent = settings.extents.at(std::size_t(which));
    if (ET::ModelDataRef(extent.path).getTargetObjectsForEditing().empty())
        extent.path = {};
    return extent;
}

DcFeature::Description DcLipFeature::describe() const
{
    // The arrays are read by the enumerators' numbers, so their order must follow that of the
    // enums.
    constexpr std::array sides{L"lip", L"groove"};
    constexpr std::array guides{L"faces", L"pull direction"};
    constexpr std::array shoulders{L"on", L"off"};
    const bool pulled = guideKind() == LipGuideKind::PullDirection;
    return {{"side", StandIn::codeName(sides, static_cast<long long>(sideKind()))},
            {"path", StandIn::pathNames(settings.edges)},
            {"guide", StandIn::codeName(guides, static_cast<long long>(guideKind()))},
            {"guideSurfaces", StandIn::pathNames(settings.guideSurfaces)},
            {"pullDirection", StandIn::pathName(settings.pullDirectionEntity)},
            {"pullVector", pulled ? inWords(settings.pullDirection) : L""},
            {"grooveShoulder", StandIn::codeName(shoulders, static_cast<long long>(grooveShoulderKind()))},
            {"extent1", inWords(settings.extents[0])},
            {"extent2", inWords(settings.extents[1])}};
}

} // namespace Za::DesignCapture

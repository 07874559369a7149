/*
 * Builds a simple solid for a library part from the texts in its record, and computes where a bolt
 * goes. hydrate parses the dimensions and makes one cylinder for the head and one for the shank;
 * getPreviewBodies then lends out the body, to be relied on only until the next hydrate.
 */
#include <Za/FastenerLibrary.h>

#include <Zs/Application.h>

#include "geometry/Polyhedron.h"

namespace Za {

namespace {

void addCylinder(std::vector<Hxl::Polygon>& polygons, double diameter, double bottom, double top)
{
    const Hxl::Loop rim = Hxl::octagon(WbGeMatrix3d::translation({0, 0, bottom}), diameter / 2);
    std::ranges::move(Hxl::prism({rim}, {0, 0, top - bottom}), std::back_inserter(polygons));
}

} // namespace

TemplateData BoltConnUtils::jsonToData(const Zs::JSONNode& record)
{
    return {record};
}

bool LibraryTemplateHydrator::hydrate(const Zs::Path& file, const TemplateData& data, Zs::Status& status)
{
    // Dropped first, so a failed call leaves no body of the part before.
    body.reset();
    const auto number = [&](const char* column) { return FamilyData::getValueInDbUnits(data.record.text(column)); };
    const auto diameter = number("NND"), length = number("NLG"), headDiameter = number("KOD"),
               headHeight = number("KOH");
    if (file.empty() || !diameter || !length || !headDiameter || !headHeight) {
        status.addError("TEMPLATE_NOT_HYDRATED", L"The library has no such part.");
        return false;
    }
    // Another size of the same template keeps its document; only a different path gets a new one.
    if (std::exchange(openedFile, file) != file) {
        document = std::make_shared<Zs::Document>();
        document->name(file.filename().wstring());
    }

    // The length of a countersunk screw takes in its head.
    const auto headAngle = number("KOA");
    // For a countersunk head, z = 0 is the tip of the cone: a diameter of 12 at 90 degrees puts
    // the top at 6 / tan 45 = 6. With head height 4 and length 20 the head spans 2 to 6 and the
    // shank -14 to 2. Other heads stand on z = 0 with the shank below.
    const double top = headAngle ? *headDiameter / 2 / std::tan(*headAngle / 2) : *headHeight;
    std::vector<Hxl::Polygon> polygons;
    addCylinder(polygons, *headDiameter, top - *headHeight, top);
    addCylinder(polygons, *diameter, (headAngle ? top : 0) - *length, top - *headHeight);
    body = std::make_shared<Hxl::Body>(polygons);
    return true;
}

std::vector<const Hxl::Body*> LibraryTemplateHydrator::getPreviewBodies() const
{
    return body ? std::vector{body.get()} : std::vector<const Hxl::Body*>();
}

bool LibraryUtils::canContinue()
{
    return Zs::Application::get()->online();
}

bool LibraryUtils::getFolderInActiveProject(const Zs::Document& document)
{
    return document.isCloud() && document.hasFastenerFolder();
}

WbGeMatrix3d LibraryUtils::makeBoltTransform(const WbGePoint3d& point, const WbGeVector3d& direction,
                                             const WbGeVector3d& axisReference)
{
    const auto frame = [](const WbGePoint3d& origin, const WbGeVector3d& z) {
        return WbGeMatrix3d().setCoordSystem(origin, z.perpVector(), z.crossProduct(z.perpVector()), z);
    };
    // The inverse brings the reference axis to z and the other frame brings z to the direction, so
    // the part's origin lands on the point. The turn about the axis follows from perpVector alone.
    return frame(point, direction.normal()) * frame(WbGePoint3d::kOrigin, axisReference.normal()).inverse();
}

} // namespace Za

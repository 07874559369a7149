/*
 * Describes scene nodes, the results legend and manipulator placements as JSON, and placements
 * also as one line of text. The text is built from the same JSON, so a field added to
 * placementData shows up in placementText too and must have a shape that placementFieldText can
 * write. Numbers pass through small rounding helpers first, which keeps rounding errors out of the
 * output. addGraphicsData only adds to an object that its caller owns, while overlays reads the
 * current session and view and returns plain pointers to nodes that it does not own.
 */
#include "ShowGraphics.h"

#include <Za/ResultsLegendSettings.h>
#include <Za/SceneResult.h>
#include <ZaClientBrevanta/CyclicState.h>
#include <Zu/NumberInputs.h>
#include <Zu/Preview.h>
#include <Zu/Session.h>
#include <Zu/View.h>

#include <set>

namespace StandIn {

namespace {

Json rangeText(const Zs::Units::ComplexUnit& unit, float lowerMetres, float upperMetres)
{
    // The bounds come in metres and are taken to the internal unit before the display unit formats
    // them. The abbreviation is appended once, after the upper bound.
    const auto number = [&](float metres) {
        return unit.reconstructString(Zs::Units::UnitMeter::get()->toInternal(metres),
                                      Zs::Units::UnitDisplaySettings::get());
    };
    return Zs::ToHString(number(lowerMetres) + L" to " + number(upperMetres) + L" " + unit.abbreviation());
}

void addLegend(const Za::ResultsLegendSettings& legend, Json& data)
{
    data["position"] = {legend.left(), legend.top()};
    data["docked"] = legend.docking() != Za::ResultsLegendSettings::Docking::None;
    const Za::SceneResultType* type = legend.result() ? legend.result()->activeResultType() : nullptr;
    // Position and docking do not depend on a result. Without an active result type the legend
    // keeps just these two, and title, scale, thresholds and limits are absent rather than null.
    if (!type)
        return;
    data["title"] = Zs::ToHString(type->name());
    data["scale"] = rangeText(type->displayUnit(), type->lowerReferentialValue(), type->upperReferentialValue());
    data["thresholds"] = rangeText(type->displayUnit(), type->lowerThresholdValue(), type->upperThresholdValue());
    // Optional even with an active type: a type without significant values gets no "limits".
    if (const auto& limits = type->significantValues())
        data["limits"] = rangeText(type->displayUnit(), limits->first, limits->second);
}

/// Counted from 1 among its siblings; 0 once it has left them.
std::ptrdiff_t numberOfLeaf(const Zs::Scene::NodePath& path)
{
    // The parent is the last but one node of the path, so a path of a single node has none and
    // gives 0.
    const auto* parent = path.size() > 1 ? Zs::query<Zs::Scene::GroupNode>(path[path.size() - 2]) : nullptr;
    if (!parent)
        return 0;
    // Children are compared by address. The first child gives 0 + 1 = 1, which leaves 0 free to
    // mean that the leaf is not there.
    const auto leaf = std::ranges::find(parent->children, path.leaf(), &Zs::StrongRef<Zs::Scene::Node>::get);
    return leaf == parent->children.end() ? 0 : leaf - parent->children.begin() + 1;
}

Json tripleData(double x, double y, double z)
{
    constexpr double digits = 1e9; // what is left of a rounding error
    // Adding 0.0 removes the sign of a negative zero: -1e-12 rounds to -0.0, and -0.0 + 0.0 is
    // 0.0, so no "-0" gets into the output.
    return {std::round(x * digits) / digits + 0.0, std::round(y * digits) / digits + 0.0,
            std::round(z * digits) / digits + 0.0};
}

Json pointData(const WbGePoint3d& point)
{
    return tripleData(point.x, point.y, point.z);
}

Json vectorData(const WbGeVector3d& vector)
{
    return tripleData(vector.x, vector.y, vector.z);
}

/// "(1, 2, 3)", with the unit of the numbers if they have one.
std::string tripleText(const Json& triple, const Zs::Units::Unit* unit = nullptr)
{
    std::ostringstream text;
    // The default of six significant digits would shorten 1234.5678 to 1234.57.
    text.precision(12);
    // The conversion can bring back a negative zero, so 0.0 is added here again, whether there is
    // a unit or not.
    for (std::size_t i = 0; i < triple.size(); ++i)
        text << (i == 0 ? "(" : ", ") << (unit ? unit->toThisUnit(triple[i]) : double(triple[i])) + 0.0;
    return text.str() + ")" + (unit ? " " + Zs::ToHString(std::wstring(unit->symbol)) : "");
}

/// Its origin and its axes.
Json frameData(const WbGeMatrix3d& frame)
{
    WbGePoint3d origin;
    WbGeVector3d x, y, z;
    frame.getCoordSystem(origin, x, y, z);
    return {{"origin", pointData(origin)}, {"x", vectorData(x)}, {"y", vectorData(y)}, {"z", vectorData(z)}};
}

/// " origin (1, 2, 3) mm", " initial origin (…) mm x (…) y (…) z (…)", " angle 90 deg", " circle".
std::string placementFieldText(const std::string& name, const Json& value)
{
    // These names are positions and are written in the design's unit of length. Other triples,
    // such as "direction" and "axis", are written as bare numbers.
    static const std::set<std::string> points{"origin", "end", "center", "start"};
    const auto* length = Zu::ActiveAssetUtils::activeUnitSystem()->unit(Zs::Units::Dimension::Length);
    // A frame is an object, so its members come through this function again: its "origin" gets the
    // unit of length, its axes do not.
    if (value.is_object()) {
        std::string text = " " + name;
        for (const auto& [member, part] : value.items())
            text += placementFieldText(member, part);
        return text;
    }
    // A flag that is set shows as its name alone, and one that is not set leaves no trace.
    if (value.is_boolean())
        return value ? " " + name : "";
    // An angle is a single number and "points" is a list of triples. Both have to be handled
    // before the last line, which takes the value for one triple.
    if (name == "angle")
        return " angle " + Zs::ToHString(Zs::Units::Unit::find(L"deg")->format(value));
    if (name == "points") {
        std::string text;
        for (const Json& point : value)
            text += " " + tripleText(point, length);
        return text;
    }
    return " " + name + " " + tripleText(value, points.contains(name) ? length : nullptr);
}

} // namespace

Json placementData(const Zu::ManipulatorPlacementData& placement)
{
    Json data;
    if (const auto* linear = Zs::query<Zu::LinearManipulatorPlacementData>(&placement)) {
        data = {{"kind", "linear"},
                {"origin", pointData(linear->origin)},
                {"end", pointData(linear->endPoint)},
                {"direction", vectorData(linear->direction)}};
    } else if (const auto* direction = Zs::query<Zu::DirectionManipulatorPlacementData>(&placement)) {
        data = {{"kind", "direction"},
                {"origin", pointData(direction->origin)},
                {"direction", vectorData(direction->direction)},
                {"unflipped", vectorData(direction->unflippedDirection)}};
    } else if (const auto* angle = Zs::query<Zu::AngleManipulatorPlacementData>(&placement)) {
        // The placement's frames are written whole, but its axis is derived: it is the z axis
        // carried through the current frame.
        data = {{"kind", "angle"},
                {"initial", frameData(angle->initialPivot)},
                {"current", frameData(angle->currentPivot)},
                {"axis", vectorData(angle->currentPivot * WbGeVector3d::kZAxis)},
                {"angle", angle->angle.value()}};
    } else if (const auto* arc = Zs::query<Zu::CircularAngleManipulatorPlacementData>(&placement)) {
        data = {{"kind", "circular"},
                {"center", pointData(arc->axisPoint)},
                {"axis", vectorData(arc->axisDirection)},
                {"start", pointData(arc->startPoint)},
                {"angle", arc->angle.value()},
                {"circle", arc->wantVisualCircle},
                {"usedArc", arc->wantUsedAngleArc}};
    } else if (const auto* markers =
                   Zs::query<ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData>(&placement)) {
        // Starts as an empty array, so that a placement without markers gives [] and not null.
        data = {{"kind", "markers"}, {"points", Json::array()}};
        for (const WbGePoint3d& point : markers->points)
            data["points"].push_back(pointData(point));
    } else {
        // Any other kind is reported by its interface name, with no fields but "followsValue".
        data = {{"kind", placement.getInterfaceId().name()}};
    }
    data["followsValue"] = placement.followsValue;
    return data;
}

std::string placementText(const Zu::ManipulatorPlacementData& placement)
{
    const Json data = placementData(placement);
    std::string text = data["kind"];
    for (const auto& [name, value] : data.items()) {
        // These two are not fields of the text: the kind already opens it, and "followsValue"
        // becomes the ending.
        if (name != "kind" && name != "followsValue")
            text += placementFieldText(name, value);
    }
    return text + (placement.followsValue ? ", follows its value" : "");
}

double rounded(double value)
{
    // For example, 0.12345 becomes 123.45, then 123, then 0.123.
    return std::round(value * 1000) / 1000;
}

Json colorData(const Zs::Color& color)
{
    return {rounded(color.red), rounded(color.green), rounded(color.blue), rounded(color.alpha)};
}

void addGraphicsData(const Zs::Scene::Node& node, Json& data)
{
    const Vrx::Scene::Attributes& attributes = node.attributes();
    if (attributes.selectability)
        data["selectable"] = *attributes.selectability;
    if (attributes.material)
        data["color"] = colorData(attributes.material->diffuse);
    // The order of these steps decides which colour wins. A result replaces the material's colour
    // with "by value", and the occluded effect of a reference node, further down, replaces either.
    if (attributes.result)
        data["color"] = "by value";
    // A geometry node that has no mesh gets no count, rather than a count of 0.
    if (const auto* geometry = Zs::query<Zs::Scene::GeometryNode>(&node); geometry && geometry->mesh)
        data["triangles"] = geometry->mesh->triangleCount();
    if (const auto* reference = Zs::query<Zs::Scene::ReferenceNode>(&node)) {
        // The region's number among its siblings, or 0 if the referenced node has left its parent.
        data["region"] = numberOfLeaf(reference->path);
        if (attributes.occludedEffect)
            data["color"] = colorData(attributes.occludedEffect->color);
    }
    if (const auto* legend = Zs::query<Za::ResultsLegendSettings>(node.subject))
        addLegend(*legend, data);
}

std::vector<const Zs::Scene::Node*> overlays()
{
    std::vector<const Zs::Scene::Node*> roots;
    for (const auto scene : {Zu::AdornmentScene::Selection, Zu::AdornmentScene::Highlight}) {
        const Zs::Scene::GroupNode* root = Zu::AdornerMgr::getSessionAdornerManager()->sceneRoot(scene);
        // An adornment scene counts only if its group of faces has children; a root without such a
        // group, or with an empty one, is left out.
        if (const auto* faces = Zs::Scene::findFacesChild(root); faces && !faces->children.empty())
            roots.push_back(root);
    }
    // The first fragment is skipped, as only the further ones lie over the model. Dropping one
    // from an empty list is harmless and adds nothing.
    for (const auto& fragment : Zu::SceneUtilities::getActiveAssetGraphicView()->viewFragments() | std::views::drop(1))
        roots.push_back(fragment->viewFragmentNode());
    return roots;
}

} // namespace StandIn

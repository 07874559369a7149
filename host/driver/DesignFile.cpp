/*
 * Builds a Zs::Asset from the JSON of a design file, refusing a bad value through the Field that
 * holds it. loadDesign makes the root component and the asset, then fills them with rules,
 * parameters and contents in that order; loadContents looks up rules by name, so they have to be
 * there before it runs. loadContents and loadComponent call each other down the tree of
 * components, and each level has one Siblings from which its bodies, sketches, work geometry and
 * occurrences take their names. Shapes are loaded as polygons and checked before they become an
 * Hxl::Body.
 */
#include "DesignFile.h"

#include "base/Run.h"
#include "geometry/Queries.h"
#include "model/Expression.h"
#include "model/Names.h"
#include "model/RuleFields.h"
#include "requests/FeatureStore.h"

#include <cctype>
#include <numbers>
#include <set>
#include <unordered_map>

namespace StandIn {

namespace {

using namespace Zs::Geometry;
using Zs::makeRef;
using Zs::StrongRef;
using Zs::Units::Dimension;

// Mostly a bound on distances; loadPolygon also holds the length of a loop's area vector against
// it.
constexpr double tolerance = Zs::HxlInterface::getResabs();

/// Of a face, its holes included; docs/host.md states the bounds of a design file.
constexpr std::size_t mostCorners = 10'000;

/// Runs `load`, putting the field's address in front of a refusal.
void blaming(const Field& field, const std::function<void()>& load)
{
    // Only a Refusal is given the address; any other exception passes through as it is.
    try {
        load();
    } catch (const Refusal& refusal) {
        field.refuse(refusal.what());
    }
}

/// The names among which one step of a path chooses. As a path reaches only the first of two alike, each is refused
/// when it is taken.
class Siblings {
public:
    // Reserves nothing; for the names inside a body or a sketch.
    Siblings() = default;
    /// Refuses `reserved` too: the name of a child that the host may add later, a component's rule.
    explicit Siblings(std::wstring reserved) : reserved(std::move(reserved)) {}

    std::wstring take(const Field& field, const std::wstring& name, const std::string& refusal = "is taken")
    {
        if (pathStep(field, name) == reserved)
            field.refuse("must not be " + Zs::ToHString(reserved) + ", which names a component's rule");
        // The insertion fails for a name already held, so the first holder keeps it and the later
        // field is the one refused.
        if (!names.insert(name).second)
            field.refuse(refusal);
        return name;
    }
    /// By its "name".
    std::wstring take(const Field& field) { return take(field["name"], field["name"].name()); }
    /// By its key.
    std::wstring take(const std::string& key, const Field& member) { return take(member, Zs::ToIString(key)); }

private:
    // Shared by all kinds of children that one Siblings serves, so a sketch cannot have the name
    // of a body beside it.
    std::set<std::wstring> names;
    std::wstring reserved;
};

// The name is set after construction, for kinds whose constructor is not given it; the arguments
// go to the constructor alone.
template <class Kind, class... Arguments>
StrongRef<Kind> makeNamed(const std::wstring& name, Arguments&&... arguments)
{
    auto entity = makeRef<Kind>(std::forward<Arguments>(arguments)...);
    entity->name(name);
    return entity;
}

/// An "outline" and its "holes": a face, flat, with each hole inside the outline and no loop meeting another or itself.
Hxl::Polygon loadPolygon(const Field& region, WbGePoint3d (Field::*corner)() const)
{
    // The outline goes in front, so loop 0 is the outline and loop n is holes[n - 1]. The messages
    // below count back by one for that reason, and `loops` and `polygon` must keep the same order.
    std::vector<Field> loops = region.elements("holes");
    loops.insert(loops.begin(), region["outline"]);
    Hxl::Polygon polygon;
    std::size_t corners = 0;
    for (const Field& loop : loops) {
        std::ranges::transform(loop.elements(), std::back_inserter(polygon.emplace_back()), corner);
        // The count runs on over the loops: an outline of 6,000 corners and a hole of 5,000 are
        // refused at the hole.
        if ((corners += polygon.back().size()) > mostCorners)
            loop.refuse("takes the corners of its face past " + std::to_string(mostCorners));
        // Has to come before the plane below, whose normal is the outline's area vector and would
        // have no direction if that were zero.
        if (Hxl::areaVector(polygon.back()).length() < tolerance)
            loop.refuse("must enclose an area");
        // The outline's plane, for the holes too, so a hole that is flat in itself but lies off
        // that plane is refused as well.
        const WbGePlane plane(polygon.front().front(), Hxl::areaVector(polygon.front()));
        if (std::ranges::any_of(polygon.back(),
                                [&](auto& p) { return std::abs(plane.signedDistanceTo(p)) > tolerance; }))
            loop.refuse("must be flat");
    }
    // The second loop of the pair is the one refused; the same index twice means a loop that meets
    // itself.
    if (const auto meeting = Hxl::meetingLoops(polygon)) {
        const auto [first, second] = *meeting;
        loops[second].refuse(first == second ? "must not meet or cross itself"
                             : first == 0    ? "must not meet the outline"
                                             : "must not meet holes[" + std::to_string(first - 1) + "]");
    }
    // Asked only once no two loops meet. A hole's holder is then the outline (0), another hole, or
    // none; a holder of 2 is reported as holes[1].
    const std::vector<std::optional<std::size_t>> holders = Hxl::holdingLoops(polygon);
    for (std::size_t hole = 1; hole < polygon.size(); ++hole) {
        if (!holders[hole])
            loops[hole].refuse("must lie inside the outline");
        if (*holders[hole] != 0)
            loops[hole].refuse("must not lie inside holes[" + std::to_string(*holders[hole] - 1) + "]");
    }
    return polygon;
}

// Refuses a box that is thinner than the tolerance on any axis, as well as one whose corners are
// the wrong way round. Both are laid to "to".
Zs::BBox loadBox(const Field& shape)
{
    const Zs::BBox box(shape["from"].point(), shape["to"].point());
    if (box.isEmpty() || std::min({box.size().x, box.size().y, box.size().z}) < tolerance)
        shape["to"].refuse("must lie beyond \"from\" on every axis");
    return box;
}

// Each kind names its own allowed keys, so "wall" is refused on a box. Prism and sheet share the
// loading of their base and part only after it.
std::vector<Hxl::Polygon> loadPolygons(const Field& shape)
{
    const std::wstring kind = shape["kind"].text();
    if (kind == L"box") {
        shape.allow({"kind", "from", "to"});
        return Hxl::cuboid(loadBox(shape));
    }
    if (kind == L"tray") {
        shape.allow({"kind", "from", "to", "wall", "openUpwards"});
        const Zs::BBox box = loadBox(shape);
        const double wall = shape["wall"].length();
        // Two walls face each other along x and along y, but the full height counts along z. In a
        // box of 10 by 8 by 5 the least of 5, 4 and 5 is 4, so the wall must stay below 4 by the
        // tolerance.
        if (wall < tolerance || wall > std::min({box.size().x / 2, box.size().y / 2, box.size().z}) - tolerance)
            shape["wall"].refuse("must be positive and leave a hollow");
        return Hxl::tray(box, wall, shape.flag("openUpwards", true));
    }
    if (kind != L"prism" && kind != L"sheet")
        shape["kind"].refuse("must be box, tray, prism or sheet");
    shape.allow({"kind", "outline", "holes", "sweep"});
    const Hxl::Polygon base = loadPolygon(shape, &Field::point);
    if (kind == L"sheet")
        return {base};
    // Only the part of the sweep along the outline's normal gives the prism height. A slanting
    // sweep will do, but one within the plane would enclose nothing.
    const WbGeVector3d sweep = shape["sweep"].point().asVector();
    if (std::abs(Hxl::areaVector(base.front()).normal().dotProduct(sweep)) < tolerance)
        shape["sweep"].refuse("must leave the outline's plane");
    return Hxl::prism(base, sweep);
}

/// Names the elements by a point that lies on each. A path reaches an element by its number before its name, and by
/// one name only, so a name that is another's number and a second name for one element are refused.
template <class Elements, class LiesOn>
void loadNames(const Field& names, const std::string& key, const Zs::BREP::Body& body, const std::wstring& numberedAs,
               const Elements& elements, Siblings& siblings, LiesOn liesOn)
{
    // The element's kind in lower case, for the message: "Face" becomes "face".
    std::string kind = Zs::ToHString(numberedAs);
    kind.front() = char(std::tolower(kind.front()));
    // From an element's index to the name first given to it, kept so that a second name can be
    // refused by citing the first.
    std::unordered_map<std::ptrdiff_t, std::string> named;
    for (const auto& [name, field] : names.members(key)) {
        const std::wstring step = siblings.take(name, field);
        const WbGePoint3d point = field.point();
        // Takes the first element in the body's order that the point lies on. A point on the
        // border of two faces therefore names the earlier one, and a point well inside a face is
        // the clear choice.
        const auto element = std::ranges::find_if(elements, [&](const auto& each) { return liesOn(each, point); });
        if (element == elements.end())
            field.refuse("lies on none of the body's " + key);
        // Elements are numbered from 1: the one at index 2 of the faces is "Face3".
        const std::wstring numbered = numberedAs + std::to_wstring(element - elements.begin() + 1);
        // "Face3" may be given to the third face, where it changes nothing, but not to the first,
        // where a path would reach the third instead.
        if (step != numbered && isElementNumber(body, step))
            field.refuse("is the number of another face, edge or vertex");
        if (const auto [first, isNew] = named.try_emplace(element - elements.begin(), name); !isNew)
            field.refuse("names the same " + kind + " as " + first->second);
        nameElement(body, numbered, step);
    }
}

// The body takes its own name from the component's siblings, while its faces, edges and vertices
// share a fresh set of their own.
StrongRef<Zs::BREP::Body> loadBody(const Field& field, Siblings& siblings)
{
    field.allow({"name", "shape", "visible", "construction", "preview", "faces", "edges", "vertices"});
    const auto shape = loadShape(field["shape"]);
    auto body = makeNamed<Zs::BREP::Body>(siblings.take(field), shape);
    body->shown(field.flag("visible", true));
    body->isPreview(field.flag("preview", false));
    // The type is set only for a construction body; any other keeps the one it was made with.
    if (field.flag("construction", false))
        body->type(Zs::BREP::Body::Type::Construction);

    // One set for all three calls below, so an edge cannot have the name of a face of the same
    // body.
    Siblings names;
    loadNames(field, "faces", *body, L"Face", shape->faces(), names,
              [](const Hxl::Face& face, const WbGePoint3d& point) { return Hxl::contains(face, point); });
    loadNames(
        field, "edges", *body, L"Edge", shape->edges(), names, [](const Hxl::Edge& edge, const WbGePoint3d& point) {
            // Measures to the nearest point between the edge's ends, not to the endless line
            // through them, so a point beyond an end is not on the edge.
            return Hxl::closestPoint(point, edge.start->position, edge.end->position).distanceTo(point) < tolerance;
        });
    loadNames(field, "vertices", *body, L"Vertex", shape->vertices(), names,
              [](const Hxl::Vertex& vertex, const WbGePoint3d& point) {
                  return vertex.position.distanceTo(point) < tolerance;
              });
    return body;
}

// Without "origin" and "normal" this is the plane through the origin across the z axis.
WbGePlane loadPlane(const Field& field)
{
    return {field.has("origin") ? field["origin"].point() : WbGePoint3d::kOrigin,
            field.has("normal") ? field["normal"].direction() : WbGeVector3d::kZAxis};
}

StrongRef<Sketch> loadSketch(const Field& field, Siblings& siblings)
{
    field.allow({"name", "origin", "normal", "xAxis", "visible", "points", "centerPoints", "projectedPoints", "lines",
                 "profiles"});
    auto sketch = makeNamed<Sketch>(siblings.take(field));
    const WbGePlane plane = loadPlane(field);
    const WbGeVector3d& z = plane.normal();
    // A given x axis need not be square to the normal, as it is first projected into the plane:
    // with z (0, 0, 1), an x of (1, 0, 1) becomes (1, 0, 0). Without one, some perpendicular of
    // the normal serves.
    const WbGeVector3d x = (field.has("xAxis") ? field["xAxis"].direction() : z.perpVector()).orthoProject(z).normal();
    // Only a given "xAxis" can come out as zero here, since the default is perpendicular to the
    // normal; so the field that is refused exists.
    if (x.isZeroLength())
        field["xAxis"].refuse("must not lie along the normal");
    // The y axis is z cross x, in that order, which makes the system right-handed.
    sketch->transform(WbGeMatrix3d().setCoordSystem(plane.pointOnPlane(), x, z.crossProduct(x), z));
    sketch->shown(field.flag("visible", true));

    // Points, lines, the end points of lines and profiles all draw on this one set.
    Siblings contents;
    // Returns the point after adding it, so that the callers can mark it or tie it to a line.
    const auto addPoint = [&](const std::wstring& name, const Field& position) {
        auto point = makeNamed<Point3D>(name);
        point->point(position.sketchPoint());
        sketch->add(point);
        return point;
    };
    for (const auto& [name, position] : field.members("points"))
        addPoint(contents.take(name, position), position);
    for (const auto& [name, position] : field.members("centerPoints"))
        addPoint(contents.take(name, position), position)->isCenterPoint(true);
    for (const auto& [name, position] : field.members("projectedPoints"))
        addPoint(contents.take(name, position), position)->isProjected(true);
    for (const auto& [name, ends] : field.members("lines")) {
        ends.allow({"from", "to"});
        const auto line = makeNamed<Line3D>(contents.take(name, ends));
        // Names an end after its line: line "L1" gets "L1Start" and "L1End". Both are points of
        // the sketch in their own right, so they must be free as names, and a clash is refused at
        // the line with the name spelled out.
        const auto endPoint = [&](const wchar_t* end, const std::string& key) {
            const std::wstring point = line->name() + end;
            contents.take(ends, point, "gives its point the name " + Zs::ToHString(point) + ", which is taken");
            return addPoint(point, ends[key]);
        };
        line->startPoint(endPoint(L"Start", "from"));
        line->endPoint(endPoint(L"End", "to"));
        sketch->add(line);
    }
    for (const auto& [name, region] : field.members("profiles")) {
        region.allow({"outline", "holes"});
        // The same checks as for a face of a body, but with the corners read by sketchPoint.
        const std::vector<Hxl::Polygon> polygons{loadPolygon(region, &Field::sketchPoint)};
        sketch->add(makeNamed<Profile>(contents.take(name, region), std::make_shared<Hxl::Body>(polygons)));
    }
    return sketch;
}

// Takes names from the component's set, so a work plane cannot share one with a body or a sketch.
void loadWorkGeometry(const Field& field, Zs::Comp::Component& component, Siblings& siblings)
{
    for (const auto& [name, plane] : field.members("workPlanes")) {
        plane.allow({"origin", "normal"});
        const auto entity = makeNamed<WorkPlane>(siblings.take(name, plane));
        entity->plane(loadPlane(plane));
        component.addConstruction(entity);
    }
    for (const auto& [name, axis] : field.members("workAxes")) {
        axis.allow({"origin", "direction"});
        const auto entity = makeNamed<WorkAxis>(siblings.take(name, axis));
        entity->origin(axis["origin"].point());
        entity->direction(axis["direction"].direction());
        component.addConstruction(entity);
    }
    for (const auto& [name, point] : field.members("workPoints")) {
        const auto entity = makeNamed<WorkPoint>(siblings.take(name, point));
        entity->point(point.point());
        component.addConstruction(entity);
    }
}

/// Turned about an axis through the origin, then moved.
WbGeMatrix3d loadPlacement(const Field& field)
{
    // Left as it is made when the field has neither "turn" nor "move".
    WbGeMatrix3d placement;
    if (field.has("turn")) {
        const Field turn = field["turn"];
        turn.allow({"axis", "degrees"});
        placement = WbGeMatrix3d::rotation(turn["degrees"].number() * std::numbers::pi / 180, turn["axis"].direction());
    }
    // The translation stands on the left, so the turn comes first. A half turn about z and a move
    // by (10, 0, 0) take (1, 0, 0) to (-1, 0, 0) and then to (9, 0, 0); the other order would give
    // (-11, 0, 0).
    return field.has("move") ? WbGeMatrix3d::translation(field["move"].point().asVector()) * placement : placement;
}

// Declared ahead because it and loadComponent call each other.
void loadContents(const Field& field, Za::QuorvinComponent& component, const Za::QuorvinAssetAdapter& design);

// Loads the contents once and places them as often as asked: the field itself is the first
// occurrence and each of its "copies" another, all instances of the same component.
void loadComponent(const Field& field, Zs::Comp::Component& parent, Siblings& siblings,
                   const Za::QuorvinAssetAdapter& design)
{
    field.allow({"name", "rule", "readOnly", "sheetMetal", "visible", "move", "turn", "copies", "bodies", "sketches",
                 "workPlanes", "workAxes", "workPoints", "components"});
    const auto component = makeRef<Za::QuorvinComponent>(field["name"].name());
    // Read-only passes down from the parent. It has to be set before loadContents, where the
    // children ask this component for it.
    component->readOnly(field.flag("readOnly", false) || parent.readOnly());
    component->sheetmetalData(field.flag("sheetMetal", false));
    loadContents(field, *component, design);

    // Each occurrence takes its own name among the parent's children, so a copy cannot repeat the
    // name of the first. Visibility and placement are its own too.
    const auto place = [&](const Field& occurrence) {
        const auto instance =
            makeRef<Zs::Comp::ComponentInstance>(siblings.take(occurrence), component, loadPlacement(occurrence));
        instance->shown(occurrence.flag("visible", true));
        parent.add(instance);
    };
    place(field);
    for (const Field& copy : field.elements("copies")) {
        copy.allow({"name", "visible", "move", "turn"});
        place(copy);
    }
}

void loadContents(const Field& field, Za::QuorvinComponent& component, const Za::QuorvinAssetAdapter& design)
{
    // A rule can be assigned to any component later, and its path then takes the place of a child's of that name.
    Siblings siblings(L"Rule");
    if (field.has("rule")) {
        // Searches the rules that loadRules put into the design; an unknown name leaves the
        // component without a rule, which the next line refuses.
        component.featRuleData(design.findRule(field["rule"].text()));
        if (!component.featRuleData())
            field["rule"].refuse("names no rule of the design");
    }
    for (const Field& body : field.elements("bodies"))
        component.bodies()->add(loadBody(body, siblings));
    for (const Field& sketch : field.elements("sketches"))
        component.addConstruction(loadSketch(sketch, siblings));
    loadWorkGeometry(field, component, siblings);
    for (const Field& child : field.elements("components"))
        loadComponent(child, component, siblings, design);
}

// Each parameter is stored before the next is evaluated, and its key serves for both names that
// store takes.
void loadParameters(const Field& file, Zs::Asset& asset)
{
    Za::QuorvinAssetAdapter& design = designOf(asset);
    for (const auto& [key, field] : file.members("parameters")) {
        const std::wstring name = Zs::ToIString(key);
        const auto anything = [](const std::wstring&) { return Quantity(0, Dimension::None); };
        // Three tests of the name. Replacing every name in it by "x" must leave just "x", so "a+b"
        // fails; it must evaluate as an expression; and the asset must offer it back unchanged,
        // which it does not for a name in use.
        if (renameIn(name, [](auto&) { return L"x"; }) != L"x" || !evaluateExpression(name, anything) ||
            asset.parameters().unusedName(name) != name)
            field.refuse("is no name for a parameter");
        bool stored = false;
        std::wstring fault;
        // The first kind that the text evaluates as wins, so a text that will do as a plain number
        // does not become a length. The fault is filled in whenever all three fail, as length is
        // among them.
        for (const Dimension dimension : {Dimension::None, Dimension::Length, Dimension::Angle}) {
            const auto value = asset.parameters().evaluate(field.text(), dimension);
            if (value) {
                design.userParameters.push_back(
                    asset.parameters().store(*design.rootComponent(), name, name, dimension, *value));
                stored = true;
                break;
            }
            // Of the kinds that a parameter may have, a length is the one most likely meant.
            if (dimension == Dimension::Length)
                fault = value.fault();
        }
        if (!stored)
            field.refuse("does not evaluate: " + Zs::ToHString(fault));
    }
}

// Fields are set one by one and the rule is judged as a whole afterwards, since a fault may lie in
// how the fields go together.
void loadRules(const Field& file, Zs::Asset& asset)
{
    for (const auto& [name, values] : file.members("rules")) {
        Za::FeatRule rule;
        rule.ruleName(Zs::ToIString(name));
        for (const auto& [key, value] : values.members()) {
            const std::wstring text = value.text();
            blaming(value, [&] { setRuleField(rule, key, text, asset.unitSystem()); });
        }
        // The fault may concern a field that the file leaves out; there is then no such member to
        // refuse, and the rule itself is blamed.
        if (const auto fault = faultOf(rule))
            (values.has(fault->field) ? values[fault->field] : values).refuse(Zs::ToHString(fault->reason));
        designOf(asset).rules.push_back(makeRef<Za::FeatRuleData>(asset, rule));
    }
}

// Works from the description with a Field of its own, because the asset needs its unit system on
// construction. That Field needs a length unit in turn, for which the metric one stands in.
const Zs::Units::UnitSystem& loadUnits(const Json& description)
{
    const auto* metric = Zs::Units::UnitSystem::find("MmMetric");
    const Field file(description, "", *metric->unit(Dimension::Length));
    const auto* units = file.has("units") ? Zs::Units::UnitSystem::find(Zs::ToHString(file["units"].text())) : metric;
    if (!units)
        file["units"].refuse("must be MmMetric, CmMetric, Imperial or InchImperial");
    return *units;
}

} // namespace

// The way in for a shape by itself, apart from a whole design; loadBody uses it too.
std::shared_ptr<const Hxl::Body> loadShape(const Field& shape)
{
    return std::make_shared<Hxl::Body>(loadPolygons(shape));
}

LoadedDesign loadDesign(const Json& description)
{
    // Built with millimetres even where "units" names another system, which goes to the asset
    // alone.
    const Field file(description, "", *Zs::Units::Unit::find(L"mm"));
    file.allow({"name", "units", "directModelling", "saved", "cloud", "online", "readOnly", "parameters", "rules",
                "rule", "bodies", "sketches", "workPlanes", "workAxes", "workPoints", "components"});
    const auto root = makeRef<Za::QuorvinComponent>(file["name"].name());
    // The adapter gets the root component while it is still empty; loadContents fills the same
    // component at the end.
    auto asset = std::make_unique<Zs::Asset>(loadUnits(description), std::make_unique<Za::QuorvinAssetAdapter>(root));
    asset->document()->isOnDisk(file.flag("saved", true));
    // Must follow the line before it: without "cloud", a saved design counts as a cloud one and an
    // unsaved design does not.
    asset->document()->isCloud(file.flag("cloud", asset->document()->isOnDisk()));
    asset->document()->readOnly(file.flag("readOnly", false));
    designOf(*asset).directModelingBased(file.flag("directModelling", false));
    loadRules(file, *asset);
    loadParameters(file, *asset);
    loadContents(file, *root, designOf(*asset));
    return {std::move(asset), file.flag("online", true)};
}

} // namespace StandIn

/*
 * Adds feature rules to components and offers the queries that commands make on a design and its
 * selections. A component's current rule decides whether a rule selection is still valid.
 * Design-wide searches go through the adapter's occurrences, so they see a component once for each
 * placement unless they remove duplicates. The selection helpers turn sketch and face selections
 * into points, normals and planes, with fallback values when the selected thing is gone.
 */
#include <Za/Design.h>

#include "geometry/Polyhedron.h"

namespace Za {

using Zs::Comp::OccurrencePath;

namespace {

const Zs::MetaType quorvinComponentType{Zs::Comp::Component::s_metaType};

// A selection without a sketch gets the identity, so the callers need no check of their own.
WbGeMatrix3d sketchTransform(const Zs::Geometry::Geometry3DSelection& selection)
{
    return selection.sketch() ? selection.sketch()->transform() : WbGeMatrix3d::kIdentity;
}

} // namespace

const Zs::MetaType* const QuorvinComponent::s_metaType = &quorvinComponentType;

void QuorvinComponent::featRuleData(Zs::StrongRef<FeatRuleData> newRule)
{
    // newRule is copied into the member, not moved, so it can still be compared with the old rule.
    // Setting the same rule again notifies nobody.
    if (std::exchange(rule, newRule) == newRule)
        return;
    // FeatRuleDataSelection::isValid depends on the rule, so its answer may change here. The new
    // rule is already stored when listeners hear of it.
    noteValidityChange();
    const Zs::FeatRuleDataChangeDetails details;
    notifyChange(eFeatRuleDataChange, &details);
}

// A living path is not enough: once the component has another rule, a selection of the former one
// is invalid.
bool FeatRuleDataSelection::isValid() const
{
    const auto* component = Zs::query<QuorvinComponent>(OccurrencePath(logicalPath()).targetComponent());
    return LogicalSelection::isValid() && component && component->featRuleData() == rule();
}

// A component placed several times appears once, at its first place in the occurrence order.
// Components of other types are left out.
std::vector<QuorvinComponent*> QuorvinAssetAdapter::components() const
{
    std::vector<QuorvinComponent*> found;
    for (const OccurrencePath& occurrence : occurrences()) {
        auto* component = Zs::query<QuorvinComponent>(occurrence.targetComponent());
        if (component && std::ranges::count(found, component) == 0)
            found.push_back(component);
    }
    return found;
}

FeatRuleData* QuorvinAssetAdapter::findRule(const std::wstring& name) const
{
    const auto rule = std::ranges::find_if(rules, [&](const auto& each) { return each->name() == name; });
    return rule == rules.end() ? nullptr : rule->get();
}

// One read-only component anywhere on the path is enough, so an object inside a read-only parent
// is read-only too.
bool CommonUtil::isObjectPathReadonly(Zs::Asset* asset, const Zs::ObjectPath& path)
{
    return asset->document()->readOnly() || std::ranges::any_of(path.objects(), [](Zs::Object* object) {
               const auto* component = Zs::query<Zs::Comp::Component>(object);
               return component && component->readOnly();
           });
}

// An asset whose adapter is of another kind has no occurrences and gives an empty list.
std::vector<OccurrencePath> QuorvinRequestUtil::findAllOccurences(Zs::Asset* asset)
{
    const auto* design = Zs::query<Zs::Comp::ComponentAssetAdapter>(asset->adapter());
    return design ? design->occurrences() : std::vector<OccurrencePath>();
}

Zs::ObjectPath QuorvinRequestUtil::getValidPathForPossibleInvalidSelection(const Zs::LogicalSelection& selection)
{
    return selection.isValid() ? selection.logicalPath() : Zs::ObjectPath();
}

// Finds the profile to take when there is no choice to make. Placements are counted, not profiles:
// a single profile in a component placed twice makes two paths, and nothing is selected.
Zs::StrongRef<SKs::Geometry::ProfileSelection> SelectionUtils::getSingleSketchProfile(Zs::Asset* asset)
{
    std::vector<Zs::ObjectPath> paths;
    for (const OccurrencePath& occurrence : QuorvinRequestUtil::findAllOccurences(asset)) {
        for (const auto& sketch : occurrence.targetComponent()->sketches()) {
            // Visibility is judged per occurrence, since the same sketch may be hidden in one
            // placement and shown in another.
            if (!sketch->isVisible(Zs::Comp::ComponentTraversalContext(occurrence)))
                continue;
            for (const auto& profile : sketch->profiles()) {
                // The path must run from instance and component pairs to the sketch and then the
                // profile. The reference is good only until the next emplace_back.
                Zs::ObjectPath& path = paths.emplace_back(occurrence.objectPath());
                path.push(sketch.get());
                path.push(profile.get());
            }
        }
    }
    if (paths.size() != 1)
        return {};
    return Zs::query<SKs::Geometry::ProfileSelection>(Zs::LogicalSelection::make(paths.front()));
}

namespace SelectionDIUtils {

// Without a point the result is the sketch's own origin, not the origin of the space around it.
WbGePoint3d getSketchPointPoint(const Zs::Geometry::SketchPointSelection& selection)
{
    return sketchTransform(selection) * (selection.point() ? selection.point()->point() : WbGePoint3d::kOrigin);
}

WbGeVector3d getSketchPointNormal(const Zs::Geometry::SketchPointSelection& selection)
{
    return sketchTransform(selection) * WbGeVector3d::kZAxis;
}

// Takes the middle of the outline's bounding box, not the centroid: corners spanning 0 to 4 in x
// and 0 to 3 in y give (2, 1.5). Holes lie within the outline and cannot widen the box.
WbGePoint3d getProfilePoint(const SKs::Geometry::ProfileSelection& selection)
{
    if (!selection.face())
        return WbGePoint3d::kOrigin;
    Zs::BBox box;
    for (const WbGePoint3d& corner : selection.face()->loops.front())
        box.add(corner);
    // The box is measured along the sketch's axes, so the transform must come last; corners
    // transformed first would give a box that depends on the sketch's tilt.
    return sketchTransform(selection) * (box.minimum() + box.size() * 0.5);
}

// A missing face gives a default plane, which looks like any other, so a caller who must know the
// difference has to check the face first.
WbGePlane getFacePlane(const Zs::BREP::FaceSelection& selection)
{
    return selection.face() ? selection.face()->plane : WbGePlane();
}

Zs::Scene::NodePath getSceneNodePathForCompInstance(const Zs::LogicalSelection& selection)
{
    // Passing through OccurrencePath cuts the path down to its instances, so a selected body or
    // sketch leads to the node of the occurrence that holds it.
    return Zs::Scene::NodePath::logicalPathToScenePath(OccurrencePath(selection.logicalPath()).objectPath());
}

} // namespace SelectionDIUtils

} // namespace Za

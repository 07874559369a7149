#include <Zs/Selection.h>

#include "base/Run.h"
#include "geometry/Polyhedron.h"

#include <Za/Design.h>
#include <Zs/Strict.h>

namespace Zs {

namespace {

template <class Kind>
StrongRef<LogicalSelection> create(const ObjectPath& path)
{
    return makeRef<Kind>(path);
}

StrongRef<LogicalSelection> createOnBody(const ObjectPath& path)
{
    switch (path.leafClientType()) {
    case LeafClientType::Face: return create<BREP::FaceSelection>(path);
    case LeafClientType::Edge: return create<BREP::EdgeSelection>(path);
    case LeafClientType::EdgeStartVertex:
    case LeafClientType::EdgeEndVertex: return create<BREP::VertexSelection>(path);
    default: return create<BREP::BodySelection>(path);
    }
}

struct LeafKind {
    UniqueString (*interfaceId)();
    StrongRef<LogicalSelection> (*create)(const ObjectPath&);
    /// Stamped on the path, so that it is the same however it was put together.
    LeafClientType clientType = LeafClientType::None;
};

constexpr LeafKind leafKinds[] = {
    {BREP::Body::interfaceId, createOnBody},
    {Comp::ComponentInstance::interfaceId, create<Comp::ComponentInstanceSelection>},
    {Geometry::Sketch::interfaceId, create<Geometry::SketchSelection>},
    {Geometry::Point3D::interfaceId, create<Geometry::SketchPointSelection>},
    {Geometry::Line3D::interfaceId, create<Geometry::SketchCurveSelection>},
    {Geometry::Profile::interfaceId, create<SKs::Geometry::ProfileSelection>, LeafClientType::Profile},
    {Geometry::WorkPlane::interfaceId, create<Geometry::WorkPlaneSelection>, LeafClientType::WorkGeometry},
    {Geometry::WorkAxis::interfaceId, create<Geometry::WorkAxisSelection>, LeafClientType::WorkGeometry},
    {Geometry::WorkPoint::interfaceId, create<Geometry::WorkPointSelection>, LeafClientType::WorkGeometry},
    {Za::FeatRuleData::interfaceId, create<Za::FeatRuleDataSelection>},
    {Za::DesignCapture::DcFeature::interfaceId, create<Za::FeatureSelection>},
    {Object::interfaceId, create<LogicalSelection>},
};

/// The selections that someone holds, by their leaf.
struct LiveSelections : std::map<const Object*, std::vector<PassiveRef<LogicalSelection>>> {};

struct KindName {
    UniqueString (*interfaceId)();
    const char* name;
};

constexpr KindName kindNames[] = {
    {BREP::BodySelection::interfaceId, "a body"},
    {BREP::FaceSelection::interfaceId, "a face"},
    {BREP::EdgeSelection::interfaceId, "an edge"},
    {BREP::VertexSelection::interfaceId, "a vertex"},
    {Comp::ComponentInstanceSelection::interfaceId, "an occurrence"},
    {Geometry::SketchSelection::interfaceId, "a sketch"},
    {Geometry::SketchPointSelection::interfaceId, "a sketch point"},
    {Geometry::SketchCurveSelection::interfaceId, "a sketch line"},
    {SKs::Geometry::ProfileSelection::interfaceId, "a profile"},
    {Geometry::WorkPlaneSelection::interfaceId, "a work plane"},
    {Geometry::WorkAxisSelection::interfaceId, "a work axis"},
    {Geometry::WorkPointSelection::interfaceId, "a work point"},
    {Za::FeatRuleDataSelection::interfaceId, "a rule"},
    {Za::FeatureSelection::interfaceId, "a feature"},
};

class PredicateFilter : public SelectionFilter {
public:
    PredicateFilter(bool (*predicate)(const Selection&), std::string kind) : predicate(predicate), kind(std::move(kind))
    {}

    bool accepts(const Selection& selection) const override { return predicate(selection); }
    std::string takes() const override { return kind; }

private:
    bool (*predicate)(const Selection&);
    std::string kind;
};

template <class Kind>
bool isOnSolid(const Selection& selection)
{
    const auto* entity = query<Kind>(&selection);
    return entity && entity->body() && HxlInterface::isSolidBody(entity->body()->kernelBody());
}

} // namespace

std::string kindName(UniqueString selectionKind)
{
    const auto* known =
        std::ranges::find_if(kindNames, [&](const KindName& each) { return each.interfaceId() == selectionKind; });
    if (known != std::end(kindNames))
        return known->name;
    const std::string& name = selectionKind.name();
    return "a " + name.substr(name.rfind(':') + 1);
}

StrongRef<LogicalSelection> LogicalSelection::make(const ObjectPath& wanted)
{
    if (!wanted.leaf())
        return {};
    const LeafKind& kind = *std::ranges::find_if(
        leafKinds, [&](const LeafKind& each) { return wanted.leaf()->isSameOrDerivedFrom(each.interfaceId()); });
    ObjectPath path = wanted;
    if (kind.clientType != LeafClientType::None)
        path.qualifyLeaf(kind.clientType);

    auto& live = StandIn::runState<LiveSelections>()[path.leaf()];
    std::erase_if(live, [](const auto& selection) { return !selection; });
    const auto known = std::ranges::find_if(live, [&](const auto& selection) { return selection->path == path; });
    if (known != live.end())
        return known->get();
    auto selection = kind.create(path);
    live.emplace_back(selection);
    return selection;
}

WbGeMatrix3d LogicalSelection::localToWorldTransform() const
{
    return Comp::OccurrencePath(path).transform();
}

int LogicalSelection::compare(const Selection& other) const
{
    // `make` gives one object per path, so only selections made otherwise need their paths compared.
    const auto* logical = typeid(other) == typeid(*this) ? dynamic_cast<const LogicalSelection*>(&other) : nullptr;
    return logical == this || (logical && path.leaf() && logical->path == path) ? 0 : 1;
}

StrongRef<Selection> LogicalSelection::pop() const
{
    ObjectPath above = path;
    if (query<BREP::Body>(above.leaf()) && above.leafClientType() != LeafClientType::None)
        above.qualifyLeaf(LeafClientType::None);
    else
        above.pop();
    return make(above);
}

bool GroupSelection::isValid() const
{
    return std::ranges::all_of(memberList, [](const auto& member) { return member->isValid(); });
}

StrongRef<Comp::ComponentInstanceSelection> Comp::ComponentInstanceSelection::make(const ObjectPath& path)
{
    return query<ComponentInstanceSelection>(LogicalSelection::make(path));
}

StrongRef<Geometry::SketchPointSelection> Geometry::SketchPointSelection::make(const ObjectPath& path)
{
    return query<SketchPointSelection>(LogicalSelection::make(path));
}

namespace BREP {

StrongRef<BodySelection> BodySelection::make(const ObjectPath& path)
{
    return query<BodySelection>(LogicalSelection::make(path));
}

StrongRef<FaceSelection> FaceSelection::make(ObjectPath path, const Hxl::Face& face)
{
    path.qualifyLeaf(LeafClientType::Face, Body::qualifierOf(face));
    return query<FaceSelection>(LogicalSelection::make(path));
}

const Hxl::Face* FaceSelection::face() const
{
    return body() ? body()->face(logicalPath().leafQualifier()) : nullptr;
}

const Hxl::Edge* EdgeSelection::edge() const
{
    return body() ? body()->edge(logicalPath().leafQualifier()) : nullptr;
}

const Hxl::Vertex* VertexSelection::vertex() const
{
    const Hxl::Edge* edge = body() ? body()->edge(logicalPath().leafQualifier()) : nullptr;
    if (!edge)
        return nullptr;
    return logicalPath().leafClientType() == LeafClientType::EdgeStartVertex ? edge->start : edge->end;
}

const SelectionFilter* BodySelectionFilter::solidBodies()
{
    static const PredicateFilter filter(isOnSolid<BodySelection>, "a solid body");
    return &filter;
}

const SelectionFilter* FaceSelectionFilter::solidFaces()
{
    static const PredicateFilter filter(isOnSolid<FaceSelection>, "a face of a solid body");
    return &filter;
}

const SelectionFilter* FaceSelectionFilter::cylindricalFaces()
{
    static const PredicateFilter filter([](const Selection&) { return false; }, "a cylindrical face");
    return &filter;
}

} // namespace BREP

} // namespace Zs

const Hxl::Face* SKs::Geometry::ProfileSelection::face() const
{
    const auto* profile = leafAs<Zs::Geometry::Profile>();
    return profile ? profile->face() : nullptr;
}

#pragma once

#include <Za/Design.h>
#include <Zu/SelectionInput.h>

/// Reading what a selection input holds, and narrowing the host's objects to the kind needed. All accept null.
namespace Za {

template <class Kind>
using Refs = std::vector<Zs::StrongRef<Kind>>;

/// The first selection of that kind along the chain of selections that wrap each other.
template <class Kind>
Zs::StrongRef<Kind> resolve(Zs::Selection* selection)
{
    while (selection && !Zs::query<Kind>(selection))
        selection = selection->wrapped.get();
    return Zs::query<Kind>(selection);
}

namespace Detail {

/// A group that is of the kind is taken whole; any other gives those of its members that are themselves of the kind.
template <class Kind>
Refs<Kind> gather(const Zu::SelectionCommandInput* input, bool unwrap)
{
    Refs<Kind> found;
    if (!input)
        return found;
    for (const auto& selection : input->selectionSet().selections()) {
        const auto* group = Zs::query<Zs::GroupSelection>(selection);
        if (!group || Zs::query<Kind>(selection)) {
            found.push_back(unwrap ? resolve<Kind>(selection.get()) : Zs::query<Kind>(selection));
            continue;
        }
        for (const auto& member : group->members())
            found.emplace_back(Zs::query<Kind>(member));
    }
    std::erase(found, Zs::StrongRef<Kind>());
    return found;
}

} // namespace Detail

/// Every selection of that kind, in the input's order, looking through wrapping selections. What is reached twice is
/// listed twice.
template <class Kind>
Refs<Kind> collect(const Zu::SelectionCommandInput* input)
{
    return Detail::gather<Kind>(input, /*unwrap=*/true);
}

/// The first selection that is itself of that kind; empty when there is none.
template <class Kind>
Zs::StrongRef<Kind> findFirst(const Zu::SelectionCommandInput* input)
{
    const Refs<Kind> found = Detail::gather<Kind>(input, /*unwrap=*/false);
    return found.empty() ? Zs::StrongRef<Kind>() : found.front();
}

constexpr auto resolveSelection = resolve<Zs::Selection>;
constexpr auto resolveLogicalSelection = resolve<Zs::LogicalSelection>;
constexpr auto resolveEdgeSelection = resolve<Zs::BREP::EdgeSelection>;
constexpr auto resolveFaceSelection = resolve<Zs::BREP::FaceSelection>;
constexpr auto resolveVertexSelection = resolve<Zs::BREP::VertexSelection>;
constexpr auto resolveSketchCurveSelection = resolve<Zs::Geometry::SketchCurveSelection>;
constexpr auto resolveSketchPointSelection = resolve<Zs::Geometry::SketchPointSelection>;
constexpr auto resolveProfileSelection = resolve<SKs::Geometry::ProfileSelection>;

constexpr auto collectSelections = collect<Zs::Selection>;
constexpr auto collectLogicalSelections = collect<Zs::LogicalSelection>;
constexpr auto collectEdgeSelections = collect<Zs::BREP::EdgeSelection>;
constexpr auto collectFaceSelections = collect<Zs::BREP::FaceSelection>;
constexpr auto collectBodySelections = collect<Zs::BREP::BodySelection>;
constexpr auto collectSketchSelections = collect<Zs::Geometry::SketchSelection>;
constexpr auto collectSketchPointSelections = collect<Zs::Geometry::SketchPointSelection>;
constexpr auto collectProfileSelections = collect<SKs::Geometry::ProfileSelection>;

constexpr auto findFirstLogicalSelection = findFirst<Zs::LogicalSelection>;
constexpr auto findFirstBodySelection = findFirst<Zs::BREP::BodySelection>;
constexpr auto firstBodySelection = findFirstBodySelection;
constexpr auto firstSketchPointSelection = findFirst<Zs::Geometry::SketchPointSelection>;
constexpr auto findFirstComponentInstanceSelection = findFirst<Zs::Comp::ComponentInstanceSelection>;

template <class Kind>
Kind* leafAs(const Zs::ObjectPath& path)
{
    return Zs::query<Kind>(path.leaf());
}

constexpr auto leafAsBody = leafAs<Zs::BREP::Body>;
constexpr auto leafAsPoint3D = leafAs<Zs::Geometry::Point3D>;
constexpr auto leafAsWorkPlane = leafAs<Zs::Geometry::WorkPlane>;

template <class A, class B>
bool targetsDiffer(const Zs::StrongRef<A>& a, const Zs::StrongRef<B>& b)
{
    return static_cast<const Zs::Object*>(a.get()) != b.get();
}

Zs::StrongRef<QuorvinComponent> entityAsComponent(Zs::Comp::Component* component);

/// The first change of the chain that is about something in a component.
const Zs::CommonData::ComponentDataChange* findComponentDataChange(const Zs::DataChange* change);

/// The path of the input's first logical selection; empty when it has none, or that has gone.
Zs::ObjectPath firstValidPath(const Zu::SelectionCommandInput* input);

/// Gives the input the focus and adds the selection, if there is one.
void addSelectionToInput(Zu::SelectionCommandInput* input, const Zs::StrongRef<Zs::Selection>& selection);

/// Of what a stored feature refers to; empty when that has gone.
Zs::StrongRef<Zs::LogicalSelection> logicalSelectionFromDataRef(const ET::ModelDataRef& reference);

/// A body in one place of the assembly.
struct BodyOccurrence {
    Zs::Comp::OccurrencePath occurrence;
    Zs::StrongRef<Zs::BREP::Body> body;
};

/// The bodies of the occurrence that the user can see and a feature can be built on.
std::vector<BodyOccurrence> visibleBodiesOf(const Zs::Comp::OccurrencePath& occurrence);

} // namespace Za

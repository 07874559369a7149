#pragma once

#include <Za/Design.h>
#include <Zu/SelectionInput.h>

/// Reading what a selection input holds, and narrowing the host's objects to the kind needed. All accept null.
namespace Za {

template <class Kind>
using Refs = std::vector<Zs::StrongRef<Kind>>;

// The first selection of the kind along the chain of selections that wrap each other.
Zs::StrongRef<Zs::Selection> resolveSelection(Zs::Selection* selection);
Zs::StrongRef<Zs::LogicalSelection> resolveLogicalSelection(Zs::Selection* selection);
Zs::StrongRef<Zs::BREP::EdgeSelection> resolveEdgeSelection(Zs::Selection* selection);
Zs::StrongRef<Zs::BREP::FaceSelection> resolveFaceSelection(Zs::Selection* selection);
Zs::StrongRef<Zs::BREP::VertexSelection> resolveVertexSelection(Zs::Selection* selection);
Zs::StrongRef<Zs::Geometry::SketchCurveSelection> resolveSketchCurveSelection(Zs::Selection* selection);
Zs::StrongRef<Zs::Geometry::SketchPointSelection> resolveSketchPointSelection(Zs::Selection* selection);
Zs::StrongRef<SKs::Geometry::ProfileSelection> resolveProfileSelection(Zs::Selection* selection);

// Every selection of the kind, in the input's order, looking through wrapping selections. A group that is of the kind
// is taken whole; any other gives those of its members that are. What is reached twice is listed twice.
Refs<Zs::Selection> collectSelections(const Zu::SelectionCommandInput* input);
Refs<Zs::LogicalSelection> collectLogicalSelections(const Zu::SelectionCommandInput* input);
Refs<Zs::BREP::EdgeSelection> collectEdgeSelections(const Zu::SelectionCommandInput* input);
Refs<Zs::BREP::FaceSelection> collectFaceSelections(const Zu::SelectionCommandInput* input);
Refs<Zs::BREP::BodySelection> collectBodySelections(const Zu::SelectionCommandInput* input);
Refs<Zs::Geometry::SketchSelection> collectSketchSelections(const Zu::SelectionCommandInput* input);
Refs<Zs::Geometry::SketchPointSelection> collectSketchPointSelections(const Zu::SelectionCommandInput* input);
Refs<SKs::Geometry::ProfileSelection> collectProfileSelections(const Zu::SelectionCommandInput* input);
/// The first of collectSketchPointSelections, found without going through the rest; empty when there is none.
Zs::StrongRef<Zs::Geometry::SketchPointSelection>
firstCollectedSketchPointSelection(const Zu::SelectionCommandInput* input);

/// The first of collectSketchSelections for one input, found by looking at each of its selections once: what held none
/// when last looked at is passed over, since a selection that the input takes goes to its end.
class SketchSelectionWatch {
public:
    Zs::StrongRef<Zs::Geometry::SketchSelection> first(const Zu::SelectionCommandInput* input);

private:
    /// The input's count of additions when it last held none.
    std::uint64_t looked = 0;
};

// The first selection or group member that is itself of the kind; empty when there is none.
Zs::StrongRef<Zs::LogicalSelection> findFirstLogicalSelection(const Zu::SelectionCommandInput* input);
Zs::StrongRef<Zs::BREP::BodySelection> findFirstBodySelection(const Zu::SelectionCommandInput* input);
Zs::StrongRef<Zs::BREP::BodySelection> firstBodySelection(const Zu::SelectionCommandInput* input);
Zs::StrongRef<Zs::Geometry::SketchPointSelection> firstSketchPointSelection(const Zu::SelectionCommandInput* input);
Zs::StrongRef<Zs::Comp::ComponentInstanceSelection>
findFirstComponentInstanceSelection(const Zu::SelectionCommandInput* input);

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

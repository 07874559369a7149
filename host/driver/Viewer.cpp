/*
 * Plays the user's gestures by firing mouse, interaction, layout and split-view events at the
 * host, or by changing the session's highlight and selection sets. Regions and the legend are
 * looked up in the scene afresh for each gesture, so nothing is remembered between calls. What
 * changes the host mostly goes through User::perform, and a target that cannot be found or hit
 * throws a Refusal before its own gesture is fired.
 */
#include "Viewer.h"

#include "User.h"

#include <Zu/Interaction.h>
#include <Zu/Session.h>

namespace StandIn {

using Zs::Scene::NodePath;
using Zu::MouseEventSite;

namespace {

Zu::GraphicsView& view()
{
    User().design();
    return *Zu::SceneUtilities::getActiveAssetGraphicView();
}

/// The paths to the nodes below `path` that match, depth first.
void collect(NodePath path, const std::function<bool(const Zs::Scene::Node&)>& matches, std::vector<NodePath>& found)
{
    // A matching group is listed ahead of its children and still searched, so one match may lie
    // below another.
    if (matches(*path.leaf()))
        found.push_back(path);
    if (const auto* group = Zs::query<Zs::Scene::GroupNode>(path.leaf())) {
        for (const auto& child : group->children) {
            // Each child gets its own copy, so `path` still ends at this group when the next
            // sibling is reached.
            NodePath longer = path;
            longer.push(child.get());
            collect(std::move(longer), matches, found);
        }
    }
}

std::vector<NodePath> nodesBelow(Zs::Scene::Node* root, const std::function<bool(const Zs::Scene::Node&)>& matches)
{
    NodePath path;
    path.push(root);
    std::vector<NodePath> found;
    if (root)
        collect(path, matches, found);
    return found;
}

/// The attributes nearest to the leaf hold.
bool canBeHit(const NodePath& path)
{
    bool visible = true, selectable = true;
    // Goes from the root to the leaf, and an unset attribute keeps what was inherited: a hidden
    // group with a leaf set visible yields visible.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vrx::Scene::Attributes& attributes = path[i]->attributes();
        visible = attributes.visibility ? attributes.visibility->value : visible;
        selectable = attributes.selectability.value_or(selectable);
    }
    // The leaf must be a geometry node with a mesh, since neither is checked here; the filter in
    // region() ensures both.
    return visible && selectable && Zs::query<Zs::Scene::GeometryNode>(path.leaf())->mesh->triangleCount() > 0;
}

Zs::StrongRef<Zs::LogicalSelection> region(int number)
{
    const auto regions = nodesBelow(User().design().activeEditScene(), [](const Zs::Scene::Node& node) {
        const auto* geometry = Zs::query<Zs::Scene::GeometryNode>(&node);
        return geometry && geometry->mesh && Zs::query<Zs::ILogicalSelectionSource>(node.subject);
    });
    const std::string name = "region " + std::to_string(number);
    // With three regions, 1 to 3 pass. 0 is refused too, so hoverRegion() must handle it before it
    // calls here.
    if (number < 1 || number > std::ssize(regions))
        throw Refusal("there is no " + name);
    const NodePath& path = regions[number - 1];
    // Null stands for a region that cannot be hit as well as for a path without a selection. The
    // session's filter is asked only about a real one.
    auto selection = canBeHit(path) ? Zs::Scene::SceneSelection{path}.logicalSelection() : nullptr;
    if (!selection || !Zu::SelectionMgr::activeSessionSelectionMgr()->selectionState()->accepts(*selection))
        throw Refusal(name + " cannot be picked");
    return selection;
}

// Answers whether a handler accepted the event. The event lives on this stack frame, so it is gone
// once the call returns.
bool fire(void (MouseEventSite::*handler)(Zu::MouseEvent*), Zs::Point2 position)
{
    Zu::MouseEvent event(position);
    Zu::MouseEventSource::get()->fire(handler, &event);
    return event.isAccepted();
}

// Both members refer into the live scene and own nothing, so fetch them again after anything that
// may rebuild it.
struct DrawnLegend {
    Za::ResultsLegendSettings& settings;
    Zs::Scene::ViewFragment& fragment;
};

DrawnLegend drawnLegend()
{
    const auto settingsOf = [](const Zs::Scene::Node& node) {
        return Zs::query<Za::ResultsLegendSettings>(node.subject);
    };
    for (const auto& fragment : view().viewFragments()) {
        // The first fragment with a legend wins. The leaf passed settingsOf() as a filter, so
        // asking it again cannot give null.
        if (const auto found = nodesBelow(fragment->viewFragmentNode(), settingsOf); !found.empty())
            return {*settingsOf(*found.front().leaf()), *fragment};
    }
    throw Refusal("the view shows no legend");
}

} // namespace

void Viewer::hoverRegion(int number) const
{
    view();
    const auto selection = number == 0 ? nullptr : region(number);
    User::perform([&] {
        Zs::SelectionSet* highlighted = Zu::SelectionMgr::activeSessionSelectionMgr()->highlightSet();
        // Hovering replaces the earlier highlight, whereas picking adds to the selection.
        highlighted->clear();
        highlighted->add(selection);
    });
}

void Viewer::pickRegion(int number) const
{
    const auto selection = region(number);
    User::perform([&] { Zu::SelectionMgr::activeSessionSelectionSet()->add(selection); });
}

void Viewer::unpickRegion(int number) const
{
    // The checks are those of picking, so a region hidden since it was picked is refused here as
    // well.
    const auto selection = region(number);
    User::perform([&] { Zu::SelectionMgr::activeSessionSelectionSet()->remove(*selection); });
}

void Viewer::move(Zs::Point2 to) const
{
    User::perform([&] { fire(&MouseEventSite::mouseMove, to); });
}

void Viewer::doubleClick(Zs::Point2 at) const
{
    // The move is a gesture of its own, so the host settles with the pointer in place before the
    // double click arrives.
    move(at);
    User::perform([&] { fire(&MouseEventSite::mouseDoubleClick, at); });
}

void Viewer::leave() const
{
    User::perform([] { fire(&MouseEventSite::mouseLeave, {}); });
}

bool Viewer::drag(Zs::Point2 from, const std::vector<Zs::Point2>& steps) const
{
    move(from);
    bool taken = false;
    User::perform([&] {
        // Only the begin event decides the answer; the steps and the end are fired even when it
        // was not accepted.
        taken = fire(&MouseEventSite::mouseDragBegin, from);
        for (const Zs::Point2 step : steps)
            fire(&MouseEventSite::mouseDrag, step);
        // Without steps the drag ends where it began.
        fire(&MouseEventSite::mouseDragEnd, steps.empty() ? from : steps.back());
    });
    return taken;
}

Za::ResultsLegendSettings& Viewer::legend() const
{
    return drawnLegend().settings;
}

Zs::Point2 Viewer::toScreen(Zs::Point2 inLegend) const
{
    const auto [settings, fragment] = drawnLegend();
    if (!fragment.camera() || fragment.camera()->extentsWidth() <= 0)
        throw Refusal("the legend has not been drawn yet");
    const Zu::Area& area = view().canvas()->area();
    // Pixels for each legend unit, used for both axes. With an area 800 wide at x = 0 and a camera
    // extent of 400 the scale is 2, so a left() of -60 and an inLegend.x of 10 give -100 pixels
    // from the centre, x = 300. A zero extent would divide by zero, hence the check above.
    const double scale = area.size().width / fragment.camera()->extentsWidth();
    const auto pixels = [scale](int units) { return int(std::lround(units * scale)); };
    return Zs::Rect2{area.pos(), area.size()}.centre() +
           Zs::Point2{pixels(settings.left() + inLegend.x), pixels(settings.top() + inLegend.y)};
}

Zs::Point2 Viewer::pointOn(LegendPart part) const
{
    using enum LegendPart;
    const Za::ResultsLegendSettings& settings = legend();
    if (part == Halo)
        return toScreen({settings.wholeRect().centre().x, 2});
    if (part == Chart)
        return toScreen(settings.chartRect().centre());
    const bool lower = part == LowerHandle || part == LowerLabel;
    const auto* handle = lower ? settings.lowerThresholdHandle() : settings.upperThresholdHandle();
    if (!handle)
        throw Refusal("the legend has no such handle");
    const auto* onTop = settings.lowerThresholdHandle();
    const Zs::Point2 centre = handle->handleRect().centre();
    // Where the handles overlap, a press at the upper one's centre would land on the lower. The
    // labels are not tested for this.
    if (part == UpperHandle && onTop && onTop->handleRect().contains(centre.x, centre.y))
        throw Refusal("the lower handle covers the upper one");
    return toScreen((part == LowerHandle || part == UpperHandle ? handle->handleRect() : handle->valueRect()).centre());
}

void Viewer::dragThreshold(LegendPart handle, float value) const
{
    if (handle != LegendPart::LowerHandle && handle != LegendPart::UpperHandle)
        throw Refusal("only a handle sets a threshold");
    const Zs::Point2 from = pointOn(handle);
    // A single step that keeps x and changes only the height, which toScreen() converts from the
    // chart's units like any other legend point.
    if (!drag(from, {{from.x, toScreen({0, legend().heightOf(value)}).y}}))
        throw Refusal("the handle cannot be dragged");
}

void Viewer::orbit(const WbGeVector3d& direction) const
{
    const auto tell = [](Zu::InteractionEvent::Interaction interaction) {
        Zu::InteractionEvent event(interaction);
        Zu::InteractionEventSource::get()->fire(&Zu::InteractionEventSite::onInteractionEvent, &event);
    };
    Zs::Scene::Camera* camera = view().getModelViewFragment()->camera();
    // normal() leaves a zero vector at zero, which would give the camera no direction. Other
    // lengths do not matter: (0, 0, 5) becomes (0, 0, 1).
    if (direction.isZeroLength())
        throw Refusal("that is no direction");
    User::perform([&] {
        tell(Zu::InteractionEvent::Interaction::OrbitBegin);
        camera->direction(direction.normal());
        tell(Zu::InteractionEvent::Interaction::OrbitEnd);
    });
}

void Viewer::resize(Zs::Size2 size) const
{
    if (size.width < 1 || size.height < 1)
        throw Refusal("a view cannot be as small as that");
    Zu::LayoutAreaLayoutChangedEvent event(&view().canvas()->area(), Zu::LayoutAreaLayoutChangedEvent::eSize);
    // The area takes its new size before the event is fired, so a handler that reads it from the
    // event finds the new one.
    event.area()->size(size);
    User::perform([&] { Zu::LayoutEventSource::get()->fire(&Zu::LayoutEventSite::layoutAreaLayoutChanged, &event); });
}

void Viewer::resetLayout() const
{
    Zu::LayoutAreaEvent event(&view().canvas()->area());
    User::perform([&] { Zu::LayoutEventSource::get()->fire(&Zu::LayoutEventSite::layoutReset, &event); });
}

void Viewer::activateOtherView(bool other) const
{
    view();
    const auto tell = [](auto handler) {
        // The active canvas is looked up for each event, not once, because the flag changes
        // between the two.
        Zu::SplitViewEvent event(Zu::SceneUtilities::getActiveGraphicsCanvas()->view());
        Zu::SplitViewEventSource::get()->fire(handler, &event);
    };
    User::perform([&] {
        tell(&Zu::SplitViewEventSite::splitViewDeactivateView);
        Zu::WorkspaceWindow::get().otherViewIsActive = other;
        tell(&Zu::SplitViewEventSite::splitViewActivateView);
    });
}

} // namespace StandIn

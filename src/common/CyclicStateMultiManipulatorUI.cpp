/*
 * Keeps one icon node for each manipulator of a cyclic-state input under a common group node.
 * Changes of the input bring the icons' number and images up to date, while fetched placement data
 * supplies the points and asks for a transform pass. An icon's index ties everything together: it
 * selects the image and the point, and it is the node's qualifier, through which a click finds the
 * state to step.
 */
#include "CyclicStateMultiManipulatorUI.h"

#include "Companions.h"

#include <Zu/SceneUtilitiesDI.h>

namespace Brevanta {

using namespace Zu::SceneUtilitiesDI;
using Zs::Scene::NodeChange;

namespace {

const Zs::Cleanup creatorRegistration = CyclicStateMultiManipulatorUI::registerCompanionCreator();
const Zs::InterfaceRegister registration("Brevanta::CyclicStateMultiManipulatorUI",
                                         CyclicStateMultiManipulatorUI::queryInterfaceOrGetInterfaces);

} // namespace

Zs::StrongRef<Zu::ScCompanionBase> CyclicStateMultiManipulatorUI::createCompanion(Markers* markers)
{
    return Za::createCompanionOnce<CyclicStateMultiManipulatorUI>(markers);
}

Zs::Cleanup CyclicStateMultiManipulatorUI::registerCompanionCreator()
{
    return ZaClientBrevanta::CompanionClassFactoryForCyclicStateMultiManipulator::get()->add(createCompanion);
}

void CyclicStateMultiManipulatorUI::onCreateManipulatorNode(NodeChange& change)
{
    groupNode = change.createGroupNode(this);
    change.depthPriority(1);
    INodeSource::onCreateScene(change);
}

void CyclicStateMultiManipulatorUI::releaseScene()
{
    // Dropping the icons also forgets their images. Otherwise realizeChildNodes() would take an
    // unchanged image for one already drawn and build no node for it in the next scene.
    icons.clear();
    INodeSource::releaseScene();
}

void CyclicStateMultiManipulatorUI::realizeChildNodes(NodeChange& change)
{
    const auto* input = commandInput();
    if (!input)
        return;
    // Surplus icons go from the back, so the remaining ones keep their index and qualifier. With
    // five icons and three manipulators, those at 4 and 3 are removed. Each node leaves the group
    // before its reference is dropped.
    for (; icons.size() > input->numberOfManipulators(); icons.pop_back()) {
        if (icons.back().node)
            change.removeChild(icons.back().node.get());
    }
    icons.resize(input->numberOfManipulators());

    for (std::size_t index = 0; index < icons.size(); ++index) {
        Icon& icon = icons[index];
        const Zs::ImageResource* image = input->manipulatorIconAt(index);
        // Images are compared by address. A marker without an image keeps whatever it shows, and
        // an unchanged one costs no scene change.
        if (!image || image == icon.image)
            continue;
        icon.image = image;
        if (icon.node) {
            // Replacing only the texture keeps the node, and with it the qualifier and position
            // that it already has.
            NodeChange iconChange(icon.node.get());
            replaceTexture(iconChange, image->localPath(), MANIPULATOR_VISIBLE_OPACITY);
        } else {
            icon.node = makeIconNode(image, index);
            change.addChild(icon.node.get());
        }
    }
}

Zs::StrongRef<Zs::Scene::GeometryNode> CyclicStateMultiManipulatorUI::makeIconNode(const Zs::ImageResource* image,
                                                                                   std::size_t index)
{
    NodeChange change;
    auto node = change.createGeometryNode(this);
    createTexture2(node.get(), image, MANIPULATOR_VISIBLE_OPACITY, MANIPULATOR_OCCLUDED_OPACITY);
    change.qualifier(index); // comes back as the active selection type when the icon is under the pointer
    // The billboard turns about the node's own origin, so that realizeTransform() can place the
    // icon by a translation alone.
    change.billBoard(WbGePoint3d::kOrigin, Vrx::Scene::BillboardStyle::FacesViewer, WbGeVector3d::kYAxis);
    return node;
}

void CyclicStateMultiManipulatorUI::realizeTransform(NodeChange&)
{
    // Icons follow the input and points follow the placement data, so their counts can differ for
    // a while. Only indices present in both are placed.
    for (std::size_t index = 0; index < std::min(icons.size(), points.size()); ++index) {
        if (icons[index].node)
            NodeChange(icons[index].node.get()).transform(WbGeMatrix3d::translation(points[index].asVector()));
    }
}

void CyclicStateMultiManipulatorUI::realizeAppearance(NodeChange& change)
{
    // A disabled input hides its icons just as an invisible one does. Without an input the
    // visibility is left as it is.
    if (const auto* input = commandInput())
        change.visibility(input->visible() && input->enabled());
}

void CyclicStateMultiManipulatorUI::onFetchedPlacementData(const Zu::ManipulatorPlacementData* data)
{
    if (const auto* placement = Zs::query<ZaClientBrevanta::CyclicStateMultiManipulatorPlacementData>(data)) {
        // The points are stored first, because the transform pass requested next reads them. Data
        // of another kind leaves them alone, and the base class gets the data in either case.
        points = placement->points;
        onPostChangeScene(Zs::DataChange::eTransform);
    }
    ManipulatorUI::onFetchedPlacementData(data);
}

void CyclicStateMultiManipulatorUI::onChanged()
{
    // There is nothing to update until onCreateManipulatorNode() has made the group.
    if (!groupNode)
        return;
    NodeChange change(groupNode.get());
    realizeChildNodes(change);
}

void CyclicStateMultiManipulatorUI::onStatesBegin(unsigned states)
{
    auto* input = commandInput();
    // The active selection type is the qualifier set in makeIconNode(), hence the index of the
    // clicked marker.
    if ((states & Clicked) && input)
        input->nextStateAt(activeSelectionType());
    if (states & Hovered) {
        // Paired with unsilent() in onStatesEnd(); both depend on the same Hovered bit, so a
        // change to one condition has to be made to the other.
        commandUI()->cursorController()->silent();
        if (input && input->info())
            cursorController()->hint(input->info()->tooltip().base());
    }
}

void CyclicStateMultiManipulatorUI::onStatesEnd(unsigned states)
{
    if (states & Hovered)
        commandUI()->cursorController()->unsilent();
}

} // namespace Brevanta

/*
 * Declares the scene companion of a cyclic-state input's markers. The factory functions attach it
 * to a marker notifier, the public overrides take in placement, state and value changes, and the
 * protected ones turn these into scene nodes.
 */
#pragma once

#include "Export.h"

#include <ZaClientBrevanta/CyclicState.h>

namespace Brevanta {

/// Draws the markers of a cyclic-state input as icons that face the viewer, and steps the one that is clicked.
class BREVANTA_EXPORT CyclicStateMultiManipulatorUI : public Zu::ManipulatorUI {
    ZS_INTERFACE(Brevanta::CyclicStateMultiManipulatorUI, Zu::ManipulatorUI)

    using Markers = ZaClientBrevanta::CyclicStateMultiManipulator;

    static Zs::StrongRef<Zu::ScCompanionBase> createCompanion(Markers* markers);
    static Zs::Cleanup registerCompanionCreator();

    // The pointer is kept without ownership and dereferenced without a test, so it must not be
    // null and the markers have to outlive their use here.
    explicit CyclicStateMultiManipulatorUI(Markers* markers) : ManipulatorUI(markers), markers(markers) {}

    // Can be null, and the callers test for that.
    ZaClientBrevanta::CyclicStateCommandInput* commandInput() const { return markers->commandInput(); }

    void onFetchedPlacementData(const Zu::ManipulatorPlacementData* data) override;
    void onStatesBegin(unsigned states) override;
    void onStatesEnd(unsigned states) override;
    void onChanged() override;

    Zs::Scene::Node* sceneNode() const override { return groupNode.get(); }
    // A node that is not a group leaves this empty, and onChanged() then does nothing.
    void sceneNode(Zs::Scene::Node* node) override { groupNode = Zs::query<Zs::Scene::GroupNode>(node); }

protected:
    void onCreateManipulatorNode(Zs::Scene::NodeChange& change) override;
    void releaseScene() override;
    void realizeChildNodes(Zs::Scene::NodeChange& change) override;
    void realizeAppearance(Zs::Scene::NodeChange& change) override;
    void realizeTransform(Zs::Scene::NodeChange& change) override;

private:
    /// One for each marker, empty until the marker has had an image.
    struct Icon {
        Zs::StrongRef<Zs::Scene::GeometryNode> node;
        // The image last drawn, not owned; it serves to notice that the marker has got another
        // one.
        const Zs::ImageResource* image = nullptr;
    };

    Zs::StrongRef<Zs::Scene::GeometryNode> makeIconNode(const Zs::ImageResource* image, std::size_t index);

    Markers* markers;
    Zs::StrongRef<Zs::Scene::GroupNode> groupNode;
    // The position in this list is also the marker's index and the node's qualifier, so entries
    // must not be reordered.
    std::vector<Icon> icons;
    // From the latest placement data, matched to the icons by index.
    std::vector<WbGePoint3d> points;
};

} // namespace Brevanta

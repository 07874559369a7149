#pragma once

#include <Zu/Manipulator.h>
#include <Zu/Mouse.h>

/// The companions that show inputs and manipulators.
namespace Zu {

class CommandInputBaseUI : public ScCompanion<CommandInputBase> {
    ZS_INTERFACE(Zu::CommandInputBaseUI, ScCompanionBase)

    explicit CommandInputBaseUI(CommandInputBase* input) : ScCompanion(input) {}
};

/// The running command's part in the view.
class InteractiveCommandBaseUI {
public:
    static InteractiveCommandBaseUI* get();

    CursorController* cursorController() { return &cursor; }

private:
    CursorController cursor;
};

/// Draws a manipulator in the design's scene, and hears what the mouse does on it.
class ManipulatorUI : public ScCompanion<Manipulator>, public Zs::Scene::INodeSource {
    ZS_INTERFACE(Zu::ManipulatorUI, ScCompanionBase, Zs::Scene::INodeSource)

    /// Bits.
    enum States : unsigned { Hovered = 1, Clicked = 2 };

    InteractiveCommandBaseUI* commandUI() const { return InteractiveCommandBaseUI::get(); }
    CursorController* cursorController() { return &cursor; }
    Zs::Scene::GroupNode* parentGroupNode() const override;

    virtual void onFetchedPlacementData(const ManipulatorPlacementData* data);
    virtual void onStatesBegin(unsigned states) = 0;
    virtual void onStatesEnd(unsigned states) = 0;
    /// What the manipulator stands for has changed.
    virtual void onChanged() = 0;

    /// The qualifier of the node under the pointer.
    Zs::Property<std::size_t> activeSelectionType;
    /// Whose coordinates the last placement was given in.
    Zs::Scene::NodePath placedIn;

protected:
    explicit ManipulatorUI(Manipulator* manipulator) : ScCompanion(manipulator) {}

    virtual void onCreateManipulatorNode(Zs::Scene::NodeChange& change) = 0;

private:
    void onCreateScene(Zs::Scene::NodeChange& change) final { onCreateManipulatorNode(change); }
    void onPreDeleteNotifier() final { disconnectScene(); }

    CursorController cursor;
};

} // namespace Zu

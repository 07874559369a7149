#pragma once

#include <Zs/Scene.h>
#include <Zu/CommandInput.h>

/// The handles in the view with which the user drags an input's value.
namespace Zu {

/// The command's answer to where a manipulator goes, in the coordinates of the last node of `nodePath`.
class ManipulatorPlacementData : public Zs::Object {
    ZS_INTERFACE(Zu::ManipulatorPlacementData, Zs::Object)

    CommandInputBase* input = nullptr;
    Zs::Scene::NodePath nodePath;
    /// The first flag: the manipulator moves with its value.
    bool followsValue = false;
    /// The second flag: the command has answered.
    bool valid = false;
};

class LinearManipulatorPlacementData : public ManipulatorPlacementData {
    ZS_INTERFACE(Zu::LinearManipulatorPlacementData, ManipulatorPlacementData)

    WbGePoint3d origin;
    WbGePoint3d endPoint;
    WbGeVector3d direction;
};

class DirectionManipulatorPlacementData : public ManipulatorPlacementData {
    ZS_INTERFACE(Zu::DirectionManipulatorPlacementData, ManipulatorPlacementData)

    WbGePoint3d origin;
    WbGeVector3d direction;
    WbGeVector3d unflippedDirection;
};

/// Turns about the z axis of its pivot frames, through their origin.
class AngleManipulatorPlacementData : public ManipulatorPlacementData {
    ZS_INTERFACE(Zu::AngleManipulatorPlacementData, ManipulatorPlacementData)

    WbGeMatrix3d initialPivot;
    WbGeMatrix3d currentPivot;
    /// The frames' z axis once more, for a command that gives it.
    WbGeVector3d rotationAxis;
    Zs::Parameters::ParameterValue<double> angle;
};

class CommandInputManipulatorPlacementQueryEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::CommandInputManipulatorPlacementQueryEvent, CommandInputEvent)

    explicit CommandInputManipulatorPlacementQueryEvent(ManipulatorPlacementData& data)
        : CommandInputEvent(data.input), data(data)
    {}

    ManipulatorPlacementData* placementData() const { return &data; }

private:
    ManipulatorPlacementData& data;
};

class Manipulator : public Zs::Object, public ScNotifier {
    ZS_INTERFACE(Zu::Manipulator, Zs::Object)

    /// Makes it the one whose value the keyboard edits.
    void activateManipulator() { activated(true); }

    Zs::Property<bool> activated;
};

class ManipulatorEvent : public Zs::Event {
    ZS_INTERFACE(Zu::ManipulatorEvent, Zs::Event)

    explicit ManipulatorEvent(Manipulator* manipulator) : subject(manipulator) {}
    Manipulator* manipulator() const { return subject; }

private:
    Manipulator* subject;
};

class ManipulatorChangeEvent : public ManipulatorEvent {
    ZS_INTERFACE(Zu::ManipulatorChangeEvent, ManipulatorEvent)

    enum class Kind { DragBegin = 1, DragEnd = 3 };

    ManipulatorChangeEvent(Manipulator* manipulator, Kind kind) : ManipulatorEvent(manipulator), changeKind(kind) {}
    Kind kind() const { return changeKind; }

private:
    Kind changeKind;
};

class ManipulatorPlacementQueryEvent : public ManipulatorEvent {
    ZS_INTERFACE(Zu::ManipulatorPlacementQueryEvent, ManipulatorEvent)

    ManipulatorPlacementQueryEvent(Manipulator* manipulator, ManipulatorPlacementData& data)
        : ManipulatorEvent(manipulator), data(data)
    {}
    ManipulatorPlacementData* placementData() const { return &data; }

private:
    ManipulatorPlacementData& data;
};

class ManipulatorEventSite : public Zs::EventSite {
    ZS_MIXIN(Zu::ManipulatorEventSite)

    virtual void onManipulatorEvent(ManipulatorEvent* event) = 0;
};

struct ManipulatorEventSource : Zs::EventSource<ManipulatorEventSite> {
    using EventSource::EventSource;
    static ManipulatorEventSource* get();
};

/// Mixed into the inputs that can have a manipulator. The host asks for its placement when it first shows it; after
/// that, the command says when to ask again.
class UsesManipulator {
    ZS_MIXIN(Zu::UsesManipulator)

    explicit UsesManipulator(CommandInputBase& input) : input(input) {}
    virtual ~UsesManipulator() = default;

    void setUseManipulator(bool use) { used = use; }
    virtual Manipulator* manipulator() { return &handle; }
    bool usesManipulator(const Manipulator* other) { return used && other == manipulator(); }
    /// The user is dragging it.
    bool hasActiveManipulator() const { return dragging; }
    void requeryManipulatorPlacementData();

    Zs::Property<bool> managesHUDAndManipulator;
    Zs::Property<std::string> dynControlsId;

    // The user's side.
    /// Null unless the manipulator is shown.
    const ManipulatorPlacementData* placement() const;
    /// Places the manipulator when it is first shown, and again whenever its input's value has moved since.
    virtual void draw();

protected:
    virtual std::unique_ptr<ManipulatorPlacementData> makePlacementData() const = 0;
    /// By an event of the input.
    virtual void askForPlacement(ManipulatorPlacementData& data);
    /// Runs `move` between the two events of a drag.
    void dragManipulator(const std::function<void()>& move);

private:
    CommandInputBase& input;
    Manipulator handle;
    std::unique_ptr<ManipulatorPlacementData> placed;
    decltype(Reading::value) placedFor;
    bool used = true;
    bool dragging = false;
};

} // namespace Zu

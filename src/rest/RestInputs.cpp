/*
 * Builds the inputs of the Rest dialog and decides later which of them are available.
 * onCreateCommandInputs makes them group by group, and one routine builds both sides from a
 * description that refers to the command's own member pointers. The settings start out hidden and
 * become available once both the profile and the target body are valid. The object selection of
 * side 2 follows a further rule, as it also depends on the chosen extent type.
 */
#include "RestCommand.h"

#include "Inputs.h"
#include "RestInfos.h"

namespace Za {

using DesignCapture::RestDirection;
using GroupBehaviour = Zu::CommandInputGroup::Behaviour;

namespace {

// The ids count up from 1 without gaps, so LandingFacesId is 3 and Side2ToObjectId is 19. An entry
// added in the middle renumbers those after it, while one added at the end leaves them alone.
enum InputId : Zu::InputId {
    Side2DraftAngleId = 1,
    Side1DraftAngleId,
    LandingFacesId,
    OffsetId,
    ProfileId,
    TargetBodyId,
    ThicknessId,
    TrimId,
    Side1DirectionId,
    Side2DirectionId,
    DirectionId,
    Side2ExtentTypeId,
    Side1ExtentTypeId,
    AdvancedGroupId,
    FlipId,
    Side1GroupId,
    Side1ToObjectId,
    Side2GroupId,
    Side2ToObjectId,
};

/// A setting is stored with presets, and shown by the command rather than by the host.
template <class Input>
Input* asSetting(Input* input)
{
    // The input is handed back so that a call can wrap the making of an input, and the template
    // keeps its concrete type.
    input->storeWithPresets(true);
    input->selectionDependant(false);
    return input;
}

Zu::DropDownValueCommandInput* makeDirectionInput(Zu::CommandInputSet* inputs, InputId id, Zu::Info* info)
{
    return asSetting(makeChoiceInput(inputs, id, info, restDirections, RestDirection::Symmetric));
}

void configureToObjectInput(Zu::SelectionCommandInput* input)
{
    // Equal limits mean exactly one object. The list below goes further than the prompt, since it
    // also names vertices, sketch points and work points.
    input->requiredMaximumQuantity(1);
    input->requiredMinimumQuantity(1);
    for (const Zs::SelectionFilter* filter :
         {Zs::BREP::VertexSelectionFilter::get(), Zs::BREP::FaceSelectionFilter::anyFaces(),
          Zs::BREP::BodySelectionFilter::get(), Zs::Geometry::WorkPlaneSelectionFilter::get(),
          Zs::Geometry::SketchPointSelectionFilter::get(), Zs::Geometry::WorkPointSelectionFilter::get()})
        input->requiredFilter()->add(filter);
    input->cursorPrompt(RestPrompts::selectObject);
    input->needCommandLevelFiltering(true);
    input->allowInitializationFromDefaultSessionSelSet(false);
    // Starts hidden because the initial extent is through-all, which needs no object.
    input->hide();
}

} // namespace

// Describes one side for createSideGroup. It holds references and is built as a temporary for a
// single call, so it must not be stored.
struct RestCommand::SideDescription {
    template <class Input>
    struct Row {
        // A reference to the command's member pointer, not a copy of it: assigning here is what
        // fills a member such as side1Group.
        Input*& input;
        InputId id;
        Zu::Info* info;
    };

    Row<Zu::CommandInputGroup> group;
    Row<Zu::DropDownValueCommandInput> direction;
    Row<Zu::DropDownValueCommandInput> extentType;
    Row<Zu::SelectionCommandInput> toObject;
    Row<Zu::RealValueCommandInput> draftAngle;
    const Choices<RestExtent, 2>& extents;
};

Zu::CommandInputSet* RestCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    if (editingFeature())
        inputs->rememberLastSettings(false);
    createSelectionInputs(inputs);
    createWallInputs(inputs);
    createSide1Group(inputs);
    createSide2Group(inputs);
    createAdvancedGroup(inputs);
    populateToolbasedCommandInputs(inputs);
    // Has to follow the creation of all inputs, since it is their initial values that make up the
    // default preset.
    captureDefaultValuesPreset();
    hideSettingInputs();
    return inputs;
}

void RestCommand::createSelectionInputs(Zu::CommandInputSet* inputs)
{
    profileInput = Zu::Components::ChainSelectionCommandInput::make(inputs, ProfileId, infoRestSketch());
    profileInput->requiredMinimumQuantity(1);
    profileInput->requiredFilter()->add(SKs::Geometry::ProfileSelectionFilter::get());
    profileInput->cursorPrompt(RestPrompts::selectProfile);
    profileInput->needCommandLevelFiltering(true);
    // Several chains may be selected, and only a minimum of one is set for profiles; the target
    // body below is limited to exactly one.
    profileInput->allowsSeveralChains(true);

    targetBodyInput = Zu::SelectionCommandInput::make(inputs, TargetBodyId, infoRestTargetBody());
    targetBodyInput->requiredMinimumQuantity(1);
    targetBodyInput->requiredMaximumQuantity(1);
    targetBodyInput->needCommandLevelFiltering(true);
    targetBodyInput->cursorPrompt(RestPrompts::selectBody);
    targetBodyInput->requiredFilter()->add(Zs::BREP::BodySelectionFilter::solidBodies());
    targetBodyInput->explicitlyPreventWindowsSelection();
    // The adornment starts switched off and then follows the activation of the input, in
    // onActivationChanged.
    Zu::SelectionMgrUIData::make(targetBodyInput)->changeSelectionAdornment(false);
}

void RestCommand::createWallInputs(Zu::CommandInputSet* inputs)
{
    flipInput = Zu::FlipDirectionCommandInput::make(inputs, FlipId, RestFlipDirectionInputInfo());
    // Set up by hand rather than through asSetting, so selectionDependant is not touched for this
    // input.
    flipInput->requiresExecution(true);
    flipInput->storeWithPresets(true);

    // One unit serves both lengths, the offset and the thickness.
    const auto* length = Zu::ActiveAssetUtils::makeLengthUnit();
    offsetInput = asSetting(Zu::RealValueCommandInput::make(inputs, OffsetId, infoRestOffset(), length));
    // An offset of 0 puts the rest plane on the selected profile. It is the one input here that
    // asks for a manipulator, which is why flips and profile changes requery its placement.
    setUpDimension(offsetInput, {.initial = 0, .manipulator = true});

    // The limit is off: it is the request that turns a thickness down, with a reason.
    thicknessInput = asSetting(Zu::RealValueCommandInput::make(inputs, ThicknessId, infoRestThickness(), length));
    setUpDimension(thicknessInput, {.initial = 0.1, .minimum = {.enabled = false, .value = 0.01}});

    directionInput = makeDirectionInput(inputs, DirectionId, infoRestDirectionVertical());
}

void RestCommand::createSide1Group(Zu::CommandInputSet* inputs)
{
    createSideGroup(inputs, {.group = {side1Group, Side1GroupId, RestSide1GroupInfo()},
                             .direction = {side1DirectionInput, Side1DirectionId, infoRestDirectionSide1()},
                             .extentType = {side1ExtentTypeInput, Side1ExtentTypeId, infoRestExtentType()},
                             .toObject = {side1ToObjectInput, Side1ToObjectId, infoRestSide1ToObjectSelect()},
                             .draftAngle = {side1DraftAngleInput, Side1DraftAngleId, infoRestDraftAngle()},
                             .extents = restSide1Extents});
    // Must come after createSideGroup, which is what gives side1ExtentTypeInput its value.
    setAvailable(side1ExtentTypeInput, false); // side 1 always runs through all
}

void RestCommand::createSide2Group(Zu::CommandInputSet* inputs)
{
    // Unlike on side 1, the extent type stays open to the user here, and onSide2ExtentTypeChanged
    // handles its changes.
    createSideGroup(inputs, {.group = {side2Group, Side2GroupId, RestSide2GroupInfo()},
                             .direction = {side2DirectionInput, Side2DirectionId, infoRestDirectionSide2()},
                             .extentType = {side2ExtentTypeInput, Side2ExtentTypeId, infoRestExtentType2()},
                             .toObject = {side2ToObjectInput, Side2ToObjectId, infoRestSide2ToObjectSelect()},
                             .draftAngle = {side2DraftAngleInput, Side2DraftAngleId, infoRestDraftAngle2()},
                             .extents = restSide2Extents});
}

void RestCommand::createSideGroup(Zu::CommandInputSet* inputs, const SideDescription& side)
{
    // The names are aliases of the rows. Although side is const, writing to an input still works,
    // because const does not reach through the reference held in a row.
    const auto& [group, direction, extentType, toObject, draftAngle, extents] = side;
    // The group comes first because the other inputs are added to it as items.
    group.input = asSetting(Zu::CommandInputGroup::makeGroup(inputs, group.id, group.info, GroupBehaviour::CheckBox));
    group.input->enableGroupSelectable(true);
    // Both sides are ticked at the start. The request later reads this state as side1Selected and
    // side2Selected.
    group.input->isGroupSelected(true);

    direction.input = group.input->addGroupItem(makeDirectionInput(inputs, direction.id, direction.info));
    extentType.input = group.input->addGroupItem(
        makeChoiceInput(inputs, extentType.id, extentType.info, extents, RestExtent::ThroughAll));

    toObject.input = group.input->addGroupItem(Zu::SelectionCommandInput::make(inputs, toObject.id, toObject.info));
    configureToObjectInput(toObject.input);

    draftAngle.input =
        group.input->addGroupItem(asSetting(Zu::AngleValueCommandInput::make(inputs, draftAngle.id, draftAngle.info)));
    // The range is meant to leave out both ends, since a wall drafted by a full 90 degrees would
    // lie flat.
    draftAngle.input->minimumValue(above(degrees(-90)));
    draftAngle.input->maximumValue(below(degrees(90)));
}

void RestCommand::createAdvancedGroup(Zu::CommandInputSet* inputs)
{
    // This group expands and has no check box, so the request takes only the values of its items
    // and no selected state.
    advancedGroup = asSetting(
        Zu::CommandInputGroup::makeGroup(inputs, AdvancedGroupId, RestAdvancedGroupInfo(), GroupBehaviour::Expanded));

    landingFacesInput =
        advancedGroup->addGroupItem(Zu::SelectionCommandInput::make(inputs, LandingFacesId, infoRestLandingFaces()));
    landingFacesInput->needCommandLevelFiltering(true);
    landingFacesInput->cursorPrompt(RestPrompts::selectLandingFaces);
    // The filter lets in any face; onSelectPermittedQuery narrows that down to faces of the target
    // body.
    landingFacesInput->requiredFilter()->add(Zs::BREP::FaceSelectionFilter::anyFaces());

    trimInput =
        advancedGroup->addGroupItem(asSetting(Zu::BoolValueCommandInput::make(inputs, TrimId, infoRestTrimPlatform())));
    trimInput->value(true);
}

void RestCommand::updateSettingInputs()
{
    if (profileInput->valid() && targetBodyInput->valid())
        showSettingInputs();
    else
        hideSettingInputs();
    // Repeated with the unchanged extent because availability also hangs on the profile. If the
    // profile turns invalid while the extent is ToObject, this call is what takes the object input
    // away.
    setSide2ExtentType(side2ExtentType);
}

void RestCommand::setSettingInputsAvailable(bool available)
{
    // The element type is spelled out because the pointers have different types, from which a
    // plain braced list could not deduce one. The object input of side 2 is left out on purpose of
    // its own rule in setSide2ExtentType, and side 1's extent type stays off from its creation.
    for (Zu::CommandInputBase* input : std::initializer_list<Zu::CommandInputBase*>{
             side1Group, side2Group, advancedGroup, thicknessInput, offsetInput, directionInput, flipInput,
             side1DraftAngleInput, side2DraftAngleInput, landingFacesInput, trimInput})
        setAvailable(input, available);
}

void RestCommand::setSide2ExtentType(RestExtent extent)
{
    // The stored value is what fillRestRequest sends, so it has to change even when the object
    // input stays unavailable. ToObject with a valid profile shows that input; ThroughAll hides it
    // whatever the profile.
    side2ExtentType = extent;
    setAvailable(side2ToObjectInput, extent == RestExtent::ToObject && profileInput->valid());
}

} // namespace Za

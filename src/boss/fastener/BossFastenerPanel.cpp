/*
 * Creates the inputs of the fastener group and keeps them consistent as the user changes them.
 * initialize has to run first, since the handlers and updateVisibility dereference the input
 * pointers it sets. onInputChanged sends committed changes to onValueChanged, which refreshes
 * dependent choices, while placement queries for diameter and length go to placeManipulator. What
 * affects side 1 of the boss, such as its countersink angle and hole types, is passed on to the
 * owning command.
 */
#include "BossFastenerPanel.h"

#include "BossCommand.h"
#include "FastenerInfos.h"
#include "Texts.h"

namespace Za {

using Presentation = Zu::CommandInputUIData::EPresentationStyle;

namespace {

enum InputId : Zu::InputId {
    GroupId = 2,
    CreateComponentId,
    HeadTypeId,
    DriveTypeId,
    ThreadTypeId,
    ThreadVariantId,
    DiameterId,
    LengthId,
    MaterialId,
    FinishId,
};

constexpr Text materials[] = {
    {"matCarbonSteel", "Carbon Steel"},
    {"matStainlessSteelA2", "Stainless Steel A2"},
    {"matStainlessSteelA4", "Stainless Steel A4"},
    {"matAluminium", "Aluminium"},
    {"matBrass", "Brass"},
    {"matTitanium", "Titanium"},
};

constexpr Text finishes[] = {
    {"finishBlack", "Black"},           {"finishZincPlated", "Zinc Plated"}, {"finishNickelPlated", "Nickel Plated"},
    {"finishPassivated", "Passivated"}, {"finishChrome", "Chrome"},
};

template <class Input>
Input* addSetting(Zu::CommandInputGroup* group, InputId id, Zu::Info* info, Presentation style = Presentation::Default)
{
    Input* input = group->addGroupItem(Input::make(group->commandInputSet(), id, info));
    input->storeWithPresets(true);
    // Diameter and length are the inputs created with the Distances style, so they alone are
    // selection dependent.
    input->selectionDependant(style == Presentation::Distances);
    Zu::CommandInputUIData::make(input)->presentationStyle(style);
    return input;
}

/// The first item is chosen.
void offer(Zu::DropDownValueCommandInput* input, const std::vector<Zu::Info*>& items)
{
    input->items(items);
    // The list must hold at least one item, since front() of an empty vector is undefined.
    input->selectedItem(items.front());
}

void offer(Zu::StringCommandInput* input, std::span<const Text> texts)
{
    std::vector<Zu::MRUData> menu;
    for (const Text& text : texts)
        menu.push_back({"MRUValueCommand", localized(text)});
    input->comboBoxLikeMenu(true);
    input->appendToMRUMenu(menu);
    // The first text becomes the value, so the materials start at Carbon Steel. As above, the list
    // must not be empty.
    input->value(menu.front().text);
}

} // namespace

// The Cleanup returned by the snap override is kept as a member, so it lives as long as the panel.
BossFastenerPanel::BossFastenerPanel(BossCommand* owner, FastenerAvailability availability)
    : owner(owner), availability(availability), savedDistanceSnap(overrideDistanceSnap(/*increment=*/0.01))
{}

void BossFastenerPanel::initialize(Zu::CommandInputSet* inputs, Zu::CommandInputGroupBase* parentGroup)
{
    // The inputs have to exist before the menus are filled, because offer dereferences them.
    createInputs(inputs, parentGroup);
    ensureRequest();
    buildFamilyIndex();
    updateFamilyData();
    fillMaterialAndFinishMenus();
}

void BossFastenerPanel::createInputs(Zu::CommandInputSet* inputs, Zu::CommandInputGroupBase* parentGroup)
{
    using DropDown = Zu::DropDownValueCommandInput;
    using Distance = DiscontinuousDistanceCommandInput;

    fastenerGroup = parentGroup->addGroupItem(Zu::CommandInputGroup::makeGroup(
        inputs, GroupId, infoBCBoltGroup(), Zu::CommandInputGroup::Behaviour::Expanded));
    createComponentInput = addSetting<Zu::BoolValueCommandInput>(fastenerGroup, CreateComponentId, infoBCBoltCreate());
    headTypeInput = addSetting<DropDown>(fastenerGroup, HeadTypeId, infoBCHeadType(), Presentation::Icons);
    driveTypeInput = addSetting<DropDown>(fastenerGroup, DriveTypeId, infoBCSlotType(), Presentation::Icons);
    threadTypeInput = addSetting<DropDown>(fastenerGroup, ThreadTypeId, infoBCThreadType());
    threadVariantInput = addSetting<DropDown>(fastenerGroup, ThreadVariantId, infoBCThreadVariant());
    diameterInput = addSetting<Distance>(fastenerGroup, DiameterId, infoBCDiameter(), Presentation::Distances);
    lengthInput = addSetting<Distance>(fastenerGroup, LengthId, infoBCLength(), Presentation::Distances);
    materialInput = addSetting<Zu::StringCommandInput>(fastenerGroup, MaterialId, infoBCMaterial());
    finishInput = addSetting<Zu::StringCommandInput>(fastenerGroup, FinishId, infoBCFinish());

    createComponentInput->value(true);
    offer(headTypeInput, {infoBCHeadTypePan(), infoBCHeadTypeRound(), infoBCHeadTypeRoundWasher(), infoBCHeadTypeFlat(),
                          infoBCHeadTypeOval(), infoBCHeadTypeHex(), infoBCHeadTypeHexWasher()});
    offer(driveTypeInput,
          {infoBCSlotTypePhillips(), infoBCSlotTypePozidriv(), infoBCSlotTypeTorxPlus(), infoBCSlotTypeSecurityTorx(),
           infoBCSlotTypeSlotted(), infoBCSlotTypeSlottedPhillips(), infoBCSlotTypeSlottedPozidriv(),
           infoBCSlotTypeSlottedTorxPlus(), infoBCSlotTypeInternalHex(), infoBCSlotTypeNoSlot()});
    offer(threadVariantInput, {infoBCThread30deg(), infoBCThread45deg(), infoBCThread60deg()});
    // This must follow the creation of the inputs, as it dereferences them. The check box and the
    // head type are not touched.
    updateVisibility(false);
}

void BossFastenerPanel::fillMaterialAndFinishMenus()
{
    offer(materialInput, materials);
    offer(finishInput, finishes);
}

void BossFastenerPanel::onInputChanged(Zu::CommandInputEvent* event)
{
    // A committed change ends here. Other events matter only if they ask where to place the
    // manipulator of the diameter or length.
    if (isCommittedChange(event))
        return onValueChanged(*event);
    const auto* query = Zs::query<Zu::CommandInputManipulatorPlacementQueryEvent>(event);
    if (!query || (event->input() != diameterInput && event->input() != lengthInput))
        return;
    if (auto* placement = Zs::query<Zu::LinearManipulatorPlacementData>(query->placementData()))
        placeManipulator(*placement);
}

void BossFastenerPanel::onValueChanged(Zu::CommandInputEvent& event)
{
    const Zu::CommandInputBase* input = event.input();
    // Folding or unfolding the group changes no value, so it asks for no new preview. Thread
    // variant, material and finish match no branch and refresh nothing else.
    if (input == fastenerGroup)
        event.needsPreview(false);
    else if (input == createComponentInput)
        onCreateComponentChanged();
    else if (input == headTypeInput)
        onHeadTypeChanged();
    else if (input == driveTypeInput || input == threadTypeInput)
        updateFamilyData();
    else if (input == diameterInput)
        updateLengths();
    else if (input == lengthInput)
        lengthInput->requeryManipulatorPlacementData();
}

void BossFastenerPanel::onCreateComponentChanged()
{
    if (createComponentInput->value()) {
        // The angle must be saved before the head's expression is applied, or switching off would
        // bring back the tied value.
        savedCountersinkAngle = owner->side1CountersinkAngleParameter();
        owner->applyHeadAngleExpression();
    } else if (const auto saved = std::exchange(savedCountersinkAngle, std::nullopt)) {
        // The exchange has emptied the saved value, so one save is restored once at most. With
        // nothing saved, the angle stays as it is.
        owner->setSide1CountersinkAngleParameter(*saved);
    }
    owner->scheduleApplyDefaultValuesPreset();
    updateVisibility(false); // the next preview shows what belongs
    updateLengths();
}

void BossFastenerPanel::onHeadTypeChanged()
{
    updateDiameters();
    updateFamilyData();
    // The hole types are updated only when the head changes between countersunk and not: Pan to
    // Flat does it, Flat to Oval does not.
    if (std::exchange(wasCountersunkHead, isCountersunkHead()) != isCountersunkHead())
        owner->updateSide1HoleTypes();
}

void BossFastenerPanel::showGroup(bool shown)
{
    setAvailable(fastenerGroup, shown);
}

void BossFastenerPanel::updateVisibility(bool show)
{
    // The thread sizes the boss even when no screw is placed.
    threadTypeInput->visible(show);
    setAvailable(diameterInput, show);

    // These inputs need both the caller's wish and an active check box. With the box off, show
    // still reveals thread type and diameter but not length.
    const bool showAll = show && isCreateComponentActive();
    driveTypeInput->visible(showAll);
    threadVariantInput->visible(showAll);
    setAvailable(lengthInput, showAll);
    materialInput->visible(showAll);
    finishInput->visible(showAll);
}

void BossFastenerPanel::setCreateComponent(bool on)
{
    // An unchanged value returns without touching visibility, so inputs hidden by
    // updateVisibility(false) stay hidden.
    if (createComponentInput->value() == on)
        return;
    createComponentInput->value(on);
    updateVisibility(true);
}

bool BossFastenerPanel::isCreateComponentActive() const
{
    // The null check makes this false before the inputs are created. A ticked box that is hidden
    // or disabled also counts as off, whatever its value.
    return allowsFastener(availability) && createComponentInput && createComponentInput->value() &&
           createComponentInput->visible() && createComponentInput->enabled();
}

bool BossFastenerPanel::isCountersunkHead() const
{
    // Flat and Oval count as countersunk; other heads, such as Pan or Hex, do not. The head input
    // must already exist, as there is no null check here.
    return headTypeInput->value() == infoBCHeadTypeFlat()->key() ||
           headTypeInput->value() == infoBCHeadTypeOval()->key();
}

} // namespace Za

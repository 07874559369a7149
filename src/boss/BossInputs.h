/*
 * Gathers the dialog's inputs as plain members, so that layout rows can name them by pointer to
 * member and one piece of code can create and read the inputs of either side. The raw pointers
 * start as null and are filled while the dialog is being built in BossInputs.cpp. Only the tables
 * are owned here, through std::unique_ptr; deleting one of the other inputs through this struct
 * would be wrong.
 */
#pragma once

#include "ParameterTable.h"

#include <ZaClientBrevanta/CyclicState.h>
#include <Zu/MessageInput.h>
#include <Zu/NumberInputs.h>
#include <Zu/SelectionInput.h>

namespace Za {

/// The inputs of the Boss dialog, but for the fastener's. They belong to the host's input set; BossLayout.h says what
/// each is.
struct BossInputs {
    using Real = Zu::RealValueCommandInput*;
    using Group = Zu::CommandInputGroup*;
    using DropDown = Zu::DropDownValueCommandInput*;
    using Diagram = PreviewImageCommandInput*;
    using Table = std::unique_ptr<ParameterTable>;

    Zu::MultiSelectCommandInput* previewOptionsInput{};
    Zu::TabBarCommandInput* tabBar{};
    Zu::TabCommandInput* bossTab{};
    // createRibsInputGroup tests this pointer and builds no rib inputs while it is null.
    Zu::TabCommandInput* ribsTab{};

    Zu::SelectionCommandInput* sketchPointsInput{};
    Zu::MessageBoxCommandInput* plasticRulesMessageInput{};
    Zu::FlipDirectionCommandInput* flipDirectionInput{};
    Real offsetInput{};
    ZaClientBrevanta::CyclicStateCommandInput* extentStateInput{};

    Group side1Group{}, side1AdvancedGroup{};
    DropDown side1HoleTypeInput{}, side1StepTypeInput{};
    // Created after side1AdvancedGroup, which they take as their parent.
    Table side1DimensionTable, side1FilletTable, side1DraftTable;
    Diagram boss1ImageInput{}, boss1RImageInput{}, boss1AlphaImageInput{};
    Real boss1CounterSinkAngleInput{}, boss1AInput{}, boss1BInput{}, boss1CInput{}, boss1DInput{};
    Real boss1EInput{}, boss1FInput{}, boss1OInput{}, boss1RInput{};
    Real boss1R1Input{}, boss1R2Input{}, boss1R3Input{}, boss1R4Input{}, boss1R5Input{}, boss1R6Input{}, boss1R7Input{};
    Real boss1Alpha1Input{}, boss1Alpha2Input{}, boss1Alpha3Input{}, boss1Alpha4Input{};

    Group side2Group{}, side2AdvancedGroup{};
    // The depth drop-down has no counterpart on side 1, so its row stands outside SideLayout, as
    // side2DepthTypeRow.
    DropDown side2HoleTypeInput{}, side2DepthTypeInput{}, side2StepTypeInput{};
    Table side2DimensionTable, side2FilletTable, side2DraftTable;
    Diagram boss2ImageInput{}, boss2RImageInput{}, boss2AlphaImageInput{};
    Real boss2CounterSinkAngleInput{}, boss2AInput{}, boss2BInput{}, boss2CInput{}, boss2DInput{};
    // G and J both edit the hole depth, one for FromTop and the other for FromBottom, so at most
    // one of them is shown.
    Real boss2FInput{}, boss2GInput{}, boss2IInput{}, boss2JInput{}, boss2OInput{}, boss2RInput{};
    Real boss2R1Input{}, boss2R2Input{}, boss2R3Input{}, boss2R4Input{}, boss2R5Input{}, boss2R6Input{}, boss2R7Input{};
    Real boss2Alpha1Input{}, boss2Alpha2Input{}, boss2Alpha3Input{}, boss2Alpha4Input{};

    // The rib members of both sides stay null when there is no Ribs tab.
    Group ribs1Group{};
    Table ribs1Table;
    Zu::RangeCommandIntInput* ribs1QuantityInput{};
    Zu::BoolValueCommandInput* ribs1ExtentInput{};
    DropDown ribs1ShapeInput{};
    Diagram ribs1ImageInput{};
    Real ribs1AngularSpacingInput{}, ribs1RotationInput{}, ribs1ThicknessInput{}, ribs1DraftInput{};
    // M and RR both edit the rib's cut size: M for a square shape, RR for a round one.
    Real ribs1KInput{}, ribs1LInput{}, ribs1MInput{}, ribs1RRInput{}, ribs1Beta1Input{}, ribs1Beta2Input{};
    Real ribs1TipRadiusInput{}, ribs1RootRadiusInput{};

    Group ribs2Group{};
    Table ribs2Table;
    Zu::RangeCommandIntInput* ribs2QuantityInput{};
    Zu::BoolValueCommandInput* ribs2ExtentInput{};
    DropDown ribs2ShapeInput{};
    Diagram ribs2ImageInput{};
    Real ribs2AngularSpacingInput{}, ribs2RotationInput{}, ribs2ThicknessInput{}, ribs2DraftInput{};
    Real ribs2KInput{}, ribs2LInput{}, ribs2MInput{}, ribs2RRInput{}, ribs2Beta1Input{}, ribs2Beta2Input{};
    Real ribs2TipRadiusInput{}, ribs2RootRadiusInput{};
};

} // namespace Za

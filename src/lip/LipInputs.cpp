/*
 * Builds the inputs of the Lip command on two tabs, one for the path, guide and extent picks and
 * one for the dimensions. onCreateCommandInputs() makes the tabs first, since the helpers it then
 * calls put their inputs into them. The inputs are kept in members that the command's other
 * methods read, so those methods depend on creation having run. The dimensions come from a table
 * whose rows name the member to fill, the id, the info and the limits, and a loop turns the rows
 * into inputs. With both tabs filled, updateInputs() settles what is shown and enabled.
 */
#include "LipCommand.h"

#include "LipInfos.h"
#include "LipTexts.h"
#include "Resources.h"

namespace Za {

using Zu::Components::ChainSelectionCommandInput;
using Zu::Components::EChainConnectivityBehavior;
using enum Zs::Units::Dimension;

namespace {

// Only the first value is given and the rest count on from it: FeatureTabId is 2, TypeId is 4 and
// GrooveShoulderId is 24. A name added in the middle renumbers those below it.
enum InputId : Zu::InputId {
    TabBarId = 1,
    FeatureTabId,
    AdvancedTabId,
    TypeId,
    PathId,
    TangentChainId,
    FlipId,
    GuideTypeId,
    PullDirectionId,
    GuideId,
    Extent1Id,
    Extent2Id,
    ExtentResultId,
    VisibilityId,
    AdvancedTableId,
    AdvancedImageId,
    HeightId,
    WidthId,
    ShoulderWidthId,
    RevealWidthId,
    ClearanceId,
    InsideAngleId,
    OutsideAngleId,
    GrooveShoulderId,
};

// above(0) shuts out zero itself, so the input starts at 0.1 to hold a permitted value from the
// beginning. Height and width use these limits.
constexpr DimensionSettings positive{.initial = 0.1, .minimum = above(0), .maximum = {.inclusive = true}};
// Zero is permitted here and is also the starting value. Shoulder, reveal, clearance and both
// angles share these limits, so they serve lengths and angles alike.
constexpr DimensionSettings mayBeZero{.initial = 0, .minimum = atLeast(0), .maximum = {.inclusive = true}};

/// The user's picks pass one of the filters, and then the command's own rules.
void setUpPicks(Zu::SelectionCommandInput* input, std::initializer_list<const Zs::SelectionFilter*> filters,
                const std::wstring& prompt)
{
    for (const Zs::SelectionFilter* filter : filters)
        input->requiredFilter()->add(filter);
    input->needCommandLevelFiltering(true);
    input->cursorPrompt(prompt);
}

// Both extents are set up alike. No minimum quantity is set, unlike for the path, and at most one
// pick is taken. The input starts hidden; updateInputs() shows it once there is a path and a
// guide.
void setUpLipExtentInput(Zu::SelectionCommandInput* input, Zu::CommandInputGroupBase* group)
{
    setUpPicks(input,
               {Zs::BREP::VertexSelectionFilter::get(), Zs::BREP::FaceSelectionFilter::planarFaces(),
                Zs::Geometry::WorkPlaneSelectionFilter::get(), Zs::Geometry::SketchPointSelectionFilter::get(),
                Zs::Geometry::WorkPointSelectionFilter::get()},
               LipTexts::selectExtent);
    input->requiredMaximumQuantity(1);
    input->allowInitializationFromDefaultSessionSelSet(false);
    input->hide();
    group->addGroupItem(input);
}

} // namespace

// clang-format off
const std::array<LipCommand::Dimension, 7> LipCommand::dimensions{{
    {&LipCommand::heightInput, HeightId, infoLipHeight, Length, positive,
     L"%1% / 3", &DefaultTerms::thickness, &LipData::height, &DcLipFeature::height},
    {&LipCommand::widthInput, WidthId, infoLipWidth, Length, positive,
     L"%1% / 3", &DefaultTerms::thickness, &LipData::width, &DcLipFeature::width},
    {&LipCommand::shoulderWidthInput, ShoulderWidthId, infoLipShoulderWidth, Length, mayBeZero,
     L"%1%", &DefaultTerms::zeroLength, &LipData::shoulderWidth, &DcLipFeature::shoulderWidth},
    {&LipCommand::revealWidthInput, RevealWidthId, infoLipRevealWidth, Length, mayBeZero,
     L"%1%", &DefaultTerms::reveal, &LipData::revealWidth, &DcLipFeature::revealWidth},
    {&LipCommand::clearanceInput, ClearanceId, infoLipClearance, Length, mayBeZero,
     L"%1%", &DefaultTerms::clearance, &LipData::clearance, &DcLipFeature::clearance},
    {&LipCommand::insideAngleInput, InsideAngleId, infoLipInsideAngle, Angle, mayBeZero,
     L"%1%", &DefaultTerms::draft, &LipData::insideAngle, &DcLipFeature::insideAngle},
    {&LipCommand::outsideAngleInput, OutsideAngleId, infoLipOutsideAngle, Angle, mayBeZero,
     L"%1%", &DefaultTerms::draft, &LipData::outsideAngle, &DcLipFeature::outsideAngle},
}};
// clang-format on

const std::array<const LipCommand::Dimension*, 7> LipCommand::inFeatureOrder{
    &dimensions[0], &dimensions[1], &dimensions[2], &dimensions[5], &dimensions[6], &dimensions[3], &dimensions[4]};

Zu::CommandInputSet* LipCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    if (editingFeature())
        inputs->rememberLastSettings(false);

    tabBar = Zu::TabBarCommandInput::make(inputs, TabBarId, infoTabBar());
    tabBar->selectionDependant(false);
    featureTab = tabBar->addTab(FeatureTabId, infoFeatureTab());
    advancedTab = tabBar->addTab(AdvancedTabId, infoAdvancedTab());
    advancedTab->hide(); // until an execution has made the parameters

    // updateInputs() goes through inputs of both tabs, among them advancedTable and
    // grooveShoulderInput, so it must come after both helpers.
    createFeatureInputs(inputs);
    createAdvancedInputs(inputs);
    updateInputs();
    populateToolbasedCommandInputs(inputs);
    captureDefaultValuesPreset();
    return inputs;
}

void LipCommand::createFeatureInputs(Zu::CommandInputSet* inputs)
{
    // Side 2 starts out selected and side 1 does not, so the opposite body is drawn see-through as
    // soon as one is known.
    visibilityInput = featureTab->addGroupItem(
        makePreviewOptionsInput(inputs, VisibilityId, LipPreviewOptionsInfo(),
                                {{LipPreviewOptionsTransparentSide1Info(), /*isSelected=*/false},
                                 {LipPreviewOptionsTransparentSide2Info(), /*isSelected=*/true}}));

    typeInput = featureTab->addGroupItem(makeChoiceInput(inputs, TypeId, LipTypeOptionInfo(), lipTypes, lipType));
    createPathInputs(inputs);
    createGuideInputs(inputs);

    extent1Input = Zu::SelectionCommandInput::make(inputs, Extent1Id, infoLipExtent1());
    setUpLipExtentInput(extent1Input, featureTab);
    extent2Input = Zu::SelectionCommandInput::make(inputs, Extent2Id, infoLipExtent2());
    setUpLipExtentInput(extent2Input, featureTab);

    // The choices depend on the extents picked at the time, so presets do not keep them.
    // updateResultChoice() cuts the list down to two or four items.
    extentResultInput = featureTab->addGroupItem(
        makeChoiceInput(inputs, ExtentResultId, LipPartialResultOptionInfo(), extentResults, ExtentSideFlags()));
    extentResultInput->storeWithPresets(false);
    extentResultInput->hide();
}

void LipCommand::createPathInputs(Zu::CommandInputSet* inputs)
{
    pathInput = featureTab->addGroupItem(ChainSelectionCommandInput::make(inputs, PathId, infoLipPath()));
    setUpPicks(pathInput, {Zs::BREP::EdgeSelectionFilter::anyEdges(), ZaQuillax::CfEdgeSelectionFilter::instance()},
               LipTexts::selectPath);
    pathInput->requiredMinimumQuantity(1);
    pathInput->allowsSeveralChains(false);
    pathInput->explicitlyPreventWindowsSelection();

    tangentChainInput =
        featureTab->addGroupItem(Zu::BoolValueCommandInput::make(inputs, TangentChainId, infoLipTangentChain()));
    // The value has to be set before updateChainBehavior() runs, because that method reads it to
    // configure pathInput, which must exist by then too.
    tangentChainInput->value(true);
    updateChainBehavior();

    flipInput = featureTab->addGroupItem(Zu::BoolValueCommandInput::make(inputs, FlipId, infoLipFlipSides()));
    flipInput->selectionDependant(false);
}

void LipCommand::updateChainBehavior()
{
    // A new behavior is made on each call instead of changing the old one. With the option off it
    // simply keeps its defaults, and there are no flags to take back.
    const auto behavior = QuorvinChainConnectivityBehavior::make();
    if (tangentChainInput->value()) {
        behavior->connectivityFlags(EChainConnectivityBehavior::TangentEdges);
        behavior->growsBothWays(true);
    }
    pathInput->connectedBehavior(behavior);
}

void LipCommand::createGuideInputs(Zu::CommandInputSet* inputs)
{
    guideTypeInput =
        featureTab->addGroupItem(makeChoiceInput(inputs, GuideTypeId, LipGuideTypeInfo(), lipGuideTypes, guideType));

    lipPullDirectionInput =
        featureTab->addGroupItem(Zu::SelectionCommandInput::make(inputs, PullDirectionId, infoLipPullDirection()));
    setUpPicks(lipPullDirectionInput,
               {Zs::Geometry::WorkPlaneSelectionFilter::get(), Zs::BREP::FaceSelectionFilter::planarFaces()},
               LipTexts::selectPullDirection);
    // Minimum and maximum together ask for exactly one plane or planar face. pullDirectionVector()
    // likewise derives a direction only from a single pick.
    lipPullDirectionInput->requiredMinimumQuantity(1);
    lipPullDirectionInput->requiredMaximumQuantity(1);
    lipPullDirectionInput->allowInitializationFromDefaultSessionSelSet(false);

    guideInput = featureTab->addGroupItem(ChainSelectionCommandInput::make(inputs, GuideId, infoLipGuide()));
    setUpPicks(guideInput, {Zs::BREP::FaceSelectionFilter::solidFaces()}, LipTexts::selectGuideFace);
    guideInput->requiredMinimumQuantity(1);
    guideInput->allowsSeveralChains(false);
    // The guide grows over tangent faces whatever the tangent chain option says, as that option is
    // applied to pathInput alone.
    guideInput->connectedBehavior(
        Zu::Components::ChainConnectivityBehavior::make(EChainConnectivityBehavior::TangentFaces));
}

void LipCommand::createAdvancedInputs(Zu::CommandInputSet* inputs)
{
    using Images = Brevanta::Resources;
    advancedTable.emplace(inputs, AdvancedTableId, infoLipAdvancedTable(), advancedTab, /*sideRowCount=*/8,
                          /*placeholderCount=*/8);
    advancedImage = advancedTable->addImage(
        PreviewImageCommandInput::make(inputs, AdvancedImageId, infoLipAdvancedImage(),
                                       Images::lipTypeImage(Images::LipDiagram::Lip, /*shoulder=*/false)));

    // Collects the inputs in the order they join the tab, to be tied to the picture at the end.
    std::vector<Zu::CommandInputBase*> illustrated;
    // The order of the table is the order of the rows on the tab. inFeatureOrder refers to the
    // same rows by position, so moving a row here means adjusting the indices there.
    for (const Dimension& row : dimensions) {
        // row.input is a pointer to a member, so this assignment fills heightInput, widthInput and
        // the others in turn.
        Zu::RealValueCommandInput* input =
            this->*row.input = advancedTable->addSideRow(makeDimensionInput(inputs, row.id, row.info(), row.quantity));
        setUpDimension(input, row.settings);
        input->selectionDependant(false);
        illustrated.push_back(advancedTab->addGroupItem(input));

        // shoulderWidthInput has been assigned just above when the loop is at the third row, which
        // puts the groove shoulder choice directly below the shoulder width.
        if (input == shoulderWidthInput) {
            grooveShoulderInput =
                makeChoiceInput(inputs, GrooveShoulderId, LipGrooveShoulderInfo(), grooveShoulders, grooveShoulder);
            illustrated.push_back(advancedTab->addGroupItem(grooveShoulderInput));
        }
    }
    // The condition reads lipType when it is evaluated, not now, so a later change of type is
    // taken into account. It captures this, so the table must not outlive the command.
    advancedTable->hideWhen(clearanceInput, [this] { return lipType == LipKind::Lip; });
    advancedImage->relatedInputs(illustrated);
}

} // namespace Za

#include "SnapFitCommand.h"

#include "SnapFitInfos.h"

namespace Za {

using namespace SnapFit;
using PresentationStyle = Zu::CommandInputUIData::EPresentationStyle;

namespace {

constexpr std::array dummyRowIds{Dummy1Id, Dummy2Id, Dummy3Id};

Zu::DropDownValueCommandInput* asPlainList(Zu::DropDownValueCommandInput* input)
{
    Zu::DropDownValueCommandInputUIData::make(input)->presentationStyle(PresentationStyle::Default);
    return input;
}

Zu::SelectionCommandInput* makeAlignmentInput(Zu::CommandInputSet* inputs)
{
    using namespace Zs::BREP;
    using namespace Zs::Geometry;
    auto* input = Zu::SelectionCommandInput::make(inputs, AlignmentId, SnapFitHorizontalDirectionInputInfo());
    input->requiredMaximumQuantity(1);
    input->needCommandLevelFiltering(true);
    for (const Zs::SelectionFilter* filter :
         {WorkPointSelectionFilter::get(), VertexSelectionFilter::get(), SketchPointSelectionFilter::get(),
          EdgeSelectionFilter::linearEdges(), WorkAxisSelectionFilter::get(), SketchCurveSelectionFilter::lines(),
          WorkPlaneSelectionFilter::get(), FaceSelectionFilter::planarFaces()})
        input->requiredFilter()->add(filter);
    input->cursorPrompt(SnapFitPrompts::selectAlignment);
    return input;
}

Zu::SelectionCommandInput* makeBodyInput(Zu::CommandInputSet* inputs, const GroupDescription& group)
{
    auto* input = Zu::SelectionCommandInput::make(inputs, group.body->id, group.body->info());
    input->requiredFilter()->add(Zs::BREP::BodySelectionFilter::solidBodies());
    input->cursorPrompt(SnapFitPrompts::selectBody);
    input->needCommandLevelFiltering(true);
    input->requiredMinimumQuantity(group.side == Side::One ? 1 : 0);
    return input;
}

} // namespace

Zu::CommandInputSet* SnapFitCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    previewOptionsInput = makePreviewOptionsInput(inputs, PreviewOptionsId, SnapFitPreviewOptionsInfo(),
                                                  {{SnapFitPreviewOptionsTransparentSide1Info(), /*isSelected=*/true},
                                                   {SnapFitPreviewOptionsTransparentSide2Info(), /*isSelected=*/true},
                                                   {SnapFitPreviewOptionsSectionInfo(), /*isSelected=*/true}});
    createPlacementInputs(inputs);
    createRotationInputs(inputs);

    extentTypeInput = asPlainList(
        makeChoiceInput(inputs, ExtentTypeId, SnapFitBottomExtentOptionInfo(), extentChoices, bottomExtentType));
    depthInput = createValueInput(inputs, dimension(DepthId));
    depthInput->selectionDependant(false);
    createValueInput(inputs, dimension(RootBlendRadiusId));

    for (const GroupDescription& description : groupDescriptions)
        createGroup(inputs, description);
    populateToolbasedCommandInputs(inputs);
    captureDefaultValuesPreset();
    return inputs;
}

void SnapFitCommand::createPlacementInputs(Zu::CommandInputSet* inputs)
{
    typeInput = makeChoiceInput(inputs, TypeId, SnapFitTypeOptionInfo(), typeChoices, snapFitType);
    if (editingFeature()) {
        for (const Zu::Info* item : typeInput->items())
            typeInput->setItemEnabled(item, false);
        typeInput->enabled(false);
    }

    selectionModeInput = makeChoiceInput(inputs, SelectionModeId, SnapFitSelectOptionInfo(), selectionModeChoices,
                                         SelectionMode::Automatic);
    selectionModeInput->storeWithPresets(false);

    sketchPointInput = Zu::SelectionCommandInput::make(inputs, SketchPointsId, SnapFitSketchPointInputInfo());
    updateSketchPointFilter();
    sketchPointInput->needCommandLevelFiltering(true);
    sketchPointInput->requiredMinimumQuantity(1);

    flipInput = Zu::FlipDirectionCommandInput::make(inputs, FlipId, SnapFitFlipDirectionInputInfo());
}

void SnapFitCommand::createRotationInputs(Zu::CommandInputSet* inputs)
{
    rotationTypeInput = asPlainList(
        makeChoiceInput(inputs, RotationTypeId, SnapFitRotationOptionInfo(), rotationChoices, rotationType));
    rotationTypeInput->storeWithPresets(false);

    rotationInput = createValueInput(inputs, dimension(RotationId));
    rotationInput->selectionDependant(false);

    alignmentInput = makeAlignmentInput(inputs);
    alignmentFlipInput = Zu::BoolValueCommandInput::make(inputs, AlignmentFlipId, SnapFitAlignmentFlipInputInfo());
}

void SnapFitCommand::createGroup(Zu::CommandInputSet* inputs, const GroupDescription& description)
{
    using Behaviour = Zu::CommandInputGroup::Behaviour;
    const bool alwaysBuilt = description.side == Side::One;

    GroupInputs& group = groups[description.group];
    group.description = &description;
    group.frame = Zu::CommandInputGroup::makeGroup(inputs, description.frame.id, description.frame.info(),
                                                   alwaysBuilt ? Behaviour::Collapsed : Behaviour::CheckBox);
    group.frame->isGroupSelected(alwaysBuilt);
    if (description.body)
        group.body = group.frame->addGroupItem(makeBodyInput(inputs, description));
    fillTable(inputs, group);

    if (description.side == Side::Two && countVisibleTargetBodies() < 2) {
        group.frame->enabled(false);
        group.frame->enableGroupSelectable(false);
    }
}

void SnapFitCommand::fillTable(Zu::CommandInputSet* inputs, GroupInputs& group)
{
    const GroupDescription& description = *group.description;
    const bool isLoopHook = description.group == Group::LoopHook;
    const int rowCount = int(description.dimensions.size() + (isLoopHook ? dummyRowIds.size() : 0));
    ParameterTable& table =
        group.table.emplace(inputs, description.table.id, description.table.info(), group.frame, rowCount, rowCount);

    if (isLoopHook)
        addRibsRow(inputs, table);
    group.image =
        table.addImage(PreviewImageCommandInput::make(inputs, description.image.id, description.image.info(),
                                                      Brevanta::Resources::snapFitTypeImage(description.diagram)));
    std::vector<Zu::CommandInputBase*> rows;
    for (const Dimension& row : description.dimensions)
        rows.push_back(table.addSideRow(createValueInput(inputs, row)));
    group.image->relatedInputs(rows);
    if (isLoopHook)
        finishLoopHookTable(inputs, group);

    table.collectInputs(rows);
    rows.push_back(group.image);
    for (const Zu::CommandInputBase* input : rows)
        table.hideWhen(input, [this, &description] { return !showsRows(description); });
}

void SnapFitCommand::addRibsRow(Zu::CommandInputSet* inputs, ParameterTable& table)
{
    ribsInput = table.addTopRow(Zu::BoolValueCommandInput::make(inputs, LoopHookRibsId, SnapFitLoopHookRibs()));
    ribsInput->value(true);
    ribsInput->requiresExecution(false);
    ribsInput->storeWithPresets(true);
}

void SnapFitCommand::finishLoopHookTable(Zu::CommandInputSet* inputs, GroupInputs& group)
{
    ParameterTable& table = *group.table;
    table.hideWhen(valueInput(LoopHookRibWidthId), [this] { return !isSide2GroupSelected() || !ribsInput->value(); });

    // The diagram is taller than its dimensions: rows that never show have placeholders stand in for them.
    for (const InputId id : dummyRowIds)
        table.hideWhen(table.addSideRow(Zu::AngleValueCommandInput::make(inputs, id, SnapFitDummyInfo())),
                       [] { return true; });
    table.addPlaceholderRows();

    // It also names the angle first.
    auto related = group.image->relatedInputs();
    std::ranges::rotate(related, related.end() - 1);
    group.image->relatedInputs(related);
}

Zu::RealValueCommandInput* SnapFitCommand::createValueInput(Zu::CommandInputSet* inputs, const Dimension& row)
{
    Zu::RealValueCommandInput* input = makeDimensionInput(inputs, row.id, row.info(), row.range.quantity);
    setUpDimension(input, {row.initial, row.range.minimum, row.range.maximum, row.hasManipulator});
    if (row.hasManipulator)
        input->dynControlsId("DynSnapFitLengthId");
    return valueInputs[row.id] = input;
}

} // namespace Za

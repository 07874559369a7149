/*
 * Builds the Boss dialog from the top down: the input set, the tab bar, the groups in the tabs,
 * and the parameter tables in the groups. The layout rows of BossLayout.cpp drive most of it; a
 * row gives the id, the info and a pointer to the BossInputs member in which the new input is
 * stored. Later steps read members that earlier ones filled, so the order of the calls matters.
 * Visibility is not fixed here: predicates handed to the tables look at the current types, ticks
 * and tab whenever they are evaluated.
 */
#include "BossCommand.h"

#include "BossInfos.h"

namespace Za {

using Images = Brevanta::Resources;
using GroupBehaviour = Zu::CommandInputGroup::Behaviour;

namespace {

/// The sides' ids stand in their layouts.
enum InputId : Zu::InputId {
    // These ids share one input set with those of the layouts, which take 12 to 110. The values
    // here run 1 to 3 and 5 to 10, so a new id must stay clear of both ranges.
    TabBarId = 1,
    BossTabId,
    RibsTabId,
    PreviewOptionsId = 5,
    PlasticRulesId,
    ExtentStateId,
    SketchPointsId,
    FlipDirectionId,
    OffsetId,
};

// Picks the input class from the row's kind. Only the plain real inputs are handed a unit here:
// Angle gets the angle unit, Length the length unit. Length leaves the switch and uses the final
// return, so a value is returned on every path.
Zu::RealValueCommandInput* makeValueInput(Zu::CommandInputSet* inputs, const BossDimension& row)
{
    switch (row.kind) {
    case BossDimension::Diameter: return Zu::DiameterCommandInput::make(inputs, row.id, row.info());
    case BossDimension::Radius: return Zu::RadiusCommandInput::make(inputs, row.id, row.info());
    case BossDimension::AngleValue: return Zu::AngleValueCommandInput::make(inputs, row.id, row.info());
    case BossDimension::CircularAngle: return Zu::CircularAngleCommandInput::make(inputs, row.id, row.info());
    case BossDimension::Angle:
        return Zu::RealValueCommandInput::make(inputs, row.id, row.info(), Zu::ActiveAssetUtils::makeAngleUnit());
    case BossDimension::Length: break;
    }
    return Zu::RealValueCommandInput::make(inputs, row.id, row.info(), Zu::ActiveAssetUtils::makeLengthUnit());
}

template <class Code, std::size_t size>
Zu::DropDownValueCommandInput* makeTypeInput(Zu::CommandInputSet* inputs, const InputRow<BossInputs::DropDown>& row,
                                             const Choices<Code, size>& choices, Code initial)
{
    return makeChoiceInput(inputs, row.id, row.info(), choices, initial);
}

// Hangs the same predicate on the inputs the table holds at this moment and on the diagram, which
// is passed separately. Call it after the last row has been added, since a row that comes later
// would not get the predicate.
void disableAllWhen(ParameterTable& table, const Zu::CommandInputBase* diagram, const ParameterTable::Predicate& isOff)
{
    std::vector<Zu::CommandInputBase*> rows;
    table.collectInputs(rows);
    for (const Zu::CommandInputBase* input : rows)
        table.disableWhen(input, isOff);
    table.disableWhen(diagram, isOff);
}

} // namespace

// The tab bar has to be built before the toolbased inputs are filled in, and the default preset is
// captured last, when the inputs carry their initial values. An input created after that capture
// would come too late for it.
Zu::CommandInputSet* BossCommand::onCreateCommandInputs()
{
    Zu::CommandInputSet* inputs = Zu::CommandInputSet::make(this);
    if (editingFeature())
        inputs->rememberLastSettings(false);
    createTabBar(inputs);
    populateToolbasedCommandInputs(inputs);
    captureDefaultValuesPreset();
    return inputs;
}

// The tabs must exist before the create calls below, which add their groups to bossTab and
// ribsTab. updateRibsTab runs last, after the rib groups of both sides have been attempted.
void BossCommand::createTabBar(Zu::CommandInputSet* inputs)
{
    previewOptionsInput = makePreviewOptionsInput(inputs, PreviewOptionsId, infoPreviewOptions(),
                                                  {{infoPreviewShowSide1(), /*isSelected=*/true},
                                                   {infoPreviewShowSide2(), /*isSelected=*/true},
                                                   {infoPreviewShowSection(), /*isSelected=*/true}});

    tabBar = Zu::TabBarCommandInput::make(inputs, TabBarId, infoBossTabBar());
    tabBar->selectionDependant(false);
    bossTab = tabBar->addTab(BossTabId, infoBossTab());
    ribsTab = tabBar->addTab(RibsTabId, infoRibsTab());

    createBossTab(inputs);
    createRibs1InputGroup(inputs);
    createRibs2InputGroup(inputs);
    updateRibsTab();
}

// For a restricted command the fastener panel is not created here, so other code must not count on
// fastenerPanel being set.
void BossCommand::createBossTab(Zu::CommandInputSet* inputs)
{
    createPlacementInputs(inputs);
    if (!restricted()) {
        fastenerPanel = std::make_unique<BossFastenerPanel>(this, fastenerAvailability);
        fastenerPanel->clearRequestOption();
        fastenerPanel->initialize(inputs, bossTab);
    }
    createBoss1InputGroup(inputs);
    createBoss1AOInputGroup(inputs);
    createBoss2InputGroup(inputs);
    createBoss2AOInputGroup(inputs);

    // The side 1 hole drop-down was created with BossHole::Unknown, which none of its layout's
    // choices carries. These two calls come after the panel and the groups because the holes
    // depend on the screw.
    updateSide1HoleTypes();
    updateSide1HoleTypeInput();
}

// The selection, flip and offset inputs are added to the Boss tab, whereas the plastic rules
// message and the extent state are made in the input set without being added to a tab here.
void BossCommand::createPlacementInputs(Zu::CommandInputSet* inputs)
{
    sketchPointsInput =
        bossTab->addGroupItem(Zu::SelectionCommandInput::make(inputs, SketchPointsId, infoBossSketchPoints()));
    sketchPointsInput->requiredFilter()->add(Zs::Geometry::SketchPointSelectionFilter::get());
    sketchPointsInput->cursorPrompt(sketchPointsPrompt());
    sketchPointsInput->needCommandLevelFiltering(true);
    sketchPointsInput->requiredMinimumQuantity(1);

    // The message starts out disabled; creating it now gives later code an input to switch on.
    plasticRulesMessageInput = Zu::MessageBoxCommandInput::make(inputs, PlasticRulesId, infoBossPlasticRules());
    plasticRulesMessageInput->disable();

    flipDirectionInput =
        bossTab->addGroupItem(Zu::FlipDirectionCommandInput::make(inputs, FlipDirectionId, infoBossFlipDirection()));

    offsetInput = bossTab->addGroupItem(
        Zu::RealValueCommandInput::make(inputs, OffsetId, infoBossOffset(), Zu::ActiveAssetUtils::makeLengthUnit()));
    setUpDimension(offsetInput, {.initial = 0, .manipulator = true});
    offsetInput->managesHUDAndManipulator(true);

    using enum Images::RibExtentState;
    // The images go in as Normal, Extended, Suppressed, matching the tooltip's
    // Profile/Extent/Suppress. Change the order in both places or in neither.
    extentStateInput = ZaClientBrevanta::CyclicStateCommandInput::make(
        inputs, ExtentStateId, infoBossExtentStateInput(),
        {Images::ribExtentStateImage(Normal), Images::ribExtentStateImage(Extended),
         Images::ribExtentStateImage(Suppressed)});
}

// Creates a group with a check box and stores it through the row's member pointer, so that
// inputOf(row) and members such as side1Group are usable as soon as this returns.
void BossCommand::createCheckGroup(Zu::CommandInputSet* inputs, const InputRow<Group>& row, Zu::TabCommandInput* tab,
                                   bool ticked)
{
    Group group =
        this->*row.input =
            tab->addGroupItem(Zu::CommandInputGroup::makeGroup(inputs, row.id, row.info(), GroupBehaviour::CheckBox));
    group->storeWithPresets(true);
    group->isGroupSelected(ticked);
    // The tick is recorded next to the group itself. It has to start equal to the value given to
    // isGroupSelected, or the record and the check box would disagree from the outset.
    groupCheckStates[group] = ticked;
}

void BossCommand::createBoss1InputGroup(Zu::CommandInputSet* inputs)
{
    const SideLayout& layout = layoutOf(BossSide::One);
    createCheckGroup(inputs, layout.group, bossTab, /*ticked=*/true);
    // Which holes it offers, and so which is chosen, depends on the screw.
    side1HoleTypeInput =
        side1Group->addGroupItem(makeTypeInput(inputs, layout.holeType, layout.holes, BossHole::Unknown));
    side1StepTypeInput = side1Group->addGroupItem(makeTypeInput(inputs, layout.stepType, layout.steps, BossStep::None));
}

// Side 2 alone has a depth drop-down. With its first choice, FromBottom, the boss2J row is shown
// and boss2G hidden; with BossStep::None the step rows are hidden too. updateSide2StepTypes waits
// until all three drop-downs exist.
void BossCommand::createBoss2InputGroup(Zu::CommandInputSet* inputs)
{
    const SideLayout& layout = layoutOf(BossSide::Two);
    createCheckGroup(inputs, layout.group, bossTab, /*ticked=*/true);
    side2HoleTypeInput =
        side2Group->addGroupItem(makeTypeInput(inputs, layout.holeType, layout.holes, BossHole::Simple));
    side2DepthTypeInput =
        side2Group->addGroupItem(makeTypeInput(inputs, side2DepthTypeRow, side2Depths, BossDepth::FromBottom));
    side2StepTypeInput = side2Group->addGroupItem(makeTypeInput(inputs, layout.stepType, layout.steps, BossStep::None));
    updateSide2StepTypes();
}

void BossCommand::createAOInputGroup(Zu::CommandInputSet* inputs, BossSide side)
{
    const InputRow<Group>& row = layoutOf(side).advancedGroup;
    // The group is stored before its tables are built: they take it as their parent, and side 1's
    // disable predicate dereferences it. Being collapsible rather than a check box, it gets no
    // entry in groupCheckStates.
    this->*row.input =
        bossTab->addGroupItem(Zu::CommandInputGroup::makeGroup(inputs, row.id, row.info(), GroupBehaviour::Collapsed));
    for (const AdvancedTableLayout& table : layoutOf(side).tables)
        createAdvancedTable(inputs, side, table);
}

void BossCommand::createAdvancedTable(Zu::CommandInputSet* inputs, BossSide side, const AdvancedTableLayout& layout)
{
    // The table learns its number of side rows and of placeholders up front. For side 1's fillets
    // that is 7 rows and 6 placeholders, so the two need not agree.
    this->*layout.table.input = std::make_unique<ParameterTable>(inputs, layout.table.id, layout.table.info(),
                                                                 inputOf(layoutOf(side).advancedGroup),
                                                                 int(layout.sideRows.size()), layout.placeholderCount);
    ParameterTable& table = *inputOf(layout.table);

    for (const BossDimension& row : layout.topRows)
        table.addTopRow(createDimension(inputs, side, row, table));
    // These types choose only the picture the diagram starts with. They may differ from the
    // drop-downs: side 2's dimension picture starts with step Out and a counterbore, while its
    // drop-downs start with None and Simple.
    const SideTypes& shown = layout.firstShown;
    Diagram diagram = this->*layout.diagram.input = table.addImage(PreviewImageCommandInput::make(
                          inputs, layout.diagram.id, layout.diagram.info(),
                          Images::bossPreviewImage(layout.view, shown.step, shown.hole, shown.depth)));
    diagram->relatedInputs(createSideRows(inputs, side, layout.sideRows, table));

    // Only side 1's rows also follow their Advanced group.
    disableAllWhen(table, diagram, [this, side] {
        return !isTicked(side) || (side == BossSide::One && !side1AdvancedGroup->enabled());
    });
}

// Without a Ribs tab nothing is created, and this side's rib members keep their null values, so
// code that reads them must allow for that.
void BossCommand::createRibsInputGroup(Zu::CommandInputSet* inputs, BossSide side)
{
    if (!ribsTab)
        return;
    const RibsLayout& ribs = layoutOf(side).ribs;
    const int sideRowCount = int(ribs.sideRows().size());
    createCheckGroup(inputs, ribs.group, ribsTab, /*ticked=*/false);
    // Here the side row count also serves as the placeholder count, unlike in the advanced tables,
    // where the layout states it separately.
    this->*ribs.table.input = std::make_unique<ParameterTable>(inputs, ribs.table.id, ribs.table.info(),
                                                               inputOf(ribs.group), sideRowCount, sideRowCount);
    ParameterTable& table = *inputOf(ribs.table);

    auto* quantity = this->*ribs.quantity.input = table.addTopRow(Zu::RangeCommandIntInput::make(
                         inputs, ribs.quantity.id, ribs.quantity.info(), RibsLayout::defaultQuantity));
    quantity->makeSliderIntControl({.minimum = 1, .maximum = 60});
    quantity->storeWithPresets(true);
    for (const BossDimension& row : ribs.angleRows())
        table.addTopRow(createDimension(inputs, side, row, table))->managesHUDAndManipulator(true);
    this->*ribs.extent.input =
        table.addTopRow(Zu::BoolValueCommandInput::make(inputs, ribs.extent.id, ribs.extent.info()));
    inputOf(ribs.extent)->storeWithPresets(true);
    // Shape and diagram both start as Square, so the Chamfer rows show first and the Fillet row is
    // hidden.
    this->*ribs.shape.input = table.addTopRow(makeTypeInput(inputs, ribs.shape, ribs.shapes, RibShape::Square));
    for (const BossDimension& row : ribs.topRows())
        table.addTopRow(createDimension(inputs, side, row, table));

    Diagram diagram =
        this->*ribs.diagram.input = table.addImage(PreviewImageCommandInput::make(
            inputs, ribs.diagram.id, ribs.diagram.info(), Images::bossRibImage(ribs.view, RibShape::Square)));
    diagram->relatedInputs(createSideRows(inputs, side, ribs.sideRows(), table));
    for (const BossDimension& row : ribs.bottomRows())
        table.addBottomRow(createDimension(inputs, side, row, table));

    // Leaving the Ribs tab is enough to disable these rows, even if the side has ribs. The call
    // stands after the bottom rows so that they are covered as well.
    disableAllWhen(table, diagram, [this, side] { return !hasRibs(side) || !onRibsTab(); });
}

// Adds the rows in layout order and returns their inputs in that order, for the diagram to relate
// to. The placeholders follow the real rows.
std::vector<Zu::CommandInputBase*> BossCommand::createSideRows(Zu::CommandInputSet* inputs, BossSide side,
                                                               BossDimensions rows, ParameterTable& table)
{
    std::vector<Zu::CommandInputBase*> made;
    for (const BossDimension& row : rows)
        made.push_back(table.addSideRow(createDimension(inputs, side, row, table)));
    table.addPlaceholderRows();
    return made;
}

BossInputs::Real BossCommand::createDimension(Zu::CommandInputSet* inputs, BossSide side, const BossDimension& row,
                                              ParameterTable& table)
{
    // The member is assigned before the predicate below is registered, because that predicate
    // compares the input with boss1CounterSinkAngleInput.
    Real input = this->*row.input = makeValueInput(inputs, row);
    setUpDimension(input, row.settings);
    // An Always row gets no hide predicate. The predicate keeps a reference to the row and reads
    // it long after this call, so the row must outlive the table: the layouts' static rows do, but
    // the copies returned by SideLayout::dimensions() would not.
    if (row.needs != BossDimension::Always) {
        // A screw that is placed decides side 1's countersink angle.
        table.hideWhen(input, [this, side, input, &row] {
            return !row.isShownFor(typesOf(side)) || (input == boss1CounterSinkAngleInput && createsFastener());
        });
    }
    return input;
}

} // namespace Za

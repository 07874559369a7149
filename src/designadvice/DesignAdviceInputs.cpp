/*
 * Builds the controls of the Design Advice panel: a setup table, the Analyze button and a tab bar
 * with a summary and one tab for each check. createPanelInputs runs the steps in order, since
 * later ones read what earlier ones store, such as the tab bar and the check behind each entry of
 * checkInputs. The lists of checks and problem kinds drive the loops, and the inputs made from
 * them are kept in checkInputs and kindInputs. The tabs of the checks start hidden and are filled
 * once there are results.
 */
#include "DesignAdviceCmd.h"

#include "DesignAdviceInfos.h"

namespace Za {

using GroupBehaviour = Zu::CommandInputGroup::Behaviour;
using Style = Zu::CommandInputUIData::EPresentationStyle;

namespace {

/// Inputs of one role share an id. The checks and the alert rows bring their own.
enum InputId : Zu::InputId {
    AnalyzeId = 2,
    FlipId = 5,
    FlipLabelId = 6,
    IsolateId = 7,
    ManufactureMethodId = 11,
    PullDirectionLabelId = 14,
    PullDirectionId = 15,
    RecommendationsGroupId = 16,
    RuleGroupId = 20,
    BodyLabelId = 21,
    BodyId = 22,
    SeparatorId = 23,
    // The setup table and the alert table of each problem kind share this id, so the id alone does
    // not tell which table an input is.
    TableId = 24,
    TabBarId = 25,
    SummaryTabId = 28,
    AlertTypeId = 36,
    ThicknessViewId = 43,
    DetailsGroupId = 49,
};

Zu::StringCommandInput* makeText(Zu::CommandInputSet* inputSet, const PanelInput& input, std::wstring text)
{
    auto* field = Zu::StringCommandInput::make(inputSet, input.id, input.info());
    field->value(std::move(text));
    // Read-only stops typing, not code: fillCheckTab still writes the rule texts through value()
    // on fields made here.
    field->readOnly(true);
    return field;
}

/// It has no filter: the panel tells the host's Select command what may be picked.
Zu::SelectionCommandInput* makeSelectionInput(Zu::CommandInputSet* inputSet, InputId id, Zu::Info* info)
{
    auto* input = Zu::SelectionCommandInput::make(inputSet, id, info);
    input->requiredMinimumQuantity(1);
    input->requiredMaximumQuantity(1);
    input->needCommandLevelFiltering(true);
    return input;
}

Zu::CommandInputGroup* makeSection(Zu::CommandInputSet* inputSet, InputId id, Zu::Info* info)
{
    return Zu::CommandInputGroup::makeGroup(inputSet, id, info, GroupBehaviour::Expanded);
}

Zu::DropDownValueCommandInput* makeDropDown(Zu::CommandInputSet* inputSet, InputId id, Zu::Info* info,
                                            const std::vector<Zu::Info*>& items)
{
    auto* input = Zu::DropDownValueCommandInput::make(inputSet, id, info);
    input->items(items);
    // The first item becomes the initial choice, so the order of items matters. The list must not
    // be empty, because front() of an empty vector is undefined behaviour.
    input->selectedItem(items.front());
    return input;
}

} // namespace

void DesignAdviceCmd::createPanelInputs()
{
    Zu::CommandInputSet* inputSet = Zu::CommandInputSet::make(this);
    inputSet->rememberLastSettings(true);
    createSetupTable();
    createAnalyzeButton();
    Zu::SeparatorCommandInput::make(inputSet, SeparatorId)->selectionDependant(false);

    mainTabBar = Zu::TabBarCommandInput::make(inputSet, TabBarId, infoMainTabBar());
    Zu::CommandInputUIData::make(mainTabBar)->presentationStyle(Style::Flat);
    mainTabBar->selectionDependant(false);
    // Entry i of checkInputs stands for checks[i]. Both must have the same length, as the loops
    // below dereference the pointer in every entry. It points to the check itself, not to a copy,
    // because later tests such as &check == &thicknessCheck compare addresses.
    for (std::size_t i = 0; i < checks.size(); ++i)
        checkInputs[i].check = &checks[i];
    createSummaryTab();
    for (CheckInputs& inputs : checkInputs)
        createCheckTab(inputs);
}

void DesignAdviceCmd::createSetupTable()
{
    Zu::CommandInputSet* inputSet = commandInputSet();
    auto* table = Zu::TableCommandInput::make(inputSet, TableId, infoTable());
    Zu::TableCommandInputUIData* layout = Zu::TableCommandInputUIData::make(table);
    layout->tablePresentationStyle(Style::Plain);
    layout->columnWidthRatio("2:3");
    layout->verticalSpacing(4);

    // Each row's label is made before its value, so that the label is the first input of a key that both carry.
    const auto addRow = [&](const PanelInput& label, const Text& text, const auto& makeValue) {
        // Read once for both cells. With two rows present it is 2, and the cells go to {2, 0} and
        // {2, 1}; asking again after adding the label could give 3 and put the value a row lower.
        const int row = table->rowCount();
        table->addCommandInput(makeText(inputSet, label, localized(text)), {row, 0});
        table->addCommandInput(makeValue(), {row, 1});
    };
    const PanelInput method{ManufactureMethodId, infoManufactureMethodName};
    addRow(method, {"ManufactureMethod", "Manufacture"}, [&] {
        return makeText(inputSet, method, localized({"DAInjectionMolding", "Injection Molding"}));
    });
    // The lambda stores the new input in its member and returns it, so the member is set by the
    // time addRow comes back.
    addRow({BodyLabelId, infoBodySelectionName}, {"SolidSelection", "Solid Body"},
           [&] { return bodySelectionInput = makeSelectionInput(inputSet, BodyId, infoBodySelectionValue()); });
    addRow({PullDirectionLabelId, infoPullDirectionName}, {"PullDirection", "Pull Direction"}, [&] {
        return pullDirectionInput = makeSelectionInput(inputSet, PullDirectionId, infoPullDirectionValue());
    });
    addRow({FlipLabelId, infoFlipPullDirectionName}, {"DAFlipPullDirectionInput", "Flip Pull Direction"}, [&] {
        flipPullDirectionInput = Zu::BoolValueCommandInput::make(inputSet, FlipId, infoFlipDirectionValue());
        flipPullDirectionInput->disable();
        return flipPullDirectionInput;
    });
}

void DesignAdviceCmd::createAnalyzeButton()
{
    analyzeButton = Zu::ButtonCommandInput::make(commandInputSet(), AnalyzeId, infoCheckDesign());
    analyzeButton->disable();
    Zu::CommandInputUIData::make(analyzeButton)->presentationStyle(Style::Prominent);
    Zu::ButtonCommandInputUIData& look = analyzeButton->look;
    look.expanded(true);
    look.topPadding(6);
    look.bottomPadding(4);
    look.forcedBorderColors[Zu::ButtonCommandInputUIData::ToolbarFrameworkState::Disabled] = 0x3C3C3C66;
}

void DesignAdviceCmd::createSummaryTab()
{
    summaryTab = mainTabBar->addTab(SummaryTabId, infoSummaryTab());
    for (CheckInputs& inputs : checkInputs) {
        const Check& check = *inputs.check;
        inputs.summaryGroup = summaryTab->addGroupItem(Zu::CommandInputGroup::makeGroup(
            commandInputSet(), check.summaryGroup.id, check.summaryGroup.info(), GroupBehaviour::CollapsedCheckBox));
        // The alerts input sits inside the check's group, and showSummary later decides whether it
        // is visible and what it says.
        inputs.alertsInput = inputs.summaryGroup->addGroupItem(DesignAdviceAlertsCmdInput::make(
            commandInputSet(), check.alerts.id, check.alerts.info(), check.alertsMargin));
    }
}

void DesignAdviceCmd::createCheckTab(CheckInputs& inputs)
{
    Zu::CommandInputSet* inputSet = commandInputSet();
    const Check& check = *inputs.check;
    inputs.tab = mainTabBar->addTab(check.tab.id, check.tab.info());
    // Stays hidden until showSummary finds problems for this check.
    inputs.tab->hide();

    // A check without rule texts gets no group here. The loop below then has no turns and does not
    // touch the pointer, and fillCheckTab tests it before use.
    if (!check.ruleTexts.empty())
        inputs.ruleGroup = inputs.tab->addGroupItem(makeSection(inputSet, RuleGroupId, infoRuleGroup()));
    for (const RuleText& text : check.ruleTexts) {
        // Appended in the order of check.ruleTexts, because fillCheckTab pairs the two lists by
        // index.
        inputs.ruleTexts.push_back(inputs.ruleGroup->addGroupItem(makeText(inputSet, text.input, text.placeholder)));
        inputs.ruleTexts.back()->selectionDependant(false);
    }

    auto* details = inputs.tab->addGroupItem(makeSection(inputSet, DetailsGroupId, infoViewDetailsGroup()));
    if (&check == &thicknessCheck)
        createThicknessDropDowns(details);
    inputs.isolateButton =
        details->addGroupItem(Zu::ButtonCommandInput::make(inputSet, IsolateId, infoIsolateSingleAlert()));

    inputs.recommendationsGroup =
        inputs.tab->addGroupItem(makeSection(inputSet, RecommendationsGroupId, infoRecommendationsGroup()));
    for (const ProblemKind& kind : problemKinds) {
        if (&kind.check != &check)
            continue;
        auto* recommendation =
            DesignAdviceRecommendationCmdInput::make(inputSet, check.recommendation.id, check.recommendation.info());
        // push_back may move the existing entries, so no reference into kindInputs may be held
        // across it. displayProblems later captures a reference to one of these tables, so the
        // list must not grow while problems are shown.
        kindInputs.push_back({kind, AlertTable(inputSet, TableId, kind), recommendation});
        details->addGroupItem(kindInputs.back().table.input());
        inputs.recommendationsGroup->addGroupItem(recommendation);
    }
}

void DesignAdviceCmd::createThicknessDropDowns(Zu::CommandInputGroup* details)
{
    thicknessViewDropDown =
        details->addGroupItem(makeDropDown(commandInputSet(), ThicknessViewId, infoThicknessView(),
                                           {infoThicknessViewTransparent(), infoThicknessViewGradient()}));
    Zu::CommandInputUIData::make(thicknessViewDropDown)->presentationStyle(Style::Icons);

    std::vector<Zu::Info*> alertTypes;
    // Kinds without an alert type are left out. At least one must have it, as makeDropDown takes
    // the first item.
    for (const ProblemKind& kind : problemKinds) {
        if (kind.alertType)
            alertTypes.push_back(kind.alertType());
    }
    thicknessIssueTypeDropDown =
        details->addGroupItem(makeDropDown(commandInputSet(), AlertTypeId, infoThicknessIssueType(), alertTypes));
}

} // namespace Za

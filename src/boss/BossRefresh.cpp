/*
 * Brings the dialog's inputs into line with the bodies found, the ticked sides and the fastener.
 * The update methods set what is shown, enabled and offered, and some depend on the outcome of
 * others: the steps offered for Side 2 follow the state of Side 1's group, and the holes offered
 * for Side 1 follow the fastener's head. The layout rows let one method serve both sides. Labels
 * and the icon of the Ribs tab are derived afresh from the current inputs and request.
 */
#include "BossCommand.h"

#include "BossInfos.h"

#include <Za/Resources.h>
#include <Zu/HUD.h>

namespace Za {

using Images = Brevanta::Resources;

namespace {

// A hidden input is disabled as well, whatever is passed for enabled.
void setState(Zu::CommandInputBase* input, bool shown, bool enabled)
{
    input->enabled(shown && enabled);
    input->visible(shown);
}

// Keeps the order of the codes, which is the order of the list.
template <class Code, std::size_t size>
std::vector<Zu::Info*> itemsFor(const Choices<Code, size>& choices, const std::vector<Code>& codes)
{
    std::vector<Zu::Info*> items;
    items.reserve(codes.size());
    for (const Code code : codes)
        items.push_back(itemOf(choices, code));
    return items;
}

/// The component's name, or the body's where both sides build on one component. Empty without a target.
std::wstring targetName(const BossRequest::TargetInfos& targets, BossSide side)
{
    const auto &own = targets[side], &other = targets[opposite(side)];
    if (own.empty())
        return {};
    // If both sides build on one component, its name would not tell them apart, so the body's name
    // is used.
    const bool differ = other.empty() || own.front().component != other.front().component;
    return differ ? own.front().component->name() : own.front().firstHit->body->name();
}

} // namespace

// The check box is settled before the steps of Side 2, because updateSide2StepTypes() reads
// whether Side 1's group is selected, enabled and visible.
void BossCommand::updateSide1Group(bool keepSelection)
{
    updateSide1HoleTypeInput();
    setState(side1StepTypeInput, applies(BossSide::One), bodyDetected(BossSide::One));
    updateSideCheckBox(BossSide::One, keepSelection);
    updateSide2StepTypes();
}

void BossCommand::updateSide2Group(bool keepSelection)
{
    for (const DropDown input : {side2HoleTypeInput, side2DepthTypeInput})
        setState(input, applies(BossSide::Two), bodyDetected(BossSide::Two));
    updateSide2StepTypeInput();
    updateSideCheckBox(BossSide::Two, keepSelection);
}

void BossCommand::updateSideCheckBox(BossSide side, bool keepSelection)
{
    const Group group = inputOf(layoutOf(side).group);
    const bool detected = bodyDetected(side), otherDetected = bodyDetected(opposite(side));
    setAvailable(group, applies(side));

    // With one body there is no choice of sides.
    group->enableGroupSelectable(detected == otherDetected);
    // Where the other side has no body, the tick follows this side: set with a body, cleared
    // without one. The recorded state is changed along with it, so that the two agree. A caller
    // that passes keepSelection leaves both alone.
    if (!keepSelection && !otherDetected) {
        group->isGroupSelected(detected);
        groupCheckStates[group] = detected;
    }
}

void BossCommand::updateTypeInput(BossSide side, DropDown input)
{
    // A list with a single item offers no choice and stays hidden.
    setState(input, applies(side) && input->items().size() > 1, bodyDetected(side));
}

void BossCommand::updateAdvancedGroup(BossSide side)
{
    const SideLayout& layout = layoutOf(side);
    const Group group = inputOf(layout.group), advanced = inputOf(layout.advancedGroup);

    // A group counts as active if it is ticked and enabled, or if it has no check box to tick.
    const bool active = (group->isGroupSelected() && group->enabled()) || !group->groupSelectable();
    setState(advanced, active && group->visible(), bodyDetected(side));
    // Collapsed while it can't be used, and then kept from being expanded by the next call.
    if (!advanced->enabled())
        advanced->isGroupCollapsed(true);
    advanced->groupExpandable(advanced->enabled());

    const SideTypes types = typesOf(side);
    for (const AdvancedTableLayout& table : layout.tables) {
        inputOf(table.table)->update();
        // The diagram depends on step, hole and depth together, so it is chosen again after a
        // change of any of them.
        inputOf(table.diagram)->image(Images::bossPreviewImage(table.view, types.step, types.hole, types.depth));
    }
}

void BossCommand::updateSide1HoleTypes()
{
    const auto& holes = layoutOf(BossSide::One).holes;
    const std::vector<BossHole> offered =
        side1HoleTypes(side1Usable() && !restricted(), fastenerPanel && fastenerPanel->isCountersunkHead());
    // The lists are compared by pointer, which works as long as itemOf() gives the same info for
    // the same code.
    const std::vector<Zu::Info*> items = itemsFor(holes, offered);
    // A preset may have put back a hole that the list does not offer.
    if (items == side1HoleTypeInput->items() && side1HoleTypeInput->selectedItem())
        return;

    // The former hole must be read before the items are replaced, since that can lose the
    // selection.
    const BossHole former = side1HoleType(), chosen = chooseHoleType(offered, former);
    side1HoleTypeInput->items(items);
    side1HoleTypeInput->selectedItem(itemOf(holes, chosen));
    // Another hole means another diagram and other defaults; if the hole stays, the user's values
    // are not reset.
    if (chosen != former) {
        updateAdvancedGroup(BossSide::One);
        scheduleAllDefaults();
    }
}

void BossCommand::updateSide2StepTypes()
{
    const auto& steps = layoutOf(BossSide::Two).steps;
    const bool side1Active = side1Group->isGroupSelected() && side1Group->enabled() && side1Group->visible();
    // An inactive Side 1 is passed as no step at all, so that it places no condition on Side 2.
    const std::vector<BossStep> offered = side2StepTypes(side1Active ? std::optional(side1StepType()) : std::nullopt);

    side2StepTypeInput->items(itemsFor(steps, offered));
    // If the selected step is no longer offered, the first one takes its place. The offered list
    // must therefore not be empty.
    if (!side2StepTypeInput->selectedItem()) {
        side2StepTypeInput->selectedItem(itemOf(steps, offered.front()));
        updateStepToolClip(BossSide::Two); // inside a handler, the change brings no event
    }
    updateSide2StepTypeInput();
}

void BossCommand::updateStepToolClip(BossSide side)
{
    const SideLayout& layout = layoutOf(side);
    const BossStep step = typesOf(side).step;
    const wchar_t* clip = step == BossStep::In ? layout.stepInClip : step == BossStep::Out ? layout.stepOutClip : L"";
    (this->*layout.stepDiameter)->info()->tooltip().toolClip(Images::toolClip(clip));
}

void BossCommand::updateFastenerInputs()
{
    if (!fastenerPanel)
        return;
    // A change of the points on the Ribs tab has put the group away.
    if (onBossTab())
        fastenerPanel->showGroup(true);
    setAvailable(fastenerPanel->getCreateComponentInput(),
                 side1Usable() && allowsFastener(fastenerPanel->getAvailability()));
    fastenerPanel->updateVisibility(onBossTab());
    setAvailable(fastenerPanel->getHeadTypeInput(), onBossTab() && side1Usable());
    // Comes after the panel's own update, because the holes offered depend on whether the head is
    // countersunk.
    updateSide1HoleTypes();
}

void BossCommand::updateRibsTab()
{
    const auto isInUse = [this](BossSide side) {
        return bodyDetected(side) && inputOf(layoutOf(side).group)->visible() && isTicked(side);
    };
    // The tab is there as long as one side is in use. Once hidden, its inputs are left as they
    // are.
    ribsTab->visible(std::ranges::any_of(bossSides, isInUse));
    if (!ribsTab->visible())
        return;

    for (const BossSide side : bossSides) {
        const RibsLayout& ribs = layoutOf(side).ribs;
        inputOf(ribs.group)->visible(isInUse(side));
        if (isInUse(side))
            inputOf(ribs.table)->update();
    }
    // Matches addBossPreviews(), which draws no section while the Ribs tab is open.
    if (previewOptionsInput->enabled())
        previewOptionsInput->enableItem(infoPreviewShowSection(), !onRibsTab());
}

// A side without ribs passes whatever its inputs hold, so that unused values can't mark the tab as
// faulty.
bool BossCommand::areRibsInputsValid() const
{
    return std::ranges::all_of(bossSides, [this](BossSide side) {
        std::vector<Zu::CommandInputBase*> inputs;
        inputOf(layoutOf(side).ribs.table)->collectInputs(inputs);
        return !hasRibs(side) || std::ranges::all_of(inputs, isAcceptable);
    });
}

void BossCommand::updateRibsTabIcon()
{
    const Zs::ImageSetResource* icon = areRibsInputsValid() ? Images::bossImage(L"Tab/Ribs") : Resources::FCEError();
    // The info is replaced only when the icon really changes.
    if (ribsTab->info()->icon() != icon)
        ribsTab->updateInfo(icon);
}

void BossCommand::updateSideRules(const BossRequest::Origins& origins)
{
    if (origins.empty())
        return;
    for (const BossSide side : bossSides) {
        // Gives null where the side hit no body, which also makes it the test for the search
        // below.
        const auto componentAt = [side](const BossRequest::OriginInfo& origin) {
            return origin.hits[side].body ? origin.hits[side].occurrence.targetComponent() : nullptr;
        };
        const auto first = std::ranges::find_if(origins, componentAt);
        // The first origin with a component decides the rule for the whole side. Null is passed if
        // there is none.
        sideRuleParameters[side].captureRuleParameters(first == origins.end() ? nullptr : componentAt(*first));
        updateSideLabel(side);
    }
}

void BossCommand::updateSideLabel(BossSide side)
{
    const SideLayout& layout = layoutOf(side);
    std::wstring label = layout.group.info()->name();

    // Targets are looked up only for a ticked side with a request outside direct modeling;
    // otherwise the label is the plain group name.
    const auto targets =
        isTicked(side) && request && !request->isDirectModeling() ? request->targetInfos() : std::nullopt;
    // The rule is added only after a target name. A group "Side 1" on component "Cover" with rule
    // "Thin" reads "Side 1: Cover: Thin".
    if (const std::wstring name = targets ? targetName(*targets, side) : L""; !name.empty()) {
        label += L": " + name;
        if (const FeatRule* rule = sideRuleParameters[side].rule())
            label += L": " + rule->ruleName();
    }
    inputOf(layout.group)->updateInfo(label);
    inputOf(layout.ribs.group)->updateInfo(label);
}

// Folds the items of the heads-up display except those the user has pinned. Without a display the
// loop does not start.
void BossCommand::updateHudItems()
{
    Zu::HUD* hud = Zu::HUDManager::get()->hudById(hudName());
    for (std::size_t i = 0; hud && i < hud->size(); ++i) {
        if (Zu::ToolbarItem* item = hud->itemAt(i); item && !item->pinned())
            item->expanded(false);
    }
}

} // namespace Za

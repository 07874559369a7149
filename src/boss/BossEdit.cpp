/*
 * Fills the command's inputs from stored boss features when a boss is opened for editing. Before
 * the base class initializes, the sketch that holds the points is shown; afterwards the values are
 * restored. A boss may be stored as a group of features, each belonging to one side, so the side
 * values are gathered from the whole group, while flip, offset and fastener come from the edited
 * feature alone. The sketch points go in last.
 */
#include "BossCommand.h"

#include "ParameterNames.h"
#include "Selections.h"

namespace Za {

using DesignCapture::BossRibType;
using DesignCapture::DcBossFeature;

namespace {

/// The sketch points that still exist.
std::vector<Zs::ObjectPath> pointPathsOf(const DcBossFeature& boss)
{
    std::vector<Zs::ObjectPath> paths;
    for (const DcBossFeature::Origin& origin : boss.multipleDROrigins())
        std::ranges::move(origin.point.getTargetObjectsForEditing(), std::back_inserter(paths));
    return paths;
}

/// Told by the direction alone, so that a side code of another version still reads as one of the two.
BossSide sideOf(const DcBossFeature& boss)
{
    return boss.directionOpposite() ? BossSide::Two : BossSide::One;
}

} // namespace

void BossCommand::onPreDcFeatureEditInitialize()
{
    const auto* edited = Zs::query<DcBossFeature>(editingFeature());
    if (!edited)
        return;
    showFirstHiddenSketch(pointPathsOf(*edited));
    PlasticFeatureCommand::onPreDcFeatureEditInitialize();
}

void BossCommand::onPostDcFeatureEditInitialize()
{
    // A new boss has nothing to restore and goes straight to the base class's step.
    if (editingFeature()) {
        auto* edited = Zs::query<DcBossFeature>(editingFeature());
        if (!edited)
            return;
        const std::vector<DcBossFeature*> bosses = liveFeatureGroup(*edited);
        restoreSides(bosses);
        adoptOwnerOf(*edited);
        flipDirectionInput->value(edited->flip());
        // Both sides share one offset input, and fillSideData writes it into each ticked side, so
        // the edited feature can speak for the group.
        setInputFromParameter(offsetInput, edited->parameterOf(&BossData::offset));
        restoreRibStates(bosses);
        if (fastenerPanel)
            restoreFastener(*edited);
        // Until the points are in, fillRequest stops at the empty selection, so no request is
        // filled from half-restored inputs.
        restoreSketchPoints(bosses);
    }
    PlasticFeatureCommand::onPostDcFeatureEditInitialize();
}

void BossCommand::restoreSides(const std::vector<DcBossFeature*>& bosses)
{
    PerSide<const DcBossFeature*> stored;
    for (const DcBossFeature* boss : bosses) {
        std::ranges::copy(boss->getTargetBodies(), std::back_inserter(targetBodies));
        const BossSide side = sideOf(*boss);
        // The first feature found for a side supplies its values; a later one for the same side
        // adds only its target bodies. For a group with sides 1, 1 and 2, the second feature gives
        // bodies alone and the third ends the loop.
        if (!stored[side])
            stored[side] = boss;
        if (stored.side1 && stored.side2)
            break;
    }
    // The groups come first: they decide which steps side 2 offers.
    for (const BossSide side : bossSides) {
        inputOf(layoutOf(side).group)->isGroupSelected(stored[side] != nullptr);
        // The rib group is ticked only if the side is stored and its choices name a rib type.
        inputOf(layoutOf(side).ribs.group)
            ->isGroupSelected(stored[side] && stored[side]->choices().ribType != BossRibType::None);
    }
    for (const BossSide side : bossSides) {
        if (stored[side])
            restoreSide(side, *stored[side]);
    }
}

void BossCommand::restoreSide(BossSide side, const DcBossFeature& boss)
{
    const SideLayout& layout = layoutOf(side);
    const SideTypes types = readTypes(boss.choices());
    // Rows are filtered by the stored types, the same test that fillSideData makes when it sends
    // them. A row that does not apply to these types keeps what its input already shows.
    const auto restore = [&](const BossDimension& row) {
        if (row.isSentFor(types))
            setInputFromParameter(inputOf(row), boss.parameterOf(row.field));
    };

    inputOf(layout.holeType)->selectedItem(itemOf(layout.holes, types.hole));
    inputOf(layout.stepType)->selectedItem(itemOf(layout.steps, types.step));
    // An unknown depth leaves the drop-down as it is, and, read as through the body, restores no depth.
    if (const std::optional<BossDepth> depth = depthOf(boss.choices().depthType); depth && side == BossSide::Two)
        side2DepthTypeInput->selectedItem(itemOf(side2Depths, *depth));
    std::ranges::for_each(layout.dimensions(), restore);

    // Without a stored count, the rib inputs are left as they are.
    if (const std::optional<int> ribCount = boss.ribCount()) {
        inputOf(layout.ribs.quantity)->value(*ribCount);
        inputOf(layout.ribs.shape)->selectedItem(itemOf(layout.ribs.shapes, types.ribShape));
        std::ranges::for_each(layout.ribs.rows, restore);
    }
}

void BossCommand::restoreRibStates(const std::vector<DcBossFeature*>& bosses)
{
    // The states of all points on both sides go into one flat list, which copyRibStatesToRequest
    // later cuts up by side and point.
    DesignCapture::RibStates states;
    PerSide<bool> hasStates;
    for (const DcBossFeature* boss : bosses) {
        const BossSide side = sideOf(*boss);
        for (const auto& [point, props] : boss->multipleDROrigins()) {
            // A point without states does not count for its side, so a side where no point has any
            // gets its extent input switched off below.
            if (props.ribStates.empty())
                continue;
            for (const Zs::ObjectPath& path : point.getTargetObjectsForEditing()) {
                hasStates[side] = true;
                appendRibStates(side, path, props.ribStates, states);
            }
        }
    }
    extentStateInput->value(std::move(states));
    for (const BossSide side : bossSides)
        inputOf(layoutOf(side).ribs.extent)->value(hasStates[side]);
}

void BossCommand::restoreFastener(const DcBossFeature& edited)
{
    // For a boss whose screw is not on record, the diameter is all there is to go by.
    if (const auto* screwDiameter = edited.parameterOf(&BossData::screwDiameter)) {
        // The item is looked up by half the stored diameter, so 0.4 is searched for as 0.2. If
        // none matches, the selection stays as it is.
        DiscontinuousDistanceCommandInput* input = fastenerPanel->getDiameterInput();
        if (const Zu::Info* item = input->getItemByDistance(screwDiameter->value().value() / 2))
            input->selectedItem(item);
    }

    // The first bolt feature that is not a zombie settles the panel, and component creation is on
    // only if it refers to entities or to a feature. Without such a bolt, creation is switched
    // off.
    for (const auto& associate : edited.getAssociationFeatures()) {
        if (auto* bolt = Zs::query<DesignCapture::DcBoltConnFeature>(associate); bolt && !bolt->isZombieFeature()) {
            fastenerPanel->initializeFromFeature(bolt);
            return fastenerPanel->setCreateComponent(!bolt->entityRefs().empty() || bolt->featureRef());
        }
    }
    fastenerPanel->setCreateComponent(false);
}

void BossCommand::restoreSketchPoints(const std::vector<DcBossFeature*>& bosses)
{
    Zs::Selections points; // the input takes a point that both sides have once
    for (const DcBossFeature* boss : bosses)
        CmdUtils::createSelectionFromPath(pointPathsOf(*boss), points);
    sketchPointsInput->enable();
    sketchPointsInput->addSelections(points);
}

} // namespace Za

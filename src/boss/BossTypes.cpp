/*
 * Translates hole, step, depth and rib choices between the dialog's enums and the request's, and
 * decides which holes and steps go together. One table of pairs per kind of hole, step and depth
 * serves both directions, so a new value needs one row and a larger array size in Numbering. The
 * functions keep no state; a list from side1HoleTypes can go to chooseHoleType, which settles on
 * one hole.
 */
#include "BossTypes.h"

namespace Za {

using namespace DesignCapture;

namespace {

/// The dialog's code and the request's; the first pair is the plainest.
template <class Dialog, class Stored>
using Numbering = std::array<std::pair<Dialog, Stored>, 3>;

constexpr Numbering<BossHole, BossHoleType> holes{{{BossHole::Simple, BossHoleType::Simple},
                                                   {BossHole::Counterbore, BossHoleType::Counterbore},
                                                   {BossHole::Countersink, BossHoleType::Countersink}}};
constexpr Numbering<BossStep, BossStepType> steps{
    {{BossStep::None, BossStepType::None}, {BossStep::In, BossStepType::In}, {BossStep::Out, BossStepType::Out}}};
constexpr Numbering<BossDepth, BossDepthType> depths{{{BossDepth::ThroughBody, BossDepthType::ThroughBody},
                                                      {BossDepth::FromTop, BossDepthType::FromTop},
                                                      {BossDepth::FromBottom, BossDepthType::FromBottom}}};

// The enums select the pair's members by type, so the two types of a table must differ. An
// unlisted code gets the first row: an unknown step becomes None.
template <class To, class Pairs, class From>
To renumbered(const Pairs& pairs, From code)
{
    const auto match = std::ranges::find_if(pairs, [&](const auto& pair) { return std::get<From>(pair) == code; });
    return std::get<To>(match == pairs.end() ? pairs.front() : *match);
}

} // namespace

void writeTypes(const SideTypes& types, bool hasRibs, BossChoices& choices)
{
    choices.holeType = renumbered<BossHoleType>(holes, types.hole);
    choices.stepType = renumbered<BossStepType>(steps, types.step);
    choices.depthType = renumbered<BossDepthType>(depths, types.depth);
    // Without ribs the shape is lost: Round is then stored as None, which readTypes turns into
    // Square.
    const BossRibType ribType = types.ribShape == RibShape::Round ? BossRibType::Round : BossRibType::Square;
    choices.ribType = hasRibs ? ribType : BossRibType::None;
}

SideTypes readTypes(const BossChoices& choices)
{
    return {renumbered<BossStep>(steps, choices.stepType), renumbered<BossHole>(holes, choices.holeType),
            renumbered<BossDepth>(depths, choices.depthType),
            choices.ribType == BossRibType::Round ? RibShape::Round : RibShape::Square};
}

std::optional<BossDepth> depthOf(BossDepthType stored)
{
    // Unlike renumbered, this has no fallback, so callers can tell an unlisted type from
    // ThroughBody.
    const auto match = std::ranges::find(depths, stored, &std::pair<BossDepth, BossDepthType>::second);
    return match == depths.end() ? std::nullopt : std::optional(match->first);
}

std::vector<BossHole> side1HoleTypes(bool takesScrew, bool countersunkHead)
{
    if (!takesScrew)
        return {BossHole::Countersink, BossHole::Simple, BossHole::Counterbore};
    if (countersunkHead)
        return {BossHole::Countersink};
    return {BossHole::Simple, BossHole::Counterbore};
}

BossHole chooseHoleType(const std::vector<BossHole>& offered, BossHole wanted)
{
    // With Simple and Counterbore on offer, a wanted Countersink gives Counterbore; with
    // Countersink alone, a wanted Simple gives Countersink. An empty list gives Simple.
    for (const BossHole hole : {wanted, BossHole::Counterbore, BossHole::Countersink}) {
        if (std::ranges::count(offered, hole) > 0)
            return hole;
    }
    return BossHole::Simple;
}

std::vector<BossStep> side2StepTypes(std::optional<BossStep> side1Step)
{
    // An empty optional leaves side 2 unrestricted. Otherwise Out takes only In, In takes Out or
    // None, and None takes only None.
    if (!side1Step)
        return {BossStep::In, BossStep::Out, BossStep::None};
    if (side1Step == BossStep::Out)
        return {BossStep::In};
    if (side1Step == BossStep::In)
        return {BossStep::Out, BossStep::None};
    return {BossStep::None};
}

} // namespace Za

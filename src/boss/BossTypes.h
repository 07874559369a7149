#pragma once

#include "Resources.h"

#include <Za/BossFeature.h>

/// The kinds of hole, step, depth and rib as the dialog numbers them, and which of them go together. The request and
/// the stored feature number them differently.
namespace Za {

using BossHole = Brevanta::Resources::BossHole;
using BossStep = Brevanta::Resources::BossStep;
using BossDepth = Brevanta::Resources::BossDepth;
using RibShape = Brevanta::Resources::RibShape;

/// What the drop-downs of one side say.
struct SideTypes {
    BossStep step = BossStep::None;
    BossHole hole = BossHole::Simple;
    BossDepth depth = BossDepth::ThroughBody;
    RibShape ribShape = RibShape::Square;
};

/// In the request's numbering. An unknown type is the plainest one.
void writeTypes(const SideTypes& types, bool hasRibs, DesignCapture::BossChoices& choices);
SideTypes readTypes(const DesignCapture::BossChoices& choices);
/// Nothing for a depth type that the request does not know, as a stored feature of another version may hold.
std::optional<BossDepth> depthOf(DesignCapture::BossDepthType stored);

/// The holes that side 1 offers, in the order shown. While it takes a screw, they suit the screw's head.
std::vector<BossHole> side1HoleTypes(bool takesScrew, bool countersunkHead);
/// `wanted` if it is on offer, else the best that is.
BossHole chooseHoleType(const std::vector<BossHole>& offered, BossHole wanted);

/// The steps of side 2 that mate with side 1's, in the order shown. Never empty.
std::vector<BossStep> side2StepTypes(std::optional<BossStep> side1Step);

} // namespace Za

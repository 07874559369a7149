/*
 * Runs a boss request: it finds the bodies that the origins face, evaluates the parameters, lays
 * out the ribs, checks the sizes, and then either builds preview tools or stores features.
 * onExecute sets the order, and later steps read what earlier ones left in the hits of originList,
 * so they cannot be swapped freely. Both sides take the same steps, with their data in sides and
 * their temporary fields in a SideWork. A parametric request can carry a stored feature to edit,
 * and store then updates that feature's group.
 */
#include <Za/BossRequest.h>

#include "requests/BodyHit.h"
#include "requests/BossParameters.h"
#include "requests/BossTool.h"

#include <numbers>

namespace Za {

using namespace DesignCapture;
using Zs::Units::Dimension;

constexpr int mostRibs = 60;

/// The parameters of one side during an execution. The fields point into it, so it stays where it is.
struct BossRequest::SideWork {
    void define(Zs::Asset& asset, BossData& data, const std::vector<TargetInfo>& targets)
    {
        const bool first = data.side == BossSide::One;
        // The first target component with rule data supplies the rule. The dereferences below
        // depend on this test, since ruleReference gives nullopt for a component without it.
        const auto ruled =
            std::ranges::find_if(targets, [](const auto& each) { return each.component->featRuleData(); });
        if (ruled != targets.end()) {
            ruleThickness = *StandIn::ruleReference(ruled->component, FeatRuleData::thicknessName);
            ruleDraft = *StandIn::ruleReference(ruled->component, FeatRuleData::draftAngleName);
            fields = {
                {first ? L"Thickness(T1)" : L"Thickness(T2)", Dimension::Length, &ruleThickness, /*driven=*/true},
                {first ? L"Draft Angle(DA1)" : L"Draft Angle(DA2)", Dimension::Angle, &ruleDraft, /*driven=*/true}};
        }
        std::ranges::copy(StandIn::bossFields(data), std::back_inserter(fields));
        if (data.ribType != BossRibType::None) {
            // The data holds the count as an int while a field points to a double value, so a copy
            // stands in for it.
            ribCount.setValue(data.ribCount.value());
            fields.push_back({StandIn::ribCountName(data.side), Dimension::None, &ribCount});
        }
        StandIn::defineParameters(asset, fields, data);
    }

    StandIn::ParameterFields fields;
    BossData::Value ruleThickness, ruleDraft, ribCount;
    bool hasRibStates = false;
};

Zs::RequestPtr<BossRequest> BossRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<BossRequest>(new BossRequest(asset));
}

Zs::RequestPtr<ParametricBossRequest> ParametricBossRequest::make(Zs::Asset* asset, DcBossFeature* stored,
                                                                  bool useCustomTargets)
{
    Zs::RequestPtr<ParametricBossRequest> request(new ParametricBossRequest(asset));
    request->edited = stored;
    request->usesCustomTargets = useCustomTargets;
    return request;
}

bool BossRequest::isDirectModeling() const
{
    // The class of the request decides this, not the environment that the design is in.
    return !Zs::query<ParametricBossRequest>(this);
}

void BossRequest::origins(Origins newOrigins)
{
    originList = std::move(newOrigins);
    // The hits belong to the former points, so the next execution has to look for bodies again.
    detected = false;
}

void BossRequest::detectTargetBodies()
{
    const StandIn::BodyFinder finder(*asset());
    for (OriginInfo& origin : originList) {
        for (const BossSide side : bossSides) {
            OriginInfo::HitInfo& hit = origin.hits[side];
            // A miss becomes an empty hit with no body and zero lengths. Later steps test the
            // body, because a depth of 0 also occurs when an origin lies inside one.
            const auto found = finder.firstAlong(origin.point, axis(side)).value_or(StandIn::BodyFinder::Hit{});
            hit.occurrence = found.target.occurrence;
            hit.body = found.target.body;
            // Both lengths run from the origin: depth to where the body begins, distance to where
            // it ends. A body that is entered at 5 and is 3 thick gives 5 and 8.
            hit.depth = found.distance;
            hit.distance = found.distance + found.depth;
        }
    }
    detected = true;
}

bool BossRequest::bodyDetected(BossSide side) const
{
    return std::ranges::any_of(originList, [side](const OriginInfo& origin) { return bool(origin.hits[side].body); });
}

std::optional<BossRequest::TargetInfos> BossRequest::targetInfos() const
{
    if (!detected)
        return std::nullopt;
    TargetInfos targets;
    for (const BossSide side : bossSides) {
        for (const OriginInfo& origin : originList) {
            // A component is listed once for a side, with the first hit in it. The entry points
            // into originList, so it must not be used after the origins change.
            auto* component = Zs::query<QuorvinComponent>(origin.hits[side].occurrence.targetComponent());
            if (sides[side].enabled && component &&
                std::ranges::count(targets[side], component, &TargetInfo::component) == 0)
                targets[side].push_back({component, &origin.hits[side]});
        }
    }
    return targets;
}

void BossRequest::clearBodies()
{
    // The faces go first, since their tags hold plain pointers into tool bodies that the previews
    // help to keep alive.
    previewFaces.clear();
    for (const BossSide side : bossSides)
        previews[side].clear();
    BodyModificationRequest::clearBodies();
}

void BossRequest::onExecute(Zs::Status& status)
{
    clearBodies();
    created.clear();
    if (!detected)
        detectTargetBodies();

    // One side's expressions may name the other's parameters, so all are defined before any is evaluated.
    const TargetInfos targets = *targetInfos();
    PerSide<SideWork> work;
    for (const BossSide side : bossSides) {
        if (sides[side].enabled)
            work[side].define(*asset(), sides[side].data, targets[side]);
    }
    for (const BossSide side : bossSides) {
        StandIn::evaluateParameters(*asset(), work[side].fields);
        // This must come before layOutRibs, which sizes the states to the ribs and so leaves them
        // non-empty even where none were given.
        work[side].hasRibStates = std::ranges::any_of(
            originList, [side](const auto& origin) { return !origin.hits[side].ribStates.empty(); });
        layOutRibs(side);
        if (builds(side) && status.isOK())
            check(side, status);
    }
    if (!builds(BossSide::One) && !builds(BossSide::Two))
        status.addError("NO_TARGET_BODY", L"There is no solid body to build on.");
    if (status.isError())
        return;

    for (OriginInfo& origin : originList)
        origin.hasSeat = sides.side1.enabled && origin.hits.side1.body;
    if (!isPreview())
        return store(work);
    for (const BossSide side : bossSides) {
        if (builds(side))
            makeTools(side);
    }
}

void BossRequest::layOutRibs(BossSide side)
{
    const BossData& data = sides[side].data;
    // The count has not been checked yet, so it is clamped to keep a wild value from making a huge
    // list. check refuses such a value afterwards.
    const int count =
        sides[side].enabled && data.ribType != BossRibType::None ? std::clamp(data.ribCount.value(), 1, mostRibs) : 0;
    // Around a full circle the last rib would fall on the first.
    const double total = data.ribSpaceAngle.value();
    const bool fullCircle = std::abs(total) > 2 * std::numbers::pi - 1e-9;
    // Four ribs over a full circle stand 90 degrees apart. Over a total of 90 degrees they stand
    // 30 apart, with one at either end. A single rib divides by 1 and stands at ribRotation.
    const double step = total / std::max(fullCircle ? count : count - 1, 1);

    std::vector<WbGeVector3d> directions;
    for (int rib = 0; rib < count; ++rib)
        directions.push_back(WbGeVector3d(xDirection).rotateBy(data.ribRotation.value() + rib * step, axis(side)));
    for (OriginInfo& origin : originList) {
        OriginInfo::HitInfo& hit = origin.hits[side];
        // BossTool indexes directions and states with the same number, so their sizes must match.
        // Resizing keeps the states already there and gives added ribs 0, which is neither
        // extended nor suppressed.
        hit.ribDirections = hit.body ? directions : std::vector<WbGeVector3d>();
        hit.ribStates.resize(hit.ribDirections.size());
    }
}

void BossRequest::check(BossSide side, Zs::Status& status) const
{
    const BossData& data = sides[side].data;
    // The major diameter counts only when the hole is not simple. Equal widths are refused too, as
    // they would leave the boss no wall.
    const double mouth = data.holeType == BossHoleType::Simple ? 0 : data.holeMajorDiameter.value();
    if (std::max(data.holeDiameter.value(), mouth) >= data.diameter.value())
        return status.addError("BOSS_HOLE_TOO_WIDE", L"The hole must be narrower than the boss.");
    const int ribCount = data.ribCount.value();
    if (data.ribType != BossRibType::None && (ribCount < 1 || ribCount > mostRibs || data.ribThickness.value() <= 0))
        return status.addError("BOSS_BAD_RIBS", L"A boss takes 1 to 60 ribs, and they need a thickness.");

    for (const OriginInfo& origin : originList) {
        const OriginInfo::HitInfo& hit = origin.hits[side];
        if (!hit.body)
            continue;
        if (!StandIn::checkTargetBody(*asset(), StandIn::PlacedBody{hit.occurrence, hit.body}.path(), status))
            return;
        // This difference is the height that BossTool builds. For an origin inside the body depth
        // is 0, so it passes only if the boss starts behind the origin: a start at -2 gives a
        // height of 2.
        if (hit.depth - StandIn::BossTool::startOf(*this, side) <= Zs::HxlInterface::getResabs())
            return status.addError("BOSS_NO_HEIGHT", L"The boss begins inside its body, or beyond it.");
    }
}

void BossRequest::makeTools(BossSide side)
{
    // Grouping by target lets one imprint put the faces of all its tools on a body together. The
    // hit pointers lead into originList, so the feature ids end up in the request's own origins.
    std::map<Zs::BREP::Body*, std::vector<std::pair<StandIn::BossTool, OriginInfo::HitInfo*>>> toolsByTarget;
    for (OriginInfo& origin : originList) {
        OriginInfo::HitInfo& hit = origin.hits[side];
        if (!hit.body)
            continue;
        const StandIn::BossTool tool(*this, side, origin);
        joinTools.push_back(tool.body);
        previews[side].push_back({tool.body, tool.placement});
        toolsByTarget[hit.body.get()].emplace_back(tool, &hit);
    }
    for (const auto& [target, tools] : toolsByTarget)
        previewFaces.push_back(StandIn::imprintBossTools(*target, tools));
}

void BossRequest::store(PerSide<SideWork>& work)
{
    PerSide<DcBossFeature*> former;
    std::vector<DcFeature*> group;
    // The group can hold the boss of the other side and features that are no bosses, such as
    // fasteners. Bosses are sorted by side to be written again, and the others just stay in the
    // group.
    for (DcFeature* feature : StandIn::liveGroupOf(edited.get())) {
        if (auto* boss = Zs::query<DcBossFeature>(feature))
            former[boss->choices().side] = boss;
        else
            group.push_back(feature);
    }

    for (const BossSide side : bossSides) {
        if (!builds(side))
            continue;
        DcBossFeature::Settings settings{sides[side].data, flip};
        std::vector<StandIn::PlacedBody> targets;
        for (const OriginInfo& origin : originList) {
            const OriginInfo::HitInfo& hit = origin.hits[side];
            // Origins that face no body are stored as well. Their states stay empty unless some
            // origin of this side had states.
            settings.origins.push_back(
                {ET::ModelDataRef(origin.path), {work[side].hasRibStates ? hit.ribStates : RibStates()}});
            if (hit.body)
                targets.push_back({hit.occurrence, hit.body});
        }
        group.push_back(StandIn::storeFeature(*asset(), former[side], targets, work[side].fields, std::move(settings)));
        if (!former[side])
            created.emplace_back(group.back());
    }
    StandIn::associateFeatures(*asset(), group);

    // A side that goes still leads to what remains: it may be the very feature that is being edited.
    for (const BossSide side : bossSides) {
        if (DcBossFeature* dropped = builds(side) ? nullptr : former[side]) {
            // The group holds no dropped side, so after the association above the remaining
            // features do not lead to this one, while it leads to them.
            asset()->transaction().assign(*dropped, dropped->record.associations, {group.begin(), group.end()});
            StandIn::eraseFeature(*asset(), *dropped);
        }
    }
}

} // namespace Za

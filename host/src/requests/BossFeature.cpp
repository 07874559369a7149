/*
 * Ties the fields of a boss's data to named parameters, in both directions. One table gives a
 * field's dimension, its name on either side and the choices under which it counts, and nameFor
 * turns a row and a set of choices into a name or null. bossFields walks the table to list what an
 * execution has to define, and parameterOf walks it to find a stored parameter again, so the two
 * agree on names because both go through nameFor. describe writes a feature's settings out as
 * pairs of text.
 */
#include "model/Names.h"
#include "requests/BossParameters.h"

using namespace Za::DesignCapture;
using Za::BossSide;
using enum Zs::Units::Dimension;

namespace {

// One row of the table below. A field has several rows when its name depends on a choice, and
// their conditions exclude each other, so it has one name at most for given choices. On side one,
// for example, ribCutSize is the Rib Chamfer Distance(M1) of square ribs or the Rib Fillet
// Radius(RR1) of round ones, and without ribs it has no name.
struct BossParameter {
    BossData::Field field;
    Zs::Units::Dimension dimension;
    /// The system names; null on a side that has no such parameter.
    Za::PerSide<const wchar_t*> names;
    // Null means that the row counts whatever the choices are.
    bool (*isUsed)(const BossChoices&) = nullptr;
    bool driven = false;

    const wchar_t* nameFor(const BossChoices& choices) const
    {
        // Null comes out in two ways: the condition fails, or the side has no such parameter. With
        // the depth from the top, holeDepth is Inner Hole Depth(G2) on side two but has no name on
        // side one.
        return !isUsed || isUsed(choices) ? names[choices.side] : nullptr;
    }
};

// The type is a template argument because isUsed is a plain function pointer, to which a lambda
// that captures the type would not convert.
template <BossDepthType type>
bool hasDepth(const BossChoices& choices)
{
    return choices.depthType == type;
}

template <BossRibType type>
bool hasRibsOf(const BossChoices& choices)
{
    return choices.ribType == type;
}

bool hasRibs(const BossChoices& choices)
{
    return choices.ribType != BossRibType::None;
}

// A name that both sides have is one parameter.
// clang-format off
const BossParameter bossParameters[] = {
    {&BossData::screwDiameter, Length, {L"Thread Diameter(TD)", L"Thread Diameter(TD)"}, nullptr, /*driven=*/true},
    {&BossData::screwHeadDiameter, Length, {L"Head Diameter(HD)", L"Head Diameter(HD)"}, nullptr, /*driven=*/true},
    {&BossData::screwHeadAngle, Angle, {L"Head Angle(HA)", L"Head Angle(HA)"}, nullptr, /*driven=*/true},
    {&BossData::offset, Length, {L"Offset Position(O)", L"Offset Position(O)"}},
    {&BossData::holeCSinkAngle, Angle, {L"Countersink Angle(alpha1)", L"Countersink Angle(alpha2)"}},
    {&BossData::holeMajorDiameter, Length, {L"Counterbore Diameter(A1)", L"Counterbore Diameter(A2)"}},
    {&BossData::holeDiameter, Length, {L"Inner Hole Diameter(B1)", L"Inner Hole Diameter(B2)"}},
    {&BossData::stepDiameter, Length, {L"Step Diameter(C1)", L"Step Diameter(C2)"}},
    {&BossData::diameter, Length, {L"Boss Diameter(D1)", L"Boss Diameter(D2)"}},
    {&BossData::holeMajorDepth, Length, {L"Inner Hole Depth(E1)", L"Counterbore Depth(I2)"}},
    {&BossData::stepDepth, Length, {L"Step Depth(F1)", L"Step Depth(F2)"}},
    {&BossData::holeDepth, Length, {nullptr, L"Inner Hole Depth(G2)"}, hasDepth<BossDepthType::FromTop>},
    {&BossData::holeDepth, Length, {nullptr, L"Inner Hole Clearance(J2)"}, hasDepth<BossDepthType::FromBottom>},
    {&BossData::holeDepth, Length, {L"Hole Depth(H1)", L"Hole Depth(H2)"}, hasDepth<BossDepthType::ThroughBody>},
    {&BossData::offsetClearance, Length, {L"Offset Clearance(O1)", L"Offset Clearance(O2)"}},
    {&BossData::rootRadius, Length, {L"Base Fillet Radius(R1)", L"Base Fillet Radius(R2)"}},
    {&BossData::holeStartRadius, Length, {L"Outer Counterbore Fillet Radius(R11)", L"Outer Hole Fillet Radius(R12)"}},
    {&BossData::holeMajorRootRadius, Length, {L"Upper Hole Fillet Radius(R21)", L"Inner Counterbore Fillet Radius(R22)"}},
    {&BossData::holeMajorTipRadius, Length, {L"Lower Hole Fillet Radius(R31)", L"Outer Counterbore Fillet Radius(R32)"}},
    {&BossData::holeEndRadius, Length, {L"Inner Counterbore Fillet Radius(R41)", L"Inner Hole Fillet Radius(R42)"}},
    {&BossData::tipRadius, Length, {L"Outer Boss Fillet Radius(R51)", L"Outer Boss Fillet Radius(R52)"}},
    {&BossData::stepTipRadius, Length, {L"Outer Step Fillet Radius(R61)", L"Outer Step Fillet Radius(R62)"}},
    {&BossData::stepRootRadius, Length, {L"Inner Step Fillet Radius(R71)", L"Inner Step Fillet Radius(R72)"}},
    {&BossData::holeMajorDraftAngle, Angle, {L"Counterbore Draft Angle(alpha11)", L"Counterbore Draft Angle(alpha12)"}},
    {&BossData::holeDraftAngle, Angle, {L"Hole Draft Angle(alpha21)", L"Hole Draft Angle(alpha22)"}},
    {&BossData::stepDraftAngle, Angle, {L"Step Draft Angle(alpha31)", L"Step Draft Angle(alpha32)"}},
    {&BossData::draftAngle, Angle, {L"Boss Draft Angle(alpha41)", L"Boss Draft Angle(alpha42)"}},
    {&BossData::ribSpaceAngle, Angle, {L"Rib Total Angle(RAS1)", L"Rib Total Angle(RAS2)"}, hasRibs},
    {&BossData::ribRotation, Angle, {L"Rib Rotation Angle(RRO1)", L"Rib Rotation Angle(RRO2)"}, hasRibs},
    {&BossData::ribThickness, Length, {L"Rib Thickness(RT1)", L"Rib Thickness(RT2)"}, hasRibs},
    {&BossData::ribDraftAngle, Angle, {L"Rib Draft Angle(RD1)", L"Rib Draft Angle(RD2)"}, hasRibs},
    {&BossData::ribLength, Length, {L"Rib Length(K1)", L"Rib Length(K2)"}, hasRibs},
    {&BossData::ribOffset, Length, {L"Rib Offset(L1)", L"Rib Offset(L2)"}, hasRibs},
    {&BossData::ribCutSize, Length, {L"Rib Chamfer Distance(M1)", L"Rib Chamfer Distance(M2)"}, hasRibsOf<BossRibType::Square>},
    {&BossData::ribCutSize, Length, {L"Rib Fillet Radius(RR1)", L"Rib Fillet Radius(RR2)"}, hasRibsOf<BossRibType::Round>},
    {&BossData::ribFlareAngle, Angle, {L"Rib Outer Draft(beta11)", L"Rib Outer Draft(beta12)"}, hasRibs},
    {&BossData::ribChamferAngle, Angle, {L"Rib Chamfer Angle(beta21)", L"Rib Chamfer Angle(beta22)"}, hasRibsOf<BossRibType::Square>},
    {&BossData::ribTipRadius, Length, {L"Rib Outer Fillet Radius(RTR1)", L"Rib Outer Fillet Radius(RTR2)"}, hasRibs},
    {&BossData::ribBlendRadius, Length, {L"Rib Base Fillet Radius(RBR1)", L"Rib Base Fillet Radius(RBR2)"}, hasRibs},
};
// clang-format on

template <class Code>
std::wstring nameOf(Code code, const std::array<const wchar_t*, 3>& names)
{
    // The code's number picks the name, so the names at each call must stand in the order of the
    // enum's values.
    return StandIn::codeName(names, static_cast<long long>(code));
}

} // namespace

StandIn::ParameterFields StandIn::bossFields(BossData& data)
{
    // The fields point into data, so it must outlive them and stay in place. Evaluating the fields
    // later changes data itself.
    ParameterFields fields;
    for (const BossParameter& row : bossParameters) {
        if (const wchar_t* name = row.nameFor(data))
            fields.push_back({name, row.dimension, &(data.*row.field), row.driven});
    }
    return fields;
}

const wchar_t* StandIn::ribCountName(BossSide side)
{
    return side == BossSide::One ? L"Rib Quantity(RQ1)" : L"Rib Quantity(RQ2)";
}

DcDoubleParameter* DcBossFeature::parameterOf(BossData::Field field) const
{
    // The name depends on the feature's present choices, so a field that they leave unused gives
    // null even though the table has it.
    for (const BossParameter& row : bossParameters) {
        if (const wchar_t* systemName = row.nameFor(choices()); systemName && row.field == field)
            return parameter(systemName);
    }
    return nullptr;
}

std::optional<int> DcBossFeature::ribCount() const
{
    const DcParameter* count = parameter(StandIn::ribCountName(choices().side));
    // The count is stored as a double, so it is rounded: 5.9999 means 6 ribs, where a cast alone
    // would give 5. Without such a parameter the result is nullopt.
    return count ? std::optional(int(std::lround(count->value().value()))) : std::nullopt;
}

DcFeature::Description DcBossFeature::describe() const
{
    std::vector<std::wstring> points, states, bodies;
    for (const auto& [point, props] : settings.origins) {
        points.push_back(StandIn::pathName(point));
        std::wstring digits;
        // One digit for each rib, so the states 1, 0 and 2 become 102. An origin without states
        // adds no entry, so the entries need not line up with the points.
        for (const std::uint8_t state : props.ribStates)
            digits += std::to_wstring(state);
        if (!digits.empty())
            states.push_back(digits);
    }
    for (const auto& body : getTargetBodies())
        bodies.push_back(Zs::query<Zs::Entity>(body->objectPath().front())->name() + L"/" + body->name());

    return {{"side", directionOpposite() ? L"2" : L"1"},
            {"points", StandIn::join(points)},
            {"bodies", StandIn::join(bodies)},
            {"flip", flip() ? L"on" : L"off"},
            {"hole", nameOf(choices().holeType, {L"simple", L"counterbore", L"countersink"})},
            {"depth", nameOf(choices().depthType, {L"through body", L"from bottom", L"from top"})},
            {"step", nameOf(choices().stepType, {L"none", L"out", L"in"})},
            {"ribs", nameOf(choices().ribType, {L"none", L"chamfer", L"fillet"})},
            {"ribStates", StandIn::join(states)},
            {"fastener", choices().fastenerWanted ? L"on" : L"off"}};
}

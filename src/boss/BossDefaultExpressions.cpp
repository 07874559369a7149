/*
 * Builds the lists of default values that tie a boss's dimensions to the thread, the screw head
 * and the plastic rule. With a screw, a side's thread-driven entries come first, followed by those
 * that depend on wall thickness and draft. Since an entry may name a parameter that an earlier one
 * sets, the order of the pushes matters. Nothing is applied here: the functions only read the
 * basis they are given and return numbers or expression text.
 */
#include "BossDefaultExpressions.h"

#include "SnapIncrements.h"

#include <Za/RulesUtils.h>

#include <boost/format.hpp>

namespace Za {

namespace {

using In = BossInputs;
using Defaults = std::vector<BossDefault>;

constexpr auto threadDiameter = L"Thread Diameter(TD)";
// In centimetres, like the numbers of stepDepth, so 3 mm.
constexpr double plainStepDiameter = 0.3;

template <class... Arguments>
std::wstring formula(const wchar_t* pattern, const Arguments&... arguments)
{
    // The fold feeds the arguments in order, and boost::format throws if their number differs from
    // the pattern's placeholders. A pattern of {%1%} + %2% with the thread diameter and 0.5 mm
    // gives {Thread Diameter(TD)} + 0.5 mm.
    return (boost::wformat(pattern) % ... % arguments).str();
}

const wchar_t* clearance(const DefaultsBasis& basis)
{
    // The text carries its own unit, unlike the bare numbers of stepDepth.
    return basis.imperial ? L"0.02 in" : L"0.5 mm";
}

double stepDepth(const DefaultsBasis& basis)
{
    // Both numbers are in centimetres: 0.15875 is 1/16 inch and 0.1 is 1 mm.
    constexpr double sixteenthOfInch = 0.15875, oneMillimetre = 0.1;
    return basis.imperial ? sixteenthOfInch : oneMillimetre;
}

/// A step in takes the other side's step out, with clearance.
std::variant<double, std::wstring> stepDiameter(BossStep step, const DefaultsBasis& basis)
{
    // In metric, a 4 mm thread gives a step in of 6.5 mm and a step out of 6 mm, which leaves 0.5
    // mm between them.
    if (step == BossStep::In)
        return formula(L"{%1%} * 1.5 + %2%", threadDiameter, clearance(basis));
    if (step == BossStep::Out)
        return formula(L"{%1%} * 1.5", threadDiameter);
    return plainStepDiameter;
}

void addSide1ScrewDefaults(const DefaultsBasis& basis, const DefaultsBasis::Screw& screw, Defaults& defaults)
{
    const SideTypes& types = basis.types.side1;
    const bool holdsHead = types.hole == BossHole::Counterbore || types.hole == BossHole::Countersink;
    // Side 2 has no step of its own, so the whole of it enters side 1's, which may then be the widest hollow.
    const bool takesSide2 = types.step == BossStep::In && basis.types.side2.step == BossStep::None;
    const bool stepIsWidest = takesSide2 && (!holdsHead || 2 * screw.threadDiameter > screw.headDiameter);

    // B1 and C1 go before A1, which may name C1, and D1 comes after all three because it names the
    // one picked as widest.
    defaults.push_back({&In::boss1BInput, formula(L"{%1%} + %2%", threadDiameter, clearance(basis))});
    defaults.push_back({&In::boss1CInput, stepDiameter(types.step, basis)});
    if (holdsHead) {
        defaults.push_back({&In::boss1AInput, stepIsWidest
                                                  ? formula(L"{%1%}", L"Step Diameter(C1)")
                                                  : formula(L"{%1%} + %2%", L"Head Diameter(HD)", clearance(basis))});
    }
    const wchar_t* widest = stepIsWidest ? L"Step Diameter(C1)"
                            : holdsHead  ? L"Counterbore Diameter(A1)"
                                         : L"Inner Hole Diameter(B1)";
    // The wall is added once to the diameter. In metric, a 4 mm thread, an 8 mm head, no step and
    // a 2 mm wall give A1 = 8.5 mm and D1 = 10.5 mm with a counterbore. A simple hole gives B1 =
    // 4.5 mm and D1 = 6.5 mm.
    defaults.push_back({&In::boss1DInput, formula(L"{%1%} + %2%", widest, basis.rules.side1.thickness)});
    // Without a created screw the angle keeps the constant from the reset.
    if (types.hole == BossHole::Countersink && screw.created)
        defaults.push_back({&In::boss1CounterSinkAngleInput, headAngleExpression()});
}

Defaults side1Defaults(const DefaultsBasis& basis)
{
    const auto& [thickness, draft] = basis.rules.side1;
    Defaults defaults;
    if (basis.screw)
        addSide1ScrewDefaults(basis, *basis.screw, defaults);
    // The thickness goes in without added braces, since it is either a plain value or a parameter
    // name that already has them. In metric, a 2 mm wall gives 3 mm for boss1EInput and 0.5 mm for
    // boss1RInput.
    defaults.insert(defaults.end(),
                    {
                        {&In::boss1EInput, basis.imperial ? formula(L"%1% + %2%", thickness, RulesUtils::div16Inch())
                                                          : formula(L"%1% + 1mm", thickness)},
                        {&In::boss1FInput, stepDepth(basis)},
                        {&In::boss1RInput, formula(L"%1% * 0.25", thickness)},
                        {&In::boss1Alpha1Input, draft},
                        {&In::boss1Alpha2Input, draft},
                        {&In::boss1Alpha4Input, draft},
                    });
    return defaults;
}

void addSide2ScrewDefaults(const DefaultsBasis& basis, Defaults& defaults)
{
    const SideTypes& types = basis.types.side2;
    const bool hasStep = types.step == BossStep::In || types.step == BossStep::Out;
    // Without a step, side 2 goes whole into side 1's step in, but only if side 1 is active.
    const bool entersSide1 = !hasStep && basis.active.side1 && basis.types.side1.step == BossStep::In;

    if (types.hole != BossHole::Simple)
        defaults.push_back({&In::boss2AInput, formula(L"{%1%} + %2%", threadDiameter, clearance(basis))});
    defaults.push_back({&In::boss2BInput, formula(L"{%1%} * 0.8", threadDiameter)});
    defaults.push_back({&In::boss2CInput, stepDiameter(types.step, basis)});
    // With a 4 mm thread, 6 mm fits into side 1's 6.5 mm step; when side 2 enters nothing it gets
    // 8 mm.
    defaults.push_back({&In::boss2DInput, formula(entersSide1 ? L"{%1%} * 1.5" : L"{%1%}*2", threadDiameter)});
    defaults.push_back({&In::boss2FInput, stepDepth(basis)});
}

Defaults side2Defaults(const DefaultsBasis& basis)
{
    const auto& [thickness, draft] = basis.rules.side2;
    const bool fromTop = basis.types.side2.depth == BossDepth::FromTop;
    Defaults defaults;
    if (basis.screw)
        addSide2ScrewDefaults(basis, defaults);
    // These come after the screw entries because they name A2 and B2, and boss2GInput follows
    // boss2IInput because it names I2. A 4 mm thread gives B2 = 3.2 mm, I2 = 1.6 mm and so 4.8 mm
    // for boss2GInput.
    defaults.insert(
        defaults.end(),
        {
            {&In::boss2IInput, formula(L"{%1%} * 0.5", L"Inner Hole Diameter(B2)")},
            {&In::boss2JInput, fromTop ? formula(L"{%1%} + %2%", L"Counterbore Diameter(A2)", thickness)
                                       : formula(L"%1% * 0.8", thickness)},
            {&In::boss2RInput, formula(L"%1% * 0.25", thickness)},
            {&In::boss2GInput, formula(L"{%1%} + {%2%}", L"Counterbore Depth(I2)", L"Inner Hole Diameter(B2)")},
            {&In::boss2CounterSinkAngleInput, degrees(90)},
            {&In::boss2Alpha1Input, draft},
            {&In::boss2Alpha4Input, draft},
        });
    return defaults;
}

} // namespace

Defaults sideDefaults(BossSide side, const DefaultsBasis& basis)
{
    return side == BossSide::One ? side1Defaults(basis) : side2Defaults(basis);
}

Defaults ribDefaults(BossSide side, const RuleTexts& rule)
{
    const auto of = [side](auto side1, auto side2) { return side == BossSide::One ? side1 : side2; };
    // The third entry names the side's boss diameter, so the list has to be applied after the
    // side's own defaults. A 2 mm wall gives ribs 0.6 mm thick.
    return {
        {of(&In::ribs1ThicknessInput, &In::ribs2ThicknessInput), formula(L"%1% * 0.3", rule.thickness)},
        {of(&In::ribs1DraftInput, &In::ribs2DraftInput), rule.draft},
        {of(&In::ribs1KInput, &In::ribs2KInput), formula(L"{%1%}", of(L"Boss Diameter(D1)", L"Boss Diameter(D2)"))},
        {of(&In::ribs1MInput, &In::ribs2MInput), rule.thickness},
        {of(&In::ribs1Beta1Input, &In::ribs2Beta1Input), rule.draft},
        {of(&In::ribs1RRInput, &In::ribs2RRInput), rule.thickness},
    };
}

RuleTexts ruleParameterTexts(BossSide side)
{
    // The braces are part of the text, so that it can stand in a pattern wherever a plain value
    // could.
    if (side == BossSide::One)
        return {L"{Thickness(T1)}", L"{Draft Angle(DA1)}"};
    return {L"{Thickness(T2)}", L"{Draft Angle(DA2)}"};
}

std::wstring headAngleExpression()
{
    return formula(L"{%1%}", L"Head Angle(HA)");
}

} // namespace Za

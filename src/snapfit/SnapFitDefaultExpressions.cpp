/*
 * Works out the default dimensions of a snap fit, as plain numbers or as expressions based on the
 * wall. defaultExpressions() runs one add function for each part of the joint over a shared
 * ExpressionList, which fills in the patterns and keeps the order of the calls. Many expressions
 * name other dimensions instead of repeating their formulas, so renaming or dropping one affects
 * those that refer to it.
 */
#include "SnapFitDefaultExpressions.h"

#include "InfoBuilder.h"
#include "SnapIncrements.h"

#include <boost/format.hpp>

namespace Za::SnapFit {

namespace {

class ExpressionList {
public:
    explicit ExpressionList(const Circumstances& given) : given(given) {}

    /// The terms fill the pattern's places. An id stands for the display name of its dimension.
    template <class... Terms>
    void add(InputId id, const wchar_t* pattern, const Terms&... terms)
    {
        // The fold feeds the terms to the format one by one. Boost.Format throws when their number
        // differs from the places in the pattern, so a pattern and its terms must change together.
        list.push_back({id, (boost::wformat(pattern) % ... % term(terms)).str()});
    }

    const wchar_t* byUnits(const wchar_t* metric, const wchar_t* imperial) const
    {
        return given.imperial ? imperial : metric;
    }

    // Held by reference, so the circumstances must outlive the list.
    const Circumstances& given;
    std::vector<DefaultExpression> list;

private:
    static std::wstring term(const std::wstring& text) { return text; }
    static std::wstring term(InputId id) { return parameterDisplayName(dimension(id).info()); }
};

void addFoot(ExpressionList& out)
{
    out.add(DepthId, L"%1% * 2", out.given.wall);
    out.add(RootBlendRadiusId, out.byUnits(L"0mm", L"0in"));
}

void addHook(ExpressionList& out)
{
    const std::wstring& wall = out.given.wall;
    const bool parallel = out.given.type == SnapFitType::ParallelHook;
    // The wall goes in as text: with "3mm" a parallel hook gets "3mm / 2", which is 1.5 mm, and a
    // perpendicular one the full 3 mm.
    out.add(HookBaseDepthId, parallel ? L"%1% / 2" : L"%1%", wall);
    out.add(HookBeamLengthId, out.byUnits(L"5mm", L"0.2in"));
    out.add(HookTransitionDepthId, L"{%1%}", HookBaseDepthId);
    out.add(HookBaseWidthId, L"%1% * 2", wall);
    out.add(HookTransitionWidthId, L"{%1%}", HookBaseWidthId);
    // Without a plastic rule the hook depth is not listed and keeps its plain number. Expressions
    // that name it, such as the undercut width, are listed all the same.
    if (out.given.hasRule)
        out.add(HookDepthId, L"%1% / 3", wall);
    out.add(HookTipLengthId, L"%1% / 2", wall);
    out.add(HookLengthId, parallel ? L"%1%" : L"%1% * 2", wall);
    out.add(HookExitAngleId, parallel ? L"50deg" : L"90deg");
    out.add(HookEntryAngleId, parallel ? L"50deg" : L"40deg");
}

// The transition width follows the base width, which is twice the wall, so a 3 mm wall gives 6 mm
// + 1 mm = 7 mm in metric units.
void addGrooveWidth(ExpressionList& out, InputId id)
{
    out.add(id, out.byUnits(L"{%1%} + 1mm", L"{%1%} + 0.04in"), HookTransitionWidthId);
}

void addParallelGroove(ExpressionList& out)
{
    // Without side 2 only the length clearance below is listed, and the other groove dimensions
    // keep their plain numbers.
    if (out.given.hasSide2) {
        out.add(ParallelDepthId, L"%1% / 10", out.given.wall);
        out.add(ParallelDeflectionId, L"{%1%}", HookDepthId);
        addGrooveWidth(out, ParallelWidthId);
    }
    out.add(ParallelLengthClearanceId, out.byUnits(L"0.5mm", L"0.02in"));
}

void addUndercut(ExpressionList& out)
{
    out.add(UndercutWidthId, L"{%1%}", HookDepthId);
    // The undercut adds its width twice to that of the hook. With a 3 mm wall and a rule, the base
    // is 6 mm wide and the hook 1 mm deep, so the undercut is 1 mm wide and 6 + 2 * 1 = 8 mm long,
    // with a radius of 0.5 mm.
    out.add(UndercutLengthId, L"{%1%} + 2 * {%2%}", HookBaseWidthId, UndercutWidthId);
    out.add(UndercutRadiusId, L"{%1%} / 2", UndercutWidthId);
}

void addPerpendicularGroove(ExpressionList& out)
{
    if (out.given.hasSide2) {
        out.add(PerpendicularClearanceId, L"%1% / 10", out.given.wall);
        out.add(PerpendicularRampDepthId, L"%1% / 10", out.given.wall);
        addGrooveWidth(out, PerpendicularWidthId);
        // With a 3 mm wall and a rule this is 1 mm of hook depth, 3 mm of transition depth and 0.3
        // mm of clearance, 4.3 mm in all.
        out.add(PerpendicularLengthId, L"{%1%} + {%2%} + {%3%}", HookDepthId, HookTransitionDepthId,
                PerpendicularClearanceId);
    }
    out.add(PerpendicularRampAngleId, L"45deg");
}

void addLoop(ExpressionList& out)
{
    const std::wstring& wall = out.given.wall;
    out.add(LoopBaseDepthId, L"%1% / 2", wall);
    out.add(LoopBeamLengthId, out.byUnits(L"5mm", L"0.2in"));
    out.add(LoopDepthId, L"{%1%}", LoopBaseDepthId);
    out.add(LoopBaseWidthId, L"%1% * 2", wall);
    out.add(LoopLengthId, L"%1%", wall);
    if (out.given.hasRule)
        out.add(LoopTipLengthId, L"%1% / 3", wall);
    out.add(LoopSideWidthId, L"{%1%}", LoopTipLengthId);
}

void addLoopHook(ExpressionList& out)
{
    out.add(LoopHookClearanceId, L"%1% / 10", out.given.wall);
    if (out.given.hasSide2) {
        out.add(LoopHookDepthId, L"{%1%}", LoopDepthId);
        out.add(LoopHookTipLengthId, L"{%1%} / 3", LoopLengthId);
        // What the loop's two sides and two clearances leave of its base width is divided by
        // three. With a 3 mm wall and a rule: (6 - 2 * 1 - 2 * 0.3) / 3, about 1.13 mm.
        out.add(LoopHookRibWidthId, L"({%1%} - (2 * {%2%}) - (2 * {%3%})) / 3", LoopBaseWidthId, LoopSideWidthId,
                LoopHookClearanceId);
    }
    out.add(LoopHookEntryAngleId, L"30deg");
}

} // namespace

std::optional<double> plainDefault(const Dimension& row, SnapFitType type)
{
    const bool perpendicular = type == SnapFitType::PerpendicularHook;
    switch (row.id) {
    case HookTransitionDepthId: return perpendicular ? 0.15 : row.initial;
    case HookLengthId: return perpendicular ? 0.3 : row.initial;
    // The same 90 and 40 degrees that addHook() writes as expressions for a perpendicular hook;
    // the two places have to agree.
    case HookExitAngleId: return perpendicular ? degrees(90) : row.initial;
    case HookEntryAngleId: return perpendicular ? degrees(40) : row.initial;
    case PerpendicularRadiusId: return std::nullopt;
    default: return row.initial;
    }
}

std::vector<DefaultExpression> defaultExpressions(const Circumstances& given)
{
    ExpressionList out(given);
    switch (given.type) {
    case SnapFitType::ParallelHook:
        addFoot(out);
        addHook(out);
        addParallelGroove(out);
        break;
    case SnapFitType::PerpendicularHook:
        addUndercut(out);
        addFoot(out);
        addHook(out);
        addPerpendicularGroove(out);
        break;
    case SnapFitType::HookAndLoop:
        addFoot(out);
        addLoop(out);
        addLoopHook(out);
        break;
    }
    // A member of a local object is not moved implicitly on return, so without std::move the list
    // would be copied.
    return std::move(out.list);
}

} // namespace Za::SnapFit

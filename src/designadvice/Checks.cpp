/*
 * Holds the two tables that describe the checks and the kinds of problem they find, and looks up a
 * check by its alerts input. The entries are made of member pointers and Info functions, so code
 * that walks the tables can read a setting, a result or a status map without naming the check.
 * Each problem kind refers to its check by reference, and several kinds may share one.
 */
#include "Checks.h"

#include "DesignAdviceInfos.h"

namespace Za {

using Choices = DesignAdviceChoices;
using Results = DesignAdviceResults;

// The header binds thicknessCheck to entry 0, undercutCheck to 1, draftCheck to 2 and
// knifeEdgeCheck to 3, so moving an entry means changing those as well. Each input id occurs once
// in the table. Fields that are left out take their defaults: undercuts have no rule texts, and
// only knife edges replace the alerts margin of 8, by 12. An upper value makes a rule text a
// range, as the first one of the thickness check shows. Measure::Nothing leaves the value column
// out of an AlertTable.
const std::array<Check, 4> checks{{
    {.runs = &DesignAdviceChecks::runWallThickness,
     .hasProblems = &Results::hasWallThciknessProblems,
     .measure = Measure::Length,
     .summaryGroup = {34, infoThicknessGroup},
     .alerts = {33, infoThicknessAlertsWidget},
     .tab = {29, infoThicknessTab},
     .ruleTexts = {{{40, infoThicknessRange}, L"", &Choices::minThickness, &Choices::maxThickness},
                   {{42, infoThicknessVariation}, L"", &Choices::thicknessVariation}},
     .recommendation = {41, infoThicknessRecommendationWidget}},
    {.runs = &DesignAdviceChecks::runUndercuts,
     .hasProblems = &Results::hasUnderCutsProblems,
     .measure = Measure::Nothing,
     .summaryGroup = {47, infoUndercutGroup},
     .alerts = {45, infoUndercutsAlertsWidget},
     .tab = {30, infoUndercutTab},
     .recommendation = {46, infoUndercutsRecommendationWidget}},
    {.runs = &DesignAdviceChecks::runDraftAngle,
     .hasProblems = &Results::hasDraftAngleProblems,
     .measure = Measure::Angle,
     .summaryGroup = {5, infoDraftGroup},
     .alerts = {3, infoDraftAlertsWidget},
     .tab = {26, infoDraftTab},
     .ruleTexts = {{{13, infoMinimumDraft}, L"0.5 deg", &Choices::minimumDraft}},
     .recommendation = {4, infoDraftAngleRecommendationWidget}},
    {.runs = &DesignAdviceChecks::runKnifeEdge,
     .hasProblems = &Results::hasKnifeEdgeProblems,
     .measure = Measure::Length,
     .summaryGroup = {9, infoKnifeEdgesGroup},
     .alerts = {8, infoKnifeEdgesAlertsWidget},
     .alertsMargin = 12,
     .tab = {27, infoKnifeEdgesTab},
     .ruleTexts = {{{44, infoThinSteelCondition}, L"1 mm", &Choices::thinSteelCondition}},
     .recommendation = {10, infoKnifeEdgesRecommendationWidget}},
}};

// The format's placeholders must agree with takesSeparator. Without it, %1% is the count and %2%
// the wording, so one undercut region reads "1 region contains undercuts". With it, %1% is the
// separator and the others move up by one, so two regions that are too thick read "2 regions are
// thicker" after it. The kinds of one check stand together, and the first thickness sentence takes
// no separator. The last three kinds leave alertType and plotId null, so test these before calling
// them.
const std::array<ProblemKind, 6> problemKinds{{
    {.check = thicknessCheck,
     .groups = &Results::largeWallVariationProblemGroups,
     .statuses = &DesignAdvice::largeWallVariationProblemStatusMap,
     .sentence =
         {.format = {"ThicknessAlertLargeWallWariation",
                     "<b>Large Thickness Variation:</b> %1% %2% the maximum percentage <b>Thickness Variation</b>."},
          .singular = {"WVRegion", "region exceeds"},
          .plural = {"WVRegions", "regions exceed"}},
     .recommendation = largeVariationRecommendation,
     .alertType = infoThicknessIssueTypeLargeVariation,
     .plotId = DesignAdvice::largeWallVariationProblemsPlotId},
    {.check = thicknessCheck,
     .groups = &Results::extremeThickProblemGroups,
     .statuses = &DesignAdvice::extremeThickProblemStatusMap,
     .sentence =
         {.format = {"ThicknessAlertTooThick",
                     "%1%<b>Too Thick:</b> %2% %3% thicker than the upper limit of the <b>Thickness Range</b>."},
          .singular = {"Region", "region is"},
          .plural = {"Regions", "regions are"},
          .takesSeparator = true},
     .recommendation = tooThickRecommendation,
     .alertType = infoThicknessIssueTypeTooThick,
     .plotId = DesignAdvice::tooThickProblemsPlotId},
    {.check = thicknessCheck,
     .groups = &Results::extremeThinProblemGroups,
     .statuses = &DesignAdvice::extremeThinProblemStatusMap,
     .sentence = {.format = {"ThicknessAlertTooThin",
                             "%1%<b>Too Thin:</b> %2% %3% thinner than the lower limit of the <b>Thickness Range</b>."},
                  .singular = {"Region", "region is"},
                  .plural = {"Regions", "regions are"},
                  .takesSeparator = true},
     .recommendation = tooThinRecommendation,
     .alertType = infoThicknessIssueTypeTooThin,
     .plotId = DesignAdvice::tooThinProblemsPlotId},
    {.check = undercutCheck,
     .groups = &Results::undercutProblemGroups,
     .statuses = &DesignAdvice::undercutProblemStatusMap,
     .sentence = {.format = {"UndercutAlert",
                             "<b>Undercuts</b>: %1% %2% undercuts that will interfere with ejection from a mold."},
                  .singular = {"UndercutRegion", "region contains"},
                  .plural = {"UndercutRegions", "regions contain"}},
     .recommendation = undercutRecommendation},
    {.check = draftCheck,
     .groups = &Results::draftAngleProblemGroups,
     .statuses = &DesignAdvice::draftAngleProblemStatusMap,
     .sentence = {.format = {"DraftAlert", "<b>Insufficient Draft</b>: %1% %2% meet the <b>Minimum Draft Angle</b>."},
                  .singular = {"DraftRegion", "region doesn't"},
                  .plural = {"DraftRegions", "regions don't"}},
     .recommendation = draftRecommendation},
    {.check = knifeEdgeCheck,
     .groups = &Results::knifeEdgeProblemGroups,
     .statuses = &DesignAdvice::knifeEdgeProblemStatusMap,
     .sentence = {.format = {"KnifeEdgeAlert",
                             "<b>Knife Edges</b>: %1% %2% thin gaps that fall below the <b>Knife Edge Threshold</b>."},
                  .singular = {"KnifeEdgeRegion", "region contains"},
                  .plural = {"KnifeEdgeRegions", "regions contain"}},
     .recommendation = knifeEdgeRecommendation},
}};

const Check* checkOfAlerts(std::wstring_view alertsKey)
{
    // Compares the text of the keys and not the Info pointers, so the caller needs no more than
    // the key of the input it was given.
    const auto match =
        std::ranges::find_if(checks, [&](const Check& check) { return check.alerts.info()->key() == alertsKey; });
    // The pointer leads into the static table itself, so it stays good after the call and the
    // caller must not delete it.
    return match == checks.end() ? nullptr : &*match;
}

} // namespace Za

/*
 * Builds the descriptions, such as names, tooltips and icons, that the Design Advice panel
 * attaches to its inputs, tabs and selectable items. A getter holds its description in a
 * function-local static, so the object is built on the first call and later calls return the same
 * address. The panel code depends on that when it compares a drop-down's selected item with a
 * getter's result by pointer. Texts are pairs of a text id and an English wording. The objects are
 * shared and not const, so a change made through one pointer reaches the other users too.
 */
#include "DesignAdviceInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

namespace {

using Images = Brevanta::Resources;

/// The name is also the tooltip's title.
Zu::Info makeInfoWithTooltip(InfoDescription description)
{
    // The parameter is a copy, so the caller's description stays as it was. A tooltip set by the
    // caller is overwritten here, so an entry whose title differs from its name, such as
    // infoThicknessViewGradient, must go to makeInfo directly.
    description.tooltip = description.name;
    return makeInfo(description);
}

} // namespace

Zu::Info* infoManufactureMethodName()
{
    // createSetupTable uses this description twice, under one id, for the label and for the value
    // beside it. A key is enough because the visible texts, Manufacture and Injection Molding, are
    // set there as field values.
    static auto info = makeInfo({.key = L"infoManufactureMethodName"});
    return &info;
}

Zu::Info* infoBodySelectionName()
{
    // The label's wording is passed to makeText by createSetupTable. It repeats the id
    // SolidSelection and the text Solid Body from infoBodySelectionValue, so the two places have
    // to change together.
    static auto info = makeInfo({.key = L"infoBodySelectionName"});
    return &info;
}

Zu::Info* infoBodySelectionValue()
{
    // C++ requires designators in the order in which the struct declares its fields: here key,
    // name, tooltip, description, icon. A field may be left out but not moved.
    static auto info = makeInfoWithTooltip({.key = L"infoBodySelectionValue",
                                            .name = {"SolidSelection", "Solid Body"},
                                            .description = {"BodySelectionDTT", "Select a solid body to analyze."}});
    return &info;
}

Zu::Info* infoPullDirectionName()
{
    static auto info = makeInfo({.key = L"infoPullDirectionName"});
    return &info;
}

Zu::Info* infoPullDirectionValue()
{
    // The adjacent literals in the description are joined into one sentence. The space at the end
    // of the first one keeps the words apart and has to survive any rewrapping.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoPullDirectionValue",
         .name = {"PullDirection", "Pull Direction"},
         .description = {"PullDirectionDTT", "Select a face, plane, linear edge, or axis to define the pull direction "
                                             "to use to identify undercuts and insufficient draft."}});
    return &info;
}

Zu::Info* infoFlipPullDirectionName()
{
    static auto info = makeInfo({.key = L"infoFlipPullDirectionName"});
    return &info;
}

Zu::Info* infoFlipDirectionValue()
{
    // The name pair is the same as that of the row's label in createSetupTable. The key leaves out
    // Pull, unlike the label's key, so it cannot be derived from the id DAFlipPullDirectionInput.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoFlipDirectionValue",
         .name = {"DAFlipPullDirectionInput", "Flip Pull Direction"},
         .description = {"DAFlipDirectionInputTooltip",
                         "Flips the pull direction used to identify undercuts and insufficient draft."},
         .icon = Images::flipImage()});
    return &info;
}

Zu::Info* infoCheckDesign()
{
    // The key and the text ids speak of CheckDesign where the user reads Analyze.
    // createAnalyzeButton attaches this description to the button.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoCheckDesign",
         .name = {"CheckDesignInfo", "Analyze"},
         .description = {"CheckDesignDTT", "Analyzes the selected solid body against the plastic rule."},
         .icon = Images::designAdviceCheckDesignImage()});
    return &info;
}

Zu::Info* infoTable()
{
    // The English text is empty, so the setup table brings no wording of its own. What the user
    // reads comes from the cells that createSetupTable adds.
    static auto info = makeInfo({.key = L"infoTable", .name = {"InputTable", ""}});
    return &info;
}

Zu::Info* infoMainTabBar()
{
    static auto info = makeInfo({.key = L"infoMainTabBar", .name = {"MainTabBar", "MainTabBar"}});
    return &info;
}

Zu::Info* infoSummaryTab()
{
    // This tab belongs to no single check. createSummaryTab adds it before the tabs of the checks,
    // and displayResults returns to it whenever new results are shown.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoSummaryTab",
         .name = {"SummaryTab", "Summary"},
         .description = {"SummaryTabDTTDesc",
                         "Displays an overview of all the alerts found during the analysis of the solid body."},
         .icon = Images::designAdviceSummaryImage()});
    return &info;
}

Zu::Info* infoThicknessTab()
{
    // The bold terms repeat the names in infoThicknessRange and infoThicknessVariation. If one of
    // those names changes, this text, infoThicknessGroup and the tooltips of the alert types have
    // to follow, or they refer to a term that is no longer used.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoThicknessTab",
         .name = {"ThicknessTab", "Thickness"},
         .description = {"ThicknessTabDTTDesc",
                         "Displays the details of alerts for features that fall outside the <b>Thickness Range</b> or "
                         "exceed the <b>Thickness Variation</b> defined in the plastic rule."},
         .icon = Images::designAdviceThicknessImage()});
    return &info;
}

Zu::Info* infoUndercutTab()
{
    // The text ids are not uniform: UndercutsTab for the name, UndercutTabDTTDesc for the
    // description, and UndercutsDTTDesc in infoUndercutGroup. Copy an id in full rather than
    // forming it from the key.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoUndercutTab",
         .name = {"UndercutsTab", "Undercuts"},
         .description = {"UndercutTabDTTDesc", "Displays the details of alerts for features that will interfere with "
                                               "ejection from a mold, based on the pull direction."},
         .icon = Images::designAdviceUndercutsImage()});
    return &info;
}

Zu::Info* infoDraftTab()
{
    // The bold term is split between two literals, with Minimum in the first and Draft Angle in
    // the second. Editing one half alone can lose the space between them or leave the tag
    // unclosed.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoDraftTab",
         .name = {"DraftTab", "Draft"},
         .description = {"DraftTabDTTDesc", "Displays the details of alerts for faces that don't meet the <b>Minimum "
                                            "Draft Angle</b> defined in the plastic rule."},
         .icon = Images::designAdviceDraftImage()});
    return &info;
}

Zu::Info* infoKnifeEdgesTab()
{
    static auto info = makeInfoWithTooltip(
        {.key = L"infoKnifeEdgesTab",
         .name = {"KnifeEdgesTab", "Knife Edges"},
         .description = {"KnifeEdgesTabDTTDesc", "Displays the details of alerts for thin gaps that fall below the "
                                                 "<b>Knife Edge Threshold</b> defined in the plastic rule."},
         .icon = Images::designAdviceKnifeEdgesImage()});
    return &info;
}

Zu::Info* infoThicknessGroup()
{
    // The name reads the same as in infoThicknessTab but has its own text id, so the two can be
    // reworded apart. The descriptions differ in purpose: a group tells what is analyzed, a tab
    // what is displayed. The undercut, draft and knife edge pairs follow the same pattern.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoThicknessGroup",
         .name = {"ThicknessGroup", "Thickness"},
         .description = {"ThicknessDTTDesc",
                         "Analyzes the solid body for features that fall outside the <b>Thickness Range</b> or exceed "
                         "the <b>Thickness Variation</b> defined in the plastic rule assigned to its component."}});
    return &info;
}

Zu::Info* infoUndercutGroup()
{
    // Unlike the other three group descriptions, this one names no value of the plastic rule. It
    // refers to the pull direction instead.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoUndercutGroup",
         .name = {"UndercutsGroup", "Undercuts"},
         .description = {"UndercutsDTTDesc", "Analyzes the solid body for features that will interfere with ejection "
                                             "from a mold, based on the pull direction."}});
    return &info;
}

Zu::Info* infoDraftGroup()
{
    static auto info = makeInfoWithTooltip(
        {.key = L"infoDraftGroup",
         .name = {"DraftGroup", "Draft"},
         .description = {"DraftDTTDesc", "Analyzes the solid body for faces that don't meet the <b>Minimum Draft "
                                         "Angle</b> defined in the plastic rule assigned to its component."}});
    return &info;
}

Zu::Info* infoKnifeEdgesGroup()
{
    static auto info = makeInfoWithTooltip(
        {.key = L"infoKnifeEdgesGroup",
         .name = {"KnifeEdgesGroup", "Knife Edges"},
         .description = {"KnifeEdgeDTTDesc", "Analyzes the solid body for thin gaps that fall below the <b>Knife Edge "
                                             "Threshold</b> defined in the plastic rule assigned to its component."}});
    return &info;
}

Zu::Info* infoThicknessAlertsWidget()
{
    // The name is a single unspaced word, as in the three alert entries that follow. The message
    // shown in an alerts input is set by showSummary, not taken from its description.
    static auto info =
        makeInfo({.key = L"infoThicknessAlertsWidget", .name = {"ThicknessAlertsInfo", "ThicknessAlerts"}});
    return &info;
}

Zu::Info* infoUndercutsAlertsWidget()
{
    static auto info =
        makeInfo({.key = L"infoUndercutsAlertsWidget", .name = {"UndercutsAlertsInfo", "UndercutsAlerts"}});
    return &info;
}

Zu::Info* infoDraftAlertsWidget()
{
    static auto info = makeInfo({.key = L"infoDraftAlertsWidget", .name = {"DraftAlertsInfo", "DraftAlerts"}});
    return &info;
}

Zu::Info* infoKnifeEdgesAlertsWidget()
{
    static auto info =
        makeInfo({.key = L"infoKnifeEdgesAlertsWidget", .name = {"KnifeEdgesAlertsInfo", "KnifeEdgesAlerts"}});
    return &info;
}

Zu::Info* infoRuleGroup()
{
    // createCheckTab gives this one object to the rule group of each check that has rule texts.
    // Rule Details is the heading until results arrive; fillCheckTab then passes the group a text
    // made of "Rule Details: " and the name of the rule.
    static auto info = makeInfo({.key = L"infoRuleGroup", .name = {"RuleGroupInfo", "Rule Details"}});
    return &info;
}

Zu::Info* infoViewDetailsGroup()
{
    // One object serves the details groups of all the check tabs, so a heading meant for a single
    // check cannot be put here.
    static auto info = makeInfo({.key = L"infoViewDetailsGroup", .name = {"ViewDetailsGroupInfo", "Details"}});
    return &info;
}

Zu::Info* infoRecommendationsGroup()
{
    // Shared between the check tabs like infoViewDetailsGroup. A group receives one recommendation
    // input for each problem kind of its check, and displayCurrentTab leaves at most one of them
    // visible.
    static auto info =
        makeInfo({.key = L"infoRecommendationsGroup", .name = {"RecommendationsGroupInfo", "Recommendations"}});
    return &info;
}

Zu::Info* infoThicknessRange()
{
    // One range stands behind two alert types: the tooltip of infoThicknessIssueTypeTooThick
    // quotes its upper limit and that of infoThicknessIssueTypeTooThin its lower limit.
    static auto info = makeInfo({.key = L"infoThicknessRange", .name = {"ThicknessRangeInfo", "Thickness Range"}});
    return &info;
}

Zu::Info* infoThicknessVariation()
{
    static auto info =
        makeInfo({.key = L"infoThicknessVariation", .name = {"ThicknessVariationInfo", "Thickness Variation"}});
    return &info;
}

Zu::Info* infoMinimumDraft()
{
    // The key says MinimumDraft, but the wording has to remain Minimum Draft Angle as long as
    // infoDraftTab and infoDraftGroup quote it in bold.
    static auto info = makeInfo({.key = L"infoMinimumDraft", .name = {"MinimumDraftInfo", "Minimum Draft Angle"}});
    return &info;
}

Zu::Info* infoThinSteelCondition()
{
    // The key and the wording use different terms. The user reads Knife Edge Threshold, which
    // infoKnifeEdgesTab and infoKnifeEdgesGroup quote, so a change of the text concerns three
    // entries.
    static auto info =
        makeInfo({.key = L"infoThinSteelCondition", .name = {"ThinSteelConditionInfo", "Knife Edge Threshold"}});
    return &info;
}

Zu::Info* infoThicknessRecommendationWidget()
{
    static auto info = makeInfo({.key = L"infoThicknessRecommendationWidget",
                                 .name = {"ThicknessRecommendationInfo", "ThicknessRecommendation"}});
    return &info;
}

Zu::Info* infoUndercutsRecommendationWidget()
{
    static auto info = makeInfo({.key = L"infoUndercutsRecommendationWidget",
                                 .name = {"UndercutsRecommendationInfo", "UndercutsRecommendation"}});
    return &info;
}

Zu::Info* infoDraftAngleRecommendationWidget()
{
    // The text id has the plural DraftAngles, while the key and the wording have the singular.
    static auto info = makeInfo({.key = L"infoDraftAngleRecommendationWidget",
                                 .name = {"DraftAnglesRecommendationInfo", "DraftAngleRecommendation"}});
    return &info;
}

Zu::Info* infoKnifeEdgesRecommendationWidget()
{
    static auto info = makeInfo({.key = L"infoKnifeEdgesRecommendationWidget",
                                 .name = {"KnifeEdgesRecommendationInfo", "KnifeEdgesRecommendation"}});
    return &info;
}

Zu::Info* infoThicknessView()
{
    // Names the drop-down that switches between alerts only and the full range.
    // createThicknessDropDowns gives it the icon style, which suits its two items: they have an
    // icon and a tooltip but an empty name.
    static auto info = makeInfo({.key = L"infoThicknessView", .name = {"ThicknessViewInfo", "Display"}});
    return &info;
}

Zu::Info* infoThicknessViewTransparent()
{
    // The empty name rules out makeInfoWithTooltip, which would replace the title Alerts Only with
    // nothing. The description promises a red overlay, and that colour is set by problemColor in
    // DesignAdviceResults.cpp, so the two belong together.
    static auto info = makeInfo(
        {.key = L"infoThicknessViewTransparent",
         .name = {"ThicknessViewTransparentInfo", ""},
         .tooltip = {"TransparentDTTBase", "Alerts Only"},
         .description =
             {"TransparentDTTDesc",
              "Displays the areas affected by thickness alerts as a red overlay on the solid body in the canvas."},
         .icon = Images::designAdviceThicknessViewTransparentImage()});
    return &info;
}

Zu::Info* infoThicknessViewGradient()
{
    // showsFullRange compares the selected item with this address. On the thickness tab a match
    // hides the alert type drop-down, the isolate button and the recommendations. The two line
    // breaks in the description start a new paragraph for the colours.
    static auto info =
        makeInfo({.key = L"infoThicknessViewGradient",
                  .name = {"ThicknessViewGradientInfo", ""},
                  .tooltip = {"GradientDTTBase", "Full Range"},
                  .description =
                      {"GradientDTTDesc",
                       "Displays the full range of thickness results as a gradient overlay on the solid body in the "
                       "canvas.\n\nRed represents the thickest regions and dark blue represents the thinnest regions."},
                  .icon = Images::designAdviceThicknessViewGradientImage()});
    return &info;
}

Zu::Info* infoThicknessIssueType()
{
    // The items under this heading are collected from the problem kinds that name an alert type. A
    // new type therefore needs a getter here and a kind that refers to it.
    static auto info = makeInfo({.key = L"infoThicknessIssueType", .name = {"ThicknessIssueTypeInfo", "Alert Type"}});
    return &info;
}

Zu::Info* infoThicknessIssueTypeLargeVariation()
{
    // For an item of the alert type list the pointer is its identity: currentKind looks for the
    // kind whose alertType getter returns the selected item. Returning a fresh object on each call
    // would break that match.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoThicknessIssueTypeLargeVariation",
         .name = {"ThicknessIssueTypeLargeVariationInfo", "Large Thickness Variation"},
         .description = {"LargeVariationDTT", "Displays only the thickness alerts for regions that exceed the "
                                              "<b>Thickness Variation</b> defined in the plastic rule."},
         .icon = Images::designAdviceThicknessIssueTypeLargeVariationImage()});
    return &info;
}

Zu::Info* infoThicknessIssueTypeTooThick()
{
    static auto info = makeInfoWithTooltip(
        {.key = L"infoThicknessIssueTypeTooThick",
         .name = {"ThicknessIssueTypeTooThickInfo", "Too Thick"},
         .description = {"TooThickDTT", "Displays only the thickness alerts for regions that are thicker than the "
                                        "upper limit of the <b>Thickness Range</b> defined in the plastic rule."},
         .icon = Images::designAdviceThicknessIssueTypeTooThickImage()});
    return &info;
}

Zu::Info* infoThicknessIssueTypeTooThin()
{
    static auto info = makeInfoWithTooltip(
        {.key = L"infoThicknessIssueTypeTooThin",
         .name = {"ThicknessIssueTypeTooThinInfo", "Too Thin"},
         .description = {"TooThinDTT", "Displays only the thickness alerts for regions that are thinner than the lower "
                                       "limit of the <b>Thickness Range</b> defined in the plastic rule."},
         .icon = Images::designAdviceThicknessIssueTypeTooThinImage()});
    return &info;
}

Zu::Info* infoIsolateSingleAlert()
{
    // createCheckTab makes the isolate button of each check from this one object. The opposite
    // action has a description of its own, infoUnIsolateSingleAlert, with a different key, name
    // and icon.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoIsolateSingleAlert",
         .name = {"IsolateSingleAlertInfo", "Isolate Alert"},
         .description = {"DAIsolateDTT", "Displays the selected alert and hides all other alerts in the canvas."},
         .icon = Images::designAdviceIsolateImage()});
    return &info;
}

Zu::Info* infoUnIsolateSingleAlert()
{
    static auto info = makeInfoWithTooltip({.key = L"infoUnIsolateSingleAlert",
                                            .name = {"UnIsolateSingleAlertInfo", "Unisolate Alert"},
                                            .description = {"DAUnIsolateDTT", "Shows all alerts in the canvas."},
                                            .icon = Images::designAdviceUnIsolateImage()});
    return &info;
}

Zu::Info* infoAlertStatusOptions()
{
    static auto info = makeInfo({.key = L"infoAlertStatusOptions", .name = {"AlertStatusDropDownOptions", "Status"}});
    return &info;
}

Zu::Info* infoStatusError()
{
    // The wording is empty, so the icon has to carry the meaning. infoAlertStatusErrorOption uses
    // the same image beside its text; replacing it in one place alone would give one status two
    // pictures.
    static auto info =
        makeInfo({.key = L"infoStatusError", .name = {"StatusError", ""}, .icon = Images::designAdviceErrorImage()});
    return &info;
}

Zu::Info* infoStatusIgnore()
{
    static auto info =
        makeInfo({.key = L"infoStatusIgnore", .name = {"StatusIgnore", ""}, .icon = Images::designAdviceIgnoreImage()});
    return &info;
}

Zu::Info* infoAlertStatusErrorOption()
{
    // The key and the text id say Error where the user reads Alert.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoAlertStatusErrorOption",
         .name = {"AlertStatusErrorOption", "Alert"},
         .description = {"AlertDTT",
                         "Displays this alert in the canvas. If you use Design Advice to check this solid body again, "
                         "this alert will be included in the results if you have not resolved it."},
         .icon = Images::designAdviceErrorImage()});
    return &info;
}

Zu::Info* infoAlertStatusIgnoreOption()
{
    // Two methods keep the promise made in this tooltip: updateStatusDropdown hides the problem
    // when the status changes, and hideIgnoredProblems hides it again after a redraw.
    static auto info = makeInfoWithTooltip(
        {.key = L"infoAlertStatusIgnoreOption",
         .name = {"AlertStatusIgnoreOption", "Ignore"},
         .description = {"IgnoreDTT", "Hides this alert so that it does not display in the canvas."},
         .icon = Images::designAdviceIgnoreImage()});
    return &info;
}

Zu::Info* infoRegionIcon()
{
    // The English text is empty here and in infoRegionNumberString, so the key and the text id are
    // what tells these two apart.
    static auto info = makeInfo({.key = L"infoRegionIcon", .name = {"RegionIcon", ""}});
    return &info;
}

Zu::Info* infoRegionNumberString()
{
    static auto info = makeInfo({.key = L"infoRegionNumberString", .name = {"RegionNumberString", ""}});
    return &info;
}

Zu::Info* infoRegionValueString()
{
    static auto info = makeInfo({.key = L"infoRegionValueString", .name = {"RegionValueString", "RegionValueString"}});
    return &info;
}

} // namespace Za

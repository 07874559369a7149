/*
 * Holds the advice for six kinds of moulding problem as constant data and turns a clicked advice
 * link into a host command or action. Each recommendation pairs a problem text, opening with a
 * bold title, with an ordered list of advice, and some advice carries one of the four links
 * defined first. A link's key is the only thing that comes back on a click: `onRecommendationLink`
 * compares it with those same constants and passes most cases on to `startLinkedCommand`. A new
 * link therefore needs both a constant here and a branch there.
 */
#include "Recommendations.h"

#include "RulesCommand.h"

#include <Zs/AppInterop.h>

namespace Za {

namespace {

// The links are `constexpr`, so they are complete before any start-up code runs and can be copied
// into the recommendations below. The recommendations hold vectors and are built at program start,
// so static initialisers in other source files must not rely on them. The key is matched in code,
// while the id and the wording beside it only concern the text shown.
constexpr AdviceLink draftLink{L"draft", {"DraftLink", "Draft"}};
constexpr AdviceLink rulesLink{L"managePlasticRules", {"ManagePlasticRuleLink", "Manage Plastic Rules"}};
constexpr AdviceLink draftAnalysisLink{L"draftAnalysis", {"DraftAnalysisLink", "Draft Analysis"}};
constexpr AdviceLink injectionMoldingLink{
    L"injectionMolding", {"CreateInjectionMoldingStudy", "Create an Injection Molding Simulation Study"}};

} // namespace

// The list order matters here and in the other recommendations: the first advice text carries the
// "Advice" heading, so an item put before it would stand above the heading. The second item has no
// link and leaves `link` at its default.
const Recommendation draftRecommendation{
    {"DraftProblemMessage",
     "<b>Insufficient Draft</b><br/><br/>Faces with insufficient draft may block the ejection of the part from the "
     "injection mold.If the mold requires more ejection features, it may increase cost.Textured surfaces may also "
     "require more draft to eject the part without smearing the finish."},
    {
        {{"DraftAdvice1", "<b>Advice</b><br/><br/>Adjust draft to meet the <b>Minimum Draft Angle</b>."}, draftLink},
        {{"DraftAdvice2", "Confirm pull direction."}},
        {{"DraftAdvice3", "<b>Manage Plastic Rules</b> to verify the <b>Minimum Draft Angle</b> is defined correctly "
                          "for the plastic material."},
         rulesLink},
    }};

// Only the last item links anywhere, because the other three are design changes or a consultation
// with no command behind them here.
const Recommendation knifeEdgeRecommendation{
    {"KnifeEdgeProblemMessage", "<b>Knife Edges</b><br/><br/>Thin gaps in a part require a mold with thin, sharp "
                                "features, sometimes called knife edges.These tend to break due to high injection "
                                "pressure on the molten plastic and can cause the mold to fail prematurely."},
    {
        {{"KnifeEdgeAdvice1",
          "<b>Advice</b><br/><br/>Increase space between part features to eliminate thin, sharp edges in the mold."}},
        {{"KnifeEdgeAdvice2", "Apply fillets or radii to remove thin, sharp features."}},
        {{"KnifeEdgeAdvice3", "Consult a mold designer."}},
        {{"KnifeEdgeAdvice4", "<b>Manage Plastic Rules</b> to verify the <b>Knife Edge Threshold</b> is defined "
                              "correctly for the plastic material."},
         rulesLink},
    }};

// The only recommendation that uses `injectionMoldingLink`, which fires an application action
// instead of starting a command. The 25% and 50% are wording only; nothing here computes with
// them. The sentence about ribs appears again under separate ids in the too thick and too thin
// lists, so a new figure has to be changed in all three places.
const Recommendation largeVariationRecommendation{
    {"WallVariationProblemMessage",
     "<b>Large Thickness Variation</b><br/><br/>Regions with large variation in thickness may fill and cool "
     "unevenly.Thick regions may lead to longer manufacturing cycle times.Slower cooling can cause uneven shrinkage "
     "and sink marks, which warp the part.Thin regions may fill slower or have difficulty filling completely.They cool "
     "faster than thicker regions. This can cause uneven shrinkage, which warps the part."},
    {
        {{"ThicknessAdvice1", "<b>Advice</b><br/><br/>Try to maintain uniform thickness."}},
        {{"ThicknessAdvice2", "Increase or decrease thickness in regions of high variation. In general, thickness "
                              "variation should be kept under 25%."}},
        {{"ThicknessAdvice3", "Adjust draft angle. In general, ribs should be 50% of thickness."}, draftLink},
        {{"ThicknessAdvice4", "<b>Manage Plastic Rules</b> to verify the <b>Thickness Variation</b> is defined "
                              "correctly for the plastic material."},
         rulesLink},
        {{"ThicknessAdvice5", "Set up an <b>Injection Molding</b> simulation study to get accurate information based "
                              "on process settings, material selection, and injection location."},
         injectionMoldingLink},
    }};

// Shares its rules advice with the too thin case, since both limits belong to one Thickness Range,
// but under an id of its own, so the two are translated separately.
const Recommendation tooThickRecommendation{
    {"TooThickProblemMessage", "<b>Too Thick</b><br/><br/>Regions that are too thick take longer to cool.This can lead "
                               "to longer manufacturing cycle times.Slower cooling can cause uneven shrinkage and sink "
                               "marks, which warp the part as the molten plastic solidifies."},
    {
        {{"TooThickAdvice1", "<b>Advice</b><br/><br/>Decrease thickness in thicker regions."}},
        {{"TooThickAdvice2", "Adjust draft angle. In general, ribs should be 50% of thickness."}, draftLink},
        {{"TooThickAdvice3", "Use a tool like <b>Shell</b> to core out thick sections to maintain uniform thickness."}},
        {{"TooThickAdvice4", "<b>Manage Plastic Rules</b> to verify the <b>Thickness Range</b> is defined correctly "
                             "for the plastic material."},
         rulesLink},
    }};

const Recommendation tooThinRecommendation{
    {"TooThinProblemMessage", "<b>Too Thin</b><br/><br/>Regions that are too thin may fill slower or have difficulty "
                              "filling completely.They cool faster than thicker regions.This can cause uneven "
                              "shrinkage, which warps the part as the molten plastic solidifies."},
    {
        {{"TooThinAdvice1", "<b>Advice</b><br/><br/>Increase thickness in thinner regions."}},
        {{"TooThinAdvice2", "Adjust draft angle. In general, ribs should be 50% of thickness."}, draftLink},
        {{"TooThinAdvice3", "<b>Manage Plastic Rules</b> to verify the <b>Thickness Range</b> is defined correctly for "
                            "the plastic material."},
         rulesLink},
    }};

// Has no link to the plastic rules, unlike the other five. Its one link opens the draft analysis,
// not the draft command that the other lists offer through `draftLink`.
const Recommendation undercutRecommendation{
    {"UndercutProblemMessagen",
     "<b>Undercuts</b><br/><br/>Undercuts are trapped features that can't be ejected from the mold. If the mold "
     "requires sliders, lifters, or inserts to help eject the part from the mold, it may increase the cost. Not all "
     "undercuts can be avoided, but they should be minimized."},
    {
        {{"UndercutAdvice1", "<b>Advice</b><br/><br/>Remove undercuts to simplify the mold design."}},
        {{"UndercutAdvice2", "Confirm pull direction."}},
        {{"UndercutAdvice3", "Redesign undercut features to align with the pull direction."}},
        {{"UndercutAdvice4", "Check draft on the undercut feature."}, draftAnalysisLink},
        {{"UndercutAdvice5", "Investigate to make sure the part can be removed from the mold."}},
        {{"UndercutAdvice6", "Highlight undercuts as features of concern, and consult a mold designer. Confirm whether "
                             "sliders, lifters, or inserts could be added to the mold to help remove the part."}},
    }};

void startLinkedCommand(const std::wstring& id)
{
    // The context is a local whose address goes to the command, and it records that the start came
    // from a link.
    Zu::CommandContext context = Zu::CommandContext::activeContext(Zu::CommandContext::AccessPoint::Link);
    // Has to be set before `executeCommand`, which receives the context as it stands at that
    // moment.
    context.executeImmediately(true);
    // An id that the host does not know gives null, and the click then ends without a message. A
    // mistyped id therefore shows only as a link that does nothing.
    if (Zu::CommandDefinition* definition = Zu::CommandDefinitionMgr::get()->findCommandDefinitionById(id))
        definition->executeCommand(&context);
}

void onRecommendationLink(const std::wstring& linkKey)
{
    // Compares whole strings by content, so "draft" and "draftAnalysis" cannot be confused and the
    // order of the branches is free. For example, L"draftAnalysis" fails the first three tests and
    // starts L"QuorvinDraftAnalysisCommand". The rules command supplies its own key, while the two
    // draft commands are named by literals that must equal the host's ids.
    if (linkKey == injectionMoldingLink.key)
        Zs::AppInteropEventSource::fireApplicationAction("simulation.injectionMolding");
    else if (linkKey == draftLink.key)
        startLinkedCommand(L"QuorvinDraftCommand");
    else if (linkKey == rulesLink.key)
        startLinkedCommand(RulesCommandDef::commandInfo()->key());
    else if (linkKey == draftAnalysisLink.key)
        startLinkedCommand(L"QuorvinDraftAnalysisCommand");
}

} // namespace Za

/*
 * Checks that the add-in's images exist as readable files, in two passes. The first asks the
 * resource accessors and command definitions directly; the second plays each scenario, makes every
 * choice its inputs offer and looks for images that the dialog could not find.
 */
#include "Invariants.h"
#include "Scenarios.h"

#include "Resources.h"

#include <Za/Resources.h>

namespace {

using R = Brevanta::Resources;
using Images = AddInTest;

std::vector<const Zs::Resource*> fixedImages()
{
    // These accessors take no argument, and their results are used without a null check, so each
    // has to return a resource.
    return {R::hudDefinition(),
            R::flipImage(),
            R::rulesCommandImage(),
            R::specifyRuleImage(),
            R::switchRuleImage(),
            R::removeRuleImage(),
            R::snapFitLoopIconImage(),
            R::snapFitParallelHookImage(),
            R::snapFitPerpendicularHookImage(),
            R::snapFitSelectPointsImage(),
            R::snapFitSelectSketchImage(),
            R::lipImage(),
            R::lipGrooveImage(),
            R::lipAndGrooveImage(),
            R::lipGrooveShoulderImage(),
            R::lipGrooveNoShoulderImage(),
            R::lipGuideFaceImage(),
            R::lipGuidePullDirectionImage(),
            R::restFeatureImage(),
            R::designAdviceCommandImage(),
            R::designAdviceCheckDesignImage(),
            R::designAdviceDirectionImage(),
            R::designAdviceErrorImage(),
            R::designAdviceHealthyImage(),
            R::designAdviceIgnoreImage(),
            R::designAdviceIsolateImage(),
            R::designAdviceUnIsolateImage(),
            R::designAdviceSummaryImage(),
            R::designAdviceThicknessImage(),
            R::designAdviceUndercutsImage(),
            R::designAdviceDraftImage(),
            R::designAdviceKnifeEdgesImage(),
            R::designAdviceThicknessIssueTypeLargeVariationImage(),
            R::designAdviceThicknessIssueTypeTooThickImage(),
            R::designAdviceThicknessIssueTypeTooThinImage(),
            R::designAdviceThicknessViewGradientImage(),
            R::designAdviceThicknessViewTransparentImage(),
            Za::Resources::FCEError()};
}

/// Over more codes than any accessor knows.
std::vector<const Zs::Resource*> composedImages()
{
    std::vector<const Zs::Resource*> images;
    // The codes run from -3 to 8 and are cast to enumerations that need not have them, so
    // accessors also meet values without an image.
    for (int code = -3; code < 9; ++code) {
        images.insert(images.end(),
                      {R::ribExtentStateImage(R::RibExtentState(code)), R::snapFitTypeImage(R::SnapFitDiagram(code)),
                       R::lipResultChoiceImage(R::LipResult(code)), R::lipTypeImage(R::LipDiagram(code), true),
                       R::lipTypeImage(R::LipDiagram(code), false),
                       R::bossRibImage(R::BossView(code), R::RibShape::Square),
                       R::bossRibImage(R::BossView(code), R::RibShape::Round)});
        // One counter stands for three choices as digits in base 4. For 27 the step is 27 % 4 = 3,
        // the hole 27 / 4 % 4 = 2 and the depth 27 / 16 = 1.
        for (int types = 0; types < 4 * 4 * 4; ++types)
            images.push_back(R::bossPreviewImage(R::BossView(code), R::BossStep(types % 4), R::BossHole(types / 4 % 4),
                                                 R::BossDepth(types / 16)));
    }
    // Null is a permitted answer for a code without an image. It has to go, as the test
    // dereferences what is left.
    std::erase(images, nullptr);
    return images;
}

TEST_F(Images, EveryAccessorAndEveryInfoGivesAReadableFile)
{
    std::vector<const Zs::Resource*> images = fixedImages();
    std::ranges::copy(composedImages(), std::back_inserter(images));
    for (const Zu::CommandDefinition* definition : Zu::CommandDefinitionMgr::get()->definitions())
        images.push_back(definition->info()->icon());
    for (const Zs::Resource* image : images)
        EXPECT_TRUE(isReadable(*image)) << image->localPath();

    for (const Scenario& scenario : scenarios()) {
        play(scenario.open);
        play(scenario.fill);
        // Queued work is finished first, so that the list of inputs is read from a settled dialog.
        play({"Tasks.Wait"});
        // Items, diagrams and tool clips change with the choices, and a choice may take inputs away.
        const auto inputs = dialog.inputs();
        // The list is copied before the first choice is made. A reference whose input has since
        // gone tests as false and is skipped.
        for (const auto& input : std::vector<Zs::PassiveRef<Zu::CommandInputBase>>(inputs.begin(), inputs.end())) {
            if (!input)
                continue;
            for (const std::wstring& item : input->read().itemKeys) {
                // For the snap-fit type this plays -Inputs.Set SnapFitTypeOptionInfo
                // "SnapFitTypeOptionLoopInfo". The dash lets a choice be refused, as for an input
                // that an earlier choice has hidden.
                play({"-Inputs.Set " + Zs::ToHString(input->key() + L" \"" + item + L"\"")});
                EXPECT_THAT(missingImages(), IsEmpty()) << scenario;
            }
        }
        // Ends the dialog or panel before the next scenario opens; the dashes are there because a
        // scenario need not have both.
        play({"-Commands.Cancel", "-Panel.Close"});
    }
}

} // namespace

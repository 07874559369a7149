#include "AddInTest.h"

#include "Resources.h"

namespace {

using R = Brevanta::Resources;

class Resources : public testing::Test {
    StandIn::Run run;
};

TEST_F(Resources, ComposedAccessorsBuildTheirPathsAndFallBack)
{
    const std::pair<const Zs::Resource*, const wchar_t*> cases[] = {
        {R::bossPreviewImage(R::BossView(0), R::BossStep(1), R::BossHole(2), R::BossDepth(1)),
         L"ImageSets/Boss/S1_HCB_DT_SN_CTN"},
        {R::bossPreviewImage(R::BossView(4), R::BossStep(2), R::BossHole(1), R::BossDepth(3)),
         L"ImageSets/Boss/S2_HC_DBB_SI_CTN_A"},
        {R::bossPreviewImage(R::BossView(5), R::BossStep(3), R::BossHole(3), R::BossDepth(2)),
         L"ImageSets/Boss/S2_HCS_DBT_SO_CTN_R"},
        {R::bossPreviewImage(R::BossView(6), R::BossStep(1), R::BossHole(1), R::BossDepth(1)), nullptr},
        {R::bossPreviewImage(R::BossView(0), R::BossStep(0), R::BossHole(1), R::BossDepth(1)), nullptr},
        {R::bossPreviewImage(R::BossView(0), R::BossStep(1), R::BossHole(4), R::BossDepth(1)), nullptr},
        {R::bossRibImage(R::BossView(3), R::RibShape(1)), L"ImageSets/Boss/Ribs/Side2_Fillet"},
        {R::bossRibImage(R::BossView(1), R::RibShape(0)), nullptr},
        {R::ribExtentStateImage(R::RibExtentState(3)), L"Images/Manipulators/RibExtentStates/Normal.png"},
        {R::lipTypeImage(R::LipDiagram(3), true), L"ImageSets/Lip/LipAndGroove"},
        {R::lipResultChoiceImage(R::LipResult(5)), L"ImageSets/Lip/ResultChoice1of2"},
        {R::snapFitTypeImage(R::SnapFitDiagram(7)), L"ImageSets/SnapFit/Undercut"},
    };
    for (const auto& [resource, name] : cases)
        EXPECT_STREQ(resource ? resource->name().c_str() : nullptr, name);
}

} // namespace

/*
 * Checks that four alert widget keys each lead to their own check object, compared by address, and
 * that other keys give null.
 */
#include "Checks.h"
#include "AddInTest.h"

namespace {

using Checks = AddInTest;

TEST_F(Checks, EachAlertsInputLeadsToItsOwnCheckAndNoOtherKeyToAny)
{
    EXPECT_EQ(Za::checkOfAlerts(L"infoThicknessAlertsWidget"), &Za::thicknessCheck);
    EXPECT_EQ(Za::checkOfAlerts(L"infoUndercutsAlertsWidget"), &Za::undercutCheck);
    EXPECT_EQ(Za::checkOfAlerts(L"infoDraftAlertsWidget"), &Za::draftCheck);
    EXPECT_EQ(Za::checkOfAlerts(L"infoKnifeEdgesAlertsWidget"), &Za::knifeEdgeCheck);
    // Two of these start like the valid keys, so a matching prefix is not enough.
    for (const wchar_t* other : {L"infoDraftGroup", L"infoThicknessRecommendationWidget", L""})
        EXPECT_EQ(Za::checkOfAlerts(other), nullptr) << other;
}

} // namespace

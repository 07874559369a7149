#include "AnalysisTest.h"

namespace {

struct ChangeCounter : Zs::INonTxdEntityObserver {
    void onObservedEntityPostChange(Zs::Entity*, Zs::TransactKind, Zs::DataChange::EChangeType,
                                    const Zs::DataChange*) override
    {
        ++changes;
    }

    int changes = 0;
};

class Plots : public AnalysisTest {
protected:
    bool setThresholds(float lower, float upper)
    {
        Zs::Status status;
        const auto change = Za::ScalarPlotThresholdValuesReq::make(type->asset(), type, lower, upper);
        Zs::RequestProcessor::processChangeRequest(change.get(), /*isPreview=*/false, status);
        return status.isOK();
    }

    std::pair<float, float> thresholds() const { return {type->lowerThresholdValue(), type->upperThresholdValue()}; }

    Zs::StrongRef<Za::SceneResult> result = Zs::makeRef<Za::SceneResult>(asset()->adapter()->transientSegment());
    Za::SceneResultType* type = result->addResultType("Plot", L"Plot");
};

TEST_F(Plots, ThresholdsStartAtTheExtremesAndEachRealChangeIsTold)
{
    type->extremesProvider([] { return std::pair(1.0F, 5.0F); });
    EXPECT_EQ(thresholds(), std::pair(1.0F, 5.0F));

    ChangeCounter counter;
    const auto subscription = type->subscription(&counter);
    EXPECT_TRUE(setThresholds(9, 2));
    EXPECT_TRUE(setThresholds(9, 2));
    EXPECT_FALSE(setThresholds(std::nanf(""), 3));

    EXPECT_EQ(thresholds(), std::pair(9.0F, 2.0F));
    EXPECT_EQ(type->upperReferentialValue(), 5);
    EXPECT_EQ(counter.changes, 1);
}

TEST_F(Plots, ATypeStaysActiveWhenItsNewPlotIsMadeBeforeTheOldOneGoes)
{
    type->activate();
    type->activate();
    type->deactivate();
    EXPECT_EQ(result->activeResultType(), type);
    type->deactivate();
    EXPECT_EQ(result->activeResultType(), nullptr);

    Za::SceneResultType* other = result->addResultType("Other", L"Other");
    type->activate();
    other->activate();
    type->deactivate();
    EXPECT_EQ(result->activeResultType(), other);
}

TEST(VoxelMesh, TellsItsSurfaceFromItsInterior)
{
    std::vector<float> values(3 * 4 * 5, 2);
    values[(0 * 4 + 1) * 5 + 1] = Trelium::VoxelMesh::emptyValue;
    values[(2 * 4 + 3) * 5 + 1] = 7;
    const Trelium::VoxelMesh mesh({}, {3, 4, 5}, values);

    EXPECT_EQ(mesh.value({2, 3, 1}), 7);
    EXPECT_EQ(mesh.coordinate(mesh.index({2, 3, 1})), (Trelium::MeshCoord{2, 3, 1}));
    EXPECT_FALSE(mesh.isSurfaceCell({0, 1, 1}) || mesh.isInteriorCell({0, 1, 1}));
    EXPECT_TRUE(mesh.isSurfaceCell({1, 1, 1}));
    EXPECT_EQ(mesh.interiorCellCount(), 5);
    EXPECT_EQ(mesh.surfaceCellCount(), 54);
}

TEST(UnitDisplay, RoundsToThePrecisionOfTheDimension)
{
    using namespace Zs::Units;
    UnitDisplaySettings settings;
    const auto shown = [&](double internal, const wchar_t* units) {
        return ComplexUnit::make(UnitContext(units).expectedUnits())->reconstructString(internal, settings);
    };

    EXPECT_EQ(shown(1.23456 * mm, L"mm"), L"1.235");
    EXPECT_EQ(shown(100 * mm, L"mm"), L"100");
    EXPECT_EQ(shown(2.54, L"in"), L"1");
    EXPECT_EQ(shown(2.86 * deg, L"deg"), L"2.9");
    EXPECT_EQ(shown(-0.01 * deg, L"deg"), L"0");
    settings.scientificNotation(true);
    EXPECT_EQ(shown(1.5e10, L"cm"), L"1.5e+10");
    settings.hideTrailingZeroes(false);
    EXPECT_EQ(shown(20, L"cm"), L"2.000e+01");
}

} // namespace

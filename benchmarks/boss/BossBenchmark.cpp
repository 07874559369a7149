#include "DesignFile.h"
#include "User.h"
#include "Workplace.h"

#include <benchmark/benchmark.h>

namespace {

/// The sample design with a grid of points in its sketch, all of them selected.
class Scene {
public:
    explicit Scene(std::int64_t pointCount)
    {
        StandIn::Json design = StandIn::readJsonFile(BREVANTA_SOURCE_DIR "/examples/enclosure.json");
        for (int i = 0; i < pointCount; ++i) {
            const std::string name = "G" + std::to_string(i);
            design["sketches"][0]["points"][name] = {8 + i % 10 * 7, 7 + i / 10 * 4};
            points.push_back("Mounts/" + name);
        }
        user.open(design);
        selectPoints();
    }

    void selectPoints() const { user.selectInView(points); }

    StandIn::Workplace workplace;
    StandIn::User user;

private:
    StandIn::User::Paths points;
};

/// From the click on the button to the preview with the default values.
void openBossDialog(benchmark::State& state)
{
    const Scene scene(state.range(0));
    for ([[maybe_unused]] auto round : state) {
        scene.user.start("QuorvinBossCommand");
        state.PauseTiming();
        scene.user.cancel();
        scene.selectPoints();
        state.ResumeTiming();
    }
}

/// From one change to its preview, with screws, and with four ribs and their markers on both sides.
void changeBoss(benchmark::State& state)
{
    const Scene scene(state.range(0));
    scene.user.start("QuorvinBossCommand");
    scene.user.set("infoTabBar", "infoRibsTab");
    for (const char* checkBox : {"infoRibsSide1", "infoRibs1Extent", "infoRibsSide2", "infoRibs2Extent"})
        scene.user.set(checkBox, "true");

    bool longer = false;
    for ([[maybe_unused]] auto round : state)
        scene.user.set("infoRibs1K", (longer = !longer) ? "6 mm" : "5 mm");
}

} // namespace

BENCHMARK(openBossDialog)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(changeBoss)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The library warns that it "was built as DEBUG" when its own package was built so, as Debian's is. The line
    // printed above that warning says how the code that it measures was built.
    benchmark::AddCustomContext("Brevanta built as", BREVANTA_BUILD);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

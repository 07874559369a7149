/*
 * Opens a sample document, stores the hand-made results in it, and gives the tests helpers to show
 * graphics, change their thresholds and measure what is drawn. A graphic is made inside the user's
 * perform from the mesh, the results and a result type; setThresholds then runs the text command,
 * and quads, meshOf and scene read back the outcome. Types are found through the advice of the
 * open document, so the document has to be open before a type can be looked up.
 */
#pragma once

#include "AddInTest.h"
#include "Viewer.h"

#include "DAProblems.h"
#include "DAThicknessPlot.h"

#include <Za/DesignAdvice.h>
#include <Zs/TextCommand.h>

/// The sample design with results made by hand. The graphics are linked in, so the add-in is not loaded as well.
///
/// The mesh is a row of eight cells of 1 cm. The walls of cells 0-1, 3 and 5-7 are 1, 2, 3, 4, 4 and 5 mm thick, and
/// each of those runs is a region that is too thin.
class GraphicsTest : public testing::Test {
protected:
    using Problems = Za::DAProblems;

    static constexpr float empty = Trelium::VoxelMesh::emptyValue;
    // Red is the regions' own colour, and its alpha becomes the opacity of their group. Blue marks
    // a selected region, white a highlighted one and teal one that is both.
    static constexpr Zs::Color red{0.8F, 0.2F, 0, 0.9F}, blue{0, 0, 1, 0.5F}, white{1, 1, 1, 0.5F}, teal{0, 1, 1, 0.5F};

    GraphicsTest()
    {
        user.open(enclosure());
        Za::DesignAdviceResults stored;
        stored.mouldResultsExt(results);
        advice()->store(stored);
    }

    // The graphics go first, while the session is open and the reports that their callback writes
    // to still exist. Only after the session is closed must the census be empty.
    ~GraphicsTest() override
    {
        problems.reset();
        plot.reset();
        Zu::SessionMgr::get()->close();
        EXPECT_THAT(Zs::Tally::census(), IsEmpty());
    }

    Zs::StrongRef<Za::DesignAdvice> advice() const
    {
        return Za::DesignAdvice::findOrCreate(user.design().transientSegment());
    }

    Zs::StrongRef<Za::SceneResultType> typeOf(const std::string& id) const
    {
        return advice()->sceneResult()->resultType([&](const auto& type) { return type.id() == id; });
    }

    Zs::StrongRef<Za::SceneResultType> thinType() const { return typeOf(Za::DesignAdvice::tooThinProblemsPlotId()); }
    Zs::StrongRef<Za::SceneResultType> plotType() const { return typeOf(Za::DesignAdvice::thicknessGradientPlotId()); }
    Za::NodePaths body() const { return {Zs::Scene::NodePath::logicalPathToScenePath(user.path("Clip/Body"))}; }

    Zs::StrongRef<Problems> makeProblems(Problems::Groups groups, Zs::StrongRef<Za::SceneResultType> type,
                                         Problems::EDataType dataType = Problems::eVoxels)
    {
        // A region is named by its place in thin, counted from 1, and every operation but
        // selecting is noted as "-". A group that is not in thin would be numbered 4.
        const auto note = [this](const Problems::Group& group, Problems::ESelectOp op) {
            reports.push_back((op == Problems::eSelect ? "+" : "-") +
                              std::to_string(std::ranges::find(thin, group) - thin.begin() + 1));
        };
        return Problems::make(std::move(groups), results, dataType, placement, body(), note, std::move(type), red, blue,
                              white, teal);
    }

    /// They are handed over in reverse, for the graphic to sort.
    void showProblems()
    {
        user.perform([&] { problems = makeProblems({thin.rbegin(), thin.rend()}, thinType()); });
    }

    // The 2 and 4 mm become the type's significant values only. Its thresholds start at the ends
    // of the mesh's range, 1 and 5 mm.
    void showPlot()
    {
        user.perform([&] { plot = Za::DAThicknessPlot::make(mesh, 0.002, 0.004, placement, plotType(), body()); });
    }

    static Zs::TextCommandResult setThresholds(const std::wstring& lower, const std::wstring& upper)
    {
        Zs::TextCommandResult result;
        StandIn::User::perform([&] {
            result = Zs::TextCommand::find(L"Commands.DesignAdviceLegendThreshold")
                         ->onExecute(Zs::TextCommandParameters({lower, upper}));
        });
        return result;
    }

    // In the plot, child 0 is the surface and child 1 the cap; among the problems, each region has
    // its own child.
    static const Zs::Scene::StoredMesh& meshOf(const Za::ResultGraphic& graphic, std::size_t child)
    {
        return *Zs::query<Zs::Scene::GeometryNode>(graphic.groupNode()->children.at(child))->mesh;
    }

    // A quad is two triangles. Cells 0-1 have 4 sides each and 2 ends, so their 20 triangles count
    // as 10.
    static std::vector<std::size_t> quads(const Za::ResultGraphic& graphic)
    {
        std::vector<std::size_t> counts;
        for (std::size_t child = 0; child < graphic.groupNode()->children.size(); ++child)
            counts.push_back(meshOf(graphic, child).triangleCount() / 2);
        return counts;
    }

    static std::string scene() { return StandIn::showScene().text; }

    StandIn::Run run;
    StandIn::User user;
    StandIn::Viewer viewer;

    // This shift is in centimetres, while the mesh is given in metres.
    const WbGeMatrix3d placement = WbGeMatrix3d::translation({0, 0, 10});
    // The order of these members matters: results is built from mesh, and thin from results.
    const std::shared_ptr<const Trelium::VoxelMesh> mesh =
        std::make_shared<Trelium::VoxelMesh>(Trelium::Box{{0, 0, 0}, {0.08, 0.01, 0.01}}, Trelium::MeshCoord{8, 1, 1},
                                             std::vector{0.001F, 0.002F, empty, 0.003F, empty, 0.004F, 0.004F, 0.005F});
    const std::shared_ptr<Trelium::MouldResultsExt> results = std::make_shared<Trelium::MouldResultsExt>(
        mesh, std::vector{Trelium::Triangle({{{0, 0, 0}, {0.02, 0, 0}, {0, 0.03, 0.01}}}, {0, 0, 1})});
    const Problems::Groups thin =
        results->addGroups(Trelium::ProblemType::ExtremeThin,
                           {{{0, 0.001F}, {1, 0.002F}}, {{3, 0.003F}}, {{5, 0.004F}, {6, 0.004F}, {7, 0.005F}}});

    Zs::StrongRef<Problems> problems;
    Zs::StrongRef<Za::DAThicknessPlot> plot;
    /// What the selection callback was told: "+2" for selecting the second region, "-2" for unselecting it.
    std::vector<std::string> reports;
};

#pragma once

#include "AddInTest.h"

#include <Za/QuorvinCmd.h>
#include <Zs/Application.h>
#include <Zu/NumberInputs.h>
#include <Zu/Translator.h>

/// In the sample design, side 1 is the cover (rule PP, ceiling 10 mm above the points, 2 mm thick) and side 2 the base
/// (rule ABS, floor 18 mm below them).
class BossFixture : public AddInTest {
protected:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    void start(const StandIn::User::Paths& points = {"Mounts/P1"})
    {
        user.start("QuorvinBossCommand");
        user.selectAll("infoBossSketchPoints", points);
    }

    void enter(const Entries& entries)
    {
        for (const auto& [key, value] : entries)
            user.set(key, value);
    }

    /// Leaves the Ribs tab open, with a marker on each rib of that side.
    void manageEachRib(const std::string& side)
    {
        enter({{"infoTabBar", "infoRibsTab"}, {"infoRibsSide" + side, "true"}, {"infoRibs" + side + "Extent", "true"}});
    }

    /// What stands in the field, with the parameters' display names in place of their user names.
    std::string expression(const std::string& key)
    {
        auto* provider = Zs::query<Zu::IProvidesCommandExpressionsTranslator>(&dialog.command());
        return Zs::ToHString(
            provider->createCommandExpressionsTranslator()->translateForSave(Zs::ToIString(dialog.text(key))));
    }

    template <class Placement = Zu::LinearManipulatorPlacementData>
    const Placement* placement(const std::string& key)
    {
        return dynamic_cast<const Placement*>(dialog.input<Zu::UsesManipulator>(key).placement());
    }

    static std::vector<std::string> featureNames()
    {
        std::vector<std::string> names;
        for (const Json& each : features())
            names.push_back(each["name"]);
        return names;
    }

    /// Where the preview shows the seat of a screw.
    static std::vector<WbGePoint3d> screwSeats()
    {
        std::vector<WbGePoint3d> seats;
        for (const auto& adorner : Zu::AdornerMgr::getSessionAdornerManager()->adorners()) {
            if (adorner->id() == "previewKey")
                seats.push_back(Zs::query<Zu::CommandPreview>(adorner)->nodeTransform() * WbGePoint3d::kOrigin);
        }
        return seats;
    }

    /// With a further sketch, "Extra", whose points P1 and P2 lie over the clip and over nothing.
    static Json withPointsOverClip()
    {
        Json design = enclosure();
        design["sketches"].push_back(
            {{"name", "Extra"}, {"origin", {0, 0, 20}}, {"points", {{"P1", {110, 5}}, {"P2", {200, 5}}}}});
        return design;
    }
};

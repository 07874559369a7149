#pragma once

#include <Za/ResultsLegendSettings.h>
#include <Zs/Picking.h>
#include <Zu/Mouse.h>
#include <Zu/View.h>

namespace StandIn {

/// The user's gestures in the graphics view. The host settles after each, and what no user could do is refused.
class Viewer {
public:
    enum class LegendPart { Halo, Chart, LowerHandle, UpperHandle, LowerLabel, UpperLabel };

    // A region is a mesh whose source offers selections. They are numbered from 1, in the order of the scene.
    /// 0 moves the pointer off them.
    void hoverRegion(int number) const;
    void pickRegion(int number) const;
    void unpickRegion(int number) const;

    // The mouse, at points of the screen.
    void move(Zs::Point2 to) const;
    void doubleClick(Zs::Point2 at) const;
    void leave() const;
    /// The steps come in one burst, before the host settles. Answers whether the view was denied the drag.
    bool drag(Zs::Point2 from, const std::vector<Zs::Point2>& steps) const;

    Za::ResultsLegendSettings& legend() const;
    /// Where on the screen the part is drawn.
    Zs::Point2 pointOn(LegendPart part) const;
    /// Drags a handle to where the chart shows that value, in metres.
    void dragThreshold(LegendPart handle, float value) const;

    // The window.
    /// Turns the view to look along a direction.
    void orbit(const WbGeVector3d& direction) const;
    void resize(Zs::Size2 size) const;
    void resetLayout() const;
    /// Moves to the other half of a split window, or back to the design's view.
    void activateOtherView(bool other) const;

private:
    Zs::Point2 toScreen(Zs::Point2 inLegend) const;
};

} // namespace StandIn

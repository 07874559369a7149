#pragma once

#include <Zu/Layout.h>

namespace Za {

class ResultsLegend;

/// Keeps a legend's viewport, camera and position in step with the canvas.
class ResultsLegendRenderer : public Zu::LayoutEventSite {
public:
    explicit ResultsLegendRenderer(ResultsLegend* legend) : legend(legend) {}

    void activate();
    /// Runs before every draw, and so does nothing while the canvas keeps its size.
    void relayout();
    void reposition();
    void updatePosition(Zs::Size2 canvasSize);

private:
    void layoutReset(Zu::LayoutAreaEvent* event) override;
    void layoutAreaLayoutChanged(Zu::LayoutAreaLayoutChangedEvent* event) override;

    ResultsLegend* legend;
    Zs::Size2 lastCanvasSize;
    Zs::Cleanup layoutEvents;
};

} // namespace Za

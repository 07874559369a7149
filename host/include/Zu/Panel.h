#pragma once

#include <Zu/Command.h>
#include <Zu/Events.h>
#include <Zu/Layout.h>

namespace Zu {

struct TipsAndTricksInfo {
    std::string helpContextId;
};

/// A docked dialog that stays while the user works on. It is never the active command, and while it is shown it hears
/// of the inputs of every command. Its enabled selection input follows what Select picks.
class DesignAdvicePanel : public InteractiveCommandBase, private SelectionEventSite {
    ZS_INTERFACE(Zu::DesignAdvicePanel, InteractiveCommandBase)

    struct Destroyer {
        void operator()(DesignAdvicePanel* panel) const;
    };

    void createInputs();
    /// The widgets exist once this has returned.
    void show(bool isShown);
    /// The close button; an override calls this one, which hides the panel.
    virtual void onPanelCloseClicked() { show(false); }

    void setTipsAndTricksInfo(const TipsAndTricksInfo& info) { tips = info; }
    /// The panel's place in the top right corner of the canvas. Its parent is as large as the canvas.
    const Area& arrangementArea() const { return arrangement; }
    bool isPanel() const final { return true; }

    const std::wstring panelId;
    TipsAndTricksInfo tips;

    // The user's side.
    void resizeDialog(Zs::Size2 size);
    /// The panel's share of a round of the host's settling.
    void runDueWork();

protected:
    DesignAdvicePanel(CommandDefinition* definition, const CommandContext* context, std::wstring id);

    Zs::Analytics::ReportV2 prepareCmdBeginAnalyticsReport(const std::string& accessPoint) const;
    Zs::Analytics::ReportV2 prepareAnalyticsReport(const std::string& accessPoint, ETerminationReason reason);

    /// Makes the command's input set and fills it.
    virtual void createPanelInputs() = 0;
    virtual void onCommandInputEvent(CommandInputEvent* event) = 0;
    /// Just before the destructor.
    virtual void onDestroy(ETerminationReason reason) = 0;

private:
    void run() final { Zs::fail("a panel was started as a command"); }
    void deliver(CommandInputEvent&) final {}
    void onCommandInputEventSink(CommandInputEvent* event) final { onCommandInputEvent(event); }
    void selectionUnselected(const SelectionEvent& event) final;

    Area workspace;
    Area arrangement;
    Area content;
    std::vector<Zs::Cleanup> whileShown;
};

template <class Panel>
using PanelPtr = std::unique_ptr<Panel, DesignAdvicePanel::Destroyer>;

} // namespace Zu

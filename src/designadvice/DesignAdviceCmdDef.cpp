/*
 * Turns clicks on the button into opening and closing a panel that this definition owns itself.
 * Closing only hides the panel; the object stays until the next opening, the closing of the
 * document or the end of the definition. destroyPanel closes before it deletes, so an open panel
 * gets its full clean-up.
 */
#include "DesignAdviceCmdDef.h"

#include "DesignAdviceCmd.h"
#include "InfoBuilder.h"
#include "Resources.h"

#include <Zs/AppInterop.h>

namespace Za {

Zu::Info* DesignAdviceCmdDef::commandInfo()
{
    static auto info = makeInfo({.key = L"DesignAdviceCmd",
                                 .name = {"DesignAdviceCmd", "Design Advice"},
                                 .icon = Brevanta::Resources::designAdviceCommandImage(),
                                 .helpId = "DESIGN-ADVICE-CMD"});
    return &info;
}

DesignAdviceCmdDef* DesignAdviceCmdDef::find()
{
    return Zs::query<DesignAdviceCmdDef>(
        Zu::CommandDefinitionMgr::get()->findCommandDefinitionById(commandInfo()->key()));
}

DesignAdviceCmdDef::DesignAdviceCmdDef()
    : PlasticFeatureCommandDef(commandInfo()), documentEvents(Zs::DocumentEventSource::get()->subscription(this)),
      environmentEvents(Zu::EnvironmentEventSource::get()->subscription(this))
{
    groups = {Zu::CommandGroup::BaseGroup, Zu::CommandGroup::ModifyGroup};
}

DesignAdviceCmdDef::~DesignAdviceCmdDef()
{
    destroyPanel();
}

void DesignAdviceCmdDef::onClicked()
{
    const DesignAdviceTrigger recorded;
    if (panelOpen())
        closePanel();
    else
        openPanel();
}

std::unique_ptr<Zu::CommandBase> DesignAdviceCmdDef::onCreateCommand(Zu::CommandContext*)
{
    // A request to create the command acts as a click, so it closes a panel that is open.
    onClicked();
    return nullptr;
}

void DesignAdviceCmdDef::onUpdateInputControl(Zu::ButtonControl& control)
{
    PlasticFeatureCommandDef::onUpdateInputControl(control);
    // May run on any update of the button, since closePanel does nothing when no panel is open.
    if (isEIPActive())
        closePanel();
}

bool DesignAdviceCmdDef::panelOpen() const
{
    return panel && panel->isShown();
}

void DesignAdviceCmdDef::openPanel()
{
    destroyPanel();
    const auto context = Zu::CommandContext::activeContext(Zu::CommandContext::AccessPoint::Toolbar);
    panel.reset(std::make_unique<DesignAdviceCmd>(this, &context).release());
    panel->setTipsAndTricksInfo({.helpContextId = "SLD-DESIGN-ADVICE"});
    // Must come before showPanel, which fills the recommendation inputs through their pointers.
    panel->createInputs();
    panel->showPanel(true);
}

void DesignAdviceCmdDef::closePanel()
{
    if (panelOpen())
        panel->showPanel(false);
}

void DesignAdviceCmdDef::destroyPanel()
{
    closePanel();
    panel.reset();
}

void DesignAdviceCmdDef::onDesignLeft()
{
    // Merely switching to another document or environment hides the panel and keeps the object. A
    // panel that is already hidden is left alone here even when the document is closing;
    // documentPreClose destroys it.
    if (panelOpen() && Zs::OperationContext::isOperationActive(Zs::OperationContext::Kind::ClosingDocument))
        destroyPanel();
    else
        closePanel();
}

} // namespace Za

/*
 * Takes the plastic rule from a component through a single request, with no inputs in between. The
 * selected rule node leads to its component, and the request is made for that component.
 */
#include "RemovePlasticRuleCommand.h"

#include "InfoBuilder.h"
#include "Resources.h"

#include <Za/RuleRequests.h>

namespace Za {

Zu::Info* RemovePlasticRuleCommandDef::commandInfo()
{
    static auto info = makeInfo({.key = L"QuorvinRemovePlasticRuleCommand",
                                 .name = {"QuorvinPlasticFeatureRemoveRule", "Remove Plastic Rule"},
                                 .icon = Brevanta::Resources::removeRuleImage(),
                                 .helpId = "PLASTICFEATURES-REMOVERULE-CMD"});
    return &info;
}

std::unique_ptr<Zu::CommandBase> RemovePlasticRuleCommandDef::onCreateCommand(Zu::CommandContext* context)
{
    return std::make_unique<RemovePlasticRuleCommand>(this, context);
}

Zs::StrongRef<QuorvinComponent> RemovePlasticRuleCommand::selectedRuleComponent(const Zs::SelectionSet* selected)
{
    const FeatRuleDataSelection* node = soleRuleNode(selected);
    // The path ends in the rule node, so the component is one step up. A node without a rule gives
    // null, by the same test that decides whether the context menu offers the command.
    return node && node->rule() ? componentAbove(node->logicalPath()) : Zs::StrongRef<QuorvinComponent>();
}

void RemovePlasticRuleCommand::onExecute(Zs::Status& status)
{
    const auto component = selectedRuleComponent(selectionManager()->selectionSet());
    // Nothing suitable selected is no error: the status stays as it came.
    if (!component)
        return;
    const auto request = RemovePlasticRuleRequest::make(asset());
    request->setComponent(component);
    executeRequest(request.get(), /*isPreview=*/false, Zu::ExecutionOptions::ShowProgress, status);
}

} // namespace Za

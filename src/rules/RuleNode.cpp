/*
 * Finds the selected rule node and the component that owns it, for the commands and their context
 * menus.
 */
#include "RuleNode.h"

#include "Selections.h"

#include <Zu/Session.h>

namespace Za {

const FeatRuleDataSelection* soleRuleNode(const Zs::SelectionSet* selected)
{
    return selected && selected->size() == 1 ? Zs::query<FeatRuleDataSelection>(selected->selections().front())
                                             : nullptr;
}

Zs::StrongRef<QuorvinComponent> componentAbove(Zs::ObjectPath path)
{
    // The path is a copy, so popping the leaf leaves the caller's path whole.
    path.pop();
    return leafAs<QuorvinComponent>(path);
}

bool isRuleNodeSelected()
{
    const FeatRuleDataSelection* node = soleRuleNode(Zu::SelectionMgr::activeSessionSelectionSet());
    return node && node->rule();
}

} // namespace Za

#pragma once

#include <Za/Design.h>

/// A component's rule node in the browser, on which Switch and Remove work.
namespace Za {

/// Null unless the set holds a rule node and nothing else.
const FeatRuleDataSelection* soleRuleNode(const Zs::SelectionSet* selected);

/// The component just above the path's leaf.
Zs::StrongRef<QuorvinComponent> componentAbove(Zs::ObjectPath path);

/// Whether the context menu is to offer the commands for a rule node.
bool isRuleNodeSelected();

} // namespace Za

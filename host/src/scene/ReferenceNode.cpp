/*
 * Lets a group refer to other nodes by path. pushReferenceNode makes the reference current and
 * remembers the group as referrer, which the calls up to popToRootNode rely on.
 */
#include <Zs/Scene.h>

namespace Zs::Scene {

GroupNode* findFacesChild(const GroupNode* root)
{
    if (!root)
        return nullptr;
    const auto child = std::ranges::find_if(root->children, [](const auto& each) { return each->name == facesName; });
    return child == root->children.end() ? nullptr : query<GroupNode>(*child);
}

void NodeChange::pushReferenceNode(const NodePath& path)
{
    auto& siblings = group().children;
    auto entry = std::ranges::find_if(siblings, [&](const auto& child) {
        const auto* reference = query<ReferenceNode>(child);
        return reference && reference->path == path;
    });
    // A path has one reference in a group, so pushing it again reaches the same node.
    if (entry == siblings.end())
        entry = siblings.insert(entry, makeRef<ReferenceNode>(path));
    referrer = std::exchange(current, *entry);
}

ReferenceNode& NodeChange::reference() const
{
    auto* node = query<ReferenceNode>(&target());
    if (!node || !referrer)
        fail("no reference node has been pushed");
    return *node;
}

void NodeChange::pushRefInstance(std::wstring instance)
{
    reference().instance = std::move(instance);
}

// Takes the reference out of the group but leaves it current, so popToRootNode is still needed to
// return.
void NodeChange::markRemoved()
{
    NodeChange(referrer.get()).removeChild(&reference());
}

void NodeChange::popToRootNode()
{
    if (referrer)
        current = std::exchange(referrer, {});
}

} // namespace Zs::Scene

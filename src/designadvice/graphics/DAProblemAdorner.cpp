/*
 * Draws a selected or highlighted region a second time in an adornment scene, by reference to its
 * geometry node, and takes it out again. Both `adorn` and `unadorn` work out the scene path from
 * the selection and the target group from the current mode, so they agree only while the mode
 * stays the same between them.
 */
#include "DAProblemAdorner.h"

#include "DAProblems.h"

namespace Za {

using Zs::Scene::NodeChange;
using Zs::Scene::NodePath;
using Zu::AdornmentMode;

namespace {

const Zs::InterfaceRegister registration("Za::DAProblemAdorner", DAProblemAdorner::queryInterfaceOrGetInterfaces);

const Zu::AdornedSelectionSessionFactory<DAProblemSelection, DAProblemAdorner>
    sessionFactory({.selected = "SelectedDesignAdviceProblem",
                    .highlighted = "HighlightedDesignAdviceProblem",
                    .selectedAndHighlighted = "SelectedAndHighlightedDesignAdviceProblem"});

/// Down to the region's node; empty when that has gone.
NodePath scenePathOf(const DAProblemSelection& selection)
{
    auto* node = selection.problems() ? selection.problems()->nodeAt(selection.problemNode()) : nullptr;
    if (!node)
        return {};
    NodePath path = NodePath::logicalPathToScenePath(selection.logicalPath());
    // The logical path ends at the graphic, so the region's own node has to be added.
    path.push(node);
    return path;
}

Zs::Color opaqueColor(const DAProblems& problems, AdornmentMode mode)
{
    Zs::Color color = mode == AdornmentMode::Selected      ? problems.selectionColor()
                      : mode == AdornmentMode::Highlighted ? problems.highlightColor()
                                                           : problems.selectionHighlightColor();
    // With alpha 1, `adorn` passes opacities of 1 and 0.5 to the occluded effect, however
    // transparent the configured colour is.
    color.alpha = 1;
    return color;
}

} // namespace

Zs::StrongRef<DAProblemAdorner> DAProblemAdorner::make(Zu::AdornerMgr* manager)
{
    return Zs::makeRef<DAProblemAdorner>(manager);
}

void DAProblemAdorner::mode(AdornmentMode newMode)
{
    // The mode changes inside `reactivate` because `unadorn` uses `currentMode` to find the group
    // that holds the old adornments.
    if (newMode != currentMode)
        reactivate([&] { currentMode = newMode; });
}

Zs::Scene::GroupNode* DAProblemAdorner::facesGroup() const
{
    using enum Zu::AdornmentScene;
    if (currentMode == AdornmentMode::None)
        return nullptr;
    // Highlighted and selected-and-highlighted regions share the highlight scene and differ only
    // in colour.
    return Zs::Scene::findFacesChild(
        adornmentSceneRoot(currentMode == AdornmentMode::Selected ? Selection : Highlight));
}

void* DAProblemAdorner::adorn(const Zs::StrongRef<DAProblemSelection>& selection)
{
    const NodePath path = scenePathOf(*selection);
    auto* faces = facesGroup();
    if (path.empty() || !faces)
        return nullptr;

    const Zs::Color color = opaqueColor(*selection->problems(), currentMode);
    NodeChange change(faces);
    // Only the region shows in the selection's scene: its own visibility overrides the group's.
    if (currentMode == AdornmentMode::Selected)
        change.visibility(false);
    change.pushReferenceNode(path);
    change.pushRefInstance(L"Default");
    change.depthPriority(1);
    change.visibility(true, Vrx::Scene::adornmentPrecedence);
    change.occludedEffect(color, color.alpha, color.alpha * 0.5F);
    change.popToRootNode();
    // No handle is needed: `unadorn` finds the reference again by its path.
    return nullptr;
}

void DAProblemAdorner::unadorn(const Zs::StrongRef<DAProblemSelection>& selection, void*)
{
    const NodePath path = scenePathOf(*selection);
    auto* faces = facesGroup();
    if (path.empty() || !faces)
        return;

    NodeChange change(faces);
    // Mirrors the visibility that `adorn` sets on the group in this mode only.
    if (currentMode == AdornmentMode::Selected)
        change.removeAttribute(Vrx::Scene::EAttributeType::Visibility);
    change.pushReferenceNode(path);
    change.markRemoved();
    change.popToRootNode();
}

} // namespace Za

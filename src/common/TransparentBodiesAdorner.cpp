/*
 * Fades or hides a set of bodies through changes to their scene nodes, and removes the same
 * attributes again on deactivation. Activation and deactivation both go through editNodes, which
 * builds a change for the last node of each path and hands it to the edit for the model or for the
 * section pass. The attribute to remove is worked out afresh from opacity, so that field must keep
 * its value between the two calls.
 */
#include "TransparentBodiesAdorner.h"

#include <Zs/Application.h>

namespace Za {

using namespace Vrx::Scene;
using Zs::Scene::NodeChange;

NodeChange changeAlong(const Zs::Scene::NodePath& path)
{
    NodeChange change(path.root());
    // Starts at 1 because the constructor has already taken the root. For root, A, B it pushes A
    // and then B, so what is set next belongs to B.
    for (std::size_t i = 1; i < path.size(); ++i)
        change.pushNodeAttributeSet(path[i]);
    return change;
}

Zs::Scene::NodePath bodyNodePath(const Zs::Comp::OccurrencePath& occurrence, Zs::BREP::Body* body)
{
    if (!body || !occurrence.targetComponent())
        return {};
    // Holds just the component and the body, so two occurrences of one component give the same
    // path.
    Zs::ObjectPath path;
    path.push(occurrence.targetComponent());
    path.push(body);
    return Zs::Scene::NodePath::logicalPathToScenePath(path);
}

Zs::StrongRef<TransparentBodiesAdorner> TransparentBodiesAdorner::make(NodePaths paths, bool clientTypeMode,
                                                                       float opacity)
{
    return Zs::makeRef<TransparentBodiesAdorner>(std::move(paths), clientTypeMode, opacity);
}

float TransparentBodiesAdorner::defaultOpacity()
{
    return Zs::Test::TestMgr::get()->inTestingContext() ? 0.0F : seeThrough;
}

TransparentBodiesAdorner::TransparentBodiesAdorner(NodePaths paths, bool clientTypeMode, float opacity)
    : paths(std::move(paths)), clientTypeMode(clientTypeMode), opacity(opacity)
{
    // An empty path has no root for changeAlong to start from. The member needs `this->` here, as
    // the parameter of the same name has been moved from.
    std::erase(this->paths, Zs::Scene::NodePath());
}

void TransparentBodiesAdorner::onActivate()
{
    const auto fade = [this](NodeChange& change) {
        if (opacity > 0)
            change.opacity(opacity, previewPrecedence);
        else
            change.visibility(false, previewPrecedence);
    };
    editNodes(fade, [](NodeChange& change) { change.visibility(false, adornmentPrecedence); });
}

void TransparentBodiesAdorner::onDeactivate()
{
    // Must mirror the choice in onActivate: 0.3 set an opacity, 0 set a visibility.
    const auto faded = opacity > 0 ? EAttributeType::Opacity : EAttributeType::Visibility;
    editNodes([faded](NodeChange& change) { change.removeAttribute(faded); },
              [](NodeChange& change) { change.removeAttribute(EAttributeType::Visibility); });
}

void TransparentBodiesAdorner::editNodes(const Edit& inModel, const Edit& inSection) const
{
    ClientTypeSet model, section;
    model.Add(ClientType::Model);
    section.Add(ClientType::Section);
    for (const Zs::Scene::NodePath& path : paths) {
        NodeChange change = changeAlong(path);
        if (!clientTypeMode) {
            inModel(change);
            continue;
        }
        // The model set is popped before the section set is pushed, or the second edit would be
        // nested in the first.
        change.pushAttributeSet(model);
        inModel(change);
        change.popAttributeSet();
        change.pushAttributeSet(section);
        inSection(change);
    }
}

} // namespace Za

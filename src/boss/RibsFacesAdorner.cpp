/*
 * Overrides opacity and colour on each listed face while active, and removes both on deactivation.
 * An attribute added in onActivate needs its matching removal in onDeactivate.
 */
#include "RibsFacesAdorner.h"

using namespace Vrx::Scene;

void RibsFacesAdorner::onActivate()
{
    for (const Zs::Scene::NodePath& face : faces) {
        Zs::Scene::NodeChange change = Za::changeAlong(face);
        change.opacity(1.0F, adornmentPrecedence);
        change.colorEffect(color, adornmentPrecedence);
    }
}

void RibsFacesAdorner::onDeactivate()
{
    for (const Zs::Scene::NodePath& face : faces) {
        Zs::Scene::NodeChange change = Za::changeAlong(face);
        change.removeAttribute(EAttributeType::Opacity);
        change.removeAttribute(EAttributeType::ColorEffect);
    }
}

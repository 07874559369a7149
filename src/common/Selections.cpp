/*
 * Small helpers that narrow components, data changes and stored references to what a command
 * needs, and list the bodies of an occurrence that can be worked on. Most give an empty result
 * where nothing fits, so callers have to test for that.
 */
#include "Selections.h"

namespace Za {

Zs::StrongRef<QuorvinComponent> entityAsComponent(Zs::Comp::Component* component)
{
    // This type test is what makes the static_cast below valid; derived types pass as well.
    if (!component || !Zs::MetaType::isBaseOrSame(QuorvinComponent::s_metaType, component->metaType()))
        return {};
    return static_cast<QuorvinComponent*>(component);
}

const Zs::CommonData::ComponentDataChange* findComponentDataChange(const Zs::DataChange* change)
{
    // Ends on the first match or on null at the end of the chain.
    while (change && !Zs::query<Zs::CommonData::ComponentDataChange>(change))
        change = change->next;
    return Zs::query<Zs::CommonData::ComponentDataChange>(change);
}

Zs::ObjectPath firstValidPath(const Zu::SelectionCommandInput* input)
{
    const auto selection = findFirstLogicalSelection(input);
    return selection ? QuorvinRequestUtil::getValidPathForPossibleInvalidSelection(*selection) : Zs::ObjectPath();
}

void addSelectionToInput(Zu::SelectionCommandInput* input, const Zs::StrongRef<Zs::Selection>& selection)
{
    if (!selection)
        return;
    input->enable();
    input->addSelections({selection});
}

Zs::StrongRef<Zs::LogicalSelection> logicalSelectionFromDataRef(const ET::ModelDataRef& reference)
{
    const auto paths = reference.getTargetObjectsForEditing();
    // Only the first of several paths is used; without any, the selection is made from an empty
    // path.
    return Zs::LogicalSelection::make(paths.empty() ? Zs::ObjectPath() : paths.front());
}

std::vector<BodyOccurrence> visibleBodiesOf(const Zs::Comp::OccurrencePath& occurrence)
{
    std::vector<BodyOccurrence> visible;
    const Zs::Comp::Component* component = occurrence.targetComponent();
    if (!component)
        return visible;
    const bool hidden = Zs::Comp::ComponentTraversalContext(occurrence).overrideVisibilitySuppression();
    for (const auto& body : component->bodies()->allBodies()) {
        // Construction bodies, previews and bodies without a kernel body are left out.
        if (body->isVisible(hidden) && !body->isBodyType(Zs::BREP::Body::Type::Construction) && !body->isPreview() &&
            body->kernelBody())
            visible.push_back({occurrence, body});
    }
    return visible;
}

} // namespace Za

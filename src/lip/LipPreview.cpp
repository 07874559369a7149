/*
 * Draws the command's preview in two independent parts. The bodies of both sides are made
 * see-through if they are known and their Visibility item is selected, even before there is a
 * request. The tool bodies of the request follow, but only while the inputs are valid for a
 * preview.
 */
#include "LipCommand.h"

#include "LipInfos.h"
#include "TransparentBodiesAdorner.h"

namespace Za {

namespace {

void addTransparentBody(Zu::CommandPreviews& previews, const Zs::Comp::OccurrencePath& occurrence, Zs::BREP::Body* body)
{
    // The occurrence leads the path and the body ends it, so only the body in that occurrence is
    // addressed.
    Zs::ObjectPath path = occurrence.objectPath();
    path.push(body);
    previews.emplace_back(TransparentBodiesAdorner::make({Zs::Scene::NodePath::logicalPathToScenePath(path)},
                                                         /*clientTypeMode=*/false,
                                                         TransparentBodiesAdorner::seeThrough));
}

void addLipBodyPreviews(Zu::CommandPreviews& previews, const std::vector<Zs::HxlInterface::SafeEntityPtr>& bodies,
                        const Zs::Color& colour)
{
    for (const Zs::HxlInterface::SafeEntityPtr& body : bodies) {
        // A body can be gone by the time the preview is drawn; it is skipped and the rest are
        // still shown.
        if (!body.isAlive())
            continue;
        const auto preview = Zu::Components::BodyPreview::make(body);
        preview->showsEdges(true);
        preview->color(colour);
        previews.emplace_back(preview);
    }
}

} // namespace

void LipCommand::createCommandPreviewGraphics(Zu::CommandPreviews& previews)
{
    if (targetBody && visibilityInput->isSelected(LipPreviewOptionsTransparentSide1Info()))
        addTransparentBody(previews, targetOccurrencePath, targetBody.get());
    if (otherSideBody && visibilityInput->isSelected(LipPreviewOptionsTransparentSide2Info()))
        addTransparentBody(previews, otherSideOccurrencePath, otherSideBody.get());

    if (!request || !onAreCommandInputsValid(/*forPreview=*/true))
        return;
    constexpr Zs::Color lipColour{0.517F, 0.788F, 1.0F, 0.8F};
    addLipBodyPreviews(previews, request->joinToolBodies(), lipColour);
    addLipBodyPreviews(previews, request->cutToolBodies(), Zs::Scene::IEnvironment::TbCutPreviewColor);
}

} // namespace Za

/*
 * Keeps track of the two bodies that meet at the path. Side 1 is read from the path input, and
 * side 2 is searched for among the visible bodies. findOtherSide() needs the profile path and
 * target body of side 1, so updateTargetFromPath() has to run before it whenever the path has
 * changed, as swapSides() does.
 */
#include "LipCommand.h"

#include "PickedGeometry.h"

namespace Za {

namespace {

std::vector<BodyOccurrence> collectVisibleBodies(Zs::Asset* asset)
{
    std::vector<BodyOccurrence> bodies;
    for (const Zs::Comp::OccurrencePath& occurrence : QuorvinRequestUtil::findAllOccurences(asset))
        std::ranges::move(visibleBodiesOf(occurrence), std::back_inserter(bodies));
    return bodies;
}

} // namespace

// The four members describe one side and change together; an empty Side clears them all.
void LipCommand::setOtherSide(Side side)
{
    otherSideOccurrencePath = std::move(side.occurrence);
    otherSideBody = std::move(side.body);
    otherSidePaths = std::move(side.paths);
    otherSideGuideSurfaces = std::move(side.guideSurfaces);
}

void LipCommand::updateTargetFromPath()
{
    extractProfileData(pathInput);
    setTargetInfo(pathInput);
}

/// Side 2 is the first visible body that touches side 1 and has edges to match the path.
bool LipCommand::findOtherSide()
{
    // The old side is cleared first, so an early return does not leave the former body in place.
    setOtherSide({});
    if (profilePaths.size() != 1 || !targetBody || !targetBody->kernelBody())
        return false;

    computeGuideSurfaces();
    for (const auto& [occurrence, body] : collectVisibleBodies(asset())) {
        // The test compares bodies, not occurrences, so a further occurrence of side 1's own body
        // is passed over as well. Each body is given its occurrence's transform because the two
        // may be placed differently.
        if (body == targetBody ||
            !Zs::HxlInterface::doesToolIntersectWithBlank(*body->kernelBody(), occurrence.transform(),
                                                          *targetBody->kernelBody(), targetOccurrencePath.transform()))
            continue;
        if (LipRequest::findOtherSideEntities(targetOccurrencePath, occurrence, *targetBody, *body, profilePaths,
                                              otherSidePaths, guideSurfaces, otherSideGuideSurfaces)) {
            otherSideOccurrencePath = occurrence;
            otherSideBody = body;
            return true;
        }
    }
    return false;
}

void LipCommand::swapSides()
{
    if (!hasOtherSide())
        return;
    // Side 2 is copied before the inputs are emptied, then becomes the new path and guide. The
    // target is read from that path next, and only then can the search look for a body opposite
    // it.
    const Side other = otherSide();
    for (Zu::SelectionCommandInput* input : {pathInput, guideInput}) {
        input->enable();
        input->clearSelections();
    }
    setPathSelections(other.paths);
    if (!other.guideSurfaces.empty())
        setGuideFaceSelections(other.guideSurfaces);
    updateTargetFromPath();
    findOtherSide();
}

void LipCommand::computeGuideSurfaces()
{
    // With a pull direction the guide surfaces follow from the path's edges; otherwise they are
    // the picked faces that are still valid.
    if (guideType == LipGuideKind::PullDirection) {
        guideSurfaces = guideSurfacesAlong(collectEdgeSelections(pathInput), pullDirectionVector());
        return;
    }
    guideSurfaces.clear();
    for (const auto& face : collectFaceSelections(guideInput)) {
        if (face->isValid())
            guideSurfaces.push_back(face->logicalPath());
    }
}

WbGeVector3d LipCommand::pullDirectionVector() const
{
    const auto picked = collectSelections(lipPullDirectionInput);
    return guideType == LipGuideKind::PullDirection && picked.size() == 1 ? directionFromSelection(picked.front().get())
                                                                          : WbGeVector3d::kIdentity;
}

} // namespace Za

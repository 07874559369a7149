/*
 * Decides whether a candidate may enter one of the command's selection inputs. permitsPick()
 * passes it to the check for that input, and inputs without a check accept it. The checks weigh
 * the candidate against what the path, guide and extent inputs hold at that moment, so what is
 * permitted depends on what was picked before. They unwrap the selections into edges, faces and
 * points and leave the geometric rules to free functions.
 */
#include "LipCommand.h"

#include "PickedGeometry.h"

namespace Za {

using Zs::BREP::EdgeSelection;
using Zs::BREP::FaceSelection;

namespace {

/// The picked edge, or the members of a picked chain. Empty when anything else is among them.
EdgeSelections pickedEdges(Zs::Selection* selection)
{
    // A single pick is wrapped in a list of one, so the loop serves chains and lone edges alike.
    const auto* chain = Zs::query<Zu::Components::ChainSelection>(selection);
    EdgeSelections edges;
    for (const auto& member : chain ? chain->chainedSelections() : Zs::Selections{selection}) {
        // emplace_back() returns the element just added, which is null if the member is no edge;
        // one such member discards the whole pick.
        if (!edges.emplace_back(Zs::query<EdgeSelection>(member)))
            return {};
    }
    return edges;
}

bool isEdgeOfSolid(const EdgeSelection& picked)
{
    return picked.isValid() && !picked.isPreviewEntity() && Zs::HxlInterface::isSolidBody(picked.body()->kernelBody());
}

/// Two occurrences of a component share its bodies, but their edges and faces do not join.
bool areOnOneBody(const Zs::BREP::EntitySelection& a, const Zs::BREP::EntitySelection& b)
{
    using Zs::Comp::OccurrencePath;
    return a.body() == b.body() && OccurrencePath(a.logicalPath()) == OccurrencePath(b.logicalPath());
}

} // namespace

bool LipCommand::permitsPick(const Zu::CommandInputBase* input, Zs::Selection* selection) const
{
    if (input == pathInput)
        return permitsPathPick(selection);
    if (input == guideInput)
        return permitsGuideFacePick(selection);
    if (input == extent1Input || input == extent2Input)
        return permitsExtentPick(selection, otherExtentInput(input));
    return true;
}

bool LipCommand::bordersPath(const FaceSelection& face) const
{
    // One bordering edge is enough; the face need not touch the whole path.
    return std::ranges::any_of(collectEdgeSelections(pathInput), [&](const auto& edge) {
        return areOnOneBody(face, *edge) && borders(face.face(), edge->edge());
    });
}

bool LipCommand::permitsPathPick(Zs::Selection* selection) const
{
    const EdgeSelections held = collectEdgeSelections(pathInput), picked = pickedEdges(selection);
    // With a pull direction the Guide input is hidden, yet Flip and editing fill it.
    const Faces guides = guideType == LipGuideKind::GuideFaces ? facesOf(collectFaceSelections(guideInput)) : Faces();

    // The chain is judged as it would be after the pick. With a and b held, picking c tests a, b,
    // c, while picking b tests a alone.
    EdgeSelections resulting = held;
    for (const auto& edge : picked) {
        const auto bordersEdge = [&](const Hxl::Face* guide) { return borders(guide, edge->edge()); };
        // The guide test applies only when guide faces are held, and the body test only when edges
        // are. Comparing with the first held edge ties a new edge to the body of the path.
        if (!isEdgeOfSolid(*edge) || (!guides.empty() && std::ranges::none_of(guides, bordersEdge)) ||
            (!held.empty() && !areOnOneBody(*edge, *held.front())))
            return false;
        if (std::erase(resulting, edge) == 0) // picking a held edge again takes it out
            resulting.push_back(edge);
    }
    return !picked.empty() && validateEdgeChain(edgesOf(resulting)).valid;
}

bool LipCommand::permitsPathUnpick(const Zs::Selection* selection) const
{
    const auto* leaving = Zs::query<EdgeSelection>(selection);
    if (!leaving)
        return true;
    // Judges the edges that would stay behind, not the one leaving.
    Edges rest = edgesOf(collectEdgeSelections(pathInput));
    std::erase(rest, leaving->edge());
    return validateEdgeChain(rest).valid;
}

bool LipCommand::permitsGuideFacePick(const Zs::Selection* selection) const
{
    const auto* picked = Zs::query<FaceSelection>(selection);
    // Without a path there is nothing to border, so a guide face may be picked first.
    return picked && picked->face() && !picked->isPreviewEntity() &&
           (!pathInput->hasAnySelections() || bordersPath(*picked)) &&
           mayJoinGuideFaces(picked->face(), facesOf(collectFaceSelections(guideInput)),
                             edgesOf(collectEdgeSelections(pathInput)));
}

bool LipCommand::permitsExtentPick(const Zs::Selection* selection, const Zu::SelectionCommandInput* otherInput) const
{
    const EdgeSelections path = collectEdgeSelections(pathInput);
    const Edges edges = edgesOf(path);
    const Points points = extentPoints(selection, path);
    if (otherInput->holds(*selection) || !cutsPath(points, edges))
        return false;

    const auto* face = Zs::query<FaceSelection>(selection);
    // A bordering face contains an edge of the path, so it runs along the path instead of across
    // it.
    if (face && bordersPath(*face))
        return false;

    const auto other = collectSelections(otherInput);
    // The first extent has no counterpart to stay apart from.
    return other.empty() || areExtentsApart(points, extentPoints(other.front().get(), path));
}

} // namespace Za

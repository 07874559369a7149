/*
 * Turns the picks of a selection input into the profiles and the target of a tool body feature,
 * and previews the bodies it would join or cut. Profiles and target both start from
 * validSelections, which opens up groups and leaves out invalid selections; previews come from the
 * last request.
 */
#include <Za/ToolBodyFeatureCommand.h>

namespace Za {

namespace {

// Recurses into groups and keeps the order: A and a group of B and a group of C give A, B, C.
// Other kinds of selection are skipped.
void appendLogical(Zs::SelectionsView selections, std::vector<Zs::LogicalSelection*>& found)
{
    for (const auto& selection : selections) {
        if (auto* logical = Zs::query<Zs::LogicalSelection>(selection))
            found.push_back(logical);
        else if (const auto* group = Zs::query<Zs::GroupSelection>(selection))
            appendLogical(group->members(), found);
    }
}

std::vector<Zs::LogicalSelection*> validSelections(const Zu::SelectionCommandInput* input)
{
    std::vector<Zs::LogicalSelection*> found;
    appendLogical(input->selectionSet().selections(), found);
    std::erase_if(found, [](const auto* selection) { return !selection->isValid(); });
    return found;
}

} // namespace

ToolBodyFeatureCommand::ToolBodyFeatureCommand(Zu::CommandDefinition* definition, const Zu::CommandContext* context,
                                               IToolBodyCreationRequest::OperationType operation,
                                               IToolBodyCreationRequest::BooleanOption option)
    : QuorvinCmd(definition, context), operationType(operation), booleanOption(option)
{}

void ToolBodyFeatureCommand::createCommandPreviewGraphics(Zu::CommandPreviews& previews)
{
    // Nothing is previewed unless the last request is one that modifies bodies.
    const auto* request = Zs::query<Zs::BodyModificationRequest>(lastRequest);
    if (!request)
        return;
    const auto show = [&](const std::vector<Zs::HxlInterface::SafeEntityPtr>& tools, const Zs::Color& color) {
        for (const auto& tool : tools) {
            const auto preview = Zu::Components::BodyPreview::make(tool);
            preview->color(color);
            previews.emplace_back(preview);
        }
    };
    show(request->joinToolBodies(), Zs::Scene::IEnvironment::TbJoinPreviewColor);
    show(request->cutToolBodies(), Zs::Scene::IEnvironment::TbCutPreviewColor);
}

void ToolBodyFeatureCommand::populateToolbasedCommandInputs(Zu::CommandInputSet*)
{
    if (offersOperationChoice() || participatingBodiesInput() || offersNewComponent())
        Zs::fail("the stand-in has no operation inputs to add");
}

void ToolBodyFeatureCommand::extractProfileData(const Zu::SelectionCommandInput* input)
{
    // Both lists are rebuilt from scratch, so repeated calls do not pile up entries.
    profilePaths.clear();
    profileData.clear();
    for (Zs::LogicalSelection* selection : validSelections(input)) {
        // Resizing inside the loop leaves profilePaths empty when nothing valid is selected,
        // instead of holding one empty list. Three valid selections give one list of three paths.
        profilePaths.resize(1);
        profilePaths.front().push_back(selection->logicalPath());
        // Only profiles add an entry here, so profileData can be shorter than the list of paths.
        if (const auto* profile = Zs::query<SKs::Geometry::ProfileSelection>(selection))
            profileData.push_back({profile->face(), profile->localToWorldTransform() * profile->sketch()->transform()});
    }
}

void ToolBodyFeatureCommand::setTargetInfo(const Zu::SelectionCommandInput* input)
{
    const auto selections = validSelections(input);
    // Only the first valid selection counts. With none, the empty path replaces the former target,
    // and the occurrence, component and body are all derived from it.
    const Zs::ObjectPath path = selections.empty() ? Zs::ObjectPath() : selections.front()->logicalPath();
    targetOccurrencePath = Zs::Comp::OccurrencePath(path);
    targetComponentInstance = targetOccurrencePath.backInstance();
    targetBody = Zs::query<Zs::BREP::Body>(path.leaf());
}

} // namespace Za

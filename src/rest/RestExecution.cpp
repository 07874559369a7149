/*
 * Carries the dialog's state into a request and runs it, for a preview or for a commit. Each run
 * aborts the previous step, makes a request if none is held, copies the inputs into it and
 * executes it. A preview can reuse the request of the one before, whereas a commit first releases
 * it. Whether the last preview failed is remembered and takes part in validating the inputs.
 */
#include "RestCommand.h"

#include "HeldRequest.h"
#include "RestInfos.h"
#include "Selections.h"

namespace Za {

bool RestCommand::onAreCommandInputsValid(bool forPreview)
{
    // A failed preview blocks the commit but not the next preview; otherwise the flag could not be
    // cleared by trying again with other settings.
    return allInputsAcceptable() && (forPreview || !lastExecutionFailed);
}

void RestCommand::releaseCommandRequest(bool cancel)
{
    releaseRequest(request, cancel);
}

void RestCommand::onExecuteCommandRequest(bool isPreview, Zs::Status& status)
{
    abortStep();
    if (!isPreview)
        releaseCommandRequest(/*cancel=*/true); // a commit is to hold nothing that a preview left
    if (!request)
        request = isDirectModeling() ? RestRequest::make(asset()) : ParametricRestRequest::make(asset(), nullptr);

    // Has to run before the setters below: it fills targetOccurrencePath through fillRestPaths,
    // and that member is handed to the request two lines further on.
    fillRestRequest(isPreview);
    request->setProfileObjects(profileObjects());
    request->setTargetOccurrencePath(targetOccurrencePath);
    request->setProfileInput(profileData);
    request->setProfileBBoxPoints(profileBoxCornerPoints());
    request->needUpdateScene(true);
    if (editingFeature())
        request->setEditingFeature(Zs::query<DcRestFeature>(editingFeature()));

    executeRequestWithUpdate(request.get(), isPreview, Zu::ExecutionOptions::ShowProgress, status);
    // The test of isPreview comes first, so a commit shows no warning here and resets the flag to
    // false.
    lastExecutionFailed = isPreview && warnOfFailedPreview(status);
    presetDrivenUpdate = false;
    handlePresetsPostRequestExecute(isPreview, status);
}

void RestCommand::fillRestRequest(bool isPreview)
{
    setTargetInfo(targetBodyInput);
    RestData& data = request->restData;

    // Until the host has made the parameters, there is nothing for an expression to name.
    const bool usePlainValues = isPreview && data.parameters.empty() && !editingFeature();
    // Each row pairs a field of RestData with an input of the command through member pointers, so
    // a new dimension needs a row in the table and no code here.
    for (const Dimension& row : dimensions) {
        if (usePlainValues)
            (data.*row.field).setValue((this->*row.input)->value());
        else
            data.*row.field = (this->*row.input)->parameterValue();
    }
    for (const Direction& row : directions)
        data.*row.field = restDirectionCode((this->*row.input)->value());

    data.flip = flipInput->value();
    data.side1Selected = side1Group->isGroupSelected();
    data.side2Selected = side2Group->isGroupSelected();
    data.side1Extent = side1ExtentType;
    data.side2Extent = side2ExtentType;
    data.trim = trimInput->value();
    fillRestPaths();
    data.clearParameters();
}

void RestCommand::fillRestPaths()
{
    RestData& data = request->restData;
    // The request may be left from an earlier preview, so its old faces have to go before the
    // current ones are entered.
    data.landingFaces.clear();
    // A face that turns up twice keeps the path of its first selection, as try_emplace does not
    // overwrite.
    for (const auto& face : collectFaceSelections(landingFacesInput))
        data.landingFaces.try_emplace(face->face(), QuorvinRequestUtil::getValidPathForPossibleInvalidSelection(*face));

    if (side1ToObjectInput->hasAnySelections())
        data.side1ObjectPath = firstValidPath(side1ToObjectInput);
    if (side2ToObjectInput->hasAnySelections())
        data.side2ObjectPath = firstValidPath(side2ToObjectInput);
    if (targetBodyInput->hasAnySelections()) {
        data.targetBodyPath = firstValidPath(targetBodyInput);
        // Derived from the body's path, so it changes only together with a selected body.
        targetOccurrencePath = Zs::Comp::OccurrencePath(data.targetBodyPath);
    }
}

ProfilePaths RestCommand::profileObjects() const
{
    if (profilePaths.empty())
        return {};
    // This is a copy of the first path list, so dropping the paths without a leaf type leaves
    // profilePaths itself untouched.
    std::vector<Zs::ObjectPath> paths = profilePaths.front();
    std::erase_if(paths, [](const Zs::ObjectPath& path) { return path.leafClientType() == Zs::LeafClientType::None; });
    return {paths};
}

// The corners of all selected profiles go into one flat list in selection order, with no mark
// where one profile ends. No selection gives an empty list.
std::vector<WbGePoint3d> RestCommand::profileBoxCornerPoints() const
{
    std::vector<WbGePoint3d> corners;
    for (const auto& profile : collectProfileSelections(profileInput))
        std::ranges::copy(RestRequest::GetProfileBoxCornerPoints(*profile), std::back_inserter(corners));
    return corners;
}

} // namespace Za

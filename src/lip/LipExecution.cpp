/*
 * Carries the state of the dialog into a request and executes it, for previews as well as for the
 * final result. The request is made on first need and reused, so whatever a later execution might
 * not set again has to be cleared. fillRequest runs first and stops everything while path or guide
 * is missing; the flags for the first execution and for preset-driven updates are reset only after
 * a request has run.
 */
#include "LipCommand.h"

#include "HeldRequest.h"
#include "Selections.h"

namespace Za {

void LipCommand::ensureRequest()
{
    // The kind is settled once, at creation. Only a ParametricLipRequest lets
    // onApplyDefaultValuesPreset write its expressions.
    if (!request)
        request = isDirectModeling() ? LipRequest::make(asset()) : ParametricLipRequest::make(asset(), nullptr);
}

void LipCommand::releaseCommandRequest(bool cancel)
{
    releaseRequest(request, cancel);
}

void LipCommand::onExecuteCommandRequest(bool isPreview, Zs::Status& status)
{
    // Leaves firstExecution and presetDrivenUpdate untouched, so both still hold for the first
    // request that really runs.
    if (!fillRequest())
        return;
    if (editingFeature() && !isDirectModeling())
        request->setEditingFeature(Zs::query<DcLipFeature>(editingFeature()));
    executeRequestWithUpdate(request.get(), isPreview, Zu::ExecutionOptions::ShowProgress, status);
    firstExecution = false;

    // Values that defaults are about to replace earn neither an error nor a warning.
    const bool provisional = applyingDefaultValuesPreset() || presetDrivenUpdate;
    // Only previews are silenced; the final execution keeps its errors.
    if (provisional && isPreview && !isDirectModeling())
        status.clear();
    if (!provisional && hasPlasticRuleMismatch()) {
        // Reported through a status of its own, so the warning does not enter the one handed to
        // the caller.
        Zs::Status mismatch;
        QuorvinErrorInterface::addWarning(mismatch, "LIP_PLASTIC_RULE_MISMATCH");
        reportStatus(mismatch);
    }
    presetDrivenUpdate = false;
    handlePresetsPostRequestExecute(isPreview, status);
}

/// False while the inputs describe no lip.
bool LipCommand::fillRequest()
{
    extractProfileData(pathInput);
    computeGuideSurfaces();
    if (profilePaths.empty() || guideSurfaces.empty())
        return false;

    ensureRequest();
    // Has to precede the two sides, which set their bodies anew.
    request->clearBodies();
    // Side 1 is a groove only for the type Groove. For LipAndGroove it is the lip and side 2 the
    // groove; without a body on side 2 the lip is built alone.
    fillRequestSide(LipRequest::Side::First, pathSide(), /*isLip=*/lipType != LipKind::Groove);
    if (lipType == LipKind::LipAndGroove && otherSideBody)
        fillRequestSide(LipRequest::Side::Second, otherSide(), /*isLip=*/false);
    else
        request->clearSide(LipRequest::Side::Second);

    if (guideType == LipGuideKind::PullDirection) {
        request->pullDirectionEntity = firstValidPath(lipPullDirectionInput);
        request->pullDirection = pullDirectionVector();
    }
    const ExtentSideFlags flipped = codeOf(extentResults, extentResultInput->value()).value_or(ExtentSideFlags());
    request->setExtentData({firstValidPath(extent1Input), flipped.first},
                           {firstValidPath(extent2Input), flipped.second});
    fillLipData();

    // Must be read before the caller resets firstExecution after the execution.
    request->firstExecutionWithDefaultPreset =
        firstExecution && commandPresets() &&
        commandPresets()->loadedPresetId() == Zu::CommandPresets::defaultValuesPresetId();
    return true;
}

void LipCommand::fillRequestSide(LipRequest::Side which, const Side& side, bool isLip)
{
    request->clearSide(which);
    request->setPathObjects(side.paths, which);
    request->setGuideSurfaceObjects(side.guideSurfaces, which);
    request->setTargetOccurrencePath(side.occurrence, which);
    request->setTargetBody(side.body, which);
    request->setIsLip(isLip, which);
}

void LipCommand::fillLipData()
{
    LipData& data = request->lipData;
    data.lipKind = lipType;
    data.guideKind = guideType;
    data.grooveShoulderKind = grooveShoulder;
    // Each row of the table pairs an input with its field in LipData, so a new dimension needs a
    // row and no code here.
    for (const Dimension& row : dimensions)
        data.*row.field = (this->*row.input)->parameterValue();
    // While no parameters are held, onApplyDefaultValuesPreset just resets the inputs to their
    // initial values.
    data.clearParameters();
}

} // namespace Za

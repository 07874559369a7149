/*
 * Checks whether the dialog can be executed and turns its inputs into the request that builds the
 * snap fit. onExecuteCommandRequest drives the sequence: fillRequest writes points, choices and
 * dimensions, fillTargets sets or detects the bodies, and then the request runs for a preview or a
 * commit. The request is made on first use and kept between runs, so each run clears or overwrites
 * what the last one left. The order of steps matters, since some of them read state that later
 * ones clear.
 */
#include "SnapFitCommand.h"

#include "HeldRequest.h"
#include "Selections.h"
#include "SnapFitGeometry.h"
#include "SnapFitInfos.h"

namespace Za {

using namespace SnapFit;
using DesignCapture::SnapFitExtentCode;

bool SnapFitCommand::onAreCommandInputsValid(bool forPreview)
{
    // Target detection stands in for chosen bodies. Otherwise side 1 needs a body, and side 2
    // needs one as well while its group is selected.
    const bool hasBodies =
        isTargetDetectionActive() || (sideBody(Side::One) && (!isSide2GroupSelected() || sideBody(Side::Two)));
    // An alignment object replaces the common angle; without one, that angle is what gets built.
    const bool aligned = rotationType == RotationType::Direction && alignmentInput->hasAnySelections();
    const bool hasAngles =
        rotationType == RotationType::Independent
            ? std::ranges::all_of(pointRotations, [](const PointRotation& record) { return record.input->valid(); })
            : aligned || rotationInput->valid();
    // A commit also demands an earlier request that did not fail. A preview cannot ask for that,
    // since the first preview is what creates the request.
    return sketchPointInput->valid() && !collectSketchPointSelections(sketchPointInput).empty() && hasBodies &&
           hasAngles && (forPreview || (request && !request->hasFailed()));
}

void SnapFitCommand::makeRequest()
{
    // The kind of request is settled here once; a change of modelling mode has no effect until the
    // request has been released.
    if (!request)
        request = isDirectModeling() ? SnapFitRequest::make(asset()) : ParametricSnapFitRequest::make(asset());
}

void SnapFitCommand::releaseCommandRequest(bool cancel)
{
    releaseRequest(request, cancel);
}

void SnapFitCommand::onExecuteCommandRequest(bool isPreview, Zs::Status& status)
{
    if (!isPreview)
        resetUnusedGroupDefaults();
    if (!fillRequest())
        return;
    // Cleared after fillRequest, which hands the mapping to the request when a feature is edited.
    if (!isPreview)
        originRotationMapping.clear();

    fillTargets(isPreview);
    // Has to follow fillRequest, because fillDimensions looks at whether the parameters are empty
    // to choose between plain numbers and expressions.
    request->snapFitData.clearParameters();
    if (editingFeature() && !isDirectModeling())
        request->editingDcFeature(Zs::query<Feature>(editingFeature()));
    request->previewOptions(previewOptionFlags());
    request->needUpdateScene(true);

    executeRequestWithUpdate(request.get(), isPreview, Zu::ExecutionOptions::ShowProgress, status);
    // Errors from a preview that a preset set off are dropped, as the user did not ask for it; a
    // commit keeps its status.
    if (isPreview && (applyingDefaultValuesPreset() || presetDrivenUpdate))
        status.clear();
    presetDrivenUpdate = false;
    handlePresetsPostRequestExecute(isPreview, status);
}

/// False when there is nothing to build.
bool SnapFitCommand::fillRequest()
{
    const auto points = collectSketchPointSelections(sketchPointInput);
    if (points.empty())
        return false;
    makeRequest();
    request->clearBodies();
    request->clearPreviewBodies();

    setTargetInfo(sketchPointInput);
    request->setTargetOccurrencePath(targetOccurrencePath);
    if (editingFeature())
        request->setOriginRotationMapping(originRotationMapping);
    // The first selected point supplies the frame for the whole request. The alignment step comes
    // next, ahead of origins() and fillDimensions(), which read the angle.
    request->placement(sketchToWorld(*points.front()));
    if (rotationType == RotationType::Direction)
        alignRotation();
    request->origins(origins());
    fillChoices();
    fillDimensions();
    return true;
}

SnapFitRequest::Origins SnapFitCommand::origins() const
{
    SnapFitRequest::Origins records;
    for (const auto& selection : collectSketchPointSelections(sketchPointInput)) {
        // A point with its own record passes on that record's value. The others get the common
        // angle as a bare number, without any expression behind it.
        const auto index = pointRotationIndex(selection->point());
        records.push_back({worldPosition(*selection), selection->logicalPath(),
                           index ? pointRotations[*index].value : Value(rotationValue.value())});
    }
    return records;
}

void SnapFitCommand::fillChoices()
{
    // A perpendicular hook goes to the next face whatever the extent input says: with Distance
    // chosen, the code sent is still ToNext.
    const bool toNext = bottomExtentType == BottomExtentType::ToNext || snapFitType == SnapFitType::PerpendicularHook;
    Data& data = request->snapFitData;
    data.typeCode = joint().code;
    data.rotationTypeCode = rotationCodeOf(rotationType);
    data.extentCode = toNext ? SnapFitExtentCode::ToNext : SnapFitExtentCode::Distance;
    data.flipped = flipInput->value();
    data.side2Enabled = isSide2GroupSelected();
    // Testing the joint first keeps a tick left in the undercut group from counting for a type
    // that has no undercut.
    data.undercut = joint().hasUndercut && groups.at(Group::Undercut).frame->isGroupSelected();
    data.ribs = ribsInput->value();
    if (rotationType == RotationType::Direction) {
        data.alignmentReference = firstValidPath(alignmentInput);
        data.alignmentFlip = alignmentFlipInput->value();
    }
}

void SnapFitCommand::fillDimensions()
{
    // Until the host has made the parameters, there is nothing for an expression to name.
    Data& data = request->snapFitData;
    // True for early previews of a new feature. Editing, or a request that already has parameters,
    // keeps the expressions.
    const bool numericValuesOnly = data.parameters.empty() && previewInProgress() && !editingFeature();
    for (const auto& row : allDimensions()) {
        const Zu::RealValueCommandInput* input = valueInput(row.id);
        // With independent angles the common one is not written, since each origin carries its
        // own.
        if (input != rotationInput || rotationType != RotationType::Independent)
            data.*row.field = numericValuesOnly ? Value(input->value()) : input->parameterValue();
    }
}

/// A commit takes the bodies that the dialog shows, detected or not.
void SnapFitCommand::fillTargets(bool isPreview)
{
    // Detection serves previews alone, so a commit takes the explicit path below.
    const bool automatic = isPreview && isTargetDetectionActive();
    // Detection takes a single angle, so the first point's own angle speaks for all when there are
    // separate ones.
    const Zu::RealValueCommandInput* angle = pointRotations.empty() ? rotationInput : pointRotations.front().input;
    request->detectTargetDataPacket({.rotation = angle->value(),
                                     .hookBeamLength = valueInput(HookBeamLengthId)->value(),
                                     .loopBeamLength = valueInput(LoopBeamLengthId)->value(),
                                     .automatic = automatic,
                                     .side2SwitchedOff = side2GroupSwitchedOff && !isSide2GroupSelected()});
    if (automatic)
        return;
    for (const Side side : DesignCapture::snapFitSides) {
        // The request is reused, so a side that is no longer wanted must be cleared or it would
        // keep the target of an earlier run.
        if (sideBody(side) && (side == Side::One || isSide2GroupSelected()))
            request->setTarget(side, {sideOccurrencePath(side), sideBody(side)});
        else
            request->clearTarget(side);
    }
}

std::uint32_t SnapFitCommand::previewOptionFlags() const
{
    const auto flag = [this](const Zu::Info* item, std::uint32_t option) {
        return previewOptionsInput->isSelected(item) ? option : 0;
    };
    return flag(SnapFitPreviewOptionsTransparentSide1Info(), SnapFitRequest::Side1Transparent) |
           flag(SnapFitPreviewOptionsTransparentSide2Info(), SnapFitRequest::Side2Transparent) |
           flag(SnapFitPreviewOptionsSectionInfo(), SnapFitRequest::Section);
}

} // namespace Za

#include "RestCommand.h"

#include "Inputs.h"
#include "ParameterNames.h"
#include "RestInfos.h"
#include "Selections.h"
#include "Texts.h"

namespace Za {

void RestCommand::onPostDcFeatureEditInitialize()
{
    if (editingFeature()) {
        abortStep();
        auto* edited = Zs::query<DcRestFeature>(editingFeature());
        if (!edited)
            return;
        if (Zs::SelectionSet* selected = Zu::SelectionMgr::activeSessionSelectionSet())
            selected->clear();
        const auto group = liveFeatureGroup(*edited);
        const DcRestFeature& rest = group.empty() ? *edited : *group.front();

        targetBodies = rest.getTargetBodies();
        adoptOwnerOf(rest);
        restoreSelections(rest);
        applyDefaultValues();
        restoreSettings(rest);
        offsetInput->requeryManipulatorPlacementData();
        requeryDraftManipulators();
    }
    PlasticFeatureCommand::onPostDcFeatureEditInitialize();
}

void RestCommand::restoreSelections(const DcRestFeature& rest)
{
    // The body comes first, or the profiles would have one chosen for them.
    addSelectionToInput(targetBodyInput, logicalSelectionFromDataRef(rest.targetBodyRef()));

    Zs::Selections profiles;
    for (const auto& paths : rest.getProfilePathsForEditing())
        CmdUtils::createSelectionFromPath(paths, profiles);
    profileInput->enable();
    if (profiles.empty())
        profileInput->errorMessage(localized({"MissingRestProfile", "missing profiles"}));
    else
        profileInput->addSelections(profiles);
}

void RestCommand::restoreSettings(const DcRestFeature& rest)
{
    const DesignCapture::RestChoices& stored = rest.choices();
    for (const Direction& row : directions)
        (this->*row.input)->selectedItem(itemOf(restDirections, stored.*row.field));
    for (const Dimension& row : dimensions)
        setInputFromParameter(this->*row.input, (rest.*row.stored)());
    flipInput->value(stored.flip);
    side1Group->isGroupSelected(stored.side1Selected);
    side2Group->isGroupSelected(stored.side2Selected);

    side2ExtentTypeInput->selectedItem(itemOf(restSide2Extents, stored.side2Extent));
    setSide2ExtentType(stored.side2Extent);
    if (stored.side2Extent == RestExtent::ToObject)
        addSelectionToInput(side2ToObjectInput, logicalSelectionFromDataRef(rest.platformSideToEntityRef()));

    Zs::Selections landingFaces;
    for (const ET::ModelDataRef& reference : rest.landingFaceRefs()) {
        if (const auto face = logicalSelectionFromDataRef(reference))
            landingFaces.emplace_back(face);
    }
    if (!landingFaces.empty()) {
        setAvailable(landingFacesInput, true);
        landingFacesInput->addSelections(landingFaces);
    }
    trimInput->value(rest.trimPlatform());
}

} // namespace Za

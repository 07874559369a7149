#include "LipCommand.h"

#include "ParameterNames.h"
#include "Selections.h"
#include "Texts.h"

namespace Za {

using DesignCapture::LipExtent;

namespace {

/// A lip, a groove, or the two that were built together.
struct StoredPair {
    const DesignCapture::DcLipFeature* lip = nullptr;
    const DesignCapture::DcLipFeature* groove = nullptr;

    LipKind type() const { return !groove ? LipKind::Lip : lip ? LipKind::LipAndGroove : LipKind::Groove; }
    const DesignCapture::DcLipFeature* side1() const { return lip ? lip : groove; }
};

StoredPair pairOf(DesignCapture::DcLipFeature& edited)
{
    StoredPair pair;
    for (const auto* feature : liveFeatureGroup(edited)) {
        // A side of another kind, as a later version may store, belongs to neither.
        if (feature->sideKind() == DesignCapture::LipSideKind::Lip)
            pair.lip = feature;
        else if (feature->sideKind() == DesignCapture::LipSideKind::Groove)
            pair.groove = feature;
        if (pair.lip && pair.groove)
            break;
    }
    return pair;
}

} // namespace

// The handlers hear of all that is restored here, as they would of the user's changes. Hence the order: the guide type
// clears a guide, every selection has side 2 searched for anew, and a pair without a side 2 falls back to a lip.
void LipCommand::onPostDcFeatureEditInitialize()
{
    pathInput->allowInitializationFromDefaultSessionSelSet(false);
    guideInput->allowInitializationFromDefaultSessionSelSet(false);
    auto* edited = Zs::query<DcLipFeature>(editingFeature());
    if (!edited)
        return;
    const StoredPair pair = pairOf(*edited);
    selectKnownItem(guideTypeInput, lipGuideTypes, edited->guideKind());

    // Without a lip or a groove in the group there is no side 1: its path, and a guide face, are reported missing.
    const DcLipFeature* primary = pair.side1();
    const Side side1 = primary ? readSideForEditing(*primary) : Side();
    if (primary) {
        adoptOwnerOf(*primary);
        targetBody = side1.body;
    }
    setPathSelections(side1.paths);
    if (guideType == LipGuideKind::GuideFaces || !side1.guideSurfaces.empty())
        setGuideFaceSelections(side1.guideSurfaces);
    if (guideType == LipGuideKind::PullDirection)
        setPullDirectionSelections(edited->pullDirectionRef());

    if (pair.type() == LipKind::LipAndGroove)
        setOtherSide(readSideForEditing(*pair.groove));
    typeInput->selectedItem(itemOf(lipTypes, pair.type()));

    restoreDimensions(*edited);
    restoreExtents(*edited);
    scheduleApplyDefaultValuesPreset();
}

LipCommand::Side LipCommand::readSideForEditing(const DcLipFeature& feature)
{
    return {feature.getOwnerPathForEditing(), feature.getTargetBody(), feature.lipPathsForEditing(),
            feature.guideSurfacesForEditing()};
}

void LipCommand::restoreDimensions(const DcLipFeature& feature)
{
    for (const Dimension* row : inFeatureOrder) {
        setInputFromParameter(this->*row->input, (feature.*row->stored)());
        if (row->input == &LipCommand::shoulderWidthInput)
            selectKnownItem(grooveShoulderInput, grooveShoulders, feature.grooveShoulderKind());
    }
}

void LipCommand::restoreExtents(const DcLipFeature& feature)
{
    const auto first = feature.GetExtentDataForEditing(LipExtent::First);
    const auto second = feature.GetExtentDataForEditing(LipExtent::Second);
    addSelectionToInput(extent1Input, Zs::LogicalSelection::make(first.path));
    addSelectionToInput(extent2Input, Zs::LogicalSelection::make(second.path));
    extentResultInput->selectedItem(itemOf(extentResults, {first.flipped, second.flipped}));
}

void LipCommand::setPathSelections(const ProfilePaths& chains)
{
    for (const Paths& chain : chains) {
        Zs::Selections selections;
        if (!chain.empty() && SweepEditCommand::makeChainSelection(chain, selections)) {
            pathInput->enable();
            pathInput->addSelections(selections);
        }
    }
    if (!pathInput->valid())
        pathInput->errorMessage(localized({"MissingLipPath", "Missing Path"}));
}

void LipCommand::setGuideFaceSelections(const Paths& faces)
{
    if (faces.empty())
        return guideInput->errorMessage(localized({"MissingLipGuideFace", "Missing Guide Face"}));
    Zs::Selections selections;
    for (const Zs::ObjectPath& path : faces) {
        const auto* body =
            path.leafClientType() == Zs::LeafClientType::Face ? Zs::query<Zs::BREP::Body>(path.leaf()) : nullptr;
        const Hxl::Face* face = body ? body->face(path.leafQualifier()) : nullptr;
        if (const auto selection = face ? Zs::BREP::FaceSelection::make(path, *face) : nullptr;
            selection && selection->isValid())
            selections.emplace_back(selection);
    }
    guideInput->enable();
    guideInput->addSelections(selections);
}

void LipCommand::setPullDirectionSelections(const ET::DRVector& reference)
{
    lipPullDirectionInput->enable();
    if (const auto selection = logicalSelectionFromDataRef(reference))
        lipPullDirectionInput->addSelections({selection});
    else
        lipPullDirectionInput->errorMessage(localized({"MissingLipPullDirection", "missing pull direction"}));
}

} // namespace Za

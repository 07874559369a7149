#pragma once

#include "FamilyIndex.h"
#include "FastenerAvailability.h"
#include "ScrewSeat.h"

#include <Za/BoltConnRequest.h>
#include <Za/BossRequest.h>
#include <Za/FastenerLibrary.h>
#include <Zu/LayoutInputs.h>
#include <Zu/NumberInputs.h>
#include <Zu/Preview.h>

namespace Za {

class BossCommand;

/// The Fastener group of the Boss dialog: the choice of a library screw, its preview, and the request that places it.
class BossFastenerPanel {
public:
    BossFastenerPanel(BossCommand* owner, FastenerAvailability availability);

    // BossFastenerPanel.cpp: the inputs.
    void initialize(Zu::CommandInputSet* inputs, Zu::CommandInputGroupBase* parentGroup);
    /// Takes every event of the dialog.
    void onInputChanged(Zu::CommandInputEvent* event);
    void showGroup(bool shown);
    /// For all inputs but the check box and the head, which the command sees to.
    void updateVisibility(bool show);
    void setCreateComponent(bool on);

    /// The screw is to be placed as a component.
    bool isCreateComponentActive() const;
    bool isCountersunkHead() const;
    FastenerAvailability getAvailability() const { return availability; }
    Zu::BoolValueCommandInput* getCreateComponentInput() const { return createComponentInput; }
    Zu::DropDownValueCommandInput* getHeadTypeInput() const { return headTypeInput; }
    DiscontinuousDistanceCommandInput* getDiameterInput() const { return diameterInput; }
    DiscontinuousDistanceCommandInput* getLengthInput() const { return lengthInput; }

    // Of the chosen screw; 0 where it has none.
    double getThreadDiameter() const { return 2 * diameterInput->getCurrentItemDistance().value_or(0); }
    double getHeadDiameter() const { return headDiameter; }
    double getHeadAngle() const { return familyData ? familyData->getTableDbValue(nullptr, "KOA").value_or(0) : 0; }

    // FastenerChoices.cpp: what the library offers.
    /// In a defaults pass, it spares what the user has chosen.
    void resetToDefaults();

    // FastenerRequest.cpp: to the host's record and back.
    void clearRequestOption() { requestOption = false; }
    bool ensureRequest();
    ParametricBoltConnRequest* getBoltConnRequest() const { return boltConnRequest.get(); }
    void prepareRequestForCommit();
    void releaseRequest(bool cancel);
    void initializeFromFeature(DesignCapture::DcBoltConnFeature* feature);

    // FastenerPlacement.cpp
    /// Serves the next `createPreviews` only.
    void setPlacementRequest(const BossRequest* request) { placementRequest = request; }
    /// Appends a screw for each origin that has a seat.
    void createPreviews(Zu::CommandPreviews& previews);

private:
    using BoltItem = ParametricBoltConnRequest::BoltConnData::BoltConnItemData;
    using QueryResult = FamilyData::QueryResult;

    // BossFastenerPanel.cpp
    void createInputs(Zu::CommandInputSet* inputs, Zu::CommandInputGroupBase* parentGroup);
    void fillMaterialAndFinishMenus();
    void onValueChanged(Zu::CommandInputEvent& event);
    void onCreateComponentChanged();
    void onHeadTypeChanged();

    // FastenerChoices.cpp
    void buildFamilyIndex();
    const TemplatesByThreadForm* templatesOfCurrentDrive() const;
    std::wstring currentTemplateId() const;
    void updateAvailableChoices();
    void updateFamilyData();
    void updateDiameters();
    void updateLengths();
    void updateDiameterTooltip(const QueryResult* result);
    void appendTableLine(const QueryResult* result, const std::string& column, std::wstring& text,
                         std::optional<std::wstring> label = {}) const;

    // FastenerRequest.cpp
    BoltItem* getBoltItemData();
    bool fillSelectionRecord();
    /// Without results while there is no family data.
    QueryResult queryMember(const std::wstring& diameter, const std::wstring& length) const;

    // FastenerPlacement.cpp
    void placeManipulator(Zu::LinearManipulatorPlacementData& placement) const;
    std::vector<WbGeMatrix3d> computeBoltTransforms(const CountersunkHead& head, const WbGeVector3d& axisReference);

    BossCommand* owner;
    const FastenerAvailability availability;

    Zu::CommandInputGroup* fastenerGroup = nullptr;
    Zu::BoolValueCommandInput* createComponentInput = nullptr;
    Zu::DropDownValueCommandInput* headTypeInput = nullptr;
    Zu::DropDownValueCommandInput* driveTypeInput = nullptr;
    Zu::DropDownValueCommandInput* threadTypeInput = nullptr;
    Zu::DropDownValueCommandInput* threadVariantInput = nullptr;
    /// Its items carry the thread's radius.
    DiscontinuousDistanceCommandInput* diameterInput = nullptr;
    DiscontinuousDistanceCommandInput* lengthInput = nullptr;
    Zu::StringCommandInput* materialInput = nullptr;
    Zu::StringCommandInput* finishInput = nullptr;

    FamilyIndex familyIndex;
    /// Of the last choice that had a template.
    std::optional<FamilyData> familyData;
    double headDiameter = 0;
    double headHeight = 0;
    bool wasCountersunkHead = false;
    /// Side 1's, from before "Create Component" tied it to the head.
    std::optional<Zs::Parameters::ParameterValue<double>> savedCountersinkAngle;

    LibraryTemplateHydrator hydrator;
    /// The one body that all the screws of a preview show.
    std::shared_ptr<const Hxl::Body> previewBody;
    const BossRequest* placementRequest = nullptr;

    bool requestOption = true;
    Zs::RequestPtr<ParametricBoltConnRequest> boltConnRequest;
    Zs::PassiveRef<DesignCapture::DcBoltConnFeature> editedBoltConnFeature;
    Zs::Cleanup savedDistanceSnap;
};

/// The library's category of the panel's screws.
inline std::wstring familyCategoryName()
{
    return L"Screws";
}

} // namespace Za

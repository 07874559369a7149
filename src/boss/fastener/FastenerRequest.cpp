/*
 * Moves the fastener choice of a boss panel between its drop-downs, the record of a bolt item and
 * a held bolt connection request. On the way out, the record is rebuilt from the inputs and the
 * family's tables, and the item is then tied to the open document for the commit. On the way back,
 * an edited feature's record is read and the inputs are selected from it. Both directions share
 * the record's keys, so a key renamed in one has to be renamed in the other.
 */
#include "BossFastenerPanel.h"

#include "BossCommand.h"
#include "HeldRequest.h"

#include <Zu/WaitCursor.h>

namespace Za {

namespace {

/// Leaves the choice alone for a null item.
void choose(Zu::DropDownValueCommandInput* input, const Zu::Info* item)
{
    if (item)
        input->selectedItem(item);
}

void moveLock(Zs::LockBase& lock, const std::shared_ptr<Zs::Document>& document)
{
    // Nothing happens when the lock already points at this document. Otherwise the old target is
    // released before the new one is set, because afterwards the item no longer knows whom to
    // release. A null document just lets go of the old target.
    if (lock.target() == document)
        return;
    if (lock.target())
        lock.target()->releaseLock(lock.source());
    lock.target(document);
    if (document)
        document->addLock(lock.source());
}

} // namespace

bool BossFastenerPanel::ensureRequest()
{
    if (!boltConnRequest)
        boltConnRequest = ParametricBoltConnRequest::make(owner->asset(), requestOption);
    if (boltConnRequest && editedBoltConnFeature)
        boltConnRequest->editingDcFeature(editedBoltConnFeature.get());
    return boltConnRequest != nullptr;
}

void BossFastenerPanel::releaseRequest(bool cancel)
{
    // The namespace has to be spelled out, since the member of the same name hides the free
    // function.
    Za::releaseRequest(boltConnRequest, cancel);
}

BossFastenerPanel::BoltItem* BossFastenerPanel::getBoltItemData()
{
    // A request that is already held is used as it is; ensureRequest() runs only when there is
    // none. Null means that no request could be made or that it yielded no item.
    return boltConnRequest || ensureRequest() ? boltConnRequest->data.getOrCreateBoltData(/*create=*/true) : nullptr;
}

FamilyData::QueryResult BossFastenerPanel::queryMember(const std::wstring& diameter, const std::wstring& length) const
{
    return familyData ? familyData->queryData({{"NND", diameter}, {"NLG", length}}) : QueryResult();
}

bool BossFastenerPanel::fillSelectionRecord()
{
    // False means that no complete member is chosen. The old record is gone by then and the new
    // one holds just what was written before the failing step, so a caller has to test the result
    // before using the record.
    BoltItem* item = getBoltItemData();
    if (!item)
        return false;
    // The reference is bound to the item's own record after that has been emptied, so each setText
    // below writes straight into the item and no key of an earlier choice survives.
    Zs::JSONNode& record = item->record = Zs::JSONNode();
    record.setText("category", familyCategoryName());
    record.setText("template", currentTemplateId());

    for (const char* property : {"partType", "headType", "driveType", "threadType", "threadSubType"}) {
        // Without family data the first property is already empty and the function ends here. That
        // is why familyData can be used without a test in the last line.
        const std::wstring value = familyData ? familyData->getProperty(property) : L"";
        if (value.empty())
            return false;
        record.setText(property, value);
    }
    // The key is what initializeFromFeature() looks the item up by; the name is stored beside it
    // only when an item is selected.
    record.setText("threadVariantKey", threadVariantInput->value());
    if (const Zu::Info* variant = threadVariantInput->selectedItem())
        record.setText("threadVariant", variant->name());

    // The input's value is stored under the column name that queryMember() filters by, so the
    // stored size can be queried again as it stands.
    for (const auto& [column, input] : {std::pair("NND", diameterInput), std::pair("NLG", lengthInput)}) {
        if (!input->selectedItem())
            return false;
        record.setText(column, input->value());
    }
    record.setText("MATERIAL", materialInput->value());
    record.setText("FINISH", finishInput->value());

    const QueryResult member = queryMember(diameterInput->value(), lengthInput->value());
    return member.resultsCount() > 0 && familyData->getFullMemberData(member, record);
}

void BossFastenerPanel::prepareRequestForCommit()
{
    const Zu::WaitCursor waiting;
    // With an incomplete choice the entity references, the item's source and its lock all stay as
    // they were.
    if (!fillSelectionRecord())
        return;
    boltConnRequest->data.entityRefs.clear();
    BoltItem* item = boltConnRequest->data.getOrCreateBoltData(/*create=*/false);
    if (!item)
        return;
    item->source("BoltConnRequest");
    moveLock(*item, hydrator.getOpenedDocument());
}

void BossFastenerPanel::initializeFromFeature(DesignCapture::DcBoltConnFeature* feature)
{
    if (!feature)
        return;
    // This has to come before ensureRequest(), which passes the feature on to the request. It also
    // stays set when the record turns out to be unusable and the inputs are left alone.
    editedBoltConnFeature = feature;
    // Even a request that is already held has to be told of the feature, or it would have no record to read.
    const BoltItem* item = ensureRequest() ? boltConnRequest->data.getOrCreateBoltData(/*create=*/false) : nullptr;
    const auto isOnRecord = [item](const char* key) { return item && item->record.exists(key); };
    // These keys are required before any input is touched. The thread's sub-type and variant key
    // are not among them: where no item matches, the input keeps its current choice.
    if (!std::ranges::all_of(std::array{"headType", "driveType", "threadType", "NND", "NLG", "MATERIAL", "FINISH"},
                             isOnRecord))
        return;

    const Zs::JSONNode& record = item->record;
    const Zu::Info* head = headTypeItem(record.text("headType"));
    const Zu::Info* drive = driveTypeItem(record.text("driveType"));
    if (!head || !drive)
        return;

    // Each change has the lists below it refreshed before they are read.
    choose(headTypeInput, head);
    choose(driveTypeInput, drive);
    choose(threadTypeInput, threadTypeInput->itemBy(record.text("threadSubType")));
    choose(threadVariantInput, threadVariantInput->itemBy(record.text("threadVariantKey")));

    // What is restored before a size that does not read stays restored.
    if (queryMember(record.text("NND"), record.text("NLG")).resultsCount() == 0)
        return;
    const auto diameter = FamilyData::getValueInDbUnits(record.text("NND"));
    if (!diameter)
        return;
    // The diameter list is searched by half the stored value, the length list by the whole one: a
    // diameter that converts to 0.6 is looked up as 0.3, a length of 0.6 as 0.6.
    choose(diameterInput, diameterInput->getItemByDistance(*diameter / 2));
    const auto length = FamilyData::getValueInDbUnits(record.text("NLG"));
    if (!length)
        return;
    choose(lengthInput, lengthInput->getItemByDistance(*length));
    materialInput->value(record.text("MATERIAL"));
    finishInput->value(record.text("FINISH"));
}

} // namespace Za

/*
 * Turns a fastener record and the seats of a boss into a stored feature that is linked with the
 * boss's group. The request's data is filled by a caller, or by editingDcFeature from a stored
 * feature. onExecute then checks it, stops there for a preview, and otherwise stores the feature
 * and associates it.
 */
#include <Za/BoltConnRequest.h>

#include <Za/FastenerLibrary.h>

#include "requests/FeatureStore.h"

namespace Za {

using namespace DesignCapture;

namespace {

// Half of a column's number, in database units: 8 gives 4. A column that yields no number gives
// nullopt, which is not the same as 0.
std::optional<double> halfOf(const Zs::JSONNode& record, const char* column)
{
    const auto whole = FamilyData::getValueInDbUnits(record.text(column));
    return whole ? std::optional(*whole / 2) : std::nullopt;
}

} // namespace

DcFeature::Description DcBoltConnFeature::describe() const
{
    Description description{{"screws", std::to_wstring(entityRefs().size())},
                            {"boss", featureRef() ? featureRef()->name() : L""}};
    for (const char* member : {"DESC", "template", "headType", "driveType", "threadSubType", "threadVariant", "NND",
                               "NLG", "MATERIAL", "FINISH"})
        description.emplace_back(member, settings.record.text(member));
    return description;
}

auto ParametricBoltConnRequest::BoltConnData::getOrCreateBoltData(bool create) -> BoltConnItemData*
{
    // Without an item and without create the result is null, so merely asking leaves the request
    // unchanged.
    if (!item && create)
        item.emplace();
    return item ? &*item : nullptr;
}

Zs::RequestPtr<ParametricBoltConnRequest> ParametricBoltConnRequest::make(Zs::Asset* asset, bool standalone)
{
    return Zs::RequestPtr<ParametricBoltConnRequest>(new ParametricBoltConnRequest(asset, standalone));
}

std::optional<double> ParametricBoltConnRequest::getCountersinkHalfAngle(const Zs::JSONNode& record)
{
    return halfOf(record, "KOA");
}

std::optional<double> ParametricBoltConnRequest::getScrewHeadRadius(const Zs::JSONNode& record)
{
    return halfOf(record, "KOD");
}

void ParametricBoltConnRequest::editingDcFeature(DcBoltConnFeature* feature)
{
    edited = feature;
    data.entityRefs = feature->entityRefs();
    data.getOrCreateBoltData(/*create=*/true)->record = feature->settings.record;
}

void ParametricBoltConnRequest::onExecute(Zs::Status& status)
{
    std::vector<DcFeature*> bosses = StandIn::liveGroupOf(reference.get());
    // The edited fastener can be in this group already. It must not pass for a boss below, and it
    // is pushed again at the end, so it would be listed twice.
    std::erase(bosses, edited.get());
    DcBoltConnFeature::Settings settings{data.item ? data.item->record : Zs::JSONNode()};
    if (bosses.empty() && !standalone)
        return status.addError("BOLT_NO_BOSS", L"The fastener has no boss to follow.");
    if (createComponent && !settings.record.exists("PNUMBER"))
        return status.addError("BOLT_NOT_IN_LIBRARY", L"The library has no such fastener.");
    // A preview gets the same errors as a real execution, but stores nothing.
    if (isPreview())
        return;

    if (createComponent) {
        settings.screws = data.entityRefs;
        // liveGroupOf puts the reference first, so this is the reference itself while it lives,
        // and otherwise another live member.
        settings.reference = bosses.empty() ? nullptr : bosses.front();
        // The seats add to the entities that the request already has: one reference and two valid
        // seats make three screws.
        for (const Zs::Comp::OccurrencePath& seat : originSeats) {
            if (seat.valid())
                settings.screws.emplace_back(Zs::makeRef<Zs::Entity>())->name(settings.record.text("PNUMBER"));
        }
        asset()->document()->hasFastenerFolder(true);
    }
    DcFeature* feature = StandIn::storeFeature(*asset(), edited.get(), {}, {}, std::move(settings));
    asset()->transaction().assign(*feature, feature->record.owner, targetOccurrence);
    bosses.push_back(feature);
    StandIn::associateFeatures(*asset(), bosses);
}

} // namespace Za

/*
 * Fills the panel's drop-downs from the screw templates and keeps them consistent with each other.
 * The index is built once per call of buildFamilyIndex; after that, head, drive and thread form
 * lead to a template id, the id to a loaded family, and the family's table to diameters and then
 * lengths. Control runs down that chain, since each list depends on the choice above it.
 * Refreshing the lengths also refreshes the diameter's tooltip and the head sizes that the
 * manipulators use.
 */
#include "BossFastenerPanel.h"

#include "BossCommand.h"
#include "Texts.h"

namespace Za {

namespace {

FamilyData loadFamily(const std::wstring& templateId)
{
    return {familyCategoryName(), templateId, {"NND", "NLG", "FNAME", "PNUMBER", "DESC"}};
}

/// The form of that name, which is added to the list if need be. The drop-down will own it.
Zu::Info* threadTypeItem(const std::wstring& name, std::vector<Zu::Info*>& items)
{
    // Templates that name the same form get the same item, so the list shows the form once.
    const auto known = std::ranges::find(items, name, &Zu::Info::key);
    return known != items.end() ? *known : items.emplace_back(Zu::Info::makeOwned({name, name}));
}

std::vector<Zu::Info*> enabledItems(const Zu::DropDownValueCommandInput* input)
{
    // Works on a copy; the input keeps its disabled items, and the order of the rest is unchanged.
    std::vector<Zu::Info*> items = input->items();
    std::erase_if(items, [input](const Zu::Info* item) { return !input->isItemEnabled(item); });
    return items;
}

// Items outside the level are greyed out and not removed, so a later choice above can enable them
// again.
template <class Value>
void enableItemsOf(const ByItem<Value>& level, Zu::DropDownValueCommandInput* input)
{
    for (const Zu::Info* item : input->items())
        input->setItemEnabled(item, level.contains(item));
}

/// Also moves the choice to the level's first item, if it is not on offer.
template <class Value>
void restrictTo(const ByItem<Value>& level, Zu::DropDownValueCommandInput* input)
{
    enableItemsOf(level, input);
    if (!entryOf(&level, input->selectedItem()))
        input->selectedItem(level.begin()->first);
}

/// Chooses the item nearest to `target`, or the middle one when nothing was chosen before.
void refill(DiscontinuousDistanceCommandInput* input, const std::vector<FamilyData::Entry>& entries, double scale,
            double target)
{
    std::vector<Zu::Info*> items;
    // The distances belong to the old items, so they go before new ones are added. A caller that
    // wants to keep the current distance has to read it before the call, as the target arguments
    // do.
    input->clearItemDistance();
    for (const auto& [key, name, number] : entries) {
        Zu::Info* item = items.emplace_back(Zu::Info::makeOwned({key, name}));
        item->tooltip().base(key);
        input->addItemDistance(item, number * scale);
    }
    input->items(items);
    const bool takesMiddle = input->value().empty() && !items.empty();
    // With five items the middle is index 2, and with four it is also index 2.
    input->selectedItem(takesMiddle ? items[items.size() / 2] : input->getItemByDistance(target));
}

} // namespace

void BossFastenerPanel::buildFamilyIndex()
{
    std::vector<Zu::Info*> threadForms;
    for (const std::wstring& id : BoltConnUtils::getCategoryTemplateIds(familyCategoryName())) {
        const FamilyData family = loadFamily(id);
        const Zu::Info* head = headTypeItem(family.getProperty("headType"));
        const Zu::Info* drive = driveTypeItem(family.getProperty("driveType"));
        // An unknown head or drive leaves the template out, and its thread form is then not listed
        // on its account. If two templates share head, drive and form, the later id replaces the
        // earlier.
        if (head && drive)
            familyIndex[head][drive][threadTypeItem(family.getProperty("threadSubType"), threadForms)] = id;
    }
    if (familyIndex.empty())
        return;

    std::ranges::sort(threadForms, {}, [](const Zu::Info* form) { return form->name(); });
    threadTypeInput->items(threadForms);
    // Both begin() calls are valid: the index is not empty here, and no level in it is.
    const TemplatesByThreadForm& ofFirstDrive = familyIndex.begin()->second.begin()->second;
    threadTypeInput->selectedItem(defaultThreadForm(threadForms, &ofFirstDrive, isImperial()));
}

const TemplatesByThreadForm* BossFastenerPanel::templatesOfCurrentDrive() const
{
    return entryOf(entryOf(&familyIndex, headTypeInput->selectedItem()), driveTypeInput->selectedItem());
}

std::wstring BossFastenerPanel::currentTemplateId() const
{
    // A missing choice or entry at any of the three levels ends up here as null and becomes an
    // empty id.
    const std::wstring* id = entryOf(templatesOfCurrentDrive(), threadTypeInput->selectedItem());
    return id ? *id : std::wstring();
}

void BossFastenerPanel::updateAvailableChoices()
{
    // A head without templates stays chosen, and so does a drive that is not in the list.
    enableItemsOf(familyIndex, headTypeInput);
    const auto* drives = entryOf(&familyIndex, headTypeInput->selectedItem());
    if (!drives)
        return;
    enableItemsOf(*drives, driveTypeInput);
    // Without a chosen drive, restrictTo would pick one, so the thread forms are left as they are
    // too.
    if (!driveTypeInput->selectedItem())
        return;
    restrictTo(*drives, driveTypeInput);
    // Must follow the drive's restriction, which puts the choice on a drive that this head has;
    // only then is the pointer sure to be non-null.
    restrictTo(*templatesOfCurrentDrive(), threadTypeInput);
}

void BossFastenerPanel::updateFamilyData()
{
    updateAvailableChoices();
    // Without an id, the family loaded before stays in use.
    if (const std::wstring id = currentTemplateId(); !id.empty()) {
        familyData = loadFamily(id);
        // An empty family is dropped, so the code below need only test whether there is one.
        if (familyData->isEmpty())
            familyData.reset();
    }
    updateDiameters();
}

void BossFastenerPanel::updateDiameters()
{
    // The input holds radii: 0.9 * 0.2 gives a target of 0.18, for which a table diameter of 0.35
    // (radius 0.175) is nearer than one of 0.42 (radius 0.21).
    constexpr double referenceRadius = 0.2, usualRadius = 0.9 * referenceRadius;
    const bool keepsSize = diameterInput->editedByUI() || owner->editingFeature();
    // Read before refill clears the distances.
    const double target = keepsSize ? diameterInput->getCurrentItemDistance().value_or(usualRadius) : usualRadius;

    const auto entries =
        familyData ? familyData->getList(familyData->queryData({}), "NND", "DDES") : std::vector<FamilyData::Entry>();
    refill(diameterInput, entries, /*scale=*/0.5, target);
    updateLengths();
}

void BossFastenerPanel::updateLengths()
{
    constexpr double leastDiameter = 1e-6;
    const Zu::Info* item = diameterInput->selectedItem();
    // Taken from the item's key because its distance is only half the diameter, while the query
    // needs the whole.
    const double diameter = item ? FamilyData::getValueInDbUnits(item->key()).value_or(0) : 0;

    std::optional<QueryResult> result;
    std::vector<FamilyData::Entry> entries;
    // No item, or a key that gives no number, yields 0 and so an empty list of lengths.
    if (familyData && std::abs(diameter) >= leastDiameter) {
        result = familyData->queryData({{"NND", diameter}});
        entries = familyData->getList(*result, "NLG", "LDES");
    }
    updateDiameterTooltip(result ? &*result : nullptr);
    // Keeps the length nearest to the one chosen before.
    refill(lengthInput, entries, /*scale=*/1, lengthInput->getCurrentItemDistance().value_or(0));
    // Comes last, as the placement reads the new radius and also the head sizes set by
    // updateDiameterTooltip.
    diameterInput->requeryManipulatorPlacementData();
}

void BossFastenerPanel::updateDiameterTooltip(const QueryResult* result)
{
    std::wstring text =
        localized({"BoltConnCmdDiameterToolTip", "Select a diameter to apply to the fastener."}) + L"\n";
    if (familyData) {
        // More than tooltip work: placeManipulator uses these two sizes. A column without a value
        // leaves the former size standing.
        headDiameter = familyData->getTableDbValue(result, "KOD").value_or(headDiameter);
        headHeight = familyData->getTableDbValue(result, "KOH").value_or(headHeight);

        appendTableLine(result, "NND", text, L"Thread Diameter(TD)");
        if (isCreateComponentActive()) {
            appendTableLine(result, "KOD", text, L"Head Diameter(HD)");
            if (isCountersunkHead())
                appendTableLine(result, "KOA", text, L"Head Angle(HA)");
            for (const char* column : {"KOH", "PTC", "SW", "SSZ"})
                appendTableLine(result, column, text);
        }
    }
    diameterInput->info()->tooltip().description(text);
}

void BossFastenerPanel::appendTableLine(const QueryResult* result, const std::string& column, std::wstring& text,
                                        std::optional<std::wstring> label) const
{
    if (!label)
        label = familyData->getColumnUIName(column);
    // Without a label or a value, no line is added. A label "Head Diameter(HD)" with the value "8
    // mm" adds "Head Diameter(HD) = 8 mm" on a new line.
    if (const auto value = familyData->getTableUIValue(result, column); label && value)
        text += L"\n" + *label + L" = " + *value;
}

void BossFastenerPanel::resetToDefaults()
{
    if (familyIndex.empty())
        return;
    const auto reset = [this](Zu::DropDownValueCommandInput* input, const Zu::Info* item) {
        // What the user has edited is left alone if the owner asks for that check; a null item
        // changes nothing.
        if (item && !(owner->checkEditedByUIForResetDefaultValue() && input->editedByUI()))
            input->selectedItem(item);
    };
    const auto firstOf = [](const std::vector<Zu::Info*>& items) { return items.empty() ? nullptr : items.front(); };

    // Each change has the lists below it refreshed before they are read.
    constexpr double defaultRadius = 0.1;
    reset(headTypeInput, firstOf(enabledItems(headTypeInput)));
    reset(driveTypeInput, firstOf(enabledItems(driveTypeInput)));
    // Only enabled forms are considered, as the others have no template for the current drive.
    reset(threadTypeInput, defaultThreadForm(enabledItems(threadTypeInput), templatesOfCurrentDrive(), isImperial()));
    reset(threadVariantInput, firstOf(threadVariantInput->items()));
    // A radius, like all distances in this input: 0.1 looks for the diameter nearest to 0.2.
    reset(diameterInput, diameterInput->getItemByDistance(defaultRadius));
    owner->updateSide1HoleTypes();
}

} // namespace Za

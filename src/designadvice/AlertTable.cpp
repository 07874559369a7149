/*
 * Fills a table with a row for each problem region and finds rows again by their problem. Each
 * cell's Info carries the row's ProblemGroup, which problemOf reads back. The vector statuses runs
 * parallel to the rows: addRow extends both, clear empties both, and an index into one is valid
 * for the other.
 */
#include "AlertTable.h"

#include "DesignAdviceInfos.h"
#include "Resources.h"
#include "ResultTexts.h"

#include <Zu/PanelInputs.h>

namespace Za {

namespace {

enum CellId : Zu::InputId { StatusId = 1, RegionId = 18, ValueId = 19 };

/// A copy for one cell, with which it is deleted.
Zu::Info* makeInfoWithData(const Zu::Info* base, std::any data)
{
    // The base stays untouched, so that each cell can hold data of its own.
    Zu::Info* info = Zu::Info::makeOwned(*base);
    info->anyData(std::move(data));
    return info;
}

Zu::CommandInputBase* makeMarker(Zu::CommandInputSet* inputSet, const ProblemGroup& group)
{
    // The row's number cell uses the same id, so an id alone does not tell these two cells apart.
    auto* marker = Zu::ButtonCommandInput::make(inputSet, RegionId, makeInfoWithData(infoRegionIcon(), group));
    marker->updateInfo(Brevanta::Resources::designAdviceIsolateImage());
    Zu::CommandInputUIData::make(marker)->presentationStyle(Zu::CommandInputUIData::EPresentationStyle::Borderless);
    marker->readOnly(true);
    // Stays hidden until markOnly is given this row's problem.
    marker->hide();
    return marker;
}

Zu::CommandInputBase* makeText(Zu::CommandInputSet* inputSet, CellId id, Zu::Info* info, std::wstring text)
{
    auto* cell = Zu::StringCommandInput::make(inputSet, id, info);
    cell->value(std::move(text));
    cell->readOnly(true);
    cell->selectionDependant(id != ValueId);
    return cell;
}

Zu::DropDownValueCommandInput* makeStatusDropDown(Zu::CommandInputSet* inputSet, bool alert, const ProblemGroup& group)
{
    auto* status =
        Zu::DropDownValueCommandInput::make(inputSet, StatusId, makeInfoWithData(infoAlertStatusOptions(), group));
    AlertStatus::showClosed(*status, alert);
    return status;
}

} // namespace

ProblemGroup problemOf(const Zu::CommandInputBase* input)
{
    // In its pointer form any_cast yields null instead of throwing when the data is missing or of
    // another type, so an input from elsewhere ends as a null group.
    const auto* group = input ? std::any_cast<ProblemGroup>(&input->info()->anyData()) : nullptr;
    return group ? *group : nullptr;
}

bool AlertStatus::isAlert(const Zu::DropDownValueCommandInput& status)
{
    // An alert has one key while the drop-down is closed and another while it is open, so both
    // count.
    return status.value() == infoStatusError()->key() || status.value() == infoAlertStatusErrorOption()->key();
}

void AlertStatus::showClosed(Zu::DropDownValueCommandInput& status, bool alert)
{
    Zu::Info* item = alert ? infoStatusError() : infoStatusIgnore();
    status.items({item});
    status.selectedItem(item);
}

void AlertStatus::offerOptions(Zu::DropDownValueCommandInput& status)
{
    status.items({infoAlertStatusErrorOption(), infoAlertStatusIgnoreOption()});
    status.selectedItem(isAlert(status) ? infoAlertStatusErrorOption() : infoAlertStatusIgnoreOption());
}

AlertTable::AlertTable(Zu::CommandInputSet* inputSet, Zu::InputId id, const ProblemKind& kind)
    : table(Zu::TableCommandInput::make(inputSet, id, infoTable())), hasValues(kind.check.measure != Measure::Nothing)
{
    Zu::TableCommandInputUIData* layout = Zu::TableCommandInputUIData::make(table);
    layout->verticalSpacing(1);
    // The number of parts must match the cells that addRow adds: marker, number, range and status
    // make four, and without values the range drops out, which leaves three.
    layout->columnWidthRatio(hasValues ? "1:3:4:2" : "1:4:1");
    layout->minimumVisibleRows(4);
    layout->maximumVisibleRows(10);
}

void AlertTable::fill(const DesignAdviceResults::Groups& groups, const DesignAdvice::StatusMap& statusMap,
                      const ValueWriter& values)
{
    clear();
    // A region that the map does not know counts as an alert. The test comes first, so the map is
    // not asked for a missing key.
    for (const ProblemGroup& group : groups)
        addRow(group, /*alert=*/!statusMap.contains(group) || statusMap.at(group), values);
}

void AlertTable::addRow(const ProblemGroup& group, bool alert, const ValueWriter& values)
{
    Zu::CommandInputSet* inputSet = table->commandInputSet();
    // Read before the new drop-down is stored: with two rows present, row is 2 and the text says
    // Region 3.
    const int row = int(statuses.size());
    int column = 0;
    // Each call takes the next column, so the order of the calls below is the order of the
    // columns. The marker must come first, because marker() looks in column 0.
    const auto add = [&](Zu::CommandInputBase* cell) { table->addCommandInput(cell, {row, column++}); };

    add(makeMarker(inputSet, group));
    add(makeText(inputSet, RegionId, makeInfoWithData(infoRegionNumberString(), group),
                 formatted({"AlertRegion", "  Region %1%"}, row + 1)));
    if (hasValues)
        add(makeText(inputSet, ValueId, makeInfoWithData(infoRegionValueString(), group), values.rangeText(*group)));
    statuses.push_back(makeStatusDropDown(inputSet, alert, group));
    add(statuses.back());
}

void AlertTable::clear()
{
    statuses.clear();
    table->clear();
}

ProblemGroup AlertTable::currentProblem() const
{
    // A negative current row is raised to 0, which is the first row.
    return problemOf(marker(std::max(table->currentRow(), 0)));
}

void AlertTable::makeCurrent(const ProblemGroup& problem, bool scroll)
{
    // Compares the shared pointers, so it finds the same group object and not one with equal
    // contents. A problem that is not in the table leaves the current row as it was.
    const auto status = std::ranges::find(statuses, problem, problemOf);
    if (status == statuses.end())
        return;
    table->currentRow(int(status - statuses.begin()));
    if (scroll)
        table->scrollToRow(table->currentRow());
}

void AlertTable::markOnly(const ProblemGroup& problem)
{
    // A null problem matches no row that holds a group, which is how hideRowMarkers hides them
    // all.
    for (int row = 0; row < std::ssize(statuses); ++row)
        marker(row)->visible(problemOf(statuses[row]) == problem);
}

} // namespace Za

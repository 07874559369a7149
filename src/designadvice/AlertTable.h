#pragma once

#include "Checks.h"

#include <Zu/LayoutInputs.h>
#include <Zu/ValueInputs.h>

namespace Za {

class ValueWriter;

/// Every cell of an alert row carries the row's problem. Null for any other input.
ProblemGroup problemOf(const Zu::CommandInputBase* input);

/// A row's status drop-down shows one picture while it is closed, and the two options while it is open.
namespace AlertStatus {

bool isAlert(const Zu::DropDownValueCommandInput& status);
void showClosed(Zu::DropDownValueCommandInput& status, bool alert);
void offerOptions(Zu::DropDownValueCommandInput& status);

} // namespace AlertStatus

/// The regions that have one kind of problem, a row each: a marker that shows while the region is isolated, its number,
/// the range of its values, and its status.
class AlertTable {
public:
    AlertTable(Zu::CommandInputSet* inputSet, Zu::InputId id, const ProblemKind& kind);

    Zu::TableCommandInput* input() const { return table; }
    /// In the order of the rows.
    const std::vector<Zu::DropDownValueCommandInput*>& statusDropDowns() const { return statuses; }

    void fill(const DesignAdviceResults::Groups& groups, const DesignAdvice::StatusMap& statusMap,
              const ValueWriter& values);
    void clear();

    /// The current row's, else the first row's; null when the table is empty.
    ProblemGroup currentProblem() const;
    void makeCurrent(const ProblemGroup& problem, bool scroll);
    void leaveCurrentRow() { table->currentRow(Zu::TableCommandInput::noRow); }

    void markOnly(const ProblemGroup& problem);
    void hideRowMarkers() { markOnly(nullptr); }

private:
    void addRow(const ProblemGroup& group, bool alert, const ValueWriter& values);
    Zu::CommandInputBase* marker(int row) const { return table->inputAt(row, 0); }

    Zu::TableCommandInput* table;
    bool hasValues;
    std::vector<Zu::DropDownValueCommandInput*> statuses;
};

} // namespace Za

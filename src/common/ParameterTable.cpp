/*
 * Builds a three-column table of labelled inputs and sets the visibility and enabled state of its
 * rows from predicates. Rows and placeholders take their place from one shared counter, so the
 * order of the calls is the order on screen. Predicates are stored when given and run only in
 * update, which has to be called again once anything they read has changed.
 */
#include "ParameterTable.h"

namespace Za {

namespace {

constexpr int columnCount = 3;

void setState(Zu::CommandInputBase* input, bool hidden, bool disabled)
{
    // A hidden input is disabled too, so either predicate alone is enough to disable it.
    if (hidden || disabled)
        input->disable();
    else
        input->enable();
    input->visible(!hidden);
}

} // namespace

ParameterTable::ParameterTable(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info,
                               Zu::CommandInputGroupBase* group, int sideRowCount, int placeholderCount)
    : sideRowCount(sideRowCount), placeholderCount(placeholderCount),
      table(Zu::TableCommandInput::make(inputs, id, info))
{
    auto* layout = Zu::TableCommandInputUIData::make(table);
    layout->tablePresentationStyle(Zu::CommandInputUIData::EPresentationStyle::Borderless);
    layout->horizontalSpacing(0);
    layout->verticalSpacing(0);
    layout->maximumVisibleRows(100);
    layout->columnWidthRatio("5:1:4");
    group->addGroupItem(table);
}

// The input fills the columns right of its label: labelColumn 0 puts it in column 1 with a span of
// 2, and labelColumn 1 puts it in column 2 with a span of 1, leaving column 0 to the image.
void ParameterTable::addRow(Zu::CommandInputBase* input, Inputs& rows, int labelColumn)
{
    Zu::StringCommandInput* label = makeLabel(input);
    table->addCommandInput(label, {.row = row, .column = labelColumn});
    table->addCommandInput(input, {.row = row, .column = labelColumn + 1, .columnSpan = columnCount - labelColumn - 1});
    rows.push_back(input);
    labels.emplace(input, label);
    ++row;
}

void ParameterTable::addPlaceholderRows()
{
    // The image does not advance the row counter, so it starts level with the first side row. With
    // 3 side rows and 2 placeholders it spans 5 rows, which these fill up.
    for (int number = 1; number <= placeholderCount; ++number) {
        placeholders.push_back(makeText(table->key() + L"Placeholder" + std::to_wstring(number), L""));
        table->addCommandInput(placeholders.back(), {.row = row++, .column = columnCount - 1});
    }
}

Zu::StringCommandInput* ParameterTable::makeLabel(const Zu::CommandInputBase* input) const
{
    return makeText(input->key() + L"Label", input->info()->name());
}

Zu::StringCommandInput* ParameterTable::makeText(std::wstring key, const std::wstring& text) const
{
    auto* input =
        Zu::StringCommandInput::make(table->commandInputSet(), 0, Zu::Info::makeOwned({std::move(key), text}));
    input->readOnly(true);
    input->selectionDependant(false);
    input->value(text);
    return input;
}

void ParameterTable::hideWhen(const Zu::CommandInputBase* input, Predicate predicate)
{
    hidePredicates.try_emplace(input, std::move(predicate));
}

void ParameterTable::disableWhen(const Zu::CommandInputBase* input, Predicate predicate)
{
    disablePredicates.try_emplace(input, std::move(predicate));
}

void ParameterTable::update()
{
    updateRows(topInputs);
    // The image is in none of the row lists, so it is passed as a list of one.
    if (image)
        updateRows({image});
    int visibleRows = updateRows(sideInputs);
    // Placeholders make up for missing side rows. With 3 placeholders and 2 visible side rows the
    // test compares 2, 3 and 4 with 3, so one placeholder shows; from 3 visible side rows on, none
    // does.
    for (Zu::CommandInputBase* placeholder : placeholders)
        placeholder->visible(visibleRows++ < placeholderCount);
    updateRows(bottomInputs);
}

int ParameterTable::updateRows(const Inputs& rows)
{
    int visibleRows = 0;
    for (Zu::CommandInputBase* input : rows) {
        // An input without a predicate is neither hidden nor disabled, so each update shows and
        // enables it.
        const auto holds = [input](const Predicates& all) { return all.contains(input) && all.at(input)(); };
        const bool hidden = holds(hidePredicates);
        const bool disabled = holds(disablePredicates);
        setState(input, hidden, disabled);
        if (labels.contains(input))
            setState(labels.at(input), hidden, disabled);
        visibleRows += hidden ? 0 : 1;
    }
    return visibleRows;
}

void ParameterTable::collectInputs(std::vector<Zu::CommandInputBase*>& out) const
{
    // The image, the labels and the placeholders are left out.
    out = topInputs;
    out.insert(out.end(), sideInputs.begin(), sideInputs.end());
    out.insert(out.end(), bottomInputs.begin(), bottomInputs.end());
}

} // namespace Za

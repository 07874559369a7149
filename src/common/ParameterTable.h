#pragma once

#include <Zu/LayoutInputs.h>
#include <Zu/ValueInputs.h>

namespace Za {

/// Lays a block of labelled inputs out around a diagram, and keeps each hidden or disabled by its predicates.
///
///     label | top row
///     image | label | side row
///           |       | placeholder, which keeps the image's height when side rows are hidden
///     label | bottom row
///
/// Fill it in that order. The inputs belong to the host's input set.
class ParameterTable {
public:
    using Predicate = std::function<bool()>;

    ParameterTable(Zu::CommandInputSet* inputs, Zu::InputId id, Zu::Info* info, Zu::CommandInputGroupBase* group,
                   int sideRowCount, int placeholderCount);

    // Each returns its input, for the caller to go on setting it up.
    template <class Input>
    Input* addTopRow(Input* input)
    {
        addRow(input, topInputs, /*labelColumn=*/0);
        return input;
    }

    template <class Input>
    Input* addImage(Input* input)
    {
        table->addCommandInput(image = input, {.row = row, .column = 0, .rowSpan = sideRowCount + placeholderCount});
        return input;
    }

    template <class Input>
    Input* addSideRow(Input* input)
    {
        addRow(input, sideInputs, /*labelColumn=*/1);
        return input;
    }

    template <class Input>
    Input* addBottomRow(Input* input)
    {
        addRow(input, bottomInputs, /*labelColumn=*/0);
        return input;
    }

    void addPlaceholderRows();

    /// The first predicate given for an input stays.
    void hideWhen(const Zu::CommandInputBase* input, Predicate predicate);
    void disableWhen(const Zu::CommandInputBase* input, Predicate predicate);
    /// Sets every row from its predicates alone, whatever was done to it since.
    void update();

    /// Replaces the list with the top, side and bottom inputs.
    void collectInputs(std::vector<Zu::CommandInputBase*>& out) const;

private:
    using Inputs = std::vector<Zu::CommandInputBase*>;
    using Predicates = std::map<const Zu::CommandInputBase*, Predicate>;

    void addRow(Zu::CommandInputBase* input, Inputs& rows, int labelColumn);
    Zu::StringCommandInput* makeLabel(const Zu::CommandInputBase* input) const;
    Zu::StringCommandInput* makeText(std::wstring key, const std::wstring& text) const;
    /// Answers how many of them are visible.
    int updateRows(const Inputs& rows);

    int row = 0;
    int sideRowCount;
    int placeholderCount;
    Zu::TableCommandInput* table;
    Zu::CommandInputBase* image = nullptr;
    Inputs topInputs;
    Inputs sideInputs;
    Inputs placeholders;
    Inputs bottomInputs;
    std::map<const Zu::CommandInputBase*, Zu::CommandInputBase*> labels;
    Predicates hidePredicates;
    Predicates disablePredicates;
};

} // namespace Za

/*
 * Checks a table that lays inputs out around an image and hides or disables its rows by
 * predicates. The fixture fills the table while a scratch command builds its inputs. One test
 * compares the cells and the collected inputs, and the other changes what the predicates return
 * and calls update, which is when the rows follow.
 */
#include "AddInTest.h"
#include "ScratchCommand.h"

#include "ParameterTable.h"

namespace {

using Cell = Zu::TableCommandInput::Cell;

/// One top row, an image, the side rows A to D over three placeholders, and one bottom row.
class ParameterTable : public AddInTest {
protected:
    void build(Zu::CommandInputSet* inputs)
    {
        const auto make = [&](const wchar_t* key) {
            return Zu::BoolValueCommandInput::make(inputs, 1, ScratchCommand::info(key));
        };
        auto* group = Zu::CommandInputGroup::makeGroup(inputs, 1, ScratchCommand::info(L"group"),
                                                       Zu::CommandInputGroup::Behaviour::Expanded);
        // The four side rows and three placeholders make the seven rows that the image spans.
        table.emplace(inputs, 2, ScratchCommand::info(L"table"), group, 4, 3);
        table->addTopRow(make(L"top"));
        table->addImage(make(L"image"));
        for (const wchar_t* key : {L"A", L"B", L"C", L"D"})
            table->addSideRow(make(key));
        // The rows are added from top to bottom, so the placeholders go in after the last side row
        // and before the bottom one.
        table->addPlaceholderRows();
        table->addBottomRow(make(L"bottom"));
    }

    Cell cellOf(const std::string& key)
    {
        return *dialog.input<Zu::TableCommandInput>("table").cellOf(&dialog.find(key));
    }

    // The table can be made only once the command supplies its inputs, hence the optional. It is
    // declared before the command because build fills it while the command member is being
    // initialized.
    std::optional<Za::ParameterTable> table;
    Zs::Cleanup command = ScratchCommand::start([this](Zu::CommandInputSet* inputs) { build(inputs); });
};

TEST_F(ParameterTable, LaysItsRowsOutAroundTheImage)
{
    // A cell is row, column, row span and column span. The top row is 0, the side rows are 1 to 4
    // and the placeholders 5 to 7, which leaves row 8 for the bottom. Top and bottom inputs span
    // two columns because the image takes none of their width.
    const std::pair<const char*, Cell> cells[] = {
        {"topLabel", {0, 0}},
        {"top", {0, 1, 1, 2}},
        {"image", {1, 0, 7, 1}},
        {"ALabel", {1, 1}},
        {"A", {1, 2}},
        {"D", {4, 2}},
        {"tablePlaceholder3", {7, 2}},
        {"bottomLabel", {8, 0}},
        {"bottom", {8, 1, 1, 2}},
    };
    for (const auto& [key, cell] : cells)
        EXPECT_EQ(cellOf(key), cell) << key;
    EXPECT_EQ(dialog.text("ALabel@2"), "A");
    EXPECT_TRUE(dialog.find("ALabel").info()->needsDeletion());
    EXPECT_TRUE(dialog.find("tablePlaceholder1").info()->needsDeletion());

    // The vector starts with the image to show that collecting replaces what was there. Labels,
    // placeholders and the image are not collected.
    std::vector<Zu::CommandInputBase*> inputs{&dialog.find("image")};
    table->collectInputs(inputs);
    EXPECT_THAT(inputs, ElementsAre(&dialog.find("top"), &dialog.find("A"), &dialog.find("B"), &dialog.find("C"),
                                    &dialog.find("D"), &dialog.find("bottom")));
}

TEST_F(ParameterTable, ThePredicatesAloneDecideAndPlaceholdersKeepTheHeight)
{
    bool hiding = true;
    for (const char* key : {"A", "B"})
        table->hideWhen(&dialog.find(key), [&] { return hiding; });
    // A second predicate that returns false does not bring A back: one that holds is enough to
    // hide it.
    table->hideWhen(&dialog.find("A"), [] { return false; });
    table->disableWhen(&dialog.find("C"), [] { return true; });
    // Hidden by hand and without a predicate, this row is shown again by the update.
    dialog.find("bottom").hide();

    table->update();
    EXPECT_FALSE(dialog.visible("A") || dialog.enabled("A") || dialog.visible("ALabel")) << "the first predicate holds";
    EXPECT_TRUE(dialog.visible("C") && dialog.visible("CLabel") && dialog.visible("bottom"));
    EXPECT_FALSE(dialog.enabled("C") || dialog.enabled("CLabel"));
    // C and D are left, and one placeholder brings the side to three rows. With A and B back there
    // are four, so none is needed.
    EXPECT_TRUE(dialog.visible("tablePlaceholder1"));
    EXPECT_FALSE(dialog.visible("tablePlaceholder2"));

    // The predicates hold a reference to this flag, so the next update sees the new value.
    hiding = false;
    table->update();
    EXPECT_TRUE(dialog.visible("A") && dialog.enabled("ALabel"));
    EXPECT_FALSE(dialog.visible("tablePlaceholder1"));
}

} // namespace

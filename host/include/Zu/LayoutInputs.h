#pragma once

#include <Zu/CommandInput.h>

/// The inputs that hold other inputs, or only show something.
namespace Zu {

class CommandInputGroupBase : public CommandInputBase {
    ZS_INTERFACE(Zu::CommandInputGroupBase, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    /// Appends the input, and returns it.
    template <class Input>
    Input* addGroupItem(Input* input)
    {
        adopt(input);
        items.push_back(input);
        return input;
    }

    std::vector<CommandInputBase*> children() const override { return items; }

protected:
    void removeChild(const CommandInputBase& child) override { std::erase(items, &child); }

private:
    std::vector<CommandInputBase*> items;
};

/// A titled box that collapses, and may have a check box.
class CommandInputGroup : public CommandInputGroupBase {
    ZS_INTERFACE(Zu::CommandInputGroup, CommandInputGroupBase)

    enum class Behaviour { Collapsed = 4, Expanded = 5, CollapsedCheckBox = 6, CheckBox = 7 };
    /// What a value change of the group was about.
    enum class EGroupValueChange { TickedByCode = 0, CheckBoxClicked = 1, ExpandedOrCollapsed = 2 };

    static CommandInputGroup* makeGroup(CommandInputSet* set, InputId id, Info* info, Behaviour behaviour);

    CommandInputGroup(CommandInputSet* set, InputId id, Info* info, Behaviour behaviour);

    bool isGroupSelected() const { return ticked; }
    void isGroupSelected(bool isTicked) { change(ticked, isTicked, EGroupValueChange::TickedByCode); }
    /// The group has a check box that the user can click.
    bool groupSelectable() const { return hasCheckBox && selectable; }
    void enableGroupSelectable(bool isSelectable) { selectable = isSelectable; }
    bool isGroupCollapsed() const { return collapsed; }
    void isGroupCollapsed(bool isCollapsed) { change(collapsed, isCollapsed, EGroupValueChange::ExpandedOrCollapsed); }
    bool isChangeContext(EGroupValueChange wanted) const { return context == wanted; }

    Zs::Property<bool> groupExpandable{true};

    PresetValue presetValue() const override { return ticked; }
    void loadPresetValue(const PresetValue& preset) override { isGroupSelected(std::get<bool>(preset)); }
    Reading read() const override;

protected:
    bool switchesContentsOff() const override { return hasCheckBox && !ticked; }
    /// The check box.
    void onEnter(const std::wstring& text) override;
    /// The title, which expands or collapses the group.
    void onClick() override;

private:
    void change(bool& state, bool newState, EGroupValueChange why);

    bool hasCheckBox;
    bool selectable = true;
    bool ticked = true;
    bool collapsed;
    EGroupValueChange context = EGroupValueChange::TickedByCode;
};

class TabCommandInput : public CommandInputGroupBase {
    ZS_INTERFACE(Zu::TabCommandInput, CommandInputGroupBase)
    using CommandInputGroupBase::CommandInputGroupBase;
};

/// Its value is the index of the current tab.
class TabBarCommandInput : public CommandInput<int> {
    ZS_INTERFACE(Zu::TabBarCommandInput, CommandInputBase)
    using CommandInput::CommandInput;

    static TabBarCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    TabCommandInput* addTab(InputId id, Info* info);
    /// -1 for a stranger.
    int findTab(const CommandInputBase* tab) const;
    TabCommandInput* currentTab() const;
    void currentTab(const CommandInputBase* tab) { value(findTab(tab)); }
    std::wstring currentTabKey() const { return currentTab() ? currentTab()->key() : std::wstring(); }

    Reading read() const override;
    std::vector<CommandInputBase*> children() const override { return {tabs.begin(), tabs.end()}; }

protected:
    bool coversChild(const CommandInputBase& tab) const override { return &tab != currentTab(); }
    /// Takes a tab's key.
    void onEnter(const std::wstring& text) override;

private:
    std::vector<TabCommandInput*> tabs;
};

class TableCommandInput;

struct TableCommandInputUIData {
    static TableCommandInputUIData* make(TableCommandInput* table);

    Zs::Property<CommandInputUIData::EPresentationStyle> tablePresentationStyle;
    Zs::Property<int> horizontalSpacing{1};
    Zs::Property<int> verticalSpacing{1};
    Zs::Property<int> minimumVisibleRows{1};
    Zs::Property<int> maximumVisibleRows{4};
    Zs::Property<std::string> columnWidthRatio;
};

/// A grid of inputs. Showing or hiding it shows or hides them.
class TableCommandInput : public CommandInputBase {
    ZS_INTERFACE(Zu::TableCommandInput, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    struct Cell {
        int row;
        int column;
        int rowSpan = 1;
        int columnSpan = 1;

        bool operator==(const Cell&) const = default;
    };

    static TableCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    void addCommandInput(CommandInputBase* input, const Cell& cell);
    std::optional<Cell> cellOf(const CommandInputBase* input) const;
    /// Null for an empty place.
    CommandInputBase* inputAt(int row, int column) const;
    int rowCount() const;
    /// Destroys the cells.
    void clear();
    void scrollToRow(int row) { scrolledTo = row; }
    /// The user clicks a read-only cell.
    void clickCell(CommandInputBase& cell);

    static constexpr int noRow = -1;
    Zs::Property<int> currentRow{noRow};
    int scrolledTo = 0;

    using CommandInputBase::visible;
    void visible(bool isVisible) override;
    std::vector<CommandInputBase*> children() const override;

protected:
    void removeChild(const CommandInputBase& child) override;

private:
    friend struct TableCommandInputUIData;

    std::vector<std::pair<CommandInputBase*, Cell>> cells;
    TableCommandInputUIData layout;
};

class WidgetCommandInput;

struct WidgetCommandInputUIData {
    static WidgetCommandInputUIData* make(WidgetCommandInput* widget);

    Zs::Property<bool> spanNameValue;
    Zs::Property<bool> resizable;
};

/// An input that draws itself, and reports each edit as a text.
class WidgetCommandInput : public CommandInput<std::wstring> {
    ZS_INTERFACE(Zu::WidgetCommandInput, CommandInputBase)
    using CommandInput::CommandInput;

    Zs::Property<int> width{300};
    Zs::Property<int> height{150};

private:
    friend struct WidgetCommandInputUIData;
    WidgetCommandInputUIData layout;
};

class WidgetCommandInputAdjustWidgetSizeEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::WidgetCommandInputAdjustWidgetSizeEvent, CommandInputEvent)
    using CommandInputEvent::CommandInputEvent;

    Zs::Property<int> maxWidth;
};

class WidgetCommandInputAdjustWidgetHeightEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::WidgetCommandInputAdjustWidgetHeightEvent, CommandInputEvent)
    using CommandInputEvent::CommandInputEvent;

    /// What the dialog has to spare; negative when the widget is too tall.
    Zs::Property<int> remainingHeight;
};

} // namespace Zu

namespace Za {

/// A diagram that explains the inputs beside it.
class PreviewImageCommandInput : public Zu::CommandInputBase {
    ZS_INTERFACE(Za::PreviewImageCommandInput, Zu::CommandInputBase)
    using CommandInputBase::CommandInputBase;

    static PreviewImageCommandInput* make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info,
                                          const Zs::ImageSetResource* image);

    Zs::Property<const Zs::ImageSetResource*> image;
    Zs::Property<std::vector<Zu::CommandInputBase*>> relatedInputs;

    Zu::Reading read() const override;
};

} // namespace Za

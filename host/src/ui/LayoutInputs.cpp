#include <Zu/LayoutInputs.h>

#include "ui/Entries.h"

#include <Zs/Resources.h>
#include <Zu/PanelInputs.h>

namespace Zu {

CommandInputGroup* CommandInputGroup::makeGroup(CommandInputSet* set, InputId id, Info* info, Behaviour behaviour)
{
    return set->add<CommandInputGroup>(id, info, behaviour);
}

CommandInputGroup::CommandInputGroup(CommandInputSet* set, InputId id, Info* info, Behaviour behaviour)
    : CommandInputGroupBase(set, id, info),
      hasCheckBox(behaviour == Behaviour::CheckBox || behaviour == Behaviour::CollapsedCheckBox),
      collapsed(behaviour == Behaviour::Collapsed || behaviour == Behaviour::CollapsedCheckBox)
{}

void CommandInputGroup::change(bool& state, bool newState, EGroupValueChange why)
{
    if (std::exchange(state, newState) == newState || (why == EGroupValueChange::TickedByCode && inPanel()))
        return;
    const Zs::ScopedValue telling(context, why);
    fireValueChange();
}

Reading CommandInputGroup::read() const
{
    return hasCheckBox ? Reading{ticked, ticked ? L"on" : L"off"} : Reading();
}

void CommandInputGroup::onEnter(const std::wstring& text)
{
    if (!groupSelectable())
        refuse("has no check box to click");
    if (StandIn::parseFlag(text) == ticked)
        return;
    change(ticked, !ticked, EGroupValueChange::CheckBoxClicked);
    if (inPanel()) // the check box lies on the title, which is clicked too
        isGroupCollapsed(!collapsed);
}

void CommandInputGroup::onClick()
{
    if (!groupExpandable())
        refuse("cannot be expanded or collapsed");
    isGroupCollapsed(!collapsed);
}

TabBarCommandInput* TabBarCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<TabBarCommandInput>(id, info);
}

TabCommandInput* TabBarCommandInput::addTab(InputId id, Info* info)
{
    adopt(tabs.emplace_back(commandInputSet()->add<TabCommandInput>(id, info)));
    return tabs.back();
}

int TabBarCommandInput::findTab(const CommandInputBase* tab) const
{
    const auto entry = std::find(tabs.begin(), tabs.end(), tab);
    return entry == tabs.end() ? -1 : int(entry - tabs.begin());
}

TabCommandInput* TabBarCommandInput::currentTab() const
{
    return value() >= 0 && value() < std::ssize(tabs) ? tabs[value()] : nullptr;
}

Reading TabBarCommandInput::read() const
{
    Reading reading{currentTabKey(), currentTab() ? currentTab()->info()->name() : std::wstring()};
    for (const TabCommandInput* tab : tabs) {
        if (!tab->visible())
            continue;
        reading.itemKeys.push_back(tab->key());
        if (!tab->inUse())
            reading.disabledItemKeys.push_back(tab->key());
    }
    return reading;
}

void TabBarCommandInput::onEnter(const std::wstring& text)
{
    const auto tab = std::ranges::find(tabs, text, &CommandInputBase::key);
    if (tab == tabs.end() || !(*tab)->visible())
        refuse("offers no tab " + Zs::ToHString(text));
    if (!(*tab)->inUse())
        refuse("lists " + Zs::ToHString(text) + " as disabled");
    currentTab(*tab);
}

TableCommandInputUIData* TableCommandInputUIData::make(TableCommandInput* table)
{
    return &table->layout;
}

TableCommandInput* TableCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<TableCommandInput>(id, info);
}

void TableCommandInput::addCommandInput(CommandInputBase* input, const Cell& cell)
{
    adopt(input);
    cells.emplace_back(input, cell);
}

std::optional<TableCommandInput::Cell> TableCommandInput::cellOf(const CommandInputBase* input) const
{
    const auto entry = std::ranges::find_if(cells, [&](const auto& each) { return each.first == input; });
    return entry == cells.end() ? std::nullopt : std::optional(entry->second);
}

CommandInputBase* TableCommandInput::inputAt(int row, int column) const
{
    const auto entry = std::ranges::find_if(
        cells, [&](const auto& each) { return each.second.row == row && each.second.column == column; });
    return entry == cells.end() ? nullptr : entry->first;
}

int TableCommandInput::rowCount() const
{
    int count = 0;
    for (const auto& [input, cell] : cells)
        count = std::max(count, cell.row + cell.rowSpan);
    return count;
}

void TableCommandInput::clear()
{
    for (CommandInputBase* input : children())
        input->destroy();
    currentRow(noRow);
    scrolledTo = 0;
}

void TableCommandInput::clickCell(CommandInputBase& cell)
{
    currentRow(cellOf(&cell)->row);
    CommandInputCellClickedEvent event(this, &cell);
    commandInputSet()->fire(event);
}

void TableCommandInput::visible(bool isVisible)
{
    CommandInputBase::visible(isVisible);
    for (const auto& [input, cell] : cells)
        input->visible(isVisible);
}

std::vector<CommandInputBase*> TableCommandInput::children() const
{
    std::vector<CommandInputBase*> inputs;
    for (const auto& [input, cell] : cells)
        inputs.push_back(input);
    return inputs;
}

void TableCommandInput::removeChild(const CommandInputBase& child)
{
    std::erase_if(cells, [&](const auto& each) { return each.first == &child; });
}

WidgetCommandInputUIData* WidgetCommandInputUIData::make(WidgetCommandInput* widget)
{
    return &widget->layout;
}

} // namespace Zu

namespace Za {

PreviewImageCommandInput* PreviewImageCommandInput::make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info,
                                                         const Zs::ImageSetResource* image)
{
    auto* input = set->add<PreviewImageCommandInput>(id, info);
    input->image(image);
    return input;
}

Zu::Reading PreviewImageCommandInput::read() const
{
    return image() ? Zu::Reading{image()->name(), image()->name()} : Zu::Reading();
}

} // namespace Za

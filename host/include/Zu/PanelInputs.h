#pragma once

#include <Zu/CommandInput.h>

/// The inputs and the input events that only a panel has use for.
namespace Zu {

struct ButtonCommandInputUIData {
    enum class ToolbarFrameworkState { Disabled = 4 };

    Zs::Property<bool> expanded;
    Zs::Property<int> topPadding;
    Zs::Property<int> bottomPadding;
    /// As 0xRRGGBBAA.
    std::map<ToolbarFrameworkState, std::uint32_t> forcedBorderColors;
};

/// A click fires one value change.
class ButtonCommandInput : public CommandInputBase {
    ZS_INTERFACE(Zu::ButtonCommandInput, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    static ButtonCommandInput* make(CommandInputSet* set, InputId id, Info* info)
    {
        return set->add<ButtonCommandInput>(id, info);
    }

    ButtonCommandInputUIData look;

protected:
    void onClick() override { fireValueChange(); }
};

class SeparatorCommandInput : public CommandInputBase {
    ZS_INTERFACE(Zu::SeparatorCommandInput, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    static SeparatorCommandInput* make(CommandInputSet* set, InputId id)
    {
        return set->add<SeparatorCommandInput>(id, Info::makeOwned({L"separator", L"---"}));
    }
};

class CommandInputHoverEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::CommandInputHoverEvent, CommandInputEvent)

    enum class Type { Enter = 0, Leave = 1 };

    CommandInputHoverEvent(CommandInputBase* input, Type type) : CommandInputEvent(input), type(type) {}

    Zs::Property<Type> type;
};

/// Its input is the table, whose current row has become the cell's.
class CommandInputCellClickedEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::CommandInputCellClickedEvent, CommandInputEvent)

    CommandInputCellClickedEvent(CommandInputBase* table, CommandInputBase* cell)
        : CommandInputEvent(table), cellInput(cell)
    {}

    Zs::Property<CommandInputBase*> cellInput;
};

/// The list is about to open, and can still be changed.
class DropDownInputPrepareListEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::DropDownInputPrepareListEvent, CommandInputEvent)
    using CommandInputEvent::CommandInputEvent;
};

/// The list has closed, with or without a choice.
class DropDownInputMenuCanceledEvent : public CommandInputEvent {
    ZS_INTERFACE(Zu::DropDownInputMenuCanceledEvent, CommandInputEvent)
    using CommandInputEvent::CommandInputEvent;
};

} // namespace Zu

#pragma once

#include <Zu/Manipulator.h>

namespace Zu {

/// An entry of a text box's menu of recent values.
struct MRUData {
    /// The command that choosing the entry runs.
    std::string command;
    std::wstring text;
};

class StringCommandInput : public CommandInput<std::wstring> {
    ZS_INTERFACE(Zu::StringCommandInput, CommandInputBase)
    using CommandInput::CommandInput;

    static StringCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    void appendToMRUMenu(const std::vector<MRUData>& entries)
    {
        menu.insert(menu.end(), entries.begin(), entries.end());
    }

    Zs::Property<bool> wantsMRU{true};
    /// The menu drops down from the box.
    Zs::Property<bool> comboBoxLikeMenu;

    Reading read() const override;

protected:
    void onEnter(const std::wstring& text) override { value(text); }

private:
    std::vector<MRUData> menu;
};

/// A check box.
class BoolValueCommandInput : public CommandInput<bool> {
    ZS_INTERFACE(Zu::BoolValueCommandInput, CommandInputBase)
    using CommandInput::CommandInput;

    static BoolValueCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    Reading read() const override { return {value(), value() ? L"on" : L"off"}; }

protected:
    void onEnter(const std::wstring& text) override;
    void onClick() override { enter(value() ? L"false" : L"true"); }
};

class FlipDirectionCommandInput : public BoolValueCommandInput, public UsesManipulator {
    ZS_INTERFACE(Zu::FlipDirectionCommandInput, BoolValueCommandInput, UsesManipulator)

    static FlipDirectionCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    FlipDirectionCommandInput(CommandInputSet* set, InputId id, Info* info);

protected:
    std::unique_ptr<ManipulatorPlacementData> makePlacementData() const override;
};

/// A length or an angle, typed as an expression. A value out of range is kept, and makes the input invalid.
class RealValueCommandInput : public CommandInputBase, public UsesManipulator {
    ZS_INTERFACE(Zu::RealValueCommandInput, CommandInputBase, UsesManipulator)

    using Value = Zs::Parameters::ParameterValue<double>;

    struct Limit {
        bool enabled = false;
        double value = 0;
        /// The limit itself is accepted.
        bool inclusive = false;

        bool operator==(const Limit&) const = default;
    };

    static RealValueCommandInput* make(CommandInputSet* set, InputId id, Info* info, const Zs::Units::Unit* unit);

    RealValueCommandInput(CommandInputSet* set, InputId id, Info* info, const Zs::Units::Unit* unit);

    double value() const { return current.value(); }
    void value(double plain) { parameterValue(Value(plain)); }
    const Value& parameterValue() const { return current; }
    void parameterValue(const Value& newValue);
    bool hasExpression() const { return !current.expression().empty(); }
    /// What stands in the field.
    std::wstring text() const;
    std::wstring valueText() const { return unit->format(value()); }
    /// Takes the text if it evaluates; else changes nothing and says why.
    Zs::Parameters::Evaluated<Value> tryExpression(const std::wstring& expression);
    /// Evaluates the expression again. It fires no value change: nothing was entered.
    void reevaluate();
    void negate();

    const Limit& minimumValue() const { return minimum; }
    void minimumValue(const Limit& limit);
    void maximumValue(const Limit& limit);
    std::wstring fault() const override;

    Zs::Property<bool> hasMenuParameters;

    PresetValue presetValue() const override { return current; }
    void loadPresetValue(const PresetValue& preset) override { parameterValue(std::get<Value>(preset)); }
    Reading read() const override { return {value(), text()}; }
    /// The user drags the manipulator to a quantity such as "3 mm".
    void drag(const std::wstring& quantity);

protected:
    bool holdsValidValue() const override { return fault().empty(); }
    void onEnter(const std::wstring& entry) override;
    std::unique_ptr<ManipulatorPlacementData> makePlacementData() const override;

private:
    Zs::Parameters::ParameterTable& parameters() const;
    std::wstring parameterName();
    void updateDependants();

    const Zs::Units::Unit* unit;
    Value current;
    struct BadEntry {
        std::wstring text;
        std::wstring reason;
    };
    /// What the user typed, while it does not evaluate.
    std::optional<BadEntry> badEntry;
    Limit minimum;
    Limit maximum;
};

class AngleValueCommandInput : public RealValueCommandInput {
    ZS_INTERFACE(Zu::AngleValueCommandInput, RealValueCommandInput)
    using RealValueCommandInput::RealValueCommandInput;

    static AngleValueCommandInput* make(CommandInputSet* set, InputId id, Info* info);

protected:
    std::unique_ptr<ManipulatorPlacementData> makePlacementData() const override;
};

/// A choice of one item; the value is the item's key. Code may set a key that is not in the list.
class DropDownValueCommandInput : public CommandInput<std::wstring> {
    ZS_INTERFACE(Zu::DropDownValueCommandInput, CommandInputBase)
    using CommandInput::CommandInput;

    static DropDownValueCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    std::vector<Info*> items() const;
    /// Frees the replaced Infos that are marked for deletion, unless they are handed in again. The value stays.
    void items(const std::vector<Info*>& newItems);
    Info* itemBy(const std::wstring& itemKey) const;
    Info* selectedItem() const { return itemBy(value()); }
    /// Null selects nothing.
    void selectedItem(const Info* item) { value(item ? item->key() : std::wstring()); }
    void setItemEnabled(const Info* item, bool isEnabled);
    bool isItemEnabled(const Info* item) const { return !disabledKeys.contains(item->key()); }

    Reading read() const override;

protected:
    /// Takes an item's key, else its name.
    void onEnter(const std::wstring& text) override;
    /// Opens the list and closes it again.
    void onClick() override { openList().reset(); }

private:
    /// Until the result is dropped. Only a panel is told.
    Zs::Cleanup openList();

    std::vector<HeldInfo> itemList;
    std::set<std::wstring> disabledKeys;
};

using DropDownValueCommandInputUIData = CommandInputUIData;

struct MenuItem {
    MenuItem(Info* info, bool isSelected) : info(info), selected(isSelected) {}

    Info* info;
    Zs::Property<bool> selected;
    Zs::Property<bool> enabled{true};
};

/// A menu of items that are ticked one by one.
class MultiSelectCommandInput : public CommandInputBase {
    ZS_INTERFACE(Zu::MultiSelectCommandInput, CommandInputBase)
    using CommandInputBase::CommandInputBase;

    static MultiSelectCommandInput* make(CommandInputSet* set, InputId id, Info* info);

    const std::vector<MenuItem>& items() const { return menu; }
    void items(std::vector<MenuItem> newItems) { menu = std::move(newItems); }
    MenuItem* getItem(const Info* item);
    /// The item is there and ticked.
    bool isSelected(const Info* item) const;
    void enableItem(const Info* item, bool isEnabled);

    Reading read() const override;

protected:
    /// Toggles the item of that key.
    void onEnter(const std::wstring& text) override;

private:
    std::vector<MenuItem> menu;
};

} // namespace Zu

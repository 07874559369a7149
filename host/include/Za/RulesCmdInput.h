#pragma once

#include <Za/RuleRequests.h>
#include <Zu/LayoutInputs.h>

namespace Za {

/// One edit in the rules widget.
struct FeatRuleSettingsEditData {
    enum class Action { None = 0, Add = 2, Delete = 3, Update = 4, Activate = 5, Select = 6, SaveToLibrary = 7 };

    /// Text that `toString` did not write gives no action.
    static FeatRuleSettingsEditData fromString(const std::wstring& text);
    std::wstring toString() const;

    Action action = Action::None;
    /// The first rule is the design's, not the library's.
    bool inDocument = true;
    /// The library already has a rule of that name, which is the second.
    bool existing = false;
    ERulesContext::EFRuleContext context = ERulesContext::None;
    FeatRule first = {};
    FeatRule second = {};
};

/// Lists the design's and the library's rules. Each edit fires one value change, whose text is the edit data.
class RulesCmdInput : public Zu::WidgetCommandInput {
    ZS_INTERFACE(Za::RulesCmdInput, Zu::WidgetCommandInput)

    /// Only in the last can rules be edited.
    enum class EType { Assign = 0, Switch = 1, Manage = 2 };

    static RulesCmdInput* make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info, EType type);

    RulesCmdInput(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info, EType type);

    const FeatRule* selectedRule() const { return selected ? &*selected : nullptr; }
    /// Of the user's last edit; null before the first.
    const FeatRuleSettingsEditData* getRuleInputData() const { return lastEdit ? &*lastEdit : nullptr; }

    // None of these three fires.
    void selectRule(const FeatRule& rule) { selected = rule; }
    /// Shows a rule that has just been added or updated.
    void setRule(const FeatRule& rule) { selected = rule; }
    void setChangeStatus(bool succeeded);

    // The user's side.
    void edit(const FeatRuleSettingsEditData& data);
    /// The design's rule of that name, else the library's, as the first rule of an edit.
    FeatRuleSettingsEditData editOf(const std::wstring& ruleName, FeatRuleSettingsEditData::Action action) const;
    Zu::Reading read() const override;

protected:
    /// Chooses the rule of that name.
    void onEnter(const std::wstring& text) override;

private:
    QuorvinAssetAdapter& design() const;

    EType type;
    std::optional<FeatRule> selected;
    std::optional<FeatRuleSettingsEditData> lastEdit;
};

} // namespace Za

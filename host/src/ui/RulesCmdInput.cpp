/*
 * Offers the plastic rules of a design and of the preferences library for choosing or managing,
 * and carries each change as an edit record with a JSON form. Typing a rule's name makes a Select
 * edit. edit() updates the selected rule, stores the record together with its text and announces
 * the change. setChangeStatus() then shows how the change went, taking its reasons from the
 * command's last executed request.
 */
#include <Za/RulesCmdInput.h>

#include "base/Run.h"
#include "model/Names.h"
#include "model/RuleFields.h"
#include "requests/FeatureStore.h"

#include <Zu/Command.h>

#include <nlohmann/json.hpp>

namespace Za {

using Action = FeatRuleSettingsEditData::Action;
using nlohmann::json;

namespace {

json toJson(const FeatRule& rule)
{
    json values{{"name", Zs::ToHString(rule.ruleName())},
                {"lengthUnits", Zs::ToHString(rule.lengthUnits())},
                {"angleUnits", Zs::ToHString(rule.angleUnits())}};
    // These values come from the shared field table, which ruleFrom() walks as well, so a field
    // added there is written and read without a change here.
    for (const StandIn::RuleField& field : StandIn::ruleFields())
        values[field.name] = field.get(rule);
    return values;
}

FeatRule ruleFrom(const json& values)
{
    // Needs the same keys that toJson() writes. A missing one makes at() throw, which fromString()
    // catches.
    FeatRule rule;
    rule.ruleName(Zs::ToIString(values.at("name").get<std::string>()));
    rule.lengthUnits(Zs::ToIString(values.at("lengthUnits").get<std::string>()));
    rule.angleUnits(Zs::ToIString(values.at("angleUnits").get<std::string>()));
    for (const StandIn::RuleField& field : StandIn::ruleFields())
        field.set(rule, values.at(field.name));
    return rule;
}

} // namespace

FeatRuleSettingsEditData FeatRuleSettingsEditData::fromString(const std::wstring& text)
{
    try {
        const json edit = json::parse(Zs::ToHString(text));
        // The values are matched to the members by position, so their order must follow the
        // declaration of the struct.
        return {edit.at("action"),  edit.at("inDocument"),      edit.at("existing"),
                edit.at("context"), ruleFrom(edit.at("first")), ruleFrom(edit.at("second"))};
    } catch (const json::exception&) {
        // Broken JSON, a missing key and a value of the wrong type all end here, and give a
        // default edit instead of an exception.
        return {};
    }
}

std::wstring FeatRuleSettingsEditData::toString() const
{
    const json edit{{"action", action},   {"inDocument", inDocument}, {"existing", existing},
                    {"context", context}, {"first", toJson(first)},   {"second", toJson(second)}};
    return Zs::ToIString(edit.dump());
}

RulesCmdInput* RulesCmdInput::make(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info, EType type)
{
    return set->add<RulesCmdInput>(id, info, type);
}

RulesCmdInput::RulesCmdInput(Zu::CommandInputSet* set, Zu::InputId id, Zu::Info* info, EType type)
    : WidgetCommandInput(set, id, info), type(type)
{}

QuorvinAssetAdapter& RulesCmdInput::design() const
{
    return StandIn::designOf(*commandInputSet()->command()->asset());
}

void RulesCmdInput::setChangeStatus(bool succeeded)
{
    std::vector<std::wstring> reasons;
    // The last executed request can be null, for instance when the change failed before one ran;
    // the general message below then steps in.
    if (const Zs::Request* request = succeeded ? nullptr : commandInputSet()->command()->lastExecuted()) {
        for (const Zs::Status::Entry& entry : request->status().entries()) {
            if (entry.severity == Zs::Status::Severity::Error)
                reasons.push_back(entry.text);
        }
    }
    if (!succeeded && reasons.empty())
        reasons.emplace_back(L"The rules could not be changed.");
    // Two errors "A." and "B." read as "A. B.". After a success there are no reasons, so an
    // earlier message is replaced by an empty one.
    errorMessage(StandIn::join(reasons, L" "));
    if (!succeeded) {
        Zs::Status refused;
        // Uses the message just set, so the journal and the input give the same reason.
        refused.addError("RULE_SETTINGS_REFUSED", errorMessage());
        StandIn::Journal::get().show(refused);
        StandIn::Journal::get().refuse(refused);
    }
}

void RulesCmdInput::edit(const FeatRuleSettingsEditData& data)
{
    requireReachable();
    // Adding, changing or deleting rules needs the Manage type; an input of another type takes
    // Select alone.
    if (data.action != Action::Select && type != EType::Manage)
        refuse("only offers a choice of rules");
    // Actions other than Select and Delete leave the selected rule as it was.
    if (data.action == Action::Select)
        selected = data.first;
    else if (data.action == Action::Delete)
        selected.reset();
    // The record and its text are both set before the event, so a listener can read either.
    lastEdit = data;
    current = data.toString();
    fireValueChange();
}

FeatRuleSettingsEditData RulesCmdInput::editOf(const std::wstring& ruleName, Action action) const
{
    const FeatRuleData* own = design().findRule(ruleName);
    // A rule in the design hides a library rule of the same name, and inDocument records which of
    // the two was found.
    const FeatRule* rule = own ? own->featRule() : FeatPrefRulesMgr::get()->find(ruleName);
    if (!rule)
        refuse("lists no rule " + Zs::ToHString(ruleName));
    return {.action = action, .inDocument = own != nullptr, .first = *rule};
}

void RulesCmdInput::onEnter(const std::wstring& text)
{
    edit(editOf(text, Action::Select));
}

Zu::Reading RulesCmdInput::read() const
{
    Zu::Reading reading;
    if (selected)
        reading = {selected->ruleName(), selected->ruleName()};
    for (const auto& rule : design().rules)
        reading.itemKeys.push_back(rule->name());
    // Library rules are added where the design has no rule of that name, which agrees with the
    // lookup in editOf(). A design with A and B and a library with B and C list A, B, C.
    for (const FeatRule& rule : FeatPrefRulesMgr::get()->library) {
        if (!design().findRule(rule.ruleName()))
            reading.itemKeys.push_back(rule.ruleName());
    }
    return reading;
}

} // namespace Za

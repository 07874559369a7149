/*
 * Changes the plastic rules of the library and of the design, and the rule that a component
 * carries. The steps of FeatRuleSettingsRequest return the text of a refusal, or an empty string
 * on success, and its onExecute turns each refusal into an error. Design and library are separate
 * stores, and data.inDocument chooses between them for updating and erasing. Every change to a
 * rule or an assignment leaves an undo action in the asset's transaction, so rolling that back
 * restores the library too, although it lies outside the design.
 */
#include <Za/RuleRequests.h>

#include "model/RuleFields.h"
#include "requests/FeatureStore.h"

namespace Za {

using StandIn::designOf;

namespace {

/// The steps below answer with the reason for a refusal, or with this.
const std::wstring done;

std::wstring noSuchRule(const std::wstring& name)
{
    return L"There is no rule named " + name + L".";
}

std::wstring faultOf(const FeatRule& rule)
{
    const auto fault = StandIn::faultOf(rule);
    return fault ? fault->reason : done;
}

/// The library, with what is about to be done to it made undoable.
FeatPrefRulesMgr& editLibrary(Zs::Asset& asset)
{
    // Copies the entire preferences, the active rule's name included, so call this before the
    // first change. The undo overwrites the same manager object, and pointers to rules in its
    // library should not be kept across it.
    asset.transaction().onUndo([former = *FeatPrefRulesMgr::get()] { *FeatPrefRulesMgr::get() = former; });
    return *FeatPrefRulesMgr::get();
}

FeatRuleData* addToDesign(Zs::Asset& asset, const FeatRule& rule)
{
    const auto data = Zs::makeRef<FeatRuleData>(asset, rule);
    designOf(asset).rules.push_back(data);
    // The action holds a reference of its own, so the data outlives its removal from the design.
    // It is marked as deleted for whoever still refers to it.
    asset.transaction().onUndo([&asset, data] {
        data->markDeleted(true);
        std::erase(designOf(asset).rules, data);
    });
    return data.get();
}

bool mayChange(Zs::Asset& asset, const QuorvinComponent* component, Zs::Status& status)
{
    // A missing component is refused with the same error as a read-only one.
    const bool allowed = component && !CommonUtil::isObjectPathReadonly(&asset, component->objectPath());
    if (!allowed)
        status.addError("COMPONENT_READ_ONLY", L"The component's plastic rule cannot be changed: it is read-only.");
    return allowed;
}

void assignRule(Zs::Asset& asset, const Zs::StrongRef<QuorvinComponent>& component, FeatRuleData* rule)
{
    // The former rule is captured before the assignment below and held strongly, so it is still
    // there to be put back even if nothing else refers to it.
    asset.transaction().onUndo(
        [component, former = Zs::StrongRef(component->featRuleData())] { component->featRuleData(former); });
    component->featRuleData(rule);
}

} // namespace

Zs::RequestPtr<FeatRuleSettingsRequest> FeatRuleSettingsRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<FeatRuleSettingsRequest>(new FeatRuleSettingsRequest(asset));
}

void FeatRuleSettingsRequest::setRulesToUpdate(RulePairs rules, ERulesContext::EFRuleContext context)
{
    data.toUpdate = std::move(rules);
    data.context = context;
}

void FeatRuleSettingsRequest::onExecute(Zs::Status& status)
{
    const auto report = [&](const std::wstring& refusal) {
        if (!refusal.empty())
            status.addError("RULE_SETTINGS_REFUSED", refusal);
    };
    if (asset()->document()->readOnly())
        return report(L"The design is read-only.");
    // The order lets a rule that is added here be updated or made active in the same run. A
    // refusal does not stop the remaining steps; each one adds its own error.
    for (const auto& [rule, inDocument] : data.toAdd)
        report(add(rule, inDocument));
    // Without a context the second rule of the pair is ignored: the first names the stored rule
    // and also supplies its new values.
    for (const auto& [former, wanted] : data.toUpdate)
        report(update(former, data.context == ERulesContext::None ? former : wanted));
    for (const FeatRule& rule : data.toDelete)
        report(erase(rule));
    if (data.toActivate)
        report(activate(*data.toActivate));
}

bool FeatRuleSettingsRequest::nameIsTaken(const std::wstring& name, bool inDocument) const
{
    const bool inDesign = designOf(*asset()).findRule(name);
    // A rule for the design competes only with the design's names. One for the library competes
    // with both stores, except when rules are being copied there, since a copy then shares its
    // name with the design's original.
    return inDocument ? inDesign : FeatPrefRulesMgr::get()->find(name) || (inDesign && !data.copiesToLibrary);
}

std::wstring FeatRuleSettingsRequest::add(const FeatRule& rule, bool inDocument)
{
    if (std::wstring fault = faultOf(rule); !fault.empty())
        return fault;
    if (nameIsTaken(rule.ruleName(), inDocument))
        return L"There is already a rule named " + rule.ruleName() + L".";
    if (inDocument)
        addToDesign(*asset(), rule);
    else
        editLibrary(*asset()).library.push_back(rule);
    data.result = rule;
    return done;
}

std::wstring FeatRuleSettingsRequest::update(const FeatRule& former, const FeatRule& wanted)
{
    if (std::wstring fault = faultOf(wanted); !fault.empty())
        return fault;
    // A rule that keeps its name is not tested, as it would clash with itself.
    if (wanted.ruleName() != former.ruleName() && nameIsTaken(wanted.ruleName(), data.inDocument))
        return L"There is already a rule named " + wanted.ruleName() + L".";
    const Zs::StrongRef stored(designOf(*asset()).findRule(former.ruleName()));
    if (data.inDocument ? !stored : !FeatPrefRulesMgr::get()->find(former.ruleName()))
        return noSuchRule(former.ruleName());

    // Needed for a rule of the design as well: the active rule is known by its name alone, which
    // is kept in the preferences and has to follow a renaming.
    FeatPrefRulesMgr& preferences = editLibrary(*asset());
    if (preferences.activeRuleName == former.ruleName())
        preferences.activeRuleName = wanted.ruleName();
    if (data.inDocument) {
        // The old values are copied into the action before update overwrites them.
        asset()->transaction().onUndo([stored, values = *stored->featRule()] { stored->update(values); });
        stored->update(wanted);
    } else {
        // The rule to look for is passed as a copy. replace takes it by reference, so a reference
        // into the library would change its value as soon as its own element was overwritten.
        std::ranges::replace(preferences.library, FeatRule(*preferences.find(former.ruleName())), wanted);
    }
    data.result = wanted;
    return done;
}

std::wstring FeatRuleSettingsRequest::erase(const FeatRule& rule)
{
    QuorvinAssetAdapter& design = designOf(*asset());
    FeatPrefRulesMgr* preferences = FeatPrefRulesMgr::get();
    const Zs::StrongRef stored(design.findRule(rule.ruleName()));
    if (data.inDocument ? !stored : !preferences->find(rule.ruleName()))
        return noSuchRule(rule.ruleName());
    // Compared by name, so a rule in either store is protected if it bears the active name.
    if (rule.ruleName() == preferences->getActiveRule()->ruleName())
        return L"The active rule cannot be deleted.";

    if (!data.inDocument) {
        if (preferences->library.size() == 1)
            return L"The library needs one rule.";
        // Again a copy, because erase moves the elements while it still compares against this
        // value.
        std::erase(editLibrary(*asset()).library, FeatRule(*preferences->find(rule.ruleName())));
        return done;
    }
    // Deleting it would leave that component with a rule that is no longer in the design.
    if (std::ranges::any_of(design.components(), [&](const auto* each) { return stored == each->featRuleData(); }))
        return L"A rule that a component carries cannot be deleted.";
    // The transaction takes the new list as a whole, so the rule is removed from a copy. `stored`
    // keeps the rule alive once the design's list has let go of it.
    auto remaining = design.rules;
    std::erase(remaining, stored);
    asset()->transaction().assign(*stored, design.rules, std::move(remaining));
    asset()->transaction().onUndo([stored] { stored->markDeleted(false); });
    stored->markDeleted(true);
    return done;
}

std::wstring FeatRuleSettingsRequest::activate(const std::wstring& name)
{
    // The name may come from either store; only the name is kept, not the rule.
    if (!designOf(*asset()).findRule(name) && !FeatPrefRulesMgr::get()->find(name))
        return noSuchRule(name);
    editLibrary(*asset()).activeRuleName = name;
    return done;
}

Zs::RequestPtr<RemovePlasticRuleRequest> RemovePlasticRuleRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<RemovePlasticRuleRequest>(new RemovePlasticRuleRequest(asset));
}

void RemovePlasticRuleRequest::onExecute(Zs::Status& status)
{
    if (mayChange(*asset(), component.get(), status))
        assignRule(*asset(), component, nullptr);
}

Zs::RequestPtr<SpecifyPlasticRuleRequest> SpecifyPlasticRuleRequest::make(Zs::Asset* asset)
{
    return Zs::RequestPtr<SpecifyPlasticRuleRequest>(new SpecifyPlasticRuleRequest(asset));
}

void SpecifyPlasticRuleRequest::onExecute(Zs::Status& status)
{
    if (!mayChange(*asset(), component.get(), status))
        return;
    // A rule of that name in the design is used with the values it has there, and those of `rule`
    // are not applied. Only without one is `rule` added, so components given the same name share
    // one entry.
    FeatRuleData* data = designOf(*asset()).findRule(rule.ruleName());
    assignRule(*asset(), component, data ? data : addToDesign(*asset(), rule));
}

} // namespace Za

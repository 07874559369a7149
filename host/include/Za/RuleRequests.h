#pragma once

#include <Za/Design.h>
#include <Zs/Request.h>

namespace Za {

struct ERulesContext {
    /// Which of a rule's twelve values an update applies to, one bit each.
    enum EFRuleContext : std::uint32_t { None = 0, All = 4095 };
};

/// Adds, deletes, updates and activates rules, of the design or of the library.
class FeatRuleSettingsRequest : public Zs::Request {
    ZS_INTERFACE(Za::FeatRuleSettingsRequest, Zs::Request)

    /// Each rule, with whether it is for the design.
    using RuleMap = std::vector<std::pair<FeatRule, bool>>;
    /// Each rule as it is, and as it is to be.
    using RulePairs = std::vector<std::pair<FeatRule, FeatRule>>;

    static Zs::RequestPtr<FeatRuleSettingsRequest> make(Zs::Asset* asset);

    void setRulesToAdd(RuleMap rules) { data.toAdd = std::move(rules); }
    void setRulesToDelete(std::vector<FeatRule> rules) { data.toDelete = std::move(rules); }
    void setRulesToUpdate(RulePairs rules, ERulesContext::EFRuleContext context);
    void setRuleToActivate(std::wstring name) { data.toActivate = std::move(name); }
    /// Where the rules to delete and to update are.
    void isDocumentRule(bool inDocument) { data.inDocument = inDocument; }
    /// The rule is the design's and is being saved to the library, so the design may have one of its name.
    void copiesToLibrary(bool copies) { data.copiesToLibrary = copies; }
    std::optional<FeatRule> getAddedOrUpdatedRule() const { return data.result; }
    void clearRequestData() { data = {}; }

private:
    using Request::Request;

    void onExecute(Zs::Status& status) override;
    bool nameIsTaken(const std::wstring& name, bool inDocument) const;
    std::wstring add(const FeatRule& rule, bool inDocument);
    std::wstring update(const FeatRule& former, const FeatRule& wanted);
    std::wstring erase(const FeatRule& rule);
    std::wstring activate(const std::wstring& name);

    struct Data {
        RuleMap toAdd;
        std::vector<FeatRule> toDelete;
        RulePairs toUpdate;
        ERulesContext::EFRuleContext context = ERulesContext::None;
        std::optional<std::wstring> toActivate;
        bool inDocument = true;
        bool copiesToLibrary = false;
        std::optional<FeatRule> result;
    } data;
};

/// Takes a component's rule away. Refuses a read-only component.
class RemovePlasticRuleRequest : public Zs::Request {
    ZS_INTERFACE(Za::RemovePlasticRuleRequest, Zs::Request)

    static Zs::RequestPtr<RemovePlasticRuleRequest> make(Zs::Asset* asset);

    void setComponent(Zs::StrongRef<QuorvinComponent> target) { component = std::move(target); }

private:
    using Request::Request;

    void onExecute(Zs::Status& status) override;

    Zs::StrongRef<QuorvinComponent> component;
};

/// Gives a component a rule, copying a library rule into the design. Refuses a read-only component.
class SpecifyPlasticRuleRequest : public Zs::Request {
    ZS_INTERFACE(Za::SpecifyPlasticRuleRequest, Zs::Request)

    static Zs::RequestPtr<SpecifyPlasticRuleRequest> make(Zs::Asset* asset);

    void setRuleToBeUsed(FeatRule wanted) { rule = std::move(wanted); }
    void setComponent(Zs::StrongRef<QuorvinComponent> target) { component = std::move(target); }

private:
    using Request::Request;

    void onExecute(Zs::Status& status) override;

    FeatRule rule;
    Zs::StrongRef<QuorvinComponent> component;
};

} // namespace Za

#pragma once

#include <Za/QuorvinCmd.h>
#include <Zu/Translator.h>

/// What commands need of plastic rules. Every function accepts a null component.
namespace Za {

namespace PlasticFeatRuleUtil {

FeatRuleData* componentFeatRuleData(Zs::Comp::Component* component);

} // namespace PlasticFeatRuleUtil

namespace RulesUtils {

// Each text is one quantity, fit to stand in front of "* 0.25".

/// Without a rule: the active rule's when `orActiveRule` is set, else nothing.
std::wstring componentRuleThicknessValue(Zs::Comp::Component* component, bool orActiveRule);
/// These three are empty without a rule.
std::wstring componentRuleDraftValue(Zs::Comp::Component* component);
std::wstring componentRuleRevealWidthValue(Zs::Comp::Component* component);
std::wstring componentRuleClearanceValue(Zs::Comp::Component* component);
/// A sixteenth of an inch.
inline std::wstring div16Inch()
{
    return L"0.0625 in";
}

/// Appends the names of the parameters of the component's rule.
void addFeatRulePresetsExpression(Zs::Comp::Component* component, Zu::CommandExpressionTranslator::Pairs& pairs);

/// Makes the component's rule the one that the command follows.
void handleRule(QuorvinCmd* command, Zs::Comp::Component* component);
/// "Rest" becomes "Rest: ABS".
void updateTitleWithRuleName(QuorvinCmd* command, Zs::Comp::Component* component);
/// Calls `resetDefaults` when a new feature has moved to another component.
void targetComponentChanged(QuorvinCmd* command, Zs::Comp::Component* former, Zs::Comp::Component* current,
                            const std::function<void()>& resetDefaults);

/// Starts the command that assigns a rule, with these component instances, once the running command has gone.
void scheduleAssignRuleCmd(std::vector<Zs::ObjectPath> instances);

/// Remembers the rule of one side of a feature.
class CommandRuleHelper {
public:
    void captureRuleParameters(Zs::Comp::Component* component);
    const FeatRule* rule() const { return captured ? captured->featRule() : nullptr; }

private:
    Zs::PassiveRef<FeatRuleData> captured;
};

} // namespace RulesUtils

} // namespace Za

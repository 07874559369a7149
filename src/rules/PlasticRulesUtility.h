#pragma once

#include "MissingRule.h"

#include <Zu/Notifier.h>

namespace Za {

/// Puts the question "No plastic rule assigned" for the feature commands. It knows nothing of dialogs: its companion
/// shows the box and stores the answer.
class PlasticRulesUtility : public Zu::ScNotifier {
public:
    static PlasticRulesUtility* get();
    static Zu::CompanionRegistry<PlasticRulesUtility>& companionCreators();

    /// `componentNames` is plain text.
    void notifyMissingRule(const std::wstring& componentNames) { missingRule.notify(componentNames); }
    /// The `MissingRuleAnswer` to the last prompt.
    int promptResult() const { return result; }
    void setPromptResult(int answer) { result = answer; }

    Zu::Notification<std::wstring> missingRule;

private:
    PlasticRulesUtility();

    void createCompanions() { companionCreators().createCompanions(*this); }
    void runPendingActions() { finishCreation(); }

    int result = AssignPlasticRule;
};

/// Asks through the utility, and gives the answer.
int promptForMissingRule(const std::wstring& componentNames);

} // namespace Za

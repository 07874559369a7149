/*
 * Answers the utility's missing-rule notification with a message box and stores the button pressed
 * as the prompt result. The creator is registered during static initialisation, and the utility's
 * constructor then uses the registry to make its companions.
 */
#include "Companions.h"
#include "PlasticRulesUtility.h"

#include <Zs/Application.h>
#include <Zu/MessageBox.h>

namespace Za {

/// Shows the missing-rule prompt as a message box.
class PlasticRulesUtilityUI : public Zu::ScCompanion<PlasticRulesUtility> {
public:
    static Zs::StrongRef<Zu::ScCompanionBase> createCompanion(PlasticRulesUtility* utility)
    {
        return createCompanionOnce<PlasticRulesUtilityUI>(utility);
    }

    explicit PlasticRulesUtilityUI(PlasticRulesUtility* utility) : ScCompanion(utility)
    {
        if (utility)
            listen(utility->missingRule, [this](const std::wstring& names) { showMissingRulePrompt(names); });
    }

private:
    void showMissingRulePrompt(const std::wstring& componentNames) const
    {
        // Under test no box may wait for a click, so the prompt counts as answered with
        // ContinueWithoutRule.
        if (Zs::Test::TestMgr::get()->inTestingContext())
            return notifier()->setPromptResult(ContinueWithoutRule);

        const MissingRuleTexts texts(componentNames);
        Zu::MessageBox box;
        box.setCheckBox(texts.checkBox, /*checked=*/false);
        box.title(texts.title);
        box.text(texts.text);
        box.addButton(texts.assign, /*isDefault=*/true);
        box.addButton(texts.proceed);
        box.icon(Zu::MessageBox::EIcon::Warning);
        // The result has to be set before this handler returns, because promptForMissingRule reads
        // it straight after notifying.
        notifier()->setPromptResult(box.show());
        // A ticked box turns the message off, whichever button was pressed.
        Zs::GeneralOptionGroup::get()->showMissingRuleMessage(!box.isCheckBoxChecked());
    }
};

static const Zs::Cleanup registration =
    PlasticRulesUtility::companionCreators().add(PlasticRulesUtilityUI::createCompanion);

} // namespace Za

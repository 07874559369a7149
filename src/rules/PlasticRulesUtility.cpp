#include "PlasticRulesUtility.h"

namespace Za {

PlasticRulesUtility* PlasticRulesUtility::get()
{
    static PlasticRulesUtility utility;
    return &utility;
}

Zu::CompanionRegistry<PlasticRulesUtility>& PlasticRulesUtility::companionCreators()
{
    static Zu::CompanionRegistry<PlasticRulesUtility> creators;
    return creators;
}

PlasticRulesUtility::PlasticRulesUtility()
{
    // The first prompt follows at once, so the companions cannot wait for the host to finish the creation.
    defer([this] { createCompanions(); });
    runPendingActions();
}

int promptForMissingRule(const std::wstring& componentNames)
{
    PlasticRulesUtility::get()->notifyMissingRule(componentNames);
    return PlasticRulesUtility::get()->promptResult();
}

} // namespace Za

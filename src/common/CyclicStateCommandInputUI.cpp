#include "Companions.h"

#include <ZaClientBrevanta/CyclicState.h>

namespace Brevanta {

/// The input itself needs nothing beyond the host's companion: all that shows of it is its manipulator.
class CyclicStateCommandInputUI : public Zu::CommandInputBaseUI {
public:
    using CommandInputBaseUI::CommandInputBaseUI;

    static Zs::StrongRef<Zu::ScCompanionBase> createCompanion(ZaClientBrevanta::CyclicStateCommandInput* input)
    {
        return Za::createCompanionOnce<CyclicStateCommandInputUI>(input);
    }
};

static const Zs::Cleanup registration = ZaClientBrevanta::CompanionClassFactoryForCyclicStateCommandInput::get()->add(
    CyclicStateCommandInputUI::createCompanion);

} // namespace Brevanta

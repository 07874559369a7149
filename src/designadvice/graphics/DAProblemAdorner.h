#pragma once

#include "DAProblemSelection.h"

#include <Zu/SelectionAdorner.h>

namespace Za {

/// Draws problem regions again over the model, in the colour that their graphic has for the adorner's mode. The host
/// makes one for each mode, when a problem first needs it.
class DAProblemAdorner : public Zu::SelectionAdorner<DAProblemSelection, void*> {
    ZS_INTERFACE(Za::DAProblemAdorner, Zu::SelectionAdornerBase)

    static Zs::StrongRef<DAProblemAdorner> make(Zu::AdornerMgr* manager);

    using SelectionAdorner::SelectionAdorner;

    Zu::AdornmentMode mode() const { return currentMode; }
    void mode(Zu::AdornmentMode newMode);

private:
    void* adorn(const Zs::StrongRef<DAProblemSelection>& selection) override;
    void unadorn(const Zs::StrongRef<DAProblemSelection>& selection, void* handle) override;
    /// Null without a mode, or when the mode's scene lacks the group.
    Zs::Scene::GroupNode* facesGroup() const;

    Zu::AdornmentMode currentMode = Zu::AdornmentMode::None;
};

} // namespace Za

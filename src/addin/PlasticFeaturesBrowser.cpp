#include "Resources.h"

#include <Za/Resources.h>

namespace Brevanta {

/// Gives the host's browser the icon of a component's rule node, for as long as the library is loaded.
class PlasticFeaturesBrowserImpl : public Za::IPlasticFeaturesBrowser {
public:
    PlasticFeaturesBrowserImpl() { s_interface = this; }
    PlasticFeaturesBrowserImpl(const PlasticFeaturesBrowserImpl&) = delete;
    PlasticFeaturesBrowserImpl& operator=(const PlasticFeaturesBrowserImpl&) = delete;

    ~PlasticFeaturesBrowserImpl() override
    {
        if (s_interface == this)
            s_interface = nullptr;
    }

    Zs::ImageSetResource* specifyRuleImage() const override { return Resources::specifyRuleImage(); }
};

static PlasticFeaturesBrowserImpl browser;

} // namespace Brevanta

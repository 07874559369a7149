/*
 * Looks up the application's icons by fixed names through one private function, and declares the
 * interface, reached through a static pointer, that supplies the browser with a rule image.
 */
#pragma once

namespace Zs {
// Only pointers to it appear here, so code that uses an image set's members must include its
// definition.
class ImageSetResource;
}

namespace Za {

/// The application's own icons.
struct Resources {
    static Zs::ImageSetResource* plasticFeaturesBoss() { return imageSet(L"PlasticFeaturesBoss"); }
    static Zs::ImageSetResource* plasticFeaturesSnapFit() { return imageSet(L"PlasticFeaturesSnapFit"); }
    static Zs::ImageSetResource* plasticFeaturesLip() { return imageSet(L"PlasticFeaturesLip"); }
    static Zs::ImageSetResource* plasticFeaturesRest() { return imageSet(L"PlasticFeaturesRest"); }
    // The string selects the icon, not the method's name, and here the two differ.
    static Zs::ImageSetResource* changeParametersCommand() { return imageSet(L"ChangeParameters"); }
    static Zs::ImageSetResource* Flip() { return imageSet(L"Flip"); }
    static Zs::ImageSetResource* FCEError() { return imageSet(L"FCEError"); }
    static Zs::ImageSetResource* LeftSideDirection() { return imageSet(L"LeftSideDirection"); }
    static Zs::ImageSetResource* RightSideDirection() { return imageSet(L"RightSideDirection"); }
    static Zs::ImageSetResource* Symmetric() { return imageSet(L"Symmetric"); }
    static Zs::ImageSetResource* ExtrudeExtentDistance() { return imageSet(L"ExtrudeExtentDistance"); }
    static Zs::ImageSetResource* RibToNext() { return imageSet(L"RibToNext"); }

private:
    // Private, so a new icon needs its own accessor above.
    static Zs::ImageSetResource* imageSet(const wchar_t* name);
};

/// What the browser asks of the plastic-features module, when one is loaded.
class IPlasticFeaturesBrowser {
public:
    // One pointer serves the whole program, so test it for null before each use.
    static IPlasticFeaturesBrowser* s_interface;

    virtual ~IPlasticFeaturesBrowser() = default;
    virtual Zs::ImageSetResource* specifyRuleImage() const = 0;
};

} // namespace Za

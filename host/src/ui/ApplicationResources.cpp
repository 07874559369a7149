#include <Za/Resources.h>

#include <Zs/Resources.h>

namespace Za {

IPlasticFeaturesBrowser* IPlasticFeaturesBrowser::s_interface = nullptr;

Zs::ImageSetResource* Resources::imageSet(const wchar_t* name)
{
    const Zs::Path directory = Zs::PathInfo::localizationDirectoryApplication(L"Quorvin") / "Quorvin" / "UI" / "Host";
    return Zs::ResourceMgr(directory).imageSet(std::wstring(L"ImageSets/") + name);
}

} // namespace Za
